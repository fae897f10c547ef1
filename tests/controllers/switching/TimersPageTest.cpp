#include "controllers/switching/SwitchingPage.h"

#include "controllers/switching/TimerChart.h"
#include "controllers/switching/Timers305FormView.h"
#include "editors/lighting/EditSwitchingPoint.h"
#include "editors/switching/EditCycle.h"
#include "model/QorDevice.h"
#include "widgets/MinuteOfDayEdit.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

using TimerPage = test::SwitchingPage<CTimers305FormView>;

// Adds a switching time through "Neu": start and, by mode, end or value.
void addTime(TimerPage& s, int start, int end, int value = 0)
{
    bool shown = false;
    test::onNextModal<CEditSwitchingPoint>([&](CEditSwitchingPoint* editor) {
        editor->startEdit()->setTime(QTime(start / 60, start % 60));
        if (editor->endEdit()->isVisible())
            editor->endEdit()->setTime(QTime(end / 60, end % 60));
        if (editor->valueEdit()->isVisible())
            TimerPage::type(editor->valueEdit(), QString::number(value));
        shown = true;
        editor->accept();
    });
    QTest::mouseClick(s.page->addButton(), Qt::LeftButton);
    EXPECT_TRUE(shown);
}

CTimerPara normal(std::initializer_list<std::pair<int, int>> times, int mode = 0)
{
    CTimerPara t;
    for (const auto& [start, value] : times)
        t.switchTimes.push_back({static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(value)});
    t.setCount(static_cast<int>(t.switchTimes.size()));
    t.setSwitchingMode(static_cast<SwitchingMode>(mode));
    return t;
}

} // namespace

