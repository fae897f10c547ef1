/*
 * Checks how digital input functions are named and how the page carries them between the simulated
 * device and the editor. A test opens the page with preset parameters, arms a callback for the
 * next dialog, triggers the editor and then compares the list, the entry and the commands that
 * save() returns. A function code has its kind in the high nibble on the page but in the low
 * nibble in the device, so expected numbers depend on the side they are taken from.
 */
#include "controllers/switching/SwitchingPage.h"

#include "controllers/switching/DigitalInputFormView.h"
#include "editors/switching/EditDigitalInput.h"
#include "editors/switching/OutputFunctionNames.h"
#include "model/QorDevice.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using InputPage = test::SwitchingPage<CDigitalInputFormView>;

} // namespace

TEST(DigitalInputNames, NamesFollowTheKindInTheHighNibble)
{
    // The low nibble counts from 0: 0x12 is kind 1, instance 2, and reads "Wartung 3". 0x31 and
    // 0xF0 give names without a number, and 0x40 and 0xE2 give an empty name.
    const std::pair<std::uint8_t, const char*> cases[] = {{0x12, "Wartung 3"}, {0x03, "Wasserwechsel 4"},
                                                          {0x31, "Gewitter"},  {0xF0, "keine"},
                                                          {0x40, ""},          {0xE2, ""}};
    for (const auto& [code, name] : cases)
        EXPECT_EQ(switching::GetDigitalInputFunctionName(code), QString::fromUtf8(name)) << int(code);
}

TEST(DigitalInputPage, AFeedPauseIsWrittenInTheDevicesNibbleOrder)
{
    InputPage s;
    ASSERT_TRUE(
        s.open("vantorix4", model::Family::Vantorix4, 296, 0, {"--set", "1856=33", "--set", "10091=5"}));
    ASSERT_EQ(s.page->inputList()->rowCount(), 4);
    // Input 2 lies in the second bank. The device's 0x21 (instance 2 of kind 1) is "Wartung 3".
    EXPECT_EQ(s.page->inputList()->cellText(1, 1), "Wartung 3");
    // The states word 5 has inputs 1 and 3 on.
    ASSERT_TRUE(s.harness.runUntil([&s] { return s.page->inputList()->isChecked(2); }))
        << "input 3 is shown on";
    EXPECT_TRUE(s.page->inputList()->isChecked(0));
    EXPECT_FALSE(s.page->inputList()->isChecked(1));
    EXPECT_FALSE(s.page->inputList()->isChecked(3));

    bool edited = false;
    // The callback has to be in place before the double click, because the editor opens and closes
    // within that click.
    test::onNextModal<CEditDigitalInput>([&edited](CEditDigitalInput* editor) {
        EXPECT_TRUE(InputPage::pick(editor->functionList(), QStringLiteral("Futterpause 2")));
        InputPage::type(editor->descriptionEdit(), QStringLiteral("Taster"));
        edited = true;
        editor->accept();
    });
    InputPage::doubleClickCell(s.page->inputList(), 0, 1);
    ASSERT_TRUE(edited) << "a double click opens the editor";
    // "Futterpause 2" is 0x21 on the page, kind 2 and instance 1. With its nibbles swapped it goes
    // out as 0x12, which is 18.
    EXPECT_EQ(s.save(), QStringList{"W 856 18"});
    EXPECT_EQ(s.page->inputList()->cellText(0, 2), "Taster");
}

TEST(DigitalInputPage, AFunctionTheListLacksSurvivesEditingTheDescription)
{
    // Maintenance 13 on a device with four maintenance functions.
    InputPage s;
    // 193 is 0xC1 in the device's order, instance 12 of kind 1, and becomes 0x1C on the page.
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 296, 0, {"--set", "856=193"}));
    InputPage::clickCell(s.page->inputList(), 0, 1);
    ASSERT_EQ(s.page->inputList()->selectedRow(), 0);
    ASSERT_TRUE(s.page->editButton()->isEnabled());
    test::onNextModal<CEditDigitalInput>([](CEditDigitalInput* editor) {
        // No row matches the code, so nothing is selected. Accepting in this state must keep the
        // old code instead of deriving one from the index.
        EXPECT_EQ(editor->functionList()->currentIndex(), -1);
        InputPage::type(editor->descriptionEdit(), QStringLiteral("Notaus"));
        editor->accept();
    });
    QTest::mouseClick(s.page->editButton(), Qt::LeftButton);
    EXPECT_EQ(s.page->entry(0).code, 0x1C);
    EXPECT_EQ(s.page->entry(0).description, QStringLiteral("Notaus"));
    EXPECT_EQ(s.page->inputList()->cellText(0, 2), QStringLiteral("Notaus"));
    // A changed description alone is enough for the word to go out, with the value it already had.
    EXPECT_EQ(s.save(), QStringList{"W 856 193"});
    // The description is Nerevo's own: it is kept for the input once the save went through.
    EXPECT_EQ(s.harness.document()->device()->descriptions(model::DescriptionKind::DigitalInputs).value(0),
              QStringLiteral("Notaus"));
}
