// Programming a LAN or WLAN card in a controller slot, and the notice about an
// unprogrammed MAC address.

#include "controllers/PageHarness.h"
#include "support/DialogDriver.h"

#include "model/QorDevice.h"
#include "settings/network/InvalidMACAddress.h"
#include "settings/network/LantronixConfig.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"
#include "widgets/IpAddressEdit.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Checks how a network card is programmed, from the bare 21-byte block up to the dialog that sends
// it, and then the notice about an invalid MAC address. The block is first tested as a plain
// function against bytes written out by hand. The dialog tests then open a simulated device
// through Card and compare the one write in its trace with the same layout. The PC's name and
// addresses are handed to the dialog, so the results do not depend on the machine running the
// tests.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    // Taking ints lets callers write 0xC0 in a braced list, where a signed char would be a
    // narrowing error. The cast keeps the low eight bits.
    for (int v : values)
        b.append(static_cast<char>(v));
    return b;
}

TEST(CardSettingsBlock, HoldsTheAddressTheTypeAndSixteenBytesOfName)
{
    struct Case
    {
        const char* what;
        std::uint32_t address;
        bool dhcp;
        bool adHoc;
        QString name;
        QByteArray expected;
    };
    // Nine characters and seven zeros fill the sixteen bytes of the name. With four address bytes
    // and one for the ad-hoc flag that makes 21.
    const QByteArray ltrx = QByteArray("LTRX_IBSS") + QByteArray(7, '\0');
    // DHCP zeroes the address even when one is given. Blanks around the name are cut off, and a
    // name of twenty letters ends after the sixteenth, P, with no zero behind it.
    const Case cases[] = {
        {"dhcp", 0xC0A80132, true, false, "LTRX_IBSS", bytes({0, 0, 0, 0, 0}) + ltrx},
        {"static", 0xC0A80132, false, false, "LTRX_IBSS", bytes({0xC0, 0xA8, 0x01, 0x32, 0}) + ltrx},
        {"blanks", 0, true, true, " Riff ",
         bytes({0, 0, 0, 0, 1}) + QByteArray("Riff") + QByteArray(12, '\0')},
        {"long", 0, true, false, "ABCDEFGHIJKLMNOPQRST",
         bytes({0, 0, 0, 0, 0}) + QByteArray("ABCDEFGHIJKLMNOP")},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, as the checks are the same lines for all four.
        SCOPED_TRACE(c.what);
        const QByteArray block = cardSettingsBlock(c.address, c.dhcp, c.adHoc, c.name);
        EXPECT_EQ(block.size(), 21);
        EXPECT_EQ(block, c.expected);
    }
}

struct Card
{
    test::PageHarness harness;

    bool open()
    {
        harness.registerPage(model::Family::Vantorix3, 100, [] { return new CQorDeviceFormView; });
        if (!harness.open(QStringLiteral("vantorix3"), model::Family::Vantorix3))
            return false;
        // Leaves out the traffic of opening the device, so that only the dialog's writes are
        // compared.
        harness.simulator().mark();
        return true;
    }
    // Usable only after open() has succeeded, since it goes through the harness's document without
    // a check.
    CQorDevice& device() const { return *harness.document()->device(); }
};

