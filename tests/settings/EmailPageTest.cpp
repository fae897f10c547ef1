// The PC's e-mail page: its entries and the PC's mail account.

#include "controllers/PageHarness.h"
#include "support/DialogDriver.h"
#include "support/TestEnvironment.h"

#include "settings/MemoryPasswordStore.h"
#include "settings/notifications/EditEmail.h"
#include "settings/notifications/EmailEntryList.h"
#include "settings/notifications/EmailFormView.h"
#include "settings/notifications/MailService.h"
#include "settings/notifications/PasswordStore.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/CGridListCtrlEx.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

#include <map>

namespace {

// Drives the PC's e-mail page with simulated mouse and keyboard input and compares what the user
// would see with what lands in the mail service's settings. Each test builds its own PcEmailPage,
// which opens the page on a simulated device and waits until it has loaded. Input then goes
// through the page's real widgets, and the result is read from the settings, the grid or the
// prompt's recorded messages. A handler for a modal dialog has to be registered before the click
// that opens the dialog.
QString dataFolder()
{
    QString data = QDir(test::TestEnvironment::root()).filePath(QStringLiteral("pc-mail"));
    QDir().mkpath(data);
    return data;
}

// Member order matters: dataFolder() asks for the test root while service is being initialised, so
// env stands ahead of it. Destruction runs the other way, harness first and env last.
struct PcEmailPage
{
    test::TestEnvironment env;
    CMailService service{dataFolder(), std::make_unique<test::MemoryPasswordStore>(),
                         test::TestEnvironment::program(QStringLiteral("vivezoreruri"))};
    test::PageHarness harness;
    // Null until open() has got as far as the cast, and still null if the harness shows a page of
    // another type. Tests therefore assert open() before they touch it.
    CEmailFormView* page = nullptr;

