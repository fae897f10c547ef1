// Every button of every page of the demonstration's controllers, and every
// ribbon command on each of those pages, does something when it is clicked:
// it asks, opens a window, talks to the device or changes the page. One that
// can do nothing in the page's state is disabled. The sweeps click each
// enabled, visible button with real mouse events on its window, decline every
// question, close every dialog, and list the buttons after which nothing
// happened. Once a page's buttons are clicked, the first row of each of its
// lists is selected in turn, and the buttons that this enables are clicked too.

#include "controllers/PageHarness.h"
#include "DecliningPrompt.h"
#include "ProgramWindow.h"
#include "support/DialogDriver.h"

#include "app/PageTable.h"
#include "link/ConnectionArray.h"
#include "platform/Folders.h"
#include "shell/ChildFrame.h"
#include "shell/CommunicationMonitor.h"
#include "shell/MainFrame.h"
#include "shell/NavigationBarManager.h"
#include "shell/NavTreeCtrl.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"
#include "widgets/Ribbon.h"
#include "widgets/RibbonTabBar.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

// Counts the windows that open (dialogs, menus, progress windows).
class WindowWatch final : public QObject
{
public:
    WindowWatch() { qApp->installEventFilter(this); }
    ~WindowWatch() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w != nullptr && w->isWindow() && w->windowType() != Qt::ToolTip)
                ++shown;
        }
        return false;
    }
    int shown = 0;
};

// What a user can see of the page's controls, as text.
QString snapshot(QWidget* root)
{
    QString s;
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        s += QLatin1String(w->metaObject()->className());
        s += w->isVisibleTo(root) ? QLatin1Char('v') : QLatin1Char('h');
        s += w->isEnabled() ? QLatin1Char('e') : QLatin1Char('d');
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            s += b->text() + QString::number(b->isChecked());
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            s += e->text();
        else if (auto* sb = qobject_cast<QAbstractSpinBox*>(w))
            s += sb->text();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            s += QString::number(c->count()) + QLatin1Char(':') + c->currentText();
        else if (auto* l = qobject_cast<QLabel*>(w))
            s += l->text();
        else if (auto* p = qobject_cast<QProgressBar*>(w))
            s += QStringLiteral("%1/%2").arg(p->value()).arg(p->maximum());
        else if (auto* sl = qobject_cast<QSlider*>(w))
            s += QString::number(sl->value());
        else if (auto* t = qobject_cast<QTabWidget*>(w))
            s += QString::number(t->currentIndex());
        else if (auto* st = qobject_cast<QStackedWidget*>(w))
            s += QString::number(st->currentIndex());
        else if (auto* te = qobject_cast<QTextEdit*>(w))
            s += te->toPlainText();
        else if (auto* pe = qobject_cast<QPlainTextEdit*>(w))
            s += pe->toPlainText();
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view != nullptr && view->model() != nullptr) {
            const QAbstractItemModel* m = view->model();
            s += QStringLiteral("[%1x%2]").arg(m->rowCount()).arg(m->columnCount());
            for (int r = 0; r < std::min(m->rowCount(), 200); ++r) {
                for (int c = 0; c < m->columnCount(); ++c) {
                    const QModelIndex i = m->index(r, c);
                    s += m->data(i).toString() + m->data(i, Qt::CheckStateRole).toString() + QLatin1Char('|');
                }
            }
            if (view->selectionModel() != nullptr)
                for (const QModelIndex& i : view->selectionModel()->selectedIndexes())
                    s += QStringLiteral("s%1,%2").arg(i.row()).arg(i.column());
            s += QStringLiteral("c%1,%2").arg(view->currentIndex().row()).arg(view->currentIndex().column());
        }
        s += QLatin1Char(';');
    }
    return s;
}