TEST(SwitchingTimes, ValidationFollowsTheTwoDayAndOverlapRules)
{
    struct Case
    {
        CTimerPara timer;
        SwitchtimeProblem expected{};
    };
    const Case cases[] = {
        {normal({}), SwitchtimeProblem::None},
        {normal({{10, 5}, {3, 2}}, 5), SwitchtimeProblem::None},
        {normal({{480, 480}}), SwitchtimeProblem::Overlap},
        {normal({{480, 479}}), SwitchtimeProblem::None},
        {normal({{360, 600}, {600, 720}}), SwitchtimeProblem::Overlap},
        {normal({{360, 599}, {600, 720}}), SwitchtimeProblem::None},
        {normal({{1320, 120}}), SwitchtimeProblem::None},
        // Three unsorted starts run past the second day.
        {normal({{600, 650}, {360, 400}, {300, 330}}), SwitchtimeProblem::BeyondTwoDays},
        {normal({{600, 700}, {600, 700}}), SwitchtimeProblem::BeyondTwoDays},
        {normal({{480, 300}, {485, 1}}, 1), SwitchtimeProblem::Overlap},
        {normal({{480, 299}, {485, 1}}, 1), SwitchtimeProblem::None},
        {normal({{480, 0}, {480, 0}}, 4), SwitchtimeProblem::BeyondTwoDays},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(ValidateSwitchtimes(cases[i].timer), cases[i].expected) << "case " << i;

    CTimerPara unsorted = normal({{600, 650}, {360, 400}, {300, 330}});
    SortSwitchtimes(unsorted);
    ASSERT_EQ(unsorted.switchTimes.size(), 3u) << "sorting keeps every time";
    EXPECT_EQ(unsorted.switchTimes[0].start, 300);
    EXPECT_EQ(unsorted.switchTimes[1].start, 360);
    EXPECT_EQ(unsorted.switchTimes[2].start, 600);
    EXPECT_EQ(ValidateSwitchtimes(unsorted), SwitchtimeProblem::None);
}

TEST(SwitchingTimes, ChartSplitsAtMidnightAndDrawsNothingWithoutAFlowRate)
{
    using Bars = std::vector<switching::TimerBar>;
    struct Case
    {
        CTimerPara timer;
        switching::DosingSettings dosing;
        int timerIndex;
        Bars expected;
    };
    const Case cases[] = {
        {normal({{1320, 120}}), {}, 0, {{1320, 1440, {}}, {0, 120, {}}}},
        // An end equal to its start is a whole day.
        {normal({{480, 480}}), {}, 0, {{480, 1440, {}}, {0, 480, {}}}},
        // 300 s from 23:58 end at 00:03.
        {normal({{1438, 300}}, 1), {}, 0, {{1438, 1440, {}}, {0, 3, {}}}},
        {normal({{480, 59}}, 1), {}, 0, {{480, 480, {}}}},
        // 200 mL at 10 mL a minute from 23:50.
        {normal({{1430, 200}}, 3), {10, 0, 0}, 0, {{1430, 1440, {}}, {0, 10, {}}}},
        // A dosing longer than a day never draws over its own start.
        {normal({{1200, 3000}}, 3), {1, 0, 0}, 0, {{1200, 1440, {}}, {0, 1200, {}}}},
        {normal({{480, 10}}, 3), {0, 10, 0}, 0, {}},
        {normal({}, 2), {10, 5, 0}, 0, {}},
        // Four dosings of 5 mL at 10 mL a minute, timer 2 starting 7.5 minutes after midnight.
        {normal({}, 2),
         {10, 5, 4},
         1,
         {{7.5, 8, {}}, {367.5, 368, {}}, {727.5, 728, {}}, {1087.5, 1088, {}}}},
        // Timer 8 starts at 52.5 minutes; its last dosing of 350 minutes runs into the morning.
        {normal({}, 2),
         {1, 350, 4},
         7,
         {{52.5, 402.5, {}}, {412.5, 762.5, {}}, {772.5, 1122.5, {}}, {1132.5, 1440, {}}, {0, 42.5, {}}}},
        {normal({{600, 3}}, 6), {}, 0, {{600, 601, QStringLiteral("3")}}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(switching::timerBars(cases[i].timer, cases[i].dosing, cases[i].timerIndex),
                  cases[i].expected)
            << "case " << i;
}

TEST(TimersPage, TwoTimesOnMondayAndFridayAreWrittenSortedAndAnOverlapWritesNothing)
{
    TimerPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 288));
    TimerPage::tick(s.page->weekdayBox(0));
    TimerPage::tick(s.page->weekdayBox(4));
    addTime(s, 22 * 60, 2 * 60);
    addTime(s, 8 * 60, 10 * 60);
    EXPECT_EQ(s.page->timesList()->rowCount(), 2);
    EXPECT_EQ(s.page->timesList()->cellText(0, 1), "08:00"); // the time as the program's language writes it
    EXPECT_EQ(s.save(), (QStringList{"W 304 4096", "W 309 17", "W 307 0", "W 310 480", "W 311 600",
                                     "W 312 1320", "W 313 120"}));
    EXPECT_FALSE(s.page->isModified());

    // A time confirmed in its editor as it was is no change.
    TimerPage::clickCell(s.page->timesList(), 0, 1);
    bool confirmed = false;
    test::onNextModal<CEditSwitchingPoint>([&confirmed](CEditSwitchingPoint* editor) {
        confirmed = true;
        QTest::mouseClick(editor->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(s.page->editButton(), Qt::LeftButton);
    EXPECT_TRUE(confirmed);
    EXPECT_FALSE(s.page->isModified());
    EXPECT_EQ(s.save(), QStringList{});

    // Invalid times write nothing, and the description stays the page's until a write succeeds.
    const QStringList& texts = s.harness.document()->device()->descriptions(model::DescriptionKind::Timers);
    const QString before = texts.value(0);
    TimerPage::type(s.page->programDescriptionEdit(), QStringLiteral("Mondlicht"));
    addTime(s, 9 * 60, 11 * 60);
    EXPECT_EQ(s.save(), QStringList{});
    EXPECT_EQ(s.harness.prompt().askedIds(), (std::vector<int>{449}));
    EXPECT_TRUE(s.page->isModified());
    EXPECT_EQ(texts.value(0), before);

    TimerPage::clickCell(s.page->timesList(), 1, 1);
    QTest::mouseClick(s.page->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(s.save(), (QStringList{"W 304 4096", "W 310 480", "W 311 600", "W 312 1320", "W 313 120"}));
    EXPECT_EQ(texts.value(0), QStringLiteral("Mondlicht"));
}

// The times and the mode are changed only while they differ from what was
// read: a time added and deleted, another mode chosen and the first again,
// a time moved and moved back leave nothing to write.
TEST(TimersPage, TimesAndModeGivenBackLeaveThePageUnmodified)
{
    TimerPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 288));
    ASSERT_EQ(s.page->timesList()->rowCount(), 0);
    addTime(s, 8 * 60, 9 * 60);
    EXPECT_TRUE(s.page->isModified());
    TimerPage::clickCell(s.page->timesList(), 0, 1);
    QTest::mouseClick(s.page->deleteButton(), Qt::LeftButton);
    EXPECT_FALSE(s.page->isModified()) << "added and deleted";

    TimerPage::tick(s.page->modeButton(1));
    EXPECT_TRUE(s.page->isModified());
    TimerPage::tick(s.page->modeButton(0));
    EXPECT_FALSE(s.page->isModified()) << "the mode chosen back";
    EXPECT_EQ(s.save(), QStringList{});

    addTime(s, 8 * 60, 9 * 60);
    ASSERT_EQ(s.save(), (QStringList{"W 304 2048", "W 310 480", "W 311 540"}));
    const auto moveStart = [&](int start) {
        TimerPage::clickCell(s.page->timesList(), 0, 1);
        test::onNextModal<CEditSwitchingPoint>([start](CEditSwitchingPoint* editor) {
            editor->startEdit()->setTime(QTime(start / 60, start % 60));
            QTest::mouseClick(editor->buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(s.page->editButton(), Qt::LeftButton);
    };
    moveStart(7 * 60);
    EXPECT_TRUE(s.page->isModified());
    moveStart(8 * 60);
    EXPECT_FALSE(s.page->isModified()) << "the time moved back";
    EXPECT_EQ(s.save(), QStringList{});
    moveStart(7 * 60);
    EXPECT_EQ(s.save(), (QStringList{"W 310 420", "W 311 540"}));
}

// Another mode drops the times; the mode the device holds chosen back brings
// them back, with nothing to write. Once another mode is saved, the times are gone.
TEST(TimersPage, TheModeReadChosenBackBringsItsTimesBack)
{
    TimerPage s;
    // One time, 08:00 to 20:00, in the normal mode.
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 288, 0,
                       {"--set", "304=2048", "--set", "310=480", "--set", "311=1200"}));
    ASSERT_EQ(s.page->timesList()->rowCount(), 1);
    TimerPage::tick(s.page->modeButton(5));
    EXPECT_EQ(s.page->timesList()->rowCount(), 0);
    EXPECT_TRUE(s.page->isModified());
    TimerPage::tick(s.page->modeButton(0));
    ASSERT_EQ(s.page->timesList()->rowCount(), 1);
    EXPECT_EQ(s.page->timesList()->cellText(0, 1), "08:00");
    EXPECT_EQ(s.page->timesList()->cellText(0, 2), "20:00");
    EXPECT_FALSE(s.page->isModified());
    EXPECT_EQ(s.save(), QStringList{});

    TimerPage::tick(s.page->modeButton(1));
    EXPECT_EQ(s.save(), QStringList{"W 304 128"});
    TimerPage::tick(s.page->modeButton(0));
    EXPECT_EQ(s.page->timesList()->rowCount(), 0);
}

// Timer n of the simulated Vantorix 4 lies 22 parameters above timer 0: its
// mode word at 304 + 22n, its first start and value at 310 + 22n and 311 + 22n.
// The mode word is count x 2048 + switching mode x 128.
TEST(TimersPage, EverySwitchingModeSurvivesASaveAndAFreshRead)
{
    const auto at = [](int parameter, int timer, int value) {
        return QStringLiteral("W %1 %2").arg(parameter + 22 * timer).arg(value);
    };
    for (int mode = 0; mode < 7; ++mode) {
        SCOPED_TRACE(mode);
        TimerPage s;
        ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 288, mode));
        ASSERT_TRUE(s.page->modeButton(mode)->isVisible());
        if (mode != 0)
            QTest::mouseClick(s.page->modeButton(mode), Qt::LeftButton);
        QStringList expected;
        if (mode == 5) {
            // Four waiting times of 60 s, as the editor opens.
            test::onNextModal<CEditCycle>([](CEditCycle* editor) { editor->accept(); });
            QTest::mouseClick(s.page->addButton(), Qt::LeftButton);
            expected = {at(304, mode, 2 * 2048 + 5 * 128), at(310, mode, 60), at(311, mode, 60),
                        at(312, mode, 60), at(313, mode, 60)};
        } else if (mode == 2) {
            // Four dosings a day of 5 mL at 10 mL a minute: amount and flow rate in tenths.
            TimerPage::type(s.page->flowEdit(), "10");
            TimerPage::type(s.page->amountEdit(), "5");
            TimerPage::type(s.page->dosingsEdit(), "4");
            expected = {at(304, mode, 4 * 2048 + 2 * 128), at(306, mode, 50), at(308, mode, 100)};
        } else {
            // 08:00; the end 09:00, or the value 3 (seconds, mL, portions), or nothing.
            addTime(s, 8 * 60, 9 * 60, 3);
            const int value = mode == 0 ? 9 * 60 : (mode == 4 ? 0 : 3);
            expected = {at(304, mode, 2048 + mode * 128), at(310, mode, 8 * 60), at(311, mode, value)};
        }
        EXPECT_EQ(s.save().join(", ").toStdString(), expected.join(", ").toStdString());
        ASSERT_FALSE(s.page->isModified());
        s.page->OnSettingsUpdateView();
        s.harness.idle();
        EXPECT_EQ(static_cast<int>(s.page->timer().switchingMode()), mode);
        EXPECT_TRUE(s.page->modeButton(mode)->isChecked());
        EXPECT_EQ(s.page->timer().count(), mode == 5 ? 2 : (mode == 2 ? 4 : 1));
        if (mode != 2) {
            ASSERT_FALSE(s.page->timer().switchTimes.empty());
            EXPECT_EQ(s.page->timer().switchTimes.front().second,
                      mode == 5 ? 60 : (mode == 0 ? 9 * 60 : (mode == 4 ? 0 : 3)))
                << "read back";
        }
    }
}

TEST(TimersPage, ClickingTheChosenModeKeepsTheTimesAndTooManyTimesAreCapped)
{
    // Timer 1 reports 12 switching times: the page reads 8, the device's maximum.
    TimerPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 288, 0, {"--set", "304=24576"}));
    EXPECT_EQ(s.page->timer().count(), 8);
    EXPECT_FALSE(s.harness.simulator().traceSinceMark().contains("R 326")) << "the ninth time is not read";
    TimerPage::tick(s.page->modeButton(0));
    TimerPage::tick(s.page->dayModeButton(0));
    EXPECT_EQ(s.page->timesList()->rowCount(), 8);
    EXPECT_FALSE(s.page->isModified());
}

