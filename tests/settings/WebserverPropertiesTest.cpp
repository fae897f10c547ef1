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

struct Webserver
{
    test::PageHarness harness;
    std::unique_ptr<CWebserverProperties> dialog;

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
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    QStringList press(QDialogButtonBox::StandardButton which)
    {
        harness.simulator().mark();
        QTest::mouseClick(dialog->buttons()->button(which), Qt::LeftButton);
        return harness.simulator().writesSinceMark();
    }
};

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
    const QString hundred = QString(60, QLatin1Char('a')) + QString(40, QLatin1Char('b'));
    struct Case
    {
        const char* what;
        QString port, guest, webcam;
        QStringList writes;
    };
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

TEST(WebserverProperties, APortAbove65535IsRefusedAndAnOldControllerTakesShortAddresses)
{
    Webserver w;
    ASSERT_TRUE(w.open({QStringLiteral("--firmware"), QStringLiteral("607")}));
    EXPECT_EQ(w.dialog->webcamAddress()->maxLength(), 64);
    w.retype(w.dialog->port(), QStringLiteral("70000"));
    EXPECT_TRUE(w.press(QDialogButtonBox::Ok).isEmpty());
    EXPECT_TRUE(w.dialog->isVisible());
    EXPECT_EQ(w.harness.prompt().messages().size(), 1U);
}

TEST(WebserverProperties, ARefusedAddressKeepsTheDialogOpen)
{
    Webserver w;
    ASSERT_TRUE(w.open({QStringLiteral("--fault"), QStringLiteral("refuse=4040")}));
    w.retype(w.dialog->webcamAddress(), QStringLiteral("cam.local"));
    EXPECT_EQ(w.press(QDialogButtonBox::Ok), (QStringList{"W 1830 80", "B 4040 " + hex("cam.local")}));
    EXPECT_TRUE(w.dialog->isVisible());
}

} // namespace