QString buttonName(const QAbstractButton* b)
{
    QString name = b->text();
    name.remove(QLatin1Char('&'));
    if (name.isEmpty())
        name = b->toolTip();
    if (name.isEmpty())
        name = b->objectName();
    if (name.isEmpty())
        name = QLatin1String(b->metaObject()->className());
    return name;
}

QList<QAbstractButton*> clickableButtons(QWidget* root)
{
    QList<QAbstractButton*> list;
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QPushButton*>(b) == nullptr && qobject_cast<QToolButton*>(b) == nullptr)
            continue;
        if (b->isVisibleTo(root) && b->isEnabled() && b->isVisible())
            list.append(b);
    }
    return list;
}

// Selects the first row of the next list of the page that has rows and was
// not selected yet, with a click on it; false when there is none.
bool selectNextRow(CQorDeviceFormView& page, QList<QPointer<QAbstractItemView>>& selected)
{
    for (QAbstractItemView* view : page.widget()->findChildren<QAbstractItemView*>()) {
        if (!view->isVisible() || view->model() == nullptr || view->model()->rowCount() == 0 ||
            std::any_of(selected.begin(), selected.end(), [view](const auto& s) { return s == view; }))
            continue;
        selected.append(view);
        const QModelIndex first = view->model()->index(0, view->model()->columnCount() > 1 ? 1 : 0);
        page.ensureWidgetVisible(view);
        view->scrollTo(first);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(first).center());
        QApplication::processEvents();
        return true;
    }
    return false;
}

// Clicks buttons and tells whether anything came of it. `surroundings` gives,
// as text, what the click may change outside the observed widget.
class Clicker
{
public:
    Clicker(test::Simulator& simulator, std::function<QString()> surroundings, QList<QPointer<QWidget>> keep)
        : m_simulator(simulator), m_surroundings(std::move(surroundings)), m_keep(std::move(keep))
    {}

    enum class Outcome
    {
        Acted,
        Idle,
        Covered, // another widget lies over the button
    };

    // Clicks `button`, whose effects show in `observed` (null: only around it).
    Outcome click(QAbstractButton* button, QWidget* observed)
    {
        QWidget* top = button->window();
        const QPoint at = button->mapTo(top, button->rect().center());
        QWindow* handle = top->windowHandle();
        if (handle == nullptr)
            return Outcome::Covered;
        QWidget* under = top->childAt(at);
        if (under != button && !button->isAncestorOf(under))
            return Outcome::Covered;
        // The pointer rests on the button and it has the focus before the
        // click, so that neither counts as the click's doing.
        QTest::mouseMove(handle, at);
        button->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        const QPointer<QWidget> watched = observed;
        const QString before = watched ? snapshot(watched) : QString();
        const QString aroundBefore = m_surroundings();
        const int asked = m_prompt.asked;
        const int shown = m_windows.shown;
        const qint64 trace = traceSize();
        QTest::mouseClick(handle, Qt::LeftButton, {}, at);
        QApplication::processEvents();
        const bool acted = m_prompt.asked != asked || m_windows.shown != shown || traceSize() != trace ||
                           (observed != nullptr && !watched) || m_surroundings() != aroundBefore ||
                           (watched && snapshot(watched) != before);
        closeOpenedWindows();
        QApplication::processEvents();
        return acted ? Outcome::Acted : Outcome::Idle;
    }

private:
    qint64 traceSize() const { return QFileInfo(m_simulator.traceFile()).size(); }

    void closeOpenedWindows()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->windowType() == Qt::ToolTip)
                continue;
            bool kept = false;
            for (const QPointer<QWidget>& k : m_keep)
                kept = kept || k == w;
            if (kept)
                continue;
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
        }
    }

    test::DecliningPrompt m_prompt;
    platform::ScopedPrompt m_promptScope{m_prompt};
    WindowWatch m_windows;
    // Dialogs and menus a click opens are closed unchanged.
    test::ModalCloser m_closer{test::ModalCloser::Popups::Close};
    test::Simulator& m_simulator;
    std::function<QString()> m_surroundings;
    QList<QPointer<QWidget>> m_keep;
};

