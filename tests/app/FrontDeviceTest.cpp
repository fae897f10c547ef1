// The device in front: the navigation bar, the page in front and the ribbon
// name one device, the commands act on it, closing a page brings its
// neighbour to the front, a dialog gives the keys back to the page, and
// quitting goes through every page's question.

#include "ProgramWindow.h"
#include "support/DialogDriver.h"
#include "support/Simulator.h"

#include "controllers/start/Vantorix4StartFormView.h"
#include "platform/Prompt.h"
#include "platform/Windows1252.h"
#include "shell/ChildFrame.h"
#include "shell/DialogPrompt.h"
#include "shell/MainFrame.h"
#include "shell/NavigationBarManager.h"
#include "shell/NavTreeCtrl.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"
#include "widgets/Ribbon.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBox>
#include <QToolButton>
#include <QTreeWidgetItemIterator>

namespace {

using Command = CMainFrame::Command;

// A Vantorix 4 "Becken" and a Vantorix 3 "Riff", both connected, the
// program's window active.
struct TwoDevices
{
    test::Simulator becken{QStringLiteral("vantorix4")};
    test::Simulator riff{QStringLiteral("vantorix3")};
    platform::ScriptedPrompt prompt;
    std::optional<platform::ScopedPrompt> promptScope{std::in_place, prompt};
    test::ProgramWindow p;
    CQorDeviceDoc* v4 = nullptr;
    CQorDeviceDoc* v3 = nullptr;

    bool riffConnected;

    explicit TwoDevices(bool connectRiff = true) : riffConnected(connectRiff)
    {
        if (!becken.ready() || !riff.ready())
            return;
        p.add(QStringLiteral("Becken"), becken, model::Family::Vantorix4);
        p.add(QStringLiteral("Riff"), riff, model::Family::Vantorix3);
        v4 = p.connect(QStringLiteral("Becken"));
        if (connectRiff)
            v3 = p.connect(QStringLiteral("Riff"));
        QApplication::setActiveWindow(p.frame.get());
        (void)QTest::qWaitForWindowActive(p.frame.get());
    }
    [[nodiscard]] bool ready() const { return v4 != nullptr && (v3 != nullptr || !riffConnected); }

    [[nodiscard]] CQorDeviceFormView* front() const { return p.frame->activeView(); }
    [[nodiscard]] QString frontTitle() const
    {
        QMdiSubWindow* w = p.frame->pageArea()->currentSubWindow();
        return w != nullptr ? w->windowTitle() : QString();
    }
    [[nodiscard]] QString selectedConnection() const
    {
        const devlink::CConnection* c = p.frame->navigationBar()->GetSelectedConnection();
        return c != nullptr ? c->name : QString();
    }
    [[nodiscard]] QString selectedItem() const
    {
        CNavTreeCtrl* tree = p.frame->navigationBar()->treeOf(selectedConnection());
        return tree != nullptr && tree->currentItem() != nullptr ? tree->currentItem()->text(0) : QString();
    }
    [[nodiscard]] QString ribbonDevice() const
    {
        QString shown;
        for (const char* context : {"Vantorix 3", "Vantorix 4"}) {
            if (p.frame->ribbon()->isContextVisible(QString::fromLatin1(context)))
                shown += QString::fromLatin1(context);
        }
        return shown;
    }
    // The user clicks a navigation page's button.
    void clickNavigationPage(const QString& name)
    {
        for (auto* b : p.frame->navigationPages()->findChildren<QAbstractButton*>()) {
            if (b->objectName() == QStringLiteral("qt_toolbox_toolboxbutton") && b->text() == name) {
                QTest::mouseClick(b, Qt::LeftButton);
                QCoreApplication::processEvents();
                return;
            }
        }
        ADD_FAILURE() << "no navigation page " << name.toStdString();
    }
    // The user clicks an item of the device's tree.
    void clickTreeItem(const QString& name, const QString& item)
    {
        CNavTreeCtrl* tree = p.frame->navigationBar()->treeOf(name);
        ASSERT_NE(tree, nullptr);
        QTreeWidgetItem* found = tree->FindItemByText(item, tree->invisibleRootItem());
        ASSERT_NE(found, nullptr) << item.toStdString();
        for (QTreeWidgetItem* up = found->parent(); up != nullptr; up = up->parent())
            up->setExpanded(true);
        tree->scrollToItem(found);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found).center());
        QCoreApplication::processEvents();
        // The page has read the device.
        ASSERT_TRUE(p.runUntil([this] {
            const QList<CQorDeviceFormView*> views = p.app.GetAllViews();
            return std::none_of(views.begin(), views.end(),
                                [](const CQorDeviceFormView* v) { return v->fullRefreshPending(); });
        }));
    }
    // Brings "Becken - Allgemein" to the front and clicks its latitude, as a
    // user who is about to type there; the page, or null.
    CVantorix4StartFormView* clickBeckenLatitude()
    {
        clickTab(QStringLiteral("Becken - Allgemein"));
        auto* page = qobject_cast<CVantorix4StartFormView*>(v4->views().first());
        if (page == nullptr)
            return nullptr;
        p.idle(2);
        QTest::mouseClick(page->latitudeEdit(), Qt::LeftButton);
        return QApplication::focusWidget() == page->latitudeEdit() ? page : nullptr;
    }
    // The keys are back in the program's window, in the field the user was in.
    void expectKeysIn(const QWidget* field) const
    {
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), p.frame.get());
        EXPECT_EQ(QApplication::focusWidget(), field);
    }
    void clickTab(const QString& title)
    {
        auto* tabs = p.frame->pageArea()->findChild<QTabBar*>();
        ASSERT_NE(tabs, nullptr);
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == title) {
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
                QCoreApplication::processEvents();
                return;
            }
        }
        ADD_FAILURE() << "no tab " << title.toStdString();
    }
    // The user clicks the ribbon's button of a command.
    void clickRibbon(Command c)
    {
        for (auto* b : p.frame->ribbon()->findChildren<QToolButton*>()) {
            if (b->defaultAction() == p.frame->action(c) && b->isVisible()) {
                QTest::mouseClick(b, Qt::LeftButton);
                QCoreApplication::processEvents();
                return;
            }
        }
        ADD_FAILURE() << "no visible ribbon button for " << p.frame->action(c)->text().toStdString();
    }
    [[nodiscard]] QStringList tabs() const
    {
        QStringList titles;
        for (QMdiSubWindow* w : p.frame->pageArea()->subWindowList(QMdiArea::CreationOrder))
            titles << w->windowTitle();
        return titles;
    }
};

