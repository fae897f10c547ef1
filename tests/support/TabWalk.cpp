/*
 * Checks that Tab visits a window's controls in reading order. Walker descends through layouts and
 * containers, sorted by position, and lists the controls that accept Tab; stopsOf() then joins the
 * radio buttons of a group into one stop. expectTabOrderFollowsLayout() presses Tab and compares
 * the stop that gets the focus with the next one in that list. Positions and focus are read from
 * the live window, so it must be shown and laid out first.
 */
#include "support/TabWalk.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <utility>

namespace test {

namespace {

// layout(), children() and widget() call one another down the widget tree. A container's contents
// are added to found completely before its next neighbour is visited, so two columns in separate
// layouts are read one after the other, not line by line across both.
struct Walker
{
    QWidget* window;
    std::vector<QWidget*> found;

    [[nodiscard]] bool shown(const QWidget* w) const { return w->isVisibleTo(window) && !w->isWindow(); }

    static bool takesTab(const QWidget* w)
    {
        // Strong and wheel focus include the bit for Tab and pass; click focus alone does not. Qt
        // passes over disabled controls, so they cannot be expected as stops.
        return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled();
    }

    // Top to bottom, then left to right: items whose tops lie above the
    // bottom of every item of the current line share the line.
    static void readingOrder(std::vector<std::pair<QRect, std::function<void()>>>& items)
    {
        std::stable_sort(items.begin(), items.end(),
                         [](const auto& a, const auto& b) { return a.first.top() < b.first.top(); });
        std::size_t i = 0;
        while (i < items.size()) {
            std::size_t end = i + 1;
            int bottom = items[i].first.bottom();
            while (end < items.size() && items[end].first.top() < bottom) {
                // The line ends at its shortest item. With items from 0 to 30, 10 to 20 and 25 to
                // 40, the second lowers the bottom to 20, so the third starts a new line although
                // the first reaches below its top.
                bottom = std::min(bottom, items[end].first.bottom());
                ++end;
            }
            std::stable_sort(items.begin() + static_cast<std::ptrdiff_t>(i),
                             items.begin() + static_cast<std::ptrdiff_t>(end),
                             [](const auto& a, const auto& b) { return a.first.left() < b.first.left(); });
            i = end;
        }
    }

    void layout(QLayout* l)
    {
        // Each visit is stored with its rectangle and run only after sorting; visiting at once
        // would give the order in which the items were added.
        std::vector<std::pair<QRect, std::function<void()>>> items;
        for (int i = 0; i < l->count(); ++i) {
            QLayoutItem* item = l->itemAt(i);
            if (QWidget* w = item->widget()) {
                if (shown(w))
                    items.emplace_back(w->geometry(), [this, w] { widget(w); });
            } else if (QLayout* inner = item->layout()) {
                // An inner layout's geometry is relative to the same parent widget as that of the
                // widgets beside it, so the two can be sorted together. Spacers are neither widget
                // nor layout and drop out.
                items.emplace_back(inner->geometry(), [this, inner] { layout(inner); });
            }
        }
        readingOrder(items);
        for (auto& item : items)
            item.second();
    }

    void children(QWidget* parent)
    {
        std::vector<std::pair<QRect, std::function<void()>>> items;
        for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (shown(w))
                items.emplace_back(w->geometry(), [this, w] { widget(w); });
        }
        readingOrder(items);
        for (auto& item : items)
            item.second();
    }

    void widget(QWidget* w)
    {
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            // The tab bar counts before the page, wherever it is drawn. Only the current page is
            // walked, as Tab cannot reach the hidden ones.
            widget(tabs->tabBar());
            if (tabs->currentWidget() != nullptr)
                widget(tabs->currentWidget());
            return;
        }
        if (auto* stack = qobject_cast<QStackedWidget*>(w)) {
            if (stack->currentWidget() != nullptr)
                widget(stack->currentWidget());
            return;
        }
        if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
            // A scroll area can take the focus itself, and then comes before its contents. Its
            // viewport and scroll bars are not walked.
            if (takesTab(w))
                found.push_back(w);
            if (scroll->widget() != nullptr && shown(scroll->widget()))
                widget(scroll->widget());
            return;
        }
        const bool group = qobject_cast<QGroupBox*>(w) != nullptr;
        if (takesTab(w)) {
            found.push_back(w);
            // A control's inner parts are its own; a box that can be ticked
            // comes before what it holds.
            if (!group)
                return;
        }
        if (w->layout() != nullptr)
            layout(w->layout());
        else
            children(w);
    }
};

// The radio buttons that Qt makes one stop of Tab: those of an exclusive
// button group, or the auto-exclusive ones of one parent.
std::vector<QWidget*> radioGroupOf(QWidget* w)
{
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (button == nullptr || !button->isCheckable())
        return {w};
    QList<QAbstractButton*> members;
    if (QButtonGroup* group = button->group(); group != nullptr && group->exclusive())
        members = group->buttons();
    else if (button->autoExclusive() && button->parentWidget() != nullptr)
        members = button->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    else
        return {w};
    std::vector<QWidget*> list;
    for (QAbstractButton* b : members) {
        // The children of one parent may include other buttons. Beside two radio buttons, a check
        // box is left out because it is not auto-exclusive, and a radio button in a button group
        // because its group differs.
        if (b->isCheckable() && (b->group() == button->group()) &&
            b->autoExclusive() == button->autoExclusive())
            list.push_back(b);
    }
    return list;
}

