// The Raror's LAN and WLAN settings, the network list and the static-address
// assistant, against the simulator.

#include "controllers/PageHarness.h"
#include "support/DialogDriver.h"

#include "model/QorDevice.h"
#include "platform/NetworkAdapters.h"
#include "settings/network/ObtainStaticIP.h"
#include "settings/network/QorDoser2LanProperties.h"
#include "settings/network/SearchWLan.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"
#include "widgets/IpAddressEdit.h"
#include "widgets/SplitText.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

void click(QAbstractButton* b)
{
    // Near the left edge, because radio buttons and check boxes react only over their mark and
    // label.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

// Replaces the text but stays in the field. Checks made straight afterwards therefore see what
// typing alone has caused.
void retype(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Picks entry `index` of a drop-down list as the user does, by the keyboard.
void pick(QComboBox* list, int index)
{
    list->setFocus();
    // Home gives a known start whatever was selected. The list then passes through the entries
    // before `index`, and each of them takes effect for a moment.
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}

// The numbers written since the mark, in order.
QList<int> writtenNumbers(const QStringList& writes)
{
    QList<int> numbers;
    for (const QString& line : writes)
        numbers.append(line.section(QLatin1Char(' '), 1, 1).toInt());
    // Only the second word of a line is kept: "W 899 3" gives 899.
    return numbers;
}

// The text a block write of parameter `number` carried, without its end mark.
QString writtenText(const QStringList& writes, int number)
{
    // The blank after the number keeps 85 from matching a write of 855.
    const QString head = QStringLiteral("B %1 ").arg(number);
    for (const QString& line : writes) {
        if (line.startsWith(head)) {
            QByteArray bytes = QByteArray::fromHex(line.mid(head.size()).toLatin1());
            // A text of nothing but NULs becomes an empty string, which stays distinct from the
            // "<not written>" below.
            while (bytes.endsWith('\0'))
                bytes.chop(1);
            return QString::fromLatin1(bytes);
        }
    }
    return QStringLiteral("<not written>");
}

// The doser with its LAN dialog. Members are destroyed in reverse order, so the dialog goes first,
// while the document whose device it was given still exists.
struct DoserLan
{
    test::PageHarness harness;
    std::unique_ptr<CQorDoser2LanProperties> dialog;

    // A `com` of 0 or more reaches the doser through that serial port. The default of -1 leaves
    // the link on TCP/IP, where the dialog does not offer the search.
    bool open(const QStringList& args = {}, int com = -1)
    {
        if (com >= 0)
            harness.useSerialPort(com);
        // The doser's first page; the dialog is opened from its system page.
        harness.registerPage(model::Family::Raror2, 200, [] { return new CQorDeviceFormView; });
        if (!harness.open(QStringLiteral("raror2"), model::Family::Raror2, args))
            return false;
        harness.simulator().mark();
        dialog = std::make_unique<CQorDoser2LanProperties>(nullptr, *device());
        // Reading comes before showing: a dialog that could not read its values is not shown, and
        // open() fails.
        if (!dialog->load())
            return false;
        dialog->show();
        return true;
    }
    CQorDevice* device() const { return harness.document()->device(); }
    // Collects the writes right after the click, without waiting, so it counts on the save being
    // complete when the click returns. It does not tell whether the save succeeded.
    QStringList save()
    {
        harness.simulator().mark();
        click(dialog->saveButton());
        return harness.simulator().writesSinceMark();
    }
};

// 26 letters, 10 digits and 4 capitals. That is more than one part of 32 holds, and no character
// occurs twice, so a wrong split or order would show.
const QString kFortyCharacters = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCD");

TEST(DoserLanProperties, APickedWpa2NetworkAndAFortyCharacterKeyAreWrittenInTwoParts)
{
    DoserLan d;
    // Port 41 puts the link on a serial line, which leaves the WLAN module free to search.
    ASSERT_TRUE(d.open({}, 41));
    // The simulated doser: WLAN client of "Riff" (WPA2PSK, AES) by DHCP.
    EXPECT_EQ(d.dialog->interfaceChoice()->checkedId(), 0);
    EXPECT_EQ(d.dialog->addressMode()->checkedId(), 0);
    EXPECT_EQ(d.dialog->networkName()->text(), QStringLiteral("Riff"));
    EXPECT_EQ(d.dialog->encryption()->currentText(), QStringLiteral("WPA2PSK"));
    EXPECT_EQ(d.dialog->encryptionType()->currentText(), QStringLiteral("AES"));
    // With DHCP the address is assigned, so it cannot be typed.
    EXPECT_FALSE(d.dialog->address()->isEnabled());
    ASSERT_TRUE(d.dialog->searchButton()->isVisible());

    std::vector<WlanNetwork> listed;
    test::onNextModal<CSearchWLan>([&](CSearchWLan* search) {
        // Copied here, because the search dialog is gone by the time the list is checked.
        listed = search->networks();
        test::saveScreenshot(search, QStringLiteral("search-wlan"));
        EXPECT_EQ(search->list()->currentIndex(), 0);
        EXPECT_EQ(search->list()->itemText(1), QStringLiteral("Home( WPA2PSK/ TKIPAES)"));
        pick(search->list(), 1);
        EXPECT_EQ(search->list()->currentIndex(), 1);
        click(search->buttons()->button(QDialogButtonBox::Ok));
    });
    d.harness.simulator().mark();
    click(d.dialog->searchButton());
    // The scan text is 153 characters: parts 0 to 153 / 64 = 2.
    const QStringList expected = {QStringLiteral("W 10007 1"), QStringLiteral("R 10008"),
                                  QStringLiteral("R 10530"), QStringLiteral("R 10531"),
                                  QStringLiteral("R 10532")};
    // The trace holds reads as well as writes, so the order is tested too: start the search, read
    // 10008, then fetch the three parts from 10530 on.
    EXPECT_EQ(d.harness.simulator().traceSinceMark(), expected);
    ASSERT_EQ(listed.size(), 3U);
    EXPECT_EQ(listed[0], (WlanNetwork{"Nachbar", "WPAPSK", "TKIP"}));
    // An open network has no "/" with a type after it, so its type is empty.
    EXPECT_EQ(listed[2], (WlanNetwork{"Cafe Ost", "NONE", ""}));

    EXPECT_EQ(d.dialog->networkName()->text(), QStringLiteral("Home"));
    EXPECT_EQ(d.dialog->encryption()->currentText(), QStringLiteral("WPA2PSK"));
    // The network was listed with TKIPAES, but the dialog settles on AES for it.
    EXPECT_EQ(d.dialog->encryptionType()->currentText(), QStringLiteral("AES"));
    retype(d.dialog->key(), kFortyCharacters);
    test::saveScreenshot(d.dialog.get(), QStringLiteral("doser-lan-properties"));

    const QStringList writes = d.save();
    // A save writes the same 15 parameters in a fixed order, whether or not they were changed. The
    // refused write further down depends on this order.
    EXPECT_EQ(writtenNumbers(writes),
              (QList<int>{851, 897, 900, 916, 908, 959, 854, 855, 898, 899, 865, 881, 852, 853, 956}));
    EXPECT_EQ(writtenText(writes, 865), kFortyCharacters.left(32));
    // The second part holds the last 8 characters. Its number is 865 + 16.
    EXPECT_EQ(writtenText(writes, 881), kFortyCharacters.mid(32));
    EXPECT_EQ(writtenText(writes, 855), QStringLiteral("Home"));
    // The address is sent as text, and also while DHCP is in use.
    EXPECT_EQ(writtenText(writes, 900), QStringLiteral("192.168.1.60"));
    EXPECT_TRUE(writes.contains(QStringLiteral("W 899 3")));
    EXPECT_TRUE(writes.contains(QStringLiteral("W 898 3")));
    EXPECT_EQ(d.dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(d.device()->settingsChanged);
}

// The two roles keep their encryption and key under different numbers, so setting up the access
// point leaves those of the client as they are.
TEST(DoserLanProperties, TheAccessPointHasItsFixedNameItsOwnKeyAndNoAddressSettings)
{
    DoserLan d;
    ASSERT_TRUE(d.open());
    // Over TCP/IP the module cannot search while it carries the link.
    EXPECT_FALSE(d.dialog->searchButton()->isVisible());
    EXPECT_FALSE(d.dialog->radioMode()->isEnabled());

    // Button 1 of the role group is the access point.
    click(d.dialog->role()->button(1));
    EXPECT_EQ(d.dialog->networkName()->text(), QStringLiteral("QOR-DOSER2"));
    EXPECT_FALSE(d.dialog->networkName()->isEnabled());
    // An access point takes no address settings from the user, and the assistant for them is
    // hidden as well.
    EXPECT_FALSE(d.dialog->ipGroup()->isEnabled());
    EXPECT_TRUE(d.dialog->radioMode()->isEnabled());
    EXPECT_TRUE(d.dialog->channel()->isEnabled());
    EXPECT_TRUE(d.dialog->hidden()->isEnabled());
    EXPECT_FALSE(d.dialog->assistantButton()->isVisible());
    // The third type, TKIPAES, can be chosen here, while the client was given AES for such a
    // network.
    ASSERT_EQ(d.dialog->encryptionType()->count(), 3);
    EXPECT_EQ(d.dialog->encryptionType()->itemText(2), QStringLiteral("TKIPAES"));

    retype(d.dialog->key(), kFortyCharacters);
    const QStringList writes = d.save();
    // The order is that of the client, with 957, 958, 924 and 940 in place of 898, 899, 865 and
    // 881. The address parameters are still sent, although their group is disabled.
    EXPECT_EQ(writtenNumbers(writes),
              (QList<int>{851, 897, 900, 916, 908, 959, 854, 855, 957, 958, 924, 940, 852, 853, 956}));
    EXPECT_EQ(writtenText(writes, 924), kFortyCharacters.left(32));
    EXPECT_EQ(writtenText(writes, 940), kFortyCharacters.mid(32));
    EXPECT_EQ(writtenText(writes, 855), QStringLiteral("QOR-DOSER2"));
    EXPECT_TRUE(writes.contains(QStringLiteral("W 854 1")));
}

// The key is checked before the first write, so a refusal leaves the doser as it was and the
// dialog open.
TEST(DoserLanProperties, AKeyOfTheWrongLengthIsRefusedWithNothingWritten)
{
    struct Case
    {
        int encryption{}; // entry of the encryption list
        int keyLength{};
        int message{}; // 0: saved
        bool lan = false;
    };
    // Entry 1 takes 5 or 13 characters and refuses 6 with message 708. Entry 3 refuses 7 and 65
    // with 709, and entry 2 takes 64. The last case has the 65 characters refused before, but over
    // LAN the key is not checked.
    const Case cases[] = {{1, 6, 708}, {1, 13, 0}, {1, 5, 0},       {3, 65, 709},
                          {3, 7, 709}, {2, 64, 0}, {3, 65, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "encryption " << c.encryption << ", " << c.keyLength);
        // A new doser for each case, as a successful save closes the dialog and changes the
        // device.
        DoserLan d;
        ASSERT_TRUE(d.open());
        // Has to come before the key is set: pick() passes through entry 0, which clears the key.
        pick(d.dialog->encryption(), c.encryption);
        if (c.lan)
            click(d.dialog->interfaceChoice()->button(1));
        d.dialog->key()->setText(QString(c.keyLength, QLatin1Char('k')));
        // Drops earlier messages, so that the ids below come from this save.
        d.harness.prompt().clear();
        const QStringList writes = d.save();
        if (c.message != 0) {
            EXPECT_EQ(d.harness.prompt().askedIds(), std::vector<int>{c.message});
            EXPECT_TRUE(writes.isEmpty());
            EXPECT_TRUE(d.dialog->isVisible());
        } else {
            EXPECT_TRUE(d.harness.prompt().askedIds().empty());
            // The WLAN parameters are written over LAN too, so the count is the same in all the
            // saved cases.
            EXPECT_EQ(writes.size(), 15) << writes.join(QLatin1Char('|')).toStdString();
        }
    }
}

TEST(DoserLanProperties, OpenLeavesOnlyNoneAndClearsTheKey)
{
    DoserLan d;
    ASSERT_TRUE(d.open());
    // The doser starts with a key; without one the check that it gets cleared would prove nothing.
    EXPECT_FALSE(d.dialog->key()->text().isEmpty());
    pick(d.dialog->encryption(), 0);
    ASSERT_EQ(d.dialog->encryptionType()->count(), 1);
    EXPECT_EQ(d.dialog->encryptionType()->itemText(0), QStringLiteral("NONE"));
    EXPECT_TRUE(d.dialog->key()->text().isEmpty());
    EXPECT_FALSE(d.dialog->key()->isEnabled());
    const QStringList writes = d.save();
    // Both numbers of the client's encryption go to 0, where WPA2PSK with AES had 3 in each.
    EXPECT_TRUE(writes.contains(QStringLiteral("W 898 0")));
    EXPECT_TRUE(writes.contains(QStringLiteral("W 899 0")));
}

// The save has no way back: what was written before the refusal stays on the doser, so the dialog
// remains open for another try.
TEST(DoserLanProperties, ARefusedWriteStopsTheSaveAndKeepsTheDialogOpen)
{
    DoserLan d;
    ASSERT_TRUE(d.open({QStringLiteral("--fault"), QStringLiteral("refuse=855")}));
    const QStringList writes = d.save();
    // 855 is the eighth of the 15 writes. It appears because it was sent, and the seven after it
    // are not attempted.
    EXPECT_EQ(writtenNumbers(writes), (QList<int>{851, 897, 900, 916, 908, 959, 854, 855}));
    EXPECT_TRUE(d.dialog->isVisible());
    // Set by a save that went through, as in the first test, and not by one that stopped halfway.
    EXPECT_FALSE(d.device()->settingsChanged);
    EXPECT_FALSE(d.harness.prompt().askedIds().empty());
}

TEST(DoserLanProperties, AStaticAddressFromTheAssistantIsSavedAsDottedText)
{
    // Replaces the adapters of the computer running the test, so that the router found is the same
    // everywhere.
    platform::setIpv4AdaptersForTesting(std::vector<platform::Ipv4Adapter>{
        {QHostAddress(QStringLiteral("10.0.0.12")), QHostAddress(QStringLiteral("10.0.0.138"))}});
    DoserLan d;
    ASSERT_TRUE(d.open());
    click(d.dialog->addressMode()->button(1));
    ASSERT_TRUE(d.dialog->assistantButton()->isVisible());
    // Prepared before the button is clicked, because the click returns only once the assistant is
    // closed.
    test::onNextModal<CObtainStaticIP>([](CObtainStaticIP* a) {
        // Every keystroke is taken; only a number from 1 to 254 offers OK.
        for (const char* typed : {"2541", "0", "255", "7x", "254", "1"}) {
            a->lastNumber()->clear();
            QTest::keyClicks(a->lastNumber(), QString::fromLatin1(typed));
            // The field itself does not limit the input, so "2541" and "7x" stay as typed and only
            // the OK button reacts.
            EXPECT_EQ(a->lastNumber()->text(), QString::fromLatin1(typed));
            EXPECT_EQ(a->buttons()->button(QDialogButtonBox::Ok)->isEnabled(),
                      QByteArray(typed) == "254" || QByteArray(typed) == "1")
                << typed;
        }
        a->lastNumber()->clear();
        QTest::keyClicks(a->lastNumber(), QStringLiteral("77"));
        click(a->buttons()->button(QDialogButtonBox::Ok));
    });
    click(d.dialog->assistantButton());
    // The replacement is not tied to a dialog and would carry over into later tests.
    platform::setIpv4AdaptersForTesting(std::nullopt);
    EXPECT_EQ(d.dialog->address()->text(), QStringLiteral("10.0.0.77"));
    EXPECT_EQ(d.dialog->gateway()->text(), QStringLiteral("10.0.0.138"));
    const QStringList writes = d.save();
    EXPECT_TRUE(writes.contains(QStringLiteral("W 897 0")));
    EXPECT_EQ(writtenText(writes, 900), QStringLiteral("10.0.0.77"));
    EXPECT_EQ(writtenText(writes, 916), QStringLiteral("10.0.0.138"));
    EXPECT_EQ(writtenText(writes, 908), QStringLiteral("255.255.255.0"));
}

// The scan text opens with three lines that are not networks. In the records after them,
// neighbouring separators count as one, which is why a missing field moves the later ones forward.
TEST(WlanScan, RecordsSplitLikeATokenizer)
{
    const QString head = QStringLiteral("a\r\nb\r\nc\r\n");
    // The opening lines alone give no network.
    EXPECT_TRUE(parseWlanScan(QStringLiteral("a\r\nb\r\nc\r\n")).empty());
    const auto networks = parseWlanScan(
        head + QStringLiteral("\r\n1,Home,6,WPA2PSK/TKIPAES,-48\r\n2,,6,WEP/WEP\r\n3,A;B,1,NONE\r\n"));
    ASSERT_EQ(networks.size(), 3U);
    // The fields are a number, the name, another number and the encryption, with its type after
    // the "/". What follows, here -48, is not used.
    EXPECT_EQ(networks[0], (WlanNetwork{"Home", "WPA2PSK", "TKIPAES"}));
    // An empty name field shifts the fields after it.
    EXPECT_EQ(networks[1], (WlanNetwork{"6", "", ""}));
    // A ";" in a name stays in the name.
    EXPECT_EQ(networks[2], (WlanNetwork{"A;B", "NONE", ""}));

    CSearchWLan empty(nullptr, head);
    // Without a network there is nothing to pick, so only cancelling remains.
    EXPECT_FALSE(empty.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
}

TEST(StoredAddress, TakesTheFirstFourNumbersAndTheirLowBytes)
{
    using widgets::CIpAddressEdit;
    // The first number is the highest byte: 192, 168, 1 and 50 are C0, A8, 01 and 32.
    EXPECT_EQ(CIpAddressEdit::parseStored(QStringLiteral("192.168.1.50")), 0xC0A80132U);
    // The empty place between the two dots is skipped and does not count as 0. The numbers are 10,
    // 0 and 1, and the missing fourth is 0.
    EXPECT_EQ(CIpAddressEdit::parseStored(QStringLiteral("10..0.1")), 0x0A000100U);
    EXPECT_EQ(CIpAddressEdit::parseStored(QStringLiteral("1.2")), 0x01020000U);
    // 300 = 256 + 44, and its low byte 44 is 2C. The fifth number is ignored.
    EXPECT_EQ(CIpAddressEdit::parseStored(QStringLiteral("300.1.1.1.9")), 0x2C010101U);
    EXPECT_EQ(CIpAddressEdit::parseStored(QString()), 0U);
    EXPECT_EQ(widgets::splitText(QString(40, QLatin1Char('x')), 32, 2),
              (QStringList{QString(32, QLatin1Char('x')), QString(8, QLatin1Char('x'))}));
    // The list has the two parts asked for even when the first one holds the whole text.
    EXPECT_EQ(widgets::splitText(QStringLiteral("abc"), 64, 2), (QStringList{"abc", ""}));
}

// Runs the assistant with made-up adapters. The dialog member is constructed before they are set
// in the constructor body, so the test depends on the dialog reading them when it is run and not
// when it is made.
struct Assistant
{
    CObtainStaticIP dialog;
    explicit Assistant(std::vector<platform::Ipv4Adapter> adapters)
    {
        platform::setIpv4AdaptersForTesting(std::move(adapters));
    }
    // Runs also when a failed ASSERT leaves the test early, so the made-up adapters do not reach
    // the next test.
    ~Assistant() { platform::setIpv4AdaptersForTesting(std::nullopt); }
};

platform::Ipv4Adapter adapter(const char* own, const char* router)
{
    return {QHostAddress(QString::fromLatin1(own)), QHostAddress(QString::fromLatin1(router))};
}

TEST(ObtainStaticIP, RoutersAreListedOnceWithTheComputersAddressesBehindThem)
{
    test::PageHarness harness; // the application and its scripted prompt
    // Of the four adapters two share a router and one has none, which leaves two routers to list.
    // The harness comes first because a widget needs the application to exist.
    Assistant a({adapter("192.168.1.20", "192.168.1.1"), adapter("172.16.0.5", "0.0.0.0"),
                 adapter("192.168.1.30", "192.168.1.1"), adapter("10.0.0.12", "10.0.0.138")});
    int result = -1;
    test::onNextModal<CObtainStaticIP>([&](CObtainStaticIP* d) {
        EXPECT_EQ(d->routers()->count(), 2);
        EXPECT_EQ(d->routers()->itemText(0), QStringLiteral("192.168.1.1"));
        // The addresses already in use are named, the router and both of the computer's own behind
        // it, so that the user does not choose one of them.
        EXPECT_TRUE(d->hint()->text().contains(QStringLiteral("192.168.1.1 (Standard gateway) oder "
                                                              "192.168.1.20, 192.168.1.30 (Ihr PC)")));
        pick(d->routers(), 1);
        // The parts follow the selected router: "10", "0" and "0" joined give "1000".
        EXPECT_EQ(d->part(0)->text() + d->part(1)->text() + d->part(2)->text(), QStringLiteral("1000"));
        QPushButton* ok = d->buttons()->button(QDialogButtonBox::Ok);
        // 0 and 255 are refused as the ends of the range, 300 as too large and "ab" as no number.
        for (const char* refused : {"0", "255", "300", "ab"}) {
            retype(d->lastNumber(), QString::fromLatin1(refused));
            EXPECT_FALSE(ok->isEnabled()) << refused;
        }
        // 77 comes last on purpose: it is still in the field when OK is clicked, and so becomes
        // the address checked at the end.
        for (const char* taken : {"1", "254", "77"}) {
            retype(d->lastNumber(), QString::fromLatin1(taken));
            EXPECT_TRUE(ok->isEnabled()) << taken;
        }
        test::saveScreenshot(d, QStringLiteral("obtain-static-ip"));
        click(ok);
    });
    // The checks prepared above run inside this call.
    result = a.dialog.exec();
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(a.dialog.staticAddress(), QStringLiteral("10.0.0.77"));
    EXPECT_EQ(a.dialog.routerAddress(), QStringLiteral("10.0.0.138"));
}

TEST(ObtainStaticIP, WithoutARouterItSaysSoAndEndsCancelled)
{
    test::PageHarness harness;
    Assistant a({adapter("172.16.0.5", "0.0.0.0")});
    // No handler is prepared, as the assistant ends by itself: its only adapter has no router, so
    // there is nothing to derive an address from.
    EXPECT_EQ(a.dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(harness.prompt().askedIds(), std::vector<int>{712});
}

} // namespace