// The user types a latitude on a start page and leaves the field.
void editLatitude(CQorDeviceDoc* doc, const QString& text)
{
    ASSERT_FALSE(doc->views().empty());
    auto* page = qobject_cast<CVantorix4StartFormView*>(doc->views().first());
    ASSERT_NE(page, nullptr);
    QLineEdit* latitude = page->latitudeEdit();
    QTest::mouseDClick(latitude, Qt::LeftButton);
    latitude->selectAll();
    QTest::keyClicks(latitude, text);
    QTest::keyClick(latitude, Qt::Key_Tab);
    ASSERT_TRUE(page->isModified());
}

TEST(FrontDevice, TheBarThePageInFrontAndTheRibbonNameOneDeviceAndTheCommandsActOnIt)
{
    TwoDevices t;
    ASSERT_TRUE(t.ready());
    t.clickTreeItem(QStringLiteral("Riff"), QStringLiteral("Anzeige"));
    ASSERT_EQ(t.frontTitle(), QStringLiteral("Riff - Anzeige"));

    struct Step
    {
        const char* what;
        std::function<void(TwoDevices&)> act;
        const char* front;
        const char* item;
        const char* ribbon;
    };
    const Step steps[] = {
        {"the Vantorix 4's navigation page",
         [](TwoDevices& d) { d.clickNavigationPage(QStringLiteral("Becken")); }, "Becken - Allgemein",
         "Allgemein", "Vantorix 4"},
        {"the Vantorix 3's navigation page: its page in front last",
         [](TwoDevices& d) { d.clickNavigationPage(QStringLiteral("Riff")); }, "Riff - Anzeige", "Anzeige",
         "Vantorix 3"},
        {"the Vantorix 4's tab", [](TwoDevices& d) { d.clickTab(QStringLiteral("Becken - Allgemein")); },
         "Becken - Allgemein", "Allgemein", "Vantorix 4"},
        {"the Vantorix 3's first tab", [](TwoDevices& d) { d.clickTab(QStringLiteral("Riff - Allgemein")); },
         "Riff - Allgemein", "Allgemein", "Vantorix 3"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(t);
        const QString front = QString::fromLatin1(s.front);
        const QString device = front.section(QStringLiteral(" - "), 0, 0);
        EXPECT_EQ(t.frontTitle(), front);
        EXPECT_EQ(t.selectedConnection(), device);
        EXPECT_EQ(t.selectedItem(), QString::fromLatin1(s.item));
        EXPECT_EQ(t.ribbonDevice(), QString::fromLatin1(s.ribbon));
        ASSERT_NE(t.front(), nullptr);
        // Every device command of the ribbon acts on the page in front.
        EXPECT_EQ(t.front()->document()->title(), device);
        // Refresh: only the page in front reads again.
        for (CQorDeviceFormView* v : t.p.app.GetAllViews())
            ASSERT_FALSE(v->fullRefreshPending());
        t.p.frame->action(Command::UpdateView)->trigger();
        for (CQorDeviceFormView* v : t.p.app.GetAllViews())
            EXPECT_EQ(v->fullRefreshPending(), v == t.front()) << v->windowTitle().toStdString();
        ASSERT_TRUE(t.p.runUntil([&] { return !t.front()->fullRefreshPending(); }, 40));
    }

    // Save writes the device in front only, though both hold changes.
    t.clickTab(QStringLiteral("Becken - Allgemein"));
    editLatitude(t.v4, QLocale().toString(33.9));
    t.clickTab(QStringLiteral("Riff - Allgemein"));
    editLatitude(t.v3, QLocale().toString(34.9));
    t.clickNavigationPage(QStringLiteral("Becken"));
    t.becken.mark();
    t.riff.mark();
    t.p.frame->action(Command::SaveChanges)->trigger();
    EXPECT_TRUE(t.p.runUntil([&] { return !t.becken.writesSinceMark().isEmpty(); }, 40));
    t.p.idle(5);
    EXPECT_EQ(t.becken.writesSinceMark(), QStringList{QStringLiteral("W 913 339")});
    EXPECT_TRUE(t.riff.writesSinceMark().isEmpty());
    EXPECT_FALSE(t.v4->IsModified());
    EXPECT_TRUE(t.v3->IsModified());

    // Disconnect closes the device in front; the other stays connected.
    t.clickNavigationPage(QStringLiteral("Riff"));
    ASSERT_EQ(t.frontTitle(), QStringLiteral("Riff - Allgemein"));
    t.prompt.answer(platform::Answer::No);
    t.p.frame->action(Command::Disconnect)->trigger();
    EXPECT_TRUE(t.p.runUntil([&] { return t.p.app.GetAllDocuments() == QList<CQorDeviceDoc*>{t.v4}; }, 40));
    EXPECT_EQ(t.tabs(), QStringList{QStringLiteral("Becken - Allgemein")});
    EXPECT_EQ(t.selectedConnection(), QStringLiteral("Becken"));
    EXPECT_EQ(t.ribbonDevice(), QStringLiteral("Vantorix 4"));
    EXPECT_TRUE(t.riff.writesSinceMark().isEmpty());
}

// Saving gives every page the focus in turn, and each selects its item in
// the tree: the tree stays as the user folded and scrolled it.
TEST(FrontDevice, SavingLeavesTheTreeAsTheUserFoldedIt)
{
    TwoDevices t;
    ASSERT_TRUE(t.ready());
    t.clickTreeItem(QStringLiteral("Becken"), QStringLiteral("Gewitter"));
    CNavTreeCtrl* tree = t.p.frame->navigationBar()->treeOf(QStringLiteral("Becken"));
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* storm = tree->FindItemByText(QStringLiteral("Gewitter"), tree->invisibleRootItem());
    ASSERT_NE(storm, nullptr);
    QTreeWidgetItem* branch = storm->parent();
    ASSERT_NE(branch, nullptr);
    tree->collapseItem(branch);
    t.clickTab(QStringLiteral("Becken - Allgemein"));
    editLatitude(t.v4, QLocale().toString(33.9));
    const int scrolled = tree->verticalScrollBar()->value();
    t.p.idle(2);
    ASSERT_TRUE(t.p.frame->action(Command::SaveChanges)->isEnabled());
    t.becken.mark();
    t.clickRibbon(Command::SaveChanges);
    EXPECT_TRUE(t.p.runUntil([&] { return !t.becken.writesSinceMark().isEmpty(); }, 40));
    t.p.idle(5);
    EXPECT_FALSE(t.v4->IsModified());
    EXPECT_EQ(t.frontTitle(), QStringLiteral("Becken - Allgemein"));
    EXPECT_FALSE(branch->isExpanded()) << "the folded branch opened again";
    EXPECT_EQ(tree->verticalScrollBar()->value(), scrolled);
}

// "Änderungen speichern" while a field still shows text that is no number:
// the field refuses it with the usual message, and the page writes nothing,
// not the number the field held before the letters were typed.
TEST(FrontDevice, SavingWhileAFieldHoldsTextThatIsNoNumberWritesNothingFromItsPage)
{
    TwoDevices t;
    ASSERT_TRUE(t.ready());
    t.clickTab(QStringLiteral("Becken - Allgemein"));
    auto* days = t.v4->views().first()->findChild<QSpinBox*>(QStringLiteral("summerDays"));
    ASSERT_NE(days, nullptr);
    QTest::mouseClick(days->findChild<QLineEdit*>(), Qt::LeftButton);
    QTest::keyClick(days, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(days, QStringLiteral("9"));
    QTest::keyClick(days, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(days, QStringLiteral("ab"));
    t.p.idle(2);
    ASSERT_TRUE(t.p.frame->action(Command::SaveChanges)->isEnabled());
    t.becken.mark();
    t.clickRibbon(Command::SaveChanges);
    t.p.idle(5);
    ASSERT_EQ(t.prompt.messages().size(), 1U);
    EXPECT_EQ(t.prompt.messages().front().text, QStringLiteral("Bitte geben Sie eine ganze Zahl ein."));
    EXPECT_TRUE(t.becken.writesSinceMark().isEmpty()) << t.becken.writesSinceMark().join(u' ').toStdString();
    EXPECT_TRUE(days->hasFocus());
    EXPECT_TRUE(t.v4->IsModified());

    // Mended, the save writes the days.
    QTest::keyClick(days, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(days, QStringLiteral("9"));
    t.clickRibbon(Command::SaveChanges);
    EXPECT_TRUE(t.p.runUntil([&] { return !t.becken.writesSinceMark().isEmpty(); }, 40));
    EXPECT_EQ(t.becken.writesSinceMark(), QStringList{QStringLiteral("W 910 9")});
}

// Saving while another window is active (a progress window, a dialog that
// has just closed, another program): the window's focus is where the user
// left it, not the application's, which is elsewhere. Each page's focus walk
// leaves no page in front of theirs once the window is active again.
TEST(FrontDevice, SavingWhileAnotherWindowIsActiveLeavesTheUserOnTheirPageWhenTheWindowIsBack)
{
    TwoDevices t;
    ASSERT_TRUE(t.ready());
    t.clickTreeItem(QStringLiteral("Riff"), QStringLiteral("Anzeige"));
    t.clickTreeItem(QStringLiteral("Riff"), QStringLiteral("Fernsteuerung"));
    t.clickTab(QStringLiteral("Riff - Allgemein"));
    editLatitude(t.v3, QLocale().toString(34.9));
    t.p.idle(2);
    ASSERT_TRUE(t.p.frame->action(Command::SaveChanges)->isEnabled());
    auto* page = qobject_cast<CVantorix4StartFormView*>(t.v3->views().first());
    ASSERT_NE(page, nullptr);
    QTest::mouseClick(page->latitudeEdit(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), page->latitudeEdit());

    QWidget other;
    other.setWindowTitle(QStringLiteral("another window"));
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    t.riff.mark();
    t.clickRibbon(Command::SaveChanges);
    EXPECT_TRUE(t.p.runUntil([&] { return !t.riff.writesSinceMark().isEmpty(); }, 40));
    t.p.idle(5);
    EXPECT_FALSE(t.v3->IsModified());

    // The window becomes active again: the keys go to the field the user was in.
    t.p.frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.p.frame.get()));
    QCoreApplication::processEvents();
    EXPECT_EQ(t.frontTitle(), QStringLiteral("Riff - Allgemein"));
    EXPECT_EQ(QApplication::focusWidget(), page->latitudeEdit());
    EXPECT_EQ(t.selectedItem(), QStringLiteral("Allgemein"));
}

TEST(FrontDevice, ClosingAPageBringsItsNeighbourTabToTheFront)
{
    TwoDevices t;
    ASSERT_TRUE(t.ready());
    t.clickTreeItem(QStringLiteral("Riff"), QStringLiteral("Anzeige"));
    t.clickTreeItem(QStringLiteral("Riff"), QStringLiteral("Fernsteuerung"));
    ASSERT_EQ(t.tabs(),
              (QStringList{QStringLiteral("Becken - Allgemein"), QStringLiteral("Riff - Allgemein"),
                           QStringLiteral("Riff - Anzeige"), QStringLiteral("Riff - Fernsteuerung")}));
    auto* tabBar = t.p.frame->pageArea()->findChild<QTabBar*>();
    ASSERT_NE(tabBar, nullptr);
    const auto closeButton = [&](const QString& title) -> QAbstractButton* {
        for (int i = 0; i < tabBar->count(); ++i) {
            if (tabBar->tabText(i) == title)
                return qobject_cast<QAbstractButton*>(tabBar->tabButton(i, QTabBar::RightSide));
        }
        return nullptr;
    };

    // The middle tab by Ctrl+F4: its right neighbour comes.
    t.clickTab(QStringLiteral("Riff - Allgemein"));
    QTest::keyClick(t.p.frame->windowHandle(), Qt::Key_F4, Qt::ControlModifier);
    ASSERT_TRUE(t.p.runUntil([&] { return t.tabs().size() == 3; }, 20));
    EXPECT_EQ(t.frontTitle(), QStringLiteral("Riff - Anzeige"));
    EXPECT_EQ(t.selectedConnection(), QStringLiteral("Riff"));
    EXPECT_EQ(t.selectedItem(), QStringLiteral("Anzeige"));

    // The last tab by its close button: its left neighbour comes.
    t.clickTab(QStringLiteral("Riff - Fernsteuerung"));
    QAbstractButton* close = closeButton(QStringLiteral("Riff - Fernsteuerung"));
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    ASSERT_TRUE(t.p.runUntil([&] { return t.tabs().size() == 2; }, 20));
    EXPECT_EQ(t.frontTitle(), QStringLiteral("Riff - Anzeige"));
    EXPECT_EQ(t.ribbonDevice(), QStringLiteral("Vantorix 3"));
    EXPECT_TRUE(t.prompt.asked().empty());
}

// A start page brought to the front again hands the focus to its serial
// number, away from the clock; a field the user clicked before that keeps it.
TEST(FrontDevice, AFieldClickedAsTheStartPageComesBackKeepsTheFocus)
{
    TwoDevices t;
    ASSERT_TRUE(t.ready());
    t.clickTab(QStringLiteral("Riff - Allgemein"));
    t.p.idle(2);
    t.clickTab(QStringLiteral("Becken - Allgemein"));
    auto* page = qobject_cast<CVantorix4StartFormView*>(t.v4->views().first());
    ASSERT_NE(page, nullptr);
    QTest::mouseClick(page->latitudeEdit(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), page->latitudeEdit());
    t.p.idle(2);
    EXPECT_EQ(QApplication::focusWidget(), page->latitudeEdit());
}

// A dialog that closes gives the keys back to the window: Ctrl+W closes the
// page in front at once, without a click on the page first.
TEST(FrontDevice, AfterADialogTheKeysGoToThePageInFrontAgain)
{
    TwoDevices t;
    ASSERT_TRUE(t.ready());
    t.clickTab(QStringLiteral("Becken - Allgemein"));
    auto* page = qobject_cast<CVantorix4StartFormView*>(t.v4->views().first());
    ASSERT_NE(page, nullptr);
    QTest::mouseClick(page->latitudeEdit(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), page->latitudeEdit());

    // A message box over the window, as the program shows them, closed by the user.
    bool shown = false;
    test::onNextModal<QMessageBox>([&](QMessageBox* box) {
        shown = true;
        QTest::keyClick(box, Qt::Key_Escape);
    });
    CDialogPrompt real(t.p.frame.get());
    {
        const platform::ScopedPrompt scope(real);
        platform::tell(0, QStringLiteral("Hinweis"), platform::Icon::Information);
    }
    ASSERT_TRUE(shown);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), t.p.frame.get());
    EXPECT_EQ(QApplication::focusWidget(), page->latitudeEdit());
    QTest::keyClick(t.p.frame->windowHandle(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(
        t.p.runUntil([&] { return t.tabs() == QStringList{QStringLiteral("Riff - Allgemein")}; }, 20));
}

// The communication monitor is no modal dialog: closed by its own button, it
// gives the keys back to the page in front all the same.
TEST(FrontDevice, AfterTheCommunicationMonitorTheKeysGoToThePageInFrontAgain)
{
    test::Simulator becken{QStringLiteral("vantorix4")};
    ASSERT_TRUE(becken.ready());
    test::ProgramWindow p(test::ProgramWindow::Monitor::AsTheProgramMakesIt);
    p.add(QStringLiteral("Becken"), becken, model::Family::Vantorix4);
    CQorDeviceDoc* doc = p.connect(QStringLiteral("Becken"));
    ASSERT_NE(doc, nullptr);
    QApplication::setActiveWindow(p.frame.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.frame.get()));
    auto* page = qobject_cast<CVantorix4StartFormView*>(doc->views().first());
    ASSERT_NE(page, nullptr);
    QTest::mouseClick(page->latitudeEdit(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), page->latitudeEdit());

    // "Kommunikation", then "Kommunikationsmonitor".
    auto* categories = p.frame->ribbon()->findChild<QTabBar*>();
    ASSERT_NE(categories, nullptr);
    for (int i = 0; i < categories->count(); ++i) {
        if (categories->tabText(i) == QStringLiteral("Kommunikation") && categories->isTabVisible(i))
            QTest::mouseClick(categories, Qt::LeftButton, {}, categories->tabRect(i).center());
    }
    QToolButton* command = nullptr;
    for (auto* b : p.frame->ribbon()->findChildren<QToolButton*>()) {
        if (b->defaultAction() == p.frame->action(Command::CommunicationMonitor) && b->isVisible())
            command = b;
    }
    ASSERT_NE(command, nullptr);
    QTest::mouseClick(command, Qt::LeftButton);
    ASSERT_TRUE(p.monitor->isVisible());
    // The window system gives the window that opened the keyboard.
    QApplication::setActiveWindow(p.monitor);
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.monitor));

    QPushButton* close = nullptr;
    for (auto* b : p.monitor->findChildren<QPushButton*>()) {
        if (b->text() == QStringLiteral("&Schließen"))
            close = b;
    }
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_FALSE(p.monitor->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), p.frame.get());
    EXPECT_EQ(QApplication::focusWidget(), page->latitudeEdit());
    QTest::keyClick(p.frame->windowHandle(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(p.runUntil([&] { return p.frame->pageArea()->subWindowList().isEmpty(); }, 20));
}

// Two dialogs one after the other, as the tip of the day and the about box at
// start: the second opens while no window of the program is active, and the
// keys go back to the window both were opened over.
TEST(FrontDevice, AfterTwoDialogsInARowTheKeysGoToThePageInFrontAgain)
{
    TwoDevices t;
    ASSERT_TRUE(t.ready());
    CVantorix4StartFormView* page = t.clickBeckenLatitude();
    ASSERT_NE(page, nullptr);

    const test::EveryModal<QMessageBox> user([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    CDialogPrompt real(t.p.frame.get());
    {
        const platform::ScopedPrompt scope(real);
        platform::tell(0, QStringLiteral("Erster Hinweis"), platform::Icon::Information);
        platform::tell(0, QStringLiteral("Zweiter Hinweis"), platform::Icon::Information);
    }
    ASSERT_EQ(user.count(), 2);
    t.expectKeysIn(page->latitudeEdit());
    EXPECT_EQ(t.frontTitle(), QStringLiteral("Becken - Allgemein"));
}

// A progress window that had the keys closes, and a message opens over it as
// it goes (as a restore ends): the keys go back to the page all the same.
TEST(FrontDevice, AfterAProgressWindowAndItsLastMessageTheKeysGoToThePageInFront)
{
    TwoDevices t;
    ASSERT_TRUE(t.ready());
    CVantorix4StartFormView* page = t.clickBeckenLatitude();
    ASSERT_NE(page, nullptr);

    QDialog progress(t.p.frame.get());
    progress.show();
    progress.windowHandle()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&progress));
    const test::EveryModal<QMessageBox> user([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    CDialogPrompt real(&progress);
    {
        const platform::ScopedPrompt scope(real);
        progress.hide();
        // Without a window manager no window has the keys once it has gone.
        QApplication::setActiveWindow(nullptr);
        platform::tell(0, QStringLiteral("Datenübertragung erfolgreich abgeschlossen!"),
                       platform::Icon::Information);
    }
    ASSERT_EQ(user.count(), 1);
    t.expectKeysIn(page->latitudeEdit());
}

// The user chooses the navigation page of a device that is not connected
// while another device's page is in front: that page is covered, no command
// acts on its device, and "Verbinden" connects the device the bar names.
TEST(FrontDevice, ChoosingADeviceThatIsNotConnectedLeavesNoOtherDevicesPageInFront)
{
    TwoDevices t(false);
    ASSERT_TRUE(t.ready());
    editLatitude(t.v4, QLocale().toString(33.9));
    t.becken.mark();
    t.riff.mark();
    t.clickNavigationPage(QStringLiteral("Riff"));

    const auto expectNothingInFront = [&] {
        EXPECT_EQ(t.selectedConnection(), QStringLiteral("Riff"));
        CNavTreeCtrl* tree = t.p.frame->navigationBar()->treeOf(QStringLiteral("Riff"));
        ASSERT_NE(tree, nullptr);
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Nicht verbunden"));
        EXPECT_EQ(t.front(), nullptr);
        EXPECT_EQ(t.ribbonDevice(), QString());
        EXPECT_EQ(t.p.frame->windowTitle(), QStringLiteral("Nerevo"));
        QWidget* cover = t.p.frame->notConnectedPanel();
        EXPECT_TRUE(cover->isVisible());
        EXPECT_EQ(cover->geometry(), t.p.frame->pageArea()->geometry());
        // A click on the tabs or the page reaches the cover, not the page.
        auto* tabBar = t.p.frame->pageArea()->findChild<QTabBar*>();
        ASSERT_NE(tabBar, nullptr);
        for (QWidget* over : {static_cast<QWidget*>(tabBar), t.p.frame->pageArea()->viewport()}) {
            const QPoint centre = over->mapTo(t.p.frame.get(), over->rect().center());
            QWidget* hit = t.p.frame->childAt(centre);
            EXPECT_TRUE(hit == cover || cover->isAncestorOf(hit)) << over->metaObject()->className();
        }
        EXPECT_TRUE(t.p.frame->action(Command::Connect)->isEnabled());
        for (Command c : {Command::Disconnect, Command::UpdateView, Command::SaveChanges,
                          Command::SettingsToFile, Command::FileToDevice, Command::Defaults,
                          Command::DeviceAddress, Command::CommunicationMonitor})
            EXPECT_FALSE(t.p.frame->action(c)->isEnabled()) << t.p.frame->action(c)->text().toStdString();
    };
    expectNothingInFront();
    // Ctrl+W does not close a page the user cannot see.
    QTest::keyClick(t.p.frame->windowHandle(), Qt::Key_W, Qt::ControlModifier);
    t.p.idle(3);
    EXPECT_EQ(t.tabs(), QStringList{QStringLiteral("Becken - Allgemein")});
    // Another window in front and back again changes nothing.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(t.p.frame.get());
    (void)QTest::qWaitForWindowActive(t.p.frame.get());
    expectNothingInFront();
    EXPECT_TRUE(t.becken.writesSinceMark().isEmpty());
    EXPECT_TRUE(t.prompt.asked().empty());

    t.clickRibbon(Command::Connect);
    ASSERT_TRUE(t.p.runUntil([&] {
        const QList<CQorDeviceDoc*> docs = t.p.app.GetAllDocuments();
        return docs.size() == 2 && !docs.last()->views().isEmpty() &&
               docs.last()->views().first()->isLoaded();
    }));
    EXPECT_EQ(t.frontTitle(), QStringLiteral("Riff - Allgemein"));
    EXPECT_EQ(t.selectedConnection(), QStringLiteral("Riff"));
    EXPECT_EQ(t.ribbonDevice(), QStringLiteral("Vantorix 3"));
    EXPECT_FALSE(t.p.frame->notConnectedPanel()->isVisible());
    EXPECT_TRUE(t.becken.writesSinceMark().isEmpty());

    // Back to the Vantorix 4: its page and its change are there.
    t.clickNavigationPage(QStringLiteral("Becken"));
    EXPECT_EQ(t.frontTitle(), QStringLiteral("Becken - Allgemein"));
    EXPECT_EQ(t.ribbonDevice(), QStringLiteral("Vantorix 4"));
    EXPECT_TRUE(t.v4->IsModified());
    EXPECT_TRUE(t.p.frame->action(Command::SaveChanges)->isEnabled());
}

// The charts of a measurement file belong to no device: they stay in front
// whichever device the bar names, also one that is not connected.
TEST(FrontDevice, ChartsOfAFileStayInFrontWhileADeviceWithoutPagesIsChosen)
{
    TwoDevices t(false);
    ASSERT_TRUE(t.ready());
    t.clickNavigationPage(QStringLiteral("Riff"));
    ASSERT_TRUE(t.p.frame->pagesCovered());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("table.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(platform::textFileBytes(
        {QStringLiteral("Datum\tZeit\tTemperatur [°C]"), QStringLiteral("20.12.2026\t08:00:00\t25,3°C")}));
    file.close();
    t.prompt.pickFile(path);
    t.p.frame->action(Command::MeasurementData)->trigger();
    t.p.idle(3);
    const QString charts = t.frontTitle();
    ASSERT_NE(charts, QStringLiteral("Becken - Allgemein"));
    ASSERT_EQ(t.tabs().size(), 2);
    EXPECT_FALSE(t.p.frame->pagesCovered());
    EXPECT_FALSE(t.p.frame->notConnectedPanel()->isVisible());
    // Choosing the device that is not connected again leaves the charts there.
    t.clickNavigationPage(QStringLiteral("Becken"));
    EXPECT_EQ(t.frontTitle(), QStringLiteral("Becken - Allgemein"));
    t.clickTab(charts);
    t.clickNavigationPage(QStringLiteral("Riff"));
    EXPECT_EQ(t.frontTitle(), charts);
    EXPECT_FALSE(t.p.frame->pagesCovered());
    EXPECT_FALSE(t.p.frame->notConnectedPanel()->isVisible());
}

// Quitting while a device that is not connected is chosen: the changed page
// of the other device asks over its page, uncovered, with the bar on it.
TEST(FrontDevice, QuittingWhileADeviceWithoutPagesIsChosenAsksOverTheChangedPage)
{
    TwoDevices t(false);
    ASSERT_TRUE(t.ready());
    editLatitude(t.v4, QLocale().toString(33.9));
    t.clickNavigationPage(QStringLiteral("Riff"));
    ASSERT_TRUE(t.p.frame->pagesCovered());
    CDialogPrompt real(t.p.frame.get());
    const platform::ScopedPrompt scope(real);
    QStringList asked;
    test::EveryModal<QMessageBox> answer([&](QMessageBox* box) {
        asked << t.frontTitle() + QStringLiteral(" | ") + t.selectedConnection() + QStringLiteral(" | ") +
                     (t.p.frame->notConnectedPanel()->isVisible() ? "covered" : "shown");
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == QStringLiteral("Abbrechen"))
                QTest::mouseClick(b, Qt::LeftButton);
        }
    });
    t.p.frame->action(Command::Exit)->trigger();
    t.p.idle(10);
    EXPECT_EQ(asked, QStringList{QStringLiteral("Becken - Allgemein | Becken | shown")});
    EXPECT_TRUE(t.p.frame->isVisible());
    EXPECT_TRUE(t.v4->IsModified());
}

