// Every ranged field of the editors takes what is typed and shows the nearest
// limit when it is left; OK stores what it shows. Each limit is tried at its
// edge, one beyond it, and with one digit more than fits, under a German and
// an English system locale, in both languages of the program.

#include "support/ScopedLocale.h"

#include "editors/lighting/EditSeasonalLightingPoint.h"
#include "editors/lighting/EditSwitchingPoint.h"
#include "editors/reminders/EditReminder.h"
#include "editors/switching/EditCycle.h"
#include "editors/switching/EditSPF.h"
#include "editors/water/EditCurrentPump.h"
#include "model/QorDevice.h"
#include "model/ReminderPara.h"
#include "platform/Prompt.h"
#include "shell/LanguageCatalogue.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

namespace {

// One editor opened on fixed values; `stored` reads what OK wrote back.
struct Opened
{
    std::shared_ptr<void> values;
    std::unique_ptr<CEditorDialog> dialog;
    std::function<int()> stored;
};

struct Field
{
    const char* editor;
    const char* name; // the control's object name
    int low;          // the limits the editor holds the field within
    int high;
    std::function<Opened()> open;
    bool atOnce = false; // held at every keystroke rather than on leaving
};

Opened seasonal(int which)
{
    struct Values
    {
        std::uint16_t day = 40; // 10 February
        std::uint8_t brightness = 50;
        std::uint8_t length = 60;
    };
    auto v = std::make_shared<Values>();
    Opened o;
    o.dialog = std::make_unique<CEditSeasonalLightingPoint>(nullptr, &v->day, &v->brightness, &v->length);
    Values* p = v.get();
    o.stored = [p, which]() -> int {
        if (which == 0)
            return p->day;
        return which == 1 ? p->brightness : p->length;
    };
    o.values = v;
    return o;
}

Opened reminder()
{
    auto r = std::make_shared<CReminderPara>();
    r->intervalDays = 30;
    r->dueDay = 100;
    Opened o;
    o.dialog = std::make_unique<CEditReminder>(nullptr, *r, std::uint16_t{100});
    CReminderPara* p = r.get();
    o.stored = [p] { return static_cast<int>(p->intervalDays); };
    o.values = r;
    return o;
}

// A Vantorix 4 as the editors see it when it has connected.
CQorDevice& vantorix4()
{
    static CQorDevice d;
    d.typeCode = 23;
    d.firmware = 743;
    d.capacity.timers = 5;
    d.capacity.feedPauses = 4;
    d.sensors[0].sensorKind = 1;
    return d;
}

Opened sparePart()
{
    // A timer's output with a blackout delay of 5 minutes.
    auto r = std::make_shared<CSPFPara>(CSPFPara{static_cast<std::uint16_t>(1 | (5 << 10)), 0, {}, {}});
    Opened o;
    o.dialog = std::make_unique<CEditSPF>(nullptr, *r, 0, vantorix4());
    CSPFPara* p = r.get();
    o.stored = [p] { return (p->function >> 10) & 0x1F; };
    o.values = r;
    return o;
}

Opened currentPump(int which)
{
    auto r = std::make_shared<CCurrentPumpPara>();
    r->minimum = 20;
    r->maximum = 80;
    r->night = 30;
    r->thunderstorm = 40;
    Opened o;
    o.dialog = std::make_unique<CEditCurrentPump>(nullptr, *r, 0, vantorix4(), false);
    CCurrentPumpPara* p = r.get();
    o.stored = [p, which]() -> int {
        const int values[] = {p->minimum, p->maximum, p->night, p->thunderstorm};
        return values[which];
    };
    o.values = r;
    return o;
}

// A switching time whose second value is a duration (type 1), a dosing
// amount (3) or feed portions (6).
Opened switchingPoint(std::uint8_t type)
{
    auto r = std::make_shared<CSwitchtime>(CSwitchtime{600, 5});
    Opened o;
    o.dialog = std::make_unique<CEditSwitchingPoint>(nullptr, r.get(), type, false);
    CSwitchtime* p = r.get();
    o.stored = [p] { return static_cast<int>(p->second); };
    o.values = r;
    return o;
}

const std::vector<Field>& fields()
{
    static const std::vector<Field> table = {
        // The day of a February date: limited to 1 to 31 when the day is left.
        {"seasonal", "day", 1, 31, [] { return seasonal(0); }},
        {"seasonal", "brightness", 0, 100, [] { return seasonal(1); }},
        {"seasonal", "duration", 0, 100, [] { return seasonal(2); }},
        {"reminder", "days", 1, 800, reminder, true},
        {"sparePart", "delay", 0, 30, sparePart},
        {"currentPump", "minimum", 0, 100, [] { return currentPump(0); }},
        {"currentPump", "maximum", 0, 100, [] { return currentPump(1); }},
        {"currentPump", "night", 0, 100, [] { return currentPump(2); }},
        {"currentPump", "thunderstorm", 0, 100, [] { return currentPump(3); }},
        {"switchingDuration", "value", 1, 300, [] { return switchingPoint(1); }},
        {"switchingAmount", "value", 1, 1000, [] { return switchingPoint(3); }},
        {"switchingPortions", "value", 1, 10, [] { return switchingPoint(6); }},
    };
    return table;
}

// A day of February is stored as its day of the year (from 0): 1 February is
// 31; a day beyond the 28th, which the field lets stand, is the 28th (58).
int storedAs(const Field& f, int shown)
{
    return std::string(f.name) == "day" ? std::min(shown, 28) + 30 : shown;
}

class RangedFields : public testing::TestWithParam<std::tuple<std::size_t, int, int>>
{};

TEST_P(RangedFields, TakeWhatIsTypedAndShowTheNearestLimit)
{
    const auto [index, english, englishLocale] = GetParam();
    const Field& f = fields()[index];
    LanguageCatalogue::Install(english);
    const test::ScopedLocale locale(englishLocale != 0 ? test::ScopedLocale::english()
                                                       : test::ScopedLocale::german());
    const int oneDigitMore = f.high * 10 + 9;
    for (const int typed : {f.low - 1, f.low, f.low + 1, f.high - 1, f.high, f.high + 1, oneDigitMore}) {
        if (typed < 0 && f.low == 0)
            continue;
        SCOPED_TRACE(std::string(f.editor) + " " + f.name + " typed " + std::to_string(typed));
        const int held = std::clamp(typed, f.low, f.high);
        for (const bool byEnter : {false, true}) {
            Opened o = f.open();
            o.dialog->show();
            o.dialog->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(o.dialog.get()));
            auto* box = o.dialog->findChild<QSpinBox*>(QLatin1String(f.name));
            ASSERT_NE(box, nullptr);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, QString::number(typed));
            auto* line = box->findChild<QLineEdit*>();
            if (!f.atOnce) {
                EXPECT_TRUE(line->text().contains(QString::number(typed))) << "no keystroke is refused";
            }
            if (byEnter) {
                // Enter takes the value and OK's default closes the dialog.
                QTest::keyClick(box, Qt::Key_Return);
            } else {
                QTest::keyClick(box, Qt::Key_Tab);
                EXPECT_EQ(box->cleanText(), QString::number(held)) << "shown";
                QTest::mouseClick(o.dialog->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            }
            EXPECT_EQ(o.dialog->result(), QDialog::Accepted);
            EXPECT_EQ(o.stored(), storedAs(f, held)) << (byEnter ? "Enter" : "OK") << ": stored";
        }
    }
    LanguageCatalogue::Install(0);
}

