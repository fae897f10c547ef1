/*
 * Drives the 1-10 V interface pages against the simulated device in both directions: settings
 * edited in a dialog are checked as write commands, polled voltages as numbers and as list text.
 * Settings are volts in the editor and the record but millivolts in the commands, while live
 * readings are signed tenths of a volt. Live values arrive by polling, so the tests that need them
 * wait with runUntil first.
 */
#include "controllers/switching/SwitchingPage.h"

#include "controllers/switching/OneToTenInterfaceFormView.h"
#include "controllers/switching/VantorixMiniOneToTenInterfaceFormView.h"
#include "editors/switching/EditOneToTenVInt.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace {

using InterfacePage = test::SwitchingPage<COneToTenInterfaceFormView>;
using VazuInterfacePage = test::SwitchingPage<CVantorixMiniOneToTenInterfaceFormView>;

} // namespace

TEST(OneToTenPage, APumpWithItsVoltageRangeIsWrittenInMillivolts)
{
    InterfacePage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 298));
    ASSERT_EQ(s.page->interfaceList()->rowCount(), 6);
    EXPECT_FALSE(s.page->programmingGroup()->isVisible()) << "outside expert mode";
    // 0 also means that nothing has been polled yet, so this wait needs a device voltage other
    // than 0.
    ASSERT_TRUE(s.harness.runUntil([&s] { return s.page->voltage(0) != 0; })) << "the live voltage is shown";
    EXPECT_DOUBLE_EQ(s.page->voltage(0), 8.5);
    InterfacePage::clickCell(s.page->interfaceList(), 0, 1);
    bool edited = false;
    test::onNextModal<CEditOneToTenVInt>([&edited](CEditOneToTenVInt* editor) {
        EXPECT_TRUE(InterfacePage::pick(editor->functionList(), QStringLiteral("Pumpe")));
        EXPECT_TRUE(InterfacePage::pick(editor->secondList(), QStringLiteral("2")));
        InterfacePage::type(editor->uMinEdit(), QStringLiteral("2"));
        InterfacePage::type(editor->uMaxEdit(), QStringLiteral("9"));
        edited = true;
        editor->accept();
    });
    QTest::mouseClick(s.page->editButton(), Qt::LeftButton);
    ASSERT_TRUE(edited);
    EXPECT_EQ(s.page->interfaceList()->cellText(0, 1), "Strömungspumpe 2");
    // The function word goes first, then minimum and maximum: 2112 is 2048 + 64, and 2 V and 9 V
    // become 2000 and 9000.
    EXPECT_EQ(s.save(), (QStringList{"W 757 2112", "W 755 2000", "W 756 9000"}));
}

TEST(OneToTenPage, VoltagesOutOfRangeAreHeldAndAnUnofferedFunctionIsKept)
{
    // Interface 2 follows function 6, which no list offers.
    InterfacePage s;
    // 12355 is 6 * 2048 + 1 * 64 + 3: function 6, index 1 and low bits of 3. The cell then shows
    // just the index counted from 1, "2", and the save must return the same word.
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 298, 0, {"--set", "768=12355"}));
    EXPECT_EQ(s.page->interfaceList()->cellText(1, 1), "2");
    InterfacePage::clickCell(s.page->interfaceList(), 1, 1);
    test::onNextModal<CEditOneToTenVInt>([](CEditOneToTenVInt* editor) {
        // setText enters the values without key events, so accept() meets a minimum above the
        // maximum.
        editor->uMinEdit()->setText(QStringLiteral("5"));
        editor->uMaxEdit()->setText(QStringLiteral("3"));
        editor->accept();
    });
    QTest::mouseClick(s.page->editButton(), Qt::LeftButton);
    // The 5 V are lowered to 4.0 and the 3 V raised to 4.5, which puts the minimum below the
    // maximum again.
    EXPECT_DOUBLE_EQ(s.page->record(1).uMin, 4.0);
    EXPECT_DOUBLE_EQ(s.page->record(1).uMax, 4.5);
    EXPECT_EQ(s.save(), (QStringList{"W 768 12355", "W 766 4000", "W 767 4500"}));
}

TEST(OneToTenPage, VazuShowsItsProgrammingButtonsFromFirmware116WithoutVtc)
{
    // The two versions lie on either side of the limit, so a limit moved by one fails here.
    for (const int firmware : {115, 116}) {
        VazuInterfacePage s;
        ASSERT_TRUE(s.open("vazu", model::Family::Vazu, 214, 0, {"--firmware", QString::number(firmware)}));
        EXPECT_EQ(s.page->programmingGroup()->isVisible(), firmware >= 116) << firmware;
        EXPECT_FALSE(s.page->vtcButton()->isVisible());
        EXPECT_EQ(s.page->interfaceList()->cellText(0, 0), "L1");
    }
}

TEST(OneToTenPage, LiveVoltagesAreSignedTenthsOfAVoltPerBank)
{
    // Bank 1 answers 0x55 and 0xF6 for L 1 and L 2; bank 2 answers one byte, 0x64, for L 3.
    InterfacePage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 298, 0,
                       {"--set", QStringLiteral("10210=U\u00f6"), "--set", "11210=d"}));
    ASSERT_TRUE(s.harness.runUntil([&s] { return s.page->voltage(2) != 0; }));
    // 0x55 is 85, hence 8.5 V; 0xF6 as a signed byte is -10, hence -1.0 V; 0x64 is 100, hence 10.0
    // V. Bank 2 sends no byte for L 4, which stays at 0.
    const double expected[] = {8.5, -1.0, 10.0, 0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(s.page->voltage(i), expected[i]) << i;
        EXPECT_EQ(s.page->interfaceList()->cellText(i, 4), QLocale().toString(expected[i], 'f', 1) + " V")
            << i;
    }
    const QStringList trace = s.harness.simulator().traceSinceMark();
    for (const char* bank : {"R 10210", "R 11210", "R 12210"})
        EXPECT_TRUE(trace.contains(bank)) << bank;
}