// Quitting asks about each changed page of each device in turn, as the user
// clicks the answers: No saves nothing and goes on, and the program ends.
TEST(FrontDevice, QuittingAsksEachChangedPageAndNoGoesOnToTheEnd)
{
    TwoDevices t;
    ASSERT_TRUE(t.ready());
    t.clickTab(QStringLiteral("Becken - Allgemein"));
    editLatitude(t.v4, QLocale().toString(33.9));
    t.clickTab(QStringLiteral("Riff - Allgemein"));
    editLatitude(t.v3, QLocale().toString(34.9));
    t.clickNavigationPage(QStringLiteral("Becken"));
    t.clickTreeItem(QStringLiteral("Becken"), QStringLiteral("Anzeige"));
    t.becken.mark();
    t.riff.mark();

    CDialogPrompt real(t.p.frame.get());
    const platform::ScopedPrompt scope(real);
    QStringList asked;
    // Each question comes over its page, which the bar names.
    test::EveryModal<QMessageBox> answer([&](QMessageBox* box) {
        asked << box->text() + QStringLiteral(" | ") + t.frontTitle() + QStringLiteral(" | ") +
                     t.selectedConnection();
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == QStringLiteral("&Nein"))
                QTest::mouseClick(b, Qt::LeftButton);
        }
    });
    t.p.frame->startTimer();
    t.p.frame->action(Command::Exit)->trigger();
    EXPECT_TRUE(t.p.runUntil([&] { return !t.p.frame->isVisible(); }, 80));
    EXPECT_EQ(asked.join(u'\n').toStdString(),
              "Änderungen in Becken speichern? | Becken - Allgemein | Becken\n"
              "Änderungen in Riff speichern? | Riff - Allgemein | Riff");
    EXPECT_TRUE(t.p.app.GetAllDocuments().isEmpty());
    EXPECT_TRUE(t.becken.writesSinceMark().isEmpty());
    EXPECT_TRUE(t.riff.writesSinceMark().isEmpty());
}