// The state of the page area and the page that a click may change.
QString pageState(CNerevoApp& app, const CQorDeviceFormView* page)
{
    QMdiArea* area = app.pageArea();
    QString s = QStringLiteral("%1 %2 %3 ")
                    .arg(reinterpret_cast<quintptr>(area->currentSubWindow()))
                    .arg(area->subWindowList().size())
                    .arg(app.GetAllDocuments().size());
    if (page != nullptr)
        s += QStringLiteral("%1%2%3%4 ")
                 .arg(page->isModified())
                 .arg(page->writePending())
                 .arg(page->refreshPending())
                 .arg(page->fullRefreshPending());
    return s + QGuiApplication::clipboard()->text();
}

// Clicks the tree item of the page and waits until the page has read the device.
CQorDeviceFormView* openPage(CNavTreeCtrl& tree, int key, int sub, QMdiArea& area,
                             const std::function<bool(const std::function<bool()>&)>& runUntil)
{
    QTreeWidgetItem* item = tree.FindItemByKey(key, sub);
    if (item == nullptr)
        return nullptr;
    for (QTreeWidgetItem* p = item->parent(); p != nullptr; p = p->parent())
        p->setExpanded(true);
    tree.scrollToItem(item);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
    CQorDeviceFormView* found = nullptr;
    const bool loaded = runUntil([&] {
        auto* frame = area.currentSubWindow();
        found = frame != nullptr ? frame->findChild<CQorDeviceFormView*>() : nullptr;
        return found != nullptr && found->pageKey() == key && found->subIndex() == sub && found->isLoaded();
    });
    return loaded ? found : nullptr;
}

QList<QPair<int, int>> treeItems(CNavTreeCtrl& tree)
{
    QList<QPair<int, int>> items;
    for (QTreeWidgetItemIterator it(&tree); *it != nullptr; ++it) {
        if (CNavTreeCtrl::itemKey(*it) != 0)
            items.append({CNavTreeCtrl::itemKey(*it), CNavTreeCtrl::itemSubIndex(*it)});
    }
    return items;
}

// Closes a page that is not the document's first, so that what later clicks
// do shows on their own page; its changes are dropped.
void closePage(CQorDeviceFormView* page, const std::function<bool(const std::function<bool()>&)>& runUntil)
{
    auto* frame = qobject_cast<CChildFrame*>(page->parentWidget());
    for (QWidget* w = page->parentWidget(); frame == nullptr && w != nullptr; w = w->parentWidget())
        frame = qobject_cast<CChildFrame*>(w);
    if (frame == nullptr)
        return;
    const QPointer<CChildFrame> closing = frame;
    frame->closeNow();
    // Outside an event loop a closed frame is hidden at once and deleted only on request.
    EXPECT_TRUE(runUntil([&] { return closing.isNull() || !closing->isVisible(); })) << "the page closes";
}

struct SweepDevice
{
    const char* simulated;
    model::Family family;
};

void PrintTo(const SweepDevice& d, std::ostream* out)
{
    *out << d.simulated;
}

const SweepDevice kSweep[] = {{"vantorix4", model::Family::Vantorix4},
                              {"vantorix3", model::Family::Vantorix3}};

std::string sweepName(const testing::TestParamInfo<SweepDevice>& info)
{
    return std::string(info.param.simulated);
}

class ButtonSweep : public testing::TestWithParam<SweepDevice>
{};