namespace {

// The mode field has room for 7, which no version names: nothing is chosen and
// the word stays as the device holds it.
TEST(TimersPage, AnUnknownSwitchingModeChoosesNothingAndIsKept)
{
    TimerPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 288, 0,
                       {"--set", QStringLiteral("304=%1").arg(2 * 2048 + 7 * 128)}));
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(s.page->modeButton(i)->isChecked()) << i;
    EXPECT_FALSE(s.page->isModified());
    EXPECT_EQ(s.save(), QStringList{});

    // Its times are neither listed nor offered for editing.
    EXPECT_EQ(s.page->timesList()->columnCount(), 0);
    EXPECT_EQ(s.page->timesList()->rowCount(), 0);
    EXPECT_FALSE(s.page->addButton()->isEnabled());
    EXPECT_FALSE(s.page->editButton()->isEnabled());
    EXPECT_FALSE(s.page->deleteButton()->isEnabled());

    // A change of the day mode writes the mode word with the device's mode and count.
    TimerPage::tick(s.page->dayModeButton(1));
    EXPECT_TRUE(s.page->dayModeButton(1)->isChecked());
    EXPECT_TRUE(s.page->isModified());
    EXPECT_EQ(s.save(),
              (QStringList{QStringLiteral("W 304 %1").arg(2 * 2048 + 1024 + 7 * 128), "W 309 1", "W 307 0"}));
}

} // namespace

TEST(TimersPage, ARefusedWriteLeavesTheDescriptionOutOfTheDevicesList)
{
    TimerPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 288, 0, {"--fault", "refuse=304"}));
    const QStringList& texts = s.harness.document()->device()->descriptions(model::DescriptionKind::Timers);
    const QString before = texts.value(0);
    TimerPage::type(s.page->programDescriptionEdit(), QStringLiteral("Nachtlicht"));
    addTime(s, 8 * 60, 10 * 60);
    EXPECT_EQ(s.save(), QStringList{"W 304 2048"});
    EXPECT_TRUE(s.page->isModified());
    EXPECT_EQ(texts.value(0), before);
}