// Quitting brings every page to the front in turn, and each changed one asks
// over its page: the trees stay as the user folded and scrolled them, at
// every question and after Cancel kept the program open.
TEST(FrontDevice, QuittingLeavesTheTreesAsTheUserFoldedThem)
{
    TwoDevices t;
    ASSERT_TRUE(t.ready());
    t.clickTreeItem(QStringLiteral("Becken"), QStringLiteral("Gewitter"));
    t.clickTreeItem(QStringLiteral("Riff"), QStringLiteral("Gewitter"));
    t.clickTab(QStringLiteral("Becken - Allgemein"));
    editLatitude(t.v4, QLocale().toString(33.9));
    t.clickTab(QStringLiteral("Riff - Allgemein"));
    editLatitude(t.v3, QLocale().toString(34.9));
    std::vector<CNavTreeCtrl*> trees;
    for (const char* name : {"Becken", "Riff"}) {
        CNavTreeCtrl* tree = t.p.frame->navigationBar()->treeOf(QLatin1String(name));
        ASSERT_NE(tree, nullptr);
        tree->collapseAll();
        trees.push_back(tree);
    }
    const auto folds = [&trees] {
        QStringList open;
        for (CNavTreeCtrl* tree : trees) {
            for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
                if ((*it)->isExpanded())
                    open << (*it)->text(0);
            }
            open << QString::number(tree->verticalScrollBar()->value());
        }
        return open.join(u',').toStdString();
    };
    const std::string folded = folds();

    CDialogPrompt real(t.p.frame.get());
    const platform::ScopedPrompt scope(real);
    QStringList asked;
    test::EveryModal<QMessageBox> answer([&](QMessageBox* box) {
        asked << box->text();
        EXPECT_EQ(folds(), folded) << "asking " << box->text().toStdString();
        // No to the first device, Cancel to the second.
        const QString button = asked.size() == 1 ? QStringLiteral("&Nein") : QStringLiteral("Abbrechen");
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == button)
                QTest::mouseClick(b, Qt::LeftButton);
        }
    });
    t.p.frame->startTimer();
    t.p.frame->action(Command::Exit)->trigger();
    EXPECT_TRUE(t.p.runUntil([&] { return asked.size() == 2; }, 80));
    t.p.idle(10);
    EXPECT_EQ(asked, (QStringList{QStringLiteral("Änderungen in Becken speichern?"),
                                  QStringLiteral("Änderungen in Riff speichern?")}));
    EXPECT_TRUE(t.p.frame->isVisible()) << "Cancel keeps the program";
    EXPECT_TRUE(t.v3->IsModified());
    EXPECT_EQ(folds(), folded) << "after the walk";
}