TEST_P(ButtonSweep, EveryEnabledButtonOfEveryPageDoesSomething)
{
    const SweepDevice device = GetParam();
    test::PageHarness harness;
    RegisterPages(harness.app().pages());
    harness.showNavigation();
    ASSERT_TRUE(harness.open(QLatin1String(device.simulated), device.family, {QStringLiteral("--aquarium")}))
        << harness.simulator().error().toStdString();
    QPointer<CQorDeviceFormView> current;
    Clicker clicker(harness.simulator(), [&]() -> QString { return pageState(harness.app(), current); },
                    {harness.window()});
    const auto runUntil = [&](const std::function<bool()>& done) { return harness.runUntil(done); };

    CNavTreeCtrl* tree = harness.tree();
    ASSERT_NE(tree, nullptr);
    CQorDeviceFormView* start = harness.page();
    QStringList idle;
    int clicks = 0;
    for (const auto& [key, sub] : treeItems(*tree)) {
        CQorDeviceFormView* opened = openPage(*tree, key, sub, *harness.app().pageArea(), runUntil);
        ASSERT_NE(opened, nullptr) << key << " " << sub;
        harness.idle(12); // the page's status refreshes have run
        current = opened;
        const QString pageName = tree->FindItemByKey(key, sub)->text(0);
        QMdiSubWindow* frame = harness.app().pageArea()->currentSubWindow();
        QList<QPointer<QAbstractButton>> done;
        QList<QPointer<QAbstractItemView>> selected;
        for (int n = 0; n < 80 && current; ++n) {
            if (harness.app().pageArea()->currentSubWindow() != frame)
                harness.app().pageArea()->setActiveSubWindow(frame);
            QAbstractButton* button = nullptr;
            for (QAbstractButton* b : clickableButtons(current->widget())) {
                if (std::none_of(done.begin(), done.end(), [b](const auto& d) { return d == b; })) {
                    button = b;
                    break;
                }
            }
            // With every button clicked, a row of the next list is selected,
            // which enables the buttons that work on a row.
            if (button == nullptr && selectNextRow(*current, selected)) {
                --n;
                continue;
            }
            if (button == nullptr)
                break;
            done.append(button);
            const QString name = buttonName(button);
            current->ensureWidgetVisible(button);
            const Clicker::Outcome outcome = clicker.click(button, current->widget());
            ++clicks;
            if (outcome == Clicker::Outcome::Idle)
                idle << QStringLiteral("%1: \"%2\"").arg(pageName, name);
            else if (outcome == Clicker::Outcome::Covered)
                idle << QStringLiteral("%1: \"%2\" cannot be reached").arg(pageName, name);
            ASSERT_FALSE(harness.document()->isClosed()) << "after " << name.toStdString();
        }
        if (current && current != start)
            closePage(current, runUntil);
    }
    EXPECT_GT(clicks, 100);
    EXPECT_TRUE(idle.isEmpty()) << "nothing happened after:\n" << idle.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Demonstration, ButtonSweep, testing::ValuesIn(kSweep), sweepName);

// The program's main window on the demonstration's device, with the
// communication monitor that the program makes.
struct MainWindow : test::ProgramWindow
{
    test::Simulator simulator;

    MainWindow() : test::ProgramWindow(Monitor::AsTheProgramMakesIt) {}

    bool open(const SweepDevice& device)
    {
        if (!simulator.start(QLatin1String(device.simulated), {QStringLiteral("--aquarium")}))
            return false;
        frame->resize(1280, 800);
        add(QStringLiteral("Aquarium"), simulator, device.family);
        return connect(QStringLiteral("Aquarium")) != nullptr;
    }
    // The ribbon's button of a command, on its tab.
    QAbstractButton* showCommand(CMainFrame::Command command)
    {
        QAction* action = frame->action(command);
        auto* ribbon = frame->findChild<widgets::Ribbon*>();
        if (action == nullptr || ribbon == nullptr)
            return nullptr;
        for (int i = 0; i < ribbon->tabBar()->count(); ++i) {
            if (!ribbon->tabBar()->isTabVisible(i))
                continue;
            ribbon->tabBar()->setCurrentIndex(i);
            QApplication::processEvents();
            auto* button = qobject_cast<QAbstractButton*>(ribbon->elementWidget(action));
            if (button != nullptr && button->isVisible())
                return button;
        }
        return nullptr;
    }
};

