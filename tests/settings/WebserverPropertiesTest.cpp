// The web server's port, logins and webcam of a Vantorix 3, against the simulator.

#include "controllers/PageHarness.h"
#include "support/DialogDriver.h"

#include "model/QorDevice.h"
#include "settings/network/WebserverProperties.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"

#include <gtest/gtest.h>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The dialog holds on to the device of the harness, so it is declared last and destroyed first,
// while that device still exists.
struct Webserver
{
    test::PageHarness harness;
    std::unique_ptr<CWebserverProperties> dialog;

    // Works up from page to document to dialog and stops with false at the first step that fails.
    // Callers must assert the result before they touch `dialog`, which may still be null.
    bool open(const QStringList& args = {})
    {
        harness.registerPage(model::Family::Vantorix3, 100, [] { return new CQorDeviceFormView; });
        if (!harness.open(QStringLiteral("vantorix3"), model::Family::Vantorix3, args))
            return false;
        dialog = std::make_unique<CWebserverProperties>(nullptr, *harness.document()->device());
        if (!dialog->load())
            return false;
        dialog->show();
        harness.simulator().mark();
        return true;
    }
    void retype(QLineEdit* edit, const QString& text) const
    {
        edit->setFocus();
        // Select all and Delete empty the field first, so the keys that follow replace the old
        // text instead of adding to it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    QStringList press(QDialogButtonBox::StandardButton which)
    {
        // The mark is set just before the click, so the list returned holds the writes of this
        // button alone.
        harness.simulator().mark();
        QTest::mouseClick(dialog->buttons()->button(which), Qt::LeftButton);
        return harness.simulator().writesSinceMark();
    }
};

// Two lower-case hex digits for a character, the form expected in the simulator's `B` writes:
// "gast1234" gives 6761737431323334.
QString hex(const QString& text)
{
    return QString::fromLatin1(text.toLatin1().toHex());
}

TEST(WebserverProperties, OpensWithThePortTheWebcamAndPlaceholdersAndCancelWritesNothing)
{
    Webserver w;
    ASSERT_TRUE(w.open());
    EXPECT_EQ(w.dialog->port()->text(), QStringLiteral("80"));
    EXPECT_EQ(w.dialog->webcamAddress()->text(), QStringLiteral("http://192.168.1.40/stream"));
    EXPECT_EQ(w.dialog->adminPassword()->text(), QStringLiteral("????????"));
    EXPECT_EQ(w.dialog->webcamAddress()->maxLength(), 128);
    EXPECT_FALSE(w.dialog->saveButton()->isEnabled());
    test::saveScreenshot(w.dialog.get(), QStringLiteral("webserver-properties"));
    EXPECT_TRUE(w.press(QDialogButtonBox::Cancel).isEmpty());
}

TEST(WebserverProperties, OnlyWhatWasChangedIsWrittenBesideThePort)
{
    // The letters change at 60 and the address is split at 64, so the first part is 60 a and 4 b,
    // the second 36 b. A split at another place gives other bytes.
    const QString hundred = QString(60, QLatin1Char('a')) + QString(40, QLatin1Char('b'));
    struct Case
    {
        const char* what;
        QString port, guest, webcam;
        QStringList writes;
    };
    // An empty field means that the case leaves it alone. The port is expected in each list, with
    // its old 80 if untyped. Forty characters fit into the first part, yet the second is still
    // written, as one zero byte.
    const Case cases[] = {
        {"port", "8080", {}, {}, {"W 1830 8080"}},
        {"guest", {}, "gast1234", {}, {"W 1830 80", "B 1832 " + hex("gast1234")}},
        {"long webcam",
         {},
         {},
         hundred,
         {"W 1830 80", "B 4040 " + hex(hundred.left(64)), "B 4041 " + hex(hundred.mid(64))}},
        {"short webcam",
         {},
         {},
         QString(40, QLatin1Char('c')),
         {"W 1830 80", "B 4040 " + hex(QString(40, QLatin1Char('c'))), "B 4041 00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Webserver w;
        ASSERT_TRUE(w.open());
        if (!c.port.isEmpty())
            w.retype(w.dialog->port(), c.port);
        if (!c.guest.isEmpty())
            w.retype(w.dialog->guestPassword(), c.guest);
        if (!c.webcam.isEmpty())
            w.retype(w.dialog->webcamAddress(), c.webcam);
        EXPECT_TRUE(w.dialog->saveButton()->isEnabled());
        EXPECT_EQ(w.press(QDialogButtonBox::Ok), c.writes);
        EXPECT_EQ(w.dialog->result(), QDialog::Accepted);
    }
}

// The port takes what is typed and shows the nearest of 0 and 65535 when it
// is left; text that is no number is refused on OK and the dialog stays open.
TEST(WebserverProperties, APortIsHeldTo16BitsAndAnOldControllerTakesShortAddresses)
{
    // An empty list of writes marks the text that is refused. 655359 has a digit more than the
    // limit, so it shows that long typing is not cut short either.
    struct Case
    {
        const char* typed;
        const char* shown;
        QStringList writes;
    } cases[] = {
        {"65535", "65535", {"W 1830 65535"}},
        {"65536", "65535", {"W 1830 65535"}},
        {"655359", "65535", {"W 1830 65535"}},
        {"0", "0", {"W 1830 0"}},
        {"-1", "0", {"W 1830 0"}},
        {"8o", "8o", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Webserver w;
        ASSERT_TRUE(w.open({QStringLiteral("--firmware"), QStringLiteral("607")}));
        EXPECT_EQ(w.dialog->webcamAddress()->maxLength(), 64);
        // Leaving a field needs the focus in the active window.
        w.dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.dialog.get()));
        w.retype(w.dialog->port(), QString::fromLatin1(c.typed));
        EXPECT_EQ(w.dialog->port()->text(), QString::fromLatin1(c.typed)) << "no keystroke is refused";
        QTest::keyClick(w.dialog->port(), Qt::Key_Tab);
        EXPECT_EQ(w.dialog->port()->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(w.press(QDialogButtonBox::Ok), c.writes);
        const bool refused = c.writes.isEmpty();
        EXPECT_EQ(w.dialog->isVisible(), refused);
        // This has to stop the test on failure, because `front()` below needs a message to exist.
        ASSERT_EQ(w.harness.prompt().messages().size(), refused ? 1U : 0U);
        if (refused) {
            EXPECT_EQ(w.harness.prompt().messages().front().text, "Bitte geben Sie eine ganze Zahl ein.");
        }
    }
}

TEST(WebserverProperties, ARefusedAddressKeepsTheDialogOpen)
{
    Webserver w;
    // The writes end at the refused 4040: 4041, which a short address otherwise gets as well, is
    // not tried. The port goes out first and is already written by then.
    ASSERT_TRUE(w.open({QStringLiteral("--fault"), QStringLiteral("refuse=4040")}));
    w.retype(w.dialog->webcamAddress(), QStringLiteral("cam.local"));
    EXPECT_EQ(w.press(QDialogButtonBox::Ok), (QStringList{"W 1830 80", "B 4040 " + hex("cam.local")}));
    EXPECT_TRUE(w.dialog->isVisible());
}

} // namespace