// The user closes the last page of one device and quits at once: that
// device's document is still to close when the other's question comes up,
// and the idle work that runs while the user reads it leaves it to the user.
TEST(FrontDevice, QuittingJustAfterADevicesLastPageClosedStillAsksAndNoQuits)
{
    TwoDevices t;
    ASSERT_TRUE(t.ready());
    t.clickTab(QStringLiteral("Riff - Allgemein"));
    editLatitude(t.v3, QLocale().toString(34.9));
    t.clickTab(QStringLiteral("Becken - Allgemein"));
    QTest::keyClick(t.p.frame->windowHandle(), Qt::Key_W, Qt::ControlModifier);
    // The page goes on the next idle step; its document on the one after.
    t.p.app.DoIdleWork();
    ASSERT_EQ(t.tabs(), QStringList{QStringLiteral("Riff - Allgemein")});
    ASSERT_FALSE(t.v4->isClosed());
    t.riff.mark();

    CDialogPrompt real(t.p.frame.get());
    const platform::ScopedPrompt scope(real);
    QStringList asked;
    test::EveryModal<QMessageBox> answer([&](QMessageBox* box) {
        asked << box->text();
        QPointer<QMessageBox> open(box);
        // The window's timer goes on while the question waits for the user.
        t.p.frame->OnTimer();
        t.p.frame->OnTimer();
        if (!open || !open->isVisible())
            return;
        for (QAbstractButton* b : open->buttons()) {
            if (b->text() == QStringLiteral("&Nein"))
                QTest::mouseClick(b, Qt::LeftButton);
        }
    });
    t.p.frame->action(Command::Exit)->trigger();
    EXPECT_TRUE(t.p.runUntil([&] { return !t.p.frame->isVisible(); }, 80));
    EXPECT_EQ(asked, QStringList{QStringLiteral("Änderungen in Riff speichern?")});
    EXPECT_TRUE(t.p.app.GetAllDocuments().isEmpty());
    EXPECT_TRUE(t.riff.writesSinceMark().isEmpty());
}