TEST(LantronixConfig, AWlanCardInSlotTwoGetsItsBlockAtOnce)
{
    Card c;
    ASSERT_TRUE(c.open());
    // Slot 2, and true for a card with radio; the LAN test below passes false.
    CLantronixConfig dialog(nullptr, 2, true, c.device(),
                            {QStringLiteral("aquaristik-pc"), {QHostAddress(QStringLiteral("10.1.2.3"))}});
    dialog.show();
    // The name field gets the focus further down, and focus moves only inside the active window.
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(dialog.pcName()->text(), QStringLiteral("aquaristik-pc"));
    EXPECT_EQ(dialog.pcAddresses()->item(0)->text(), QStringLiteral("10.1.2.3"));
    // DHCP first: the address is hidden, and proposes the PC's network.
    EXPECT_FALSE(dialog.address()->isVisible());
    // The buttons are the other way round from the LAN dialog: here 0 is the fixed address and 1
    // is DHCP.
    QTest::mouseClick(dialog.addressMode()->button(0), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_TRUE(dialog.address()->isVisible());
    EXPECT_EQ(dialog.address()->text(), QStringLiteral("10.1.2.0"));
    QTest::mouseClick(dialog.addressMode()->button(1), Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseClick(dialog.networkType()->button(1), Qt::LeftButton, {}, QPoint(8, 8));
    dialog.networkName()->setFocus();
    // The field starts with the default name, which the typed text has to replace.
    QTest::keyClick(dialog.networkName(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(dialog.networkName(), QStringLiteral(" Riff "));
    test::saveScreenshot(&dialog, QStringLiteral("lantronix-config"));
    QTest::mouseClick(dialog.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    const QByteArray expected = bytes({0, 0, 0, 0, 1}) + QByteArray("Riff") + QByteArray(12, '\0');
    EXPECT_EQ(c.harness.simulator().writesSinceMark(),
              QStringList{QStringLiteral("B 10143 ") + QString::fromLatin1(expected.toHex())});
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(LantronixConfig, ALanCardHasNoRadioAndAnUnknownPcKeepsTheDefaults)
{
    Card c;
    ASSERT_TRUE(c.open());
    CLantronixConfig dialog(nullptr, 0, false, c.device(), PcIdentity{});
    EXPECT_EQ(dialog.pcName()->text(), QStringLiteral("???"));
    EXPECT_EQ(dialog.pcAddresses()->count(), 0);
    EXPECT_EQ(dialog.address()->text(), QStringLiteral("192.168.0.0"));
    EXPECT_FALSE(dialog.networkName()->isEnabled());
    EXPECT_FALSE(dialog.networkType()->button(1)->isEnabled());
    EXPECT_EQ(dialog.networkName()->text(), QStringLiteral("LTRX_IBSS"));
}

TEST(InvalidMACAddress, ShowsTheStepsAndThePicture)
{
    CInvalidMACAddress notice;
    // Has to be shown before the labels are gathered, because the loop skips those that are not
    // visible.
    notice.show();
    test::saveScreenshot(&notice, QStringLiteral("invalid-mac-address"));
    EXPECT_EQ(notice.windowTitle(), QStringLiteral("Ungültige MAC-Adresse"));

    // The warning, then the steps in this order.
    const QStringList expected = {
        QStringLiteral("Achtung: Ihr Vantorix hat eine ungültige MAC-Adresse, daher kann keine Verbindung zu "
                       "myQor aufgebaut werden, myQor wird nicht aktiviert."),
        QStringLiteral("Mit folgenden Schritten kann die MAC-Adresse von Ihnen korrigiert werden:"),
        QStringLiteral("1. Verbindung zu Nerevo trennen"),
        QStringLiteral("2. Vantorix spannungsfrei machen"),
        QStringLiteral("3. Oberen Deckel von Vantorix abnehmen"),
        QStringLiteral(
            "4. MAC-Adresse von Prozessor notieren (abhängig von Modell auf Main- oder Front-Board)"),
        QStringLiteral("5. Vantorix wieder zusammenbauen"),
        QStringLiteral("6. Vantorix wieder an Spannung anschließen"),
        QStringLiteral("7. Vantorix mit Nerevo verbinden"),
        QStringLiteral("8. In System -> LAN-Einstellungen die MAC-Adresse korrigieren"),
    };
    QStringList shown;
    int pictures = 0;
    // findChildren() follows the order of the object tree, so the comparison below holds only
    // while the labels are created in reading order.
    for (const QLabel* label : notice.findChildren<QLabel*>()) {
        if (!label->isVisible())
            continue;
        // A label counts either as a picture or as text; empty ones are passed over.
        if (!label->pixmap().isNull())
            ++pictures;
        else if (!label->text().isEmpty())
            shown.append(label->text());
    }
    // An ASSERT, because the note is read at index 10, just behind the ten expected texts, and
    // must exist by then.
    ASSERT_GE(shown.size(), expected.size() + 1) << shown.join(" | ").toStdString();
    EXPECT_EQ(shown.mid(0, expected.size()), expected);
    EXPECT_TRUE(shown.at(expected.size()).contains(QStringLiteral("nur ein Beispiel")))
        << "the note below the picture";
    EXPECT_EQ(pictures, 2) << "the warning sign and the board";

    notice.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(notice.result(), QDialog::Accepted);
}

} // namespace