INSTANTIATE_TEST_SUITE_P(EveryEditor, RangedFields,
                         testing::Combine(testing::Range<std::size_t>(0, fields().size()),
                                          testing::Values(0, 1), testing::Values(0, 1)),
                         [](const testing::TestParamInfo<RangedFields::ParamType>& info) {
                             const Field& f = fields()[std::get<0>(info.param)];
                             return std::string(f.editor) + "_" + f.name +
                                    (std::get<1>(info.param) != 0 ? "_en" : "_de") +
                                    (std::get<2>(info.param) != 0 ? "_pointLocale" : "_commaLocale");
                         });

// The cycle editor does not hold its times: a time outside 1 to 65535 s is
// refused on OK with the range message, and the dialog stays open with
// nothing stored; the limits themselves are taken. Each of the four times is
// tried through the keys at 0, 1, 65535 and 65536.
TEST(CycleEditor, TakesEachLimitAndRefusesOneBeyondWithTheRangeMessage)
{
    const char* const names[] = {"onMinimum", "onMaximum", "offMinimum", "offMaximum"};
    for (int english : {0, 1}) {
        LanguageCatalogue::Install(english);
        const test::ScopedLocale locale(english != 0 ? test::ScopedLocale::english()
                                                     : test::ScopedLocale::german());
        for (std::size_t field = 0; field < std::size(names); ++field) {
            for (const int typed : {0, 1, 65535, 65536}) {
                SCOPED_TRACE(std::string(names[field]) + " typed " + std::to_string(typed) +
                             (english != 0 ? " english" : " german"));
                // All four at 30 s, the maxima at 65535 when a minimum is at the top.
                int values[4] = {30, 30, 30, 30};
                platform::ScriptedPrompt prompt;
                platform::ScopedPrompt scope(prompt);
                CEditCycle editor(nullptr, values[0], values[1], values[2], values[3], false);
                editor.show();
                editor.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
                auto* edit = editor.findChild<QLineEdit*>(QLatin1String(names[field]));
                ASSERT_NE(edit, nullptr);
                edit->setFocus();
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(edit, QString::number(typed));
                QTest::keyClick(edit, Qt::Key_Tab);
                EXPECT_EQ(edit->text(), QString::number(typed)) << "leaving the field changes nothing";
                QTest::mouseClick(editor.buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
                const bool inRange = typed >= 1 && typed <= 65535;
                if (!inRange) {
                    ASSERT_EQ(prompt.messages().size(), 1u);
                    EXPECT_EQ(prompt.messages().front().text,
                              english != 0 ? "Please enter a whole number between 1 and 65535."
                                           : "Bitte geben Sie eine ganze Zahl zwischen 1 und 65535 ein.");
                    EXPECT_TRUE(editor.isVisible()) << "the dialog stays open";
                    EXPECT_EQ(QApplication::focusWidget(), edit) << "on the refused time";
                    EXPECT_EQ(editor.result(), QDialog::Rejected);
                    EXPECT_EQ(std::vector<int>(values, values + 4), std::vector<int>(4, 30))
                        << "nothing stored";
                    continue;
                }
                EXPECT_TRUE(prompt.messages().empty());
                EXPECT_EQ(editor.result(), QDialog::Accepted);
                std::vector<int> expected(4, 30);
                expected[field] = typed;
                // A maximum below its minimum becomes the minimum.
                const std::size_t minimum = field & ~std::size_t{1};
                expected[minimum + 1] = std::max(expected[minimum + 1], expected[minimum]);
                EXPECT_EQ(std::vector<int>(values, values + 4), expected) << "stored";
            }
        }
    }
    LanguageCatalogue::Install(0);
}

} // namespace