// Every page keeps its place among the tabs: also the charts' page that
// closes because the user cancelled its file dialog, and the page the user
// came from, which comes back to the front.
TEST(FrontDevice, APageThatClosesAsItOpensLeavesEveryOtherPageInItsTab)
{
    TwoDevices t;
    ASSERT_TRUE(t.ready());
    t.clickTab(QStringLiteral("Riff - Allgemein"));
    t.prompt.pickFile(std::nullopt);
    t.p.frame->action(Command::MeasurementData)->trigger();
    t.p.idle(10);
    EXPECT_EQ(t.tabs(),
              (QStringList{QStringLiteral("Becken - Allgemein"), QStringLiteral("Riff - Allgemein")}));
    EXPECT_EQ(t.frontTitle(), QStringLiteral("Riff - Allgemein"));
    QMdiArea* area = t.p.frame->pageArea();
    for (auto* frame : area->findChildren<CChildFrame*>()) {
        SCOPED_TRACE(frame->windowTitle().toStdString());
        EXPECT_TRUE(area->subWindowList().contains(frame));
        EXPECT_FALSE(frame->isWindow());
        // No page has a title bar that could stand over the page in front.
        EXPECT_TRUE(frame->windowFlags().testFlag(Qt::FramelessWindowHint));
    }
    // The page in front fills the area.
    ASSERT_NE(area->currentSubWindow(), nullptr);
    EXPECT_TRUE(area->currentSubWindow()->isMaximized());
    EXPECT_EQ(area->currentSubWindow()->geometry(), area->viewport()->rect());
}

