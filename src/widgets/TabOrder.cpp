/*
 * Walks a window's layouts and child widgets depth first, collects the widgets that take Tab and
 * chains them with QWidget::setTabOrder. The collector's layout, children and widget methods call
 * one another until a control or an empty container ends the branch, and add decides what enters
 * the shared list. Layout items are sorted by place first, because a layout hands them out by
 * index, whatever their row or column. The list holds plain pointers and owns no widget.
 */
#include "widgets/TabOrder.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <tuple>
#include <vector>

namespace widgets {

namespace {

class Collector
{
public:
    explicit Collector(QWidget* window) : m_window(window) {}

    [[nodiscard]] const std::vector<QWidget*>& controls() const { return m_controls; }

    void layout(QLayout* l)
    {
        for (QLayoutItem* item : itemsInPlace(l)) {
            if (QWidget* w = item->widget())
                widget(w);
            else if (QLayout* inner = item->layout())
                layout(inner);
        }
    }

    void children(QWidget* parent)
    {
        // With no layout there is no place to sort by, so the children keep the order in which
        // findChildren lists them.
        for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            widget(w);
    }

    void widget(QWidget* w)
    {
        // A child that is a window of its own, such as a dialog, keeps its own Tab order; a
        // control already collected is not added twice.
        if (w->isWindow() || std::find(m_controls.begin(), m_controls.end(), w) != m_controls.end())
            return;
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            // The tab bar comes ahead of its pages. These are walked by index, so pages not in
            // front get their place too.
            add(tabs->tabBar());
            for (int i = 0; i < tabs->count(); ++i)
                widget(tabs->widget(i));
            return;
        }
        if (auto* stack = qobject_cast<QStackedWidget*>(w)) {
            for (int i = 0; i < stack->count(); ++i)
                widget(stack->widget(i));
            return;
        }
        // A scroll area can take Tab itself, so it is caught before the takesTab test below, which
        // would stop at it and leave out its content.
        if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
            add(w);
            if (scroll->widget() != nullptr)
                widget(scroll->widget());
            return;
        }
        // A control's inner parts are its own; a group box that can be ticked
        // comes before what it holds.
        if (takesTab(w) && qobject_cast<QGroupBox*>(w) == nullptr) {
            add(w);
            return;
        }
        add(w);
        if (w->layout() != nullptr)
            layout(w->layout());
        else
            children(w);
    }

private:
    // Compares the whole flag: Qt::StrongFocus and Qt::WheelFocus include Qt::TabFocus and pass,
    // Qt::ClickFocus does not.
    static bool takesTab(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }

    void add(QWidget* w)
    {
        if (takesTab(w) && w->window() == m_window)
            m_controls.push_back(w);
    }

    // The items of a layout in the order of their places.
    static std::vector<QLayoutItem*> itemsInPlace(QLayout* l)
    {
        struct Placed
        {
            int row;
            int column;
            int index;
            QLayoutItem* item;
        };
        std::vector<Placed> placed;
        auto* grid = qobject_cast<QGridLayout*>(l);
        auto* form = qobject_cast<QFormLayout*>(l);
        auto* box = qobject_cast<QBoxLayout*>(l);
        const bool reversed = box != nullptr && (box->direction() == QBoxLayout::RightToLeft ||
                                                 box->direction() == QBoxLayout::BottomToTop);
        for (int i = 0; i < l->count(); ++i) {
            int row = 0;
            // A reversed box shows its last item first, so indexes are negated: three items get 0,
            // -1, -2 and the third sorts to the front.
            int column = reversed ? -i : i;
            if (grid != nullptr) {
                int rowSpan = 0;
                int columnSpan = 0;
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            } else if (form != nullptr) {
                QFormLayout::ItemRole role = QFormLayout::LabelRole;
                form->getItemPosition(i, &row, &role);
                // LabelRole is 0 and FieldRole is 1, so a label sorts before the field in its row.
                column = static_cast<int>(role);
            }
            placed.push_back({row, column, i, l->itemAt(i)});
        }
        // std::sort is not stable; the index as last key keeps items that share a grid cell in
        // layout order.
        std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
            return std::tie(a.row, a.column, a.index) < std::tie(b.row, b.column, b.index);
        });
        std::vector<QLayoutItem*> items;
        items.reserve(placed.size());
        for (const Placed& p : placed)
            items.push_back(p.item);
        return items;
    }

    QWidget* m_window;
    std::vector<QWidget*> m_controls;
};

} // namespace

std::vector<QWidget*> orderTabsByLayout(QWidget* window)
{
    Collector collector(window);
    if (window->layout() != nullptr)
        collector.layout(window->layout());
    else
        collector.children(window);
    const std::vector<QWidget*>& controls = collector.controls();
    // Each call places one control right after the one before it, so the pairs must run front to
    // back. Lists of none or one need no call.
    for (std::size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
    return controls;
}

} // namespace widgets