// What the ribbon's commands show: enabled, checked, their texts.
QString commandStates(CMainFrame& frame)
{
    QString s;
    for (QAction* a : frame.findChildren<QAction*>())
        s += QStringLiteral("%1%2%3;").arg(a->text()).arg(a->isEnabled()).arg(a->isChecked());
    return s;
}

class RibbonSweep : public testing::TestWithParam<SweepDevice>
{};

TEST_P(RibbonSweep, EveryEnabledCommandOnEveryPageDoesSomething)
{
    using Command = CMainFrame::Command;
    const SweepDevice device = GetParam();
    MainWindow w;
    ASSERT_TRUE(w.open(device)) << w.simulator.error().toStdString();
    QPointer<CQorDeviceFormView> current;
    Clicker clicker(w.simulator,
                    [&]() -> QString { return pageState(w.app, current) + commandStates(*w.frame); },
                    {w.frame.get()});
    const auto runUntil = [&](const std::function<bool()>& done) { return w.runUntil(done); };
    CNavTreeCtrl* tree = w.frame->navigationBar()->treeOf(QStringLiteral("Aquarium"));
    ASSERT_NE(tree, nullptr);
    CQorDeviceFormView* start = w.app.GetAllDocuments().first()->views().first();
    QStringList idle;
    int clicks = 0;
    const auto sweep = [&](const QString& pageName, std::initializer_list<Command> commands) {
        for (Command command : commands) {
            w.frame->updateCommands();
            QAbstractButton* button = w.showCommand(command);
            if (button == nullptr || !button->isEnabled())
                continue;
            const QString name = buttonName(button);
            const Clicker::Outcome outcome = clicker.click(button, current ? current->widget() : nullptr);
            ++clicks;
            if (outcome == Clicker::Outcome::Idle)
                idle << QStringLiteral("%1: \"%2\"").arg(pageName, name);
            else if (outcome == Clicker::Outcome::Covered)
                idle << QStringLiteral("%1: \"%2\" cannot be reached").arg(pageName, name);
        }
    };
    // The commands of the program and of the whole device, once; "Beenden"
    // and "Trennen" end the sweep and are left out. The expert mode and the
    // start window are switched on and off again.
    current = start;
    sweep(QStringLiteral("Programm"),
          {Command::Connect, Command::Connections, Command::Language, Command::ExpertMode,
           Command::ExpertMode, Command::StartWindow, Command::StartWindow, Command::WindowManager,
           Command::DisplayColour, Command::SupportForum, Command::TipOfTheDay, Command::MeasurementData,
           Command::About, Command::Pin, Command::DeviceAddress, Command::SettingsToFile,
           Command::FileToDevice, Command::CommunicationMonitor, Command::WifiModuleUpdate});
    // The commands that depend on the page, on each page.
    for (const auto& [key, sub] : treeItems(*tree)) {
        CQorDeviceFormView* opened = openPage(*tree, key, sub, *w.app.pageArea(), runUntil);
        ASSERT_NE(opened, nullptr) << key << " " << sub;
        current = opened;
        sweep(tree->FindItemByKey(key, sub)->text(0),
              {Command::UpdateView, Command::SaveChanges, Command::Defaults, Command::FirmwareUpdate,
               Command::CapTouch, Command::ExpansionBoxCalibration, Command::SensorDataToFile,
               Command::SmsToFile, Command::FileToSms, Command::QsbFirmwareUpdate});
        ASSERT_FALSE(w.app.GetAllDocuments().isEmpty());
        if (current && current != start)
            closePage(current, runUntil);
    }
    EXPECT_GT(clicks, 100);
    EXPECT_TRUE(idle.isEmpty()) << "nothing happened after:\n" << idle.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Demonstration, RibbonSweep, testing::ValuesIn(kSweep), sweepName);

} // namespace