// The user on a device's "Extras" clicks another device's page: the ribbon
// shows that device's "Extras", not another of its categories; once no page
// is left, a main category that is shown.
TEST(FrontDevice, TheRibbonKeepsTheUsersCategoryFromOneDeviceToTheNext)
{
    TwoDevices t;
    ASSERT_TRUE(t.ready());
    auto* categories = t.p.frame->ribbon()->findChild<QTabBar*>();
    ASSERT_NE(categories, nullptr);
    const auto clickCategory = [&](const QString& title) {
        for (int i = 0; i < categories->count(); ++i) {
            if (categories->tabText(i) == title && categories->isTabVisible(i)) {
                QTest::mouseClick(categories, Qt::LeftButton, {}, categories->tabRect(i).center());
                return;
            }
        }
        ADD_FAILURE() << "no category " << title.toStdString();
    };
    const QString extras = QStringLiteral("Extras");
    const QString backup = QStringLiteral("Sichern und Wiederherstellen");
    t.clickTab(QStringLiteral("Becken - Allgemein"));
    clickCategory(extras);
    t.clickTab(QStringLiteral("Riff - Allgemein"));
    EXPECT_EQ(t.ribbonDevice(), QStringLiteral("Vantorix 3"));
    EXPECT_EQ(t.p.frame->ribbon()->currentCategoryTitle(), extras);
    clickCategory(backup);
    t.clickNavigationPage(QStringLiteral("Becken"));
    EXPECT_EQ(t.ribbonDevice(), QStringLiteral("Vantorix 4"));
    EXPECT_EQ(t.p.frame->ribbon()->currentCategoryTitle(), backup);

    // Every page closed: the device's categories go, and a shown one is chosen.
    for (QMdiSubWindow* w : t.p.frame->pageArea()->subWindowList())
        w->close();
    ASSERT_TRUE(t.p.runUntil([&] { return t.p.app.GetAllDocuments().isEmpty(); }));
    EXPECT_EQ(t.ribbonDevice(), QString());
    EXPECT_EQ(t.p.frame->ribbon()->currentCategoryTitle(), QStringLiteral("Geräte"));
}