// Where Tab stops: one control, or one group of radio buttons.
using Stop = std::vector<QWidget*>;

std::vector<Stop> stopsOf(const std::vector<QWidget*>& controls)
{
    std::vector<Stop> stops;
    for (QWidget* w : controls) {
        // A group becomes a stop where its first member stands; the later members are found in it
        // and skipped. The controls A, r1, r2, B, with r1 and r2 in one group, give three stops.
        const bool seen = std::any_of(stops.begin(), stops.end(), [w](const Stop& s) {
            return std::find(s.begin(), s.end(), w) != s.end();
        });
        if (seen)
            continue;
        Stop stop;
        for (QWidget* member : radioGroupOf(w)) {
            // Members that the walk did not list, such as hidden or disabled ones, are no place
            // for Tab to land.
            if (std::find(controls.begin(), controls.end(), member) != controls.end())
                stop.push_back(member);
        }
        // No stop may be empty, since describe() and the Tab loop call front() on it.
        stops.push_back(stop.empty() ? Stop{w} : stop);
    }
    return stops;
}

// The stop that has the focus: the focus widget or the control it is part of.
int stopOf(QWidget* focus, const std::vector<Stop>& stops)
{
    // The focus may be on an inner part of a control, so the search climbs through the parents up
    // to the window. It gives -1 when nothing has the focus or no listed control contains it.
    for (QWidget* w = focus; w != nullptr; w = w->isWindow() ? nullptr : w->parentWidget()) {
        for (std::size_t i = 0; i < stops.size(); ++i) {
            if (std::find(stops[i].begin(), stops[i].end(), w) != stops[i].end())
                return static_cast<int>(i);
        }
    }
    return -1;
}

QString describe(const Stop& stop)
{
    // The qualified name is needed: the overload for a Stop hides the one for a widget from a
    // plain call.
    return ::test::describe(stop.front()) +
           (stop.size() > 1 ? QStringLiteral(" (with its group)") : QString());
}

} // namespace

std::vector<QWidget*> controlsInLayoutOrder(QWidget* window)
{
    Walker walker{window, {}};
    if (window->layout() != nullptr)
        walker.layout(window->layout());
    else
        walker.children(window);
    return walker.found;
}

QString describe(const QWidget* widget)
{
    if (widget == nullptr)
        return QStringLiteral("nothing");
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += QLatin1Char(' ') + widget->objectName();
    if (!text.isEmpty())
        name += QStringLiteral(" \"%1\"").arg(text);
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    return name + QStringLiteral(" at %1,%2").arg(at.x()).arg(at.y());
}

void expectTabOrderFollowsLayout(QWidget* window, bool opensOnFirstControl)
{
    QApplication::setActiveWindow(window);
    // Keys and focus only work in the active window. A failure here ends this function, not the
    // calling test.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const std::vector<Stop> stops = stopsOf(controlsInLayoutOrder(window));
    if (stops.empty())
        return;
    const int count = static_cast<int>(stops.size());
    int at = stopOf(QApplication::focusWidget(), stops);
    if (opensOnFirstControl) {
        EXPECT_EQ(at, 0) << "the window opens on " << describe(QApplication::focusWidget()).toStdString()
                         << ", not on its first control " << describe(stops.front()).toStdString();
    }
    // Tab steps through the parts of a time before it leaves it.
    int sections = 0;
    // One move more than there are stops, so the step from the last back to the first is checked
    // too. With three stops, starting at 0, Tab goes to 1, 2, 0 and 1. If nothing had the focus at
    // first, the first move is accepted wherever it lands and the other three cover the circle.
    for (int visited = 0; visited <= count;) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        const int next = stopOf(focus, stops);
        if (next < 0) {
            ADD_FAILURE() << "Tab after " << (at < 0 ? "nothing" : describe(stops[at]).toStdString())
                          << " lands on " << describe(focus).toStdString();
            return;
        }
        // Staying in the same spin box is no move and does not raise visited. The limit of 8 ends
        // the loop for a box that never lets the focus go: the ninth such press is judged like any
        // other move.
        if (next == at && qobject_cast<QAbstractSpinBox*>(stops[next].front()) != nullptr && sections < 8) {
            ++sections;
            continue;
        }
        sections = 0;
        if (at >= 0 && next != (at + 1) % count) {
            ADD_FAILURE() << "Tab after " << describe(stops[at]).toStdString() << " goes to "
                          << describe(stops[next]).toStdString() << " instead of "
                          << describe(stops[(at + 1) % count]).toStdString();
            return;
        }
        at = next;
        ++visited;
    }
}

} // namespace test