    // The factory has to be registered before the harness opens the device. False means that the
    // device did not open, that the page has another type, or that it was not loaded when the wait
    // ended.
    bool open()
    {
        harness.registerPage(model::Family::Vantorix3, 50, [] { return new CEmailFormView; });
        if (!harness.open(QStringLiteral("vantorix3"), model::Family::Vantorix3))
            return false;
        page = qobject_cast<CEmailFormView*>(harness.page());
        return page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
    }
    void click(QAbstractButton* b) const
    {
        // A check box reacts only over its indicator and label, so the centre of a stretched one
        // could miss. Eight pixels from the left edge at half height hits it, and hits a push
        // button too.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    void selectRow(int row) const
    {
        widgets::CGridListCtrlEx* grid = page->entryList()->grid();
        // An item view takes mouse events on its viewport, and visualRect() answers in viewport
        // coordinates. The row must exist and be scrolled into view.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, 0)).center());
    }
};

TEST(PcEmailPage, EntriesAreEditedInTheSettingsAtOnce)
{
    PcEmailPage p;
    ASSERT_TRUE(p.open());
    // A reference, not a copy, so the later checks see what the page has written in the meantime.
    CEmailSettings& s = p.service.settings();
    EXPECT_FALSE(p.page->entryList()->editButton()->isEnabled());

    // Registered first, because the click on the new button further down brings up the dialog this
    // handler fills in. A failed ASSERT in here leaves only the handler, not the test.
    test::onNextModal<CEditEmail>([](CEditEmail* d) {
        // The device's 32 sensors, then eight socket groups, alarm and level control.
        ASSERT_EQ(d->variables()->count(), 32 + 10);
        // Rows count from 0: sensors are 0 to 31 and socket groups 32 to 39, which puts the alarm
        // at 40, the row chosen below.
        EXPECT_EQ(d->variables()->item(31)->text(), QStringLiteral("Sensor 32"));
        EXPECT_EQ(d->variables()->item(32)->text(), QStringLiteral("Steckdose 1-8"));
        test::saveScreenshot(d, QStringLiteral("pc-email-editor"));
        d->recipientsEdit()->setText(QStringLiteral("anna@example.de; ben@example.de"));
        d->subjectEdit()->setText(QStringLiteral("Becken"));
        d->conditionList()->setCurrentIndex(1); // "Wiederholend"
        EXPECT_EQ(d->timeLabel()->text(), QStringLiteral("Versandintervall"));
        // 2:15 is 2 * 60 + 15 = 135 minutes, the number expected in the stored entry.
        d->timePicker()->setTime(QTime(2, 15));
        // This condition has no time, so the picker is hidden. Going back to index 1 must bring
        // the picker back with 2:15 still in it.
        d->conditionList()->setCurrentIndex(2);
        EXPECT_FALSE(d->timePicker()->isVisible());
        d->conditionList()->setCurrentIndex(1);
        EXPECT_TRUE(d->timePicker()->isVisible());
        EXPECT_EQ(d->timePicker()->time(), QTime(2, 15));
        d->textEdit()->setPlainText(QStringLiteral("Zustand:\t"));
        // setPlainText() leaves the cursor at the start, where the variable would be inserted
        // ahead of "Zustand:".
        d->textEdit()->moveCursor(QTextCursor::End);
        d->variables()->setCurrentRow(40); // alarm
        QTest::mouseClick(d->insertButton(), Qt::LeftButton);
        QTest::mouseClick(d->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    p.click(p.page->entryList()->newButton());
    ASSERT_EQ(s.entries.size(), 1U);
    // Typed as one line with a semicolon and a blank, stored as two trimmed addresses. The grid
    // joins them again with a bare comma.
    EXPECT_EQ(s.entries[0].recipients, (QStringList{"anna@example.de", "ben@example.de"}));
    EXPECT_EQ(s.entries[0].text, QStringLiteral("Zustand:\t[ALARM]"));
    EXPECT_EQ(s.entries[0].timeMinutes(), 135);
    widgets::CGridListCtrlEx* grid = p.page->entryList()->grid();
    EXPECT_EQ(grid->cellText(0, 0), QStringLiteral("anna@example.de,ben@example.de"));
    // The grid shows the tab as a blank, while the stored text checked above keeps it.
    EXPECT_EQ(grid->cellText(0, 2), QStringLiteral("Zustand: [ALARM]"));
    EXPECT_EQ(grid->cellText(0, 3), QStringLiteral("Wiederholend"));
    test::saveScreenshot(p.page, QStringLiteral("pc-email-page"));

    // Duplicate keeps the original; cancel changes nothing.
    p.selectRow(0);
    test::onNextModal<CEditEmail>([](CEditEmail* d) {
        // The copy arrives filled in, with the recipients in the comma form and not as they were
        // typed.
        EXPECT_EQ(d->recipientsEdit()->text(), QStringLiteral("anna@example.de,ben@example.de"));
        d->subjectEdit()->setText(QStringLiteral("Kopie"));
        d->accept();
    });
    p.click(p.page->entryList()->duplicateButton());
    ASSERT_EQ(s.entries.size(), 2U);
    EXPECT_EQ(s.entries[0].subject, QStringLiteral("Becken"));
    EXPECT_EQ(s.entries[1].subject, QStringLiteral("Kopie"));
    EXPECT_FALSE(p.page->entryList()->editButton()->isEnabled()) << "no row stays selected";

    // Deleting row 0 moves the second entry up, so the same index serves twice. The row is
    // selected anew each time because the buttons act on the selection.
    for (int i = 0; i < 2; ++i) {
        p.selectRow(0);
        p.click(p.page->entryList()->deleteButton());
    }
    EXPECT_TRUE(s.entries.empty());
    EXPECT_EQ(grid->rowCount(), 0);
    EXPECT_FALSE(p.page->entryList()->testButton()->isEnabled());
    // Entries went straight into the settings, so the page has no change of its own left to save.
    EXPECT_FALSE(p.page->isModified());
}

TEST(PcEmailPage, TheAccountIsTakenWhenAnEditLosesTheFocus)
{
    PcEmailPage p;
    ASSERT_TRUE(p.open());
    CEmailSettings& s = p.service.settings();
    // The password can be entered only once authentication is ticked, which happens at the end of
    // this test.
    EXPECT_FALSE(p.page->password()->isEnabled());
    // Typed, then a button clicked without leaving the edit first.
    p.page->server()->setFocus();
    QTest::keyClicks(p.page->server(), QStringLiteral("mail.example.de"));
    p.page->port()->setFocus();
    EXPECT_EQ(s.server, QStringLiteral("mail.example.de"));

    // Selecting everything first makes the typed digits replace the old port; otherwise they would
    // be added to it.
    QTest::keyClick(p.page->port(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(p.page->port(), QStringLiteral("70000"));
    p.page->server()->setFocus();
    EXPECT_EQ(s.port, 25) << "a port beyond 16 bits is refused";
    EXPECT_EQ(p.page->port()->text(), QStringLiteral("25"));
    // Messages add up over the whole test: one after this refusal, two after the next.
    ASSERT_EQ(p.harness.prompt().messages().size(), 1U);
    // Letters are typed, and refused when the port is left.
    p.page->port()->setFocus();
    QTest::keyClick(p.page->port(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(p.page->port(), QStringLiteral("2x5"));
    EXPECT_EQ(p.page->port()->text(), QStringLiteral("2x5"));
    p.page->server()->setFocus();
    EXPECT_EQ(s.port, 25);
    EXPECT_EQ(p.page->port()->text(), QStringLiteral("25"));
    ASSERT_EQ(p.harness.prompt().messages().size(), 2U);
    EXPECT_EQ(p.harness.prompt().messages().back().text,
              QStringLiteral("Geben Sie eine positive ganze Zahl ein."));

    // "Standard" has nothing to do while the port is the standard one.
    EXPECT_FALSE(p.page->standardPort()->isEnabled());
    p.page->port()->setFocus();
    QTest::keyClick(p.page->port(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(p.page->port(), QStringLiteral("587"));
    p.page->server()->setFocus();
    EXPECT_EQ(s.port, 587);
    ASSERT_TRUE(p.page->standardPort()->isEnabled());
    // The button stores 25 at once, without a change of focus, and so disables itself again.
    p.click(p.page->standardPort());
    EXPECT_EQ(s.port, 25);
    EXPECT_FALSE(p.page->standardPort()->isEnabled());

    p.click(p.page->authentication());
    EXPECT_TRUE(s.authentication);
    ASSERT_TRUE(p.page->password()->isEnabled());
    p.page->password()->setFocus();
    QTest::keyClicks(p.page->password(), QStringLiteral("Riff-Geheim"));
    p.page->server()->setFocus();
    EXPECT_EQ(s.password(), QStringLiteral("Riff-Geheim"));
}

TEST(PcEmailPage, AFailedTestIsShown)
{
    PcEmailPage p;
    CEmailSettings& s = p.service.settings();
    // Filled in before open(), so the entry is already there when the page loads its grid.
    s.server = QStringLiteral("127.0.0.1");
    // On the loopback address the connection is refused at once, so the test needs no network and
    // no mail server.
    s.port = 1; // nobody listens
    CEmail entry;
    entry.ParseRecipients(QStringLiteral("anna@example.de"));
    entry.subject = QStringLiteral("Probe");
    s.entries.push_back(entry);
    ASSERT_TRUE(p.open());
    ASSERT_EQ(p.page->entryList()->grid()->rowCount(), 1);
    p.selectRow(0);
    p.click(p.page->entryList()->testButton());
    // Checked without waiting, so the failure must be reported before the click returns. The
    // subject in the message tells which entry was tried.
    ASSERT_EQ(p.harness.prompt().messages().size(), 1U);
    EXPECT_TRUE(p.harness.prompt().messages()[0].text.contains(QStringLiteral("Probe")));
}

} // namespace