// "Fenster..." offers the page in front: OK as it opens leaves it there and
// the tree on its device; another page chosen comes to the front.
TEST(FrontDevice, TheWindowListOffersThePageInFront)
{
    TwoDevices t;
    ASSERT_TRUE(t.ready());
    t.clickTab(QStringLiteral("Riff - Allgemein"));
    QString offered;
    QString pick;
    test::EveryModal<QInputDialog> answer([&](QInputDialog* dialog) {
        offered = dialog->textValue();
        if (!pick.isEmpty())
            dialog->setTextValue(pick);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    t.p.frame->action(Command::WindowManager)->trigger();
    t.p.idle(3);
    EXPECT_EQ(offered, QStringLiteral("Riff - Allgemein"));
    EXPECT_EQ(t.frontTitle(), QStringLiteral("Riff - Allgemein"));
    EXPECT_EQ(t.selectedConnection(), QStringLiteral("Riff"));

    pick = QStringLiteral("Becken - Allgemein");
    t.p.frame->action(Command::WindowManager)->trigger();
    t.p.idle(3);
    EXPECT_EQ(t.frontTitle(), pick);
    EXPECT_EQ(t.selectedConnection(), QStringLiteral("Becken"));
    EXPECT_EQ(t.ribbonDevice(), QStringLiteral("Vantorix 4"));
}

} // namespace
