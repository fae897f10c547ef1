// The Vantorix 3's wired network port, against the simulator.

#include "controllers/PageHarness.h"
#include "support/DialogDriver.h"

#include "model/QorDevice.h"
#include "settings/network/LANProperties.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"
#include "widgets/IpAddressEdit.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// Works the LAN dialog against the simulated device and checks both its widgets and the exact
// registers it writes. A test opens the dialog with simulator options that preset registers,
// choose a firmware or refuse a write, then changes fields as a user would and presses OK. The
// simulator's trace is the evidence: "R" lines are reads, "W" lines carry a number and "B" lines
// carry bytes in hex. Marks cut the trace, so that what loading caused and what saving caused can
// be looked at separately.
struct Lan
{
    test::PageHarness harness;
    // Declared after harness and so destroyed before it, since the dialog works on the device that
    // the harness's document holds.
    std::unique_ptr<CLANProperties> dialog;

    bool open(const QStringList& args = {})
    {
        harness.registerPage(model::Family::Vantorix3, 100, [] { return new CQorDeviceFormView; });
        if (!harness.open(QStringLiteral("vantorix3"), model::Family::Vantorix3, args))
            return false;
        // Marked after the device is open and before load(), so the trace holds the dialog's own
        // reads. Tests look there for register 10449.
        harness.simulator().mark();
        dialog = std::make_unique<CLANProperties>(nullptr, *harness.document()->device());
        if (!dialog->load())
            return false;
        dialog->show();
        // Focus moves only inside the active window.
        QApplication::setActiveWindow(dialog.get());
        return true;
    }
    void click(QAbstractButton* b) const
    {
        // Radio buttons, like check boxes, react only over indicator and label, hence a point near
        // the left edge.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    // Empties the field before typing, so no old digits mix with the new text. The closing Tab is
    // essential: limits are applied when a field loses the focus.
    void retype(QWidget* edit, const QString& text) const
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    // Moves the mark, so anything wanted from the trace of load() must be read before this. An
    // empty list means that OK wrote nothing.
    QStringList save()
    {
        harness.simulator().mark();
        click(dialog->buttons()->button(QDialogButtonBox::Ok));
        return harness.simulator().writesSinceMark();
    }
};

QString hex(const char* text)
{
    // The terminating zero is not included: "pool" becomes 706f6f6c.
    return QString::fromLatin1(QByteArray(text).toHex());
}

TEST(LanProperties, DhcpAndATimeServerByNameWriteEverythingButTheMac)
{
    Lan l;
    // Register 1840 set to 1 selects the time server by name, which is why the name field is
    // enabled below and the address field is not.
    ASSERT_TRUE(l.open({QStringLiteral("--set"), QStringLiteral("1840=1")}));
    EXPECT_TRUE(l.harness.simulator().traceSinceMark().contains(QStringLiteral("R 10449")));
    EXPECT_TRUE(l.dialog->currentAddress()->isVisible());
    // Static 192.168.1.11; MAC 00-50-C2-1A-2B-0A is a programmed one.
    EXPECT_EQ(l.dialog->addressMode()->checkedId(), 1);
    EXPECT_EQ(l.dialog->address()->text(), QStringLiteral("192.168.1.11"));
    QStringList mac;
    for (int i = 0; i < 6; ++i)
        mac.append(l.dialog->macByte(i)->text());
    EXPECT_EQ(mac, (QStringList{"00", "50", "C2", "1A", "2B", "0A"}));
    EXPECT_FALSE(l.dialog->macByte(0)->isEnabled());
    EXPECT_EQ(l.dialog->timeServerBy()->checkedId(), 1);
    EXPECT_TRUE(l.dialog->timeServerName()->isEnabled());
    EXPECT_FALSE(l.dialog->timeServerAddress()->isEnabled());
    EXPECT_EQ(l.dialog->lastUpdate()->text(), QStringLiteral("12"));
    EXPECT_EQ(l.dialog->currentTimeServer()->text(), QStringLiteral("192.168.1.100"));
    test::saveScreenshot(l.dialog.get(), QStringLiteral("lan-properties"));

    l.click(l.dialog->addressMode()->button(0));
    EXPECT_FALSE(l.dialog->address()->isEnabled());
    EXPECT_FALSE(l.dialog->dns()->isEnabled());
    // Addresses go out as 32-bit words, shown signed: 192.168.1.1 and 255.255.255.0.
    EXPECT_EQ(l.save(), (QStringList{"W 1827 0", "W 1828 -1062731519", "W 1829 -256", "W 4000 -1062731519",
                                     "B 4001 " + hex("pool.ntp.org"), "W 4002 0", "W 4003 1440", "W 1840 1",
                                     "B 4004 " + hex("riff.example.org")}));
    EXPECT_EQ(l.dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(l.harness.document()->device()->settingsChanged);
}

TEST(LanProperties, TheUnprogrammedMacIsEditableAndWrittenLastByteFirst)
{
    Lan l;
    // Registers 1822 to 1820 hold the last three MAC bytes. With all three zero the address counts
    // as unprogrammed and its fields open up.
    ASSERT_TRUE(l.open({QStringLiteral("--set"), QStringLiteral("1822=0"), QStringLiteral("--set"),
                        QStringLiteral("1821=0"), QStringLiteral("--set"), QStringLiteral("1820=0")}));
    ASSERT_TRUE(l.dialog->macEditable());
    ASSERT_TRUE(l.dialog->macByte(5)->isEnabled());
    l.retype(l.dialog->macByte(3), QStringLiteral("1a"));
    l.retype(l.dialog->macByte(5), QStringLiteral("0F"));
    const QStringList writes = l.save();
    // Skips the three address writes. Register 1820 takes the last byte, 0F = 15, the untouched
    // fifth stays 0, and "1a" gives 26 in 1822. The first three bytes follow unchanged.
    const QStringList macWrites = writes.mid(3, 6);
    EXPECT_EQ(macWrites,
              (QStringList{"W 1820 15", "W 1821 0", "W 1822 26", "W 1823 194", "W 1824 80", "W 1825 0"}));
}

TEST(LanProperties, LimitsHoldOnFocusLossAndNeverShowsNie)
{
    Lan l;
    // 65535 in register 10458 stands for no update so far and is shown as a word. With firmware
    // 610 the dialog neither reads 10449 nor shows the current address.
    ASSERT_TRUE(l.open({QStringLiteral("--set"), QStringLiteral("10458=65535"), QStringLiteral("--firmware"),
                        QStringLiteral("610")}));
    EXPECT_FALSE(l.harness.simulator().traceSinceMark().contains(QStringLiteral("R 10449")));
    EXPECT_FALSE(l.dialog->currentAddress()->isVisible());
    EXPECT_EQ(l.dialog->lastUpdate()->text(), QStringLiteral("Nie"));
    // A plain spin box would refuse the last digit and stay at 4000. Here the whole number can be
    // typed and is pulled to the limit on Tab.
    l.retype(l.dialog->interval(), QStringLiteral("40000"));
    EXPECT_EQ(l.dialog->interval()->value(), 30000);
    l.retype(l.dialog->timeZone(), QStringLiteral("-20"));
    EXPECT_EQ(l.dialog->timeZone()->value(), -13);
    l.click(l.dialog->timeServerBy()->button(0));
    EXPECT_TRUE(l.dialog->timeServerAddress()->isEnabled());
    l.retype(l.dialog->timeServerAddress(), QStringLiteral("10.0.0.5"));
    // Going back to the name clears the address just typed.
    l.click(l.dialog->timeServerBy()->button(1));
    EXPECT_EQ(l.dialog->timeServerAddress()->text(), QStringLiteral("0.0.0.0"));
}

TEST(LanProperties, AnIncompleteAddressOrARefusedWriteKeepsTheDialogOpen)
{
    Lan l;
    ASSERT_TRUE(l.open({QStringLiteral("--fault"), QStringLiteral("refuse=1829")}));
    l.retype(l.dialog->gateway(), QStringLiteral("192.168.1"));
    // Three of four parts are no address, so OK must stop before the first write, not halfway
    // through.
    EXPECT_TRUE(l.save().isEmpty());
    EXPECT_TRUE(l.dialog->isVisible());
    l.retype(l.dialog->gateway(), QStringLiteral("192.168.1.254"));
    // The refused write to 1829 is still in the trace, and nothing is sent after it. The two
    // writes before it went through, yet settingsChanged stays false.
    EXPECT_EQ(l.save(), (QStringList{"W 1827 -1062731509", "W 1828 -1062731266", "W 1829 -256"}));
    EXPECT_TRUE(l.dialog->isVisible());
    EXPECT_FALSE(l.harness.document()->device()->settingsChanged);
}

} // namespace
