/*
 * Drives the thunderstorm settings page against a simulated device and checks the traffic it
 * causes, where "R n" is a read of parameter n and "W n v" writes v to it. Tests open a StormPage,
 * work its controls by key or mouse and compare what the simulator recorded since its last mark.
 * Edits of device settings wait in the page until a save, while the manual start and the flash
 * buttons write at once. The order matters: the mark must come before the action whose writes are
 * examined, and start values or faults are handed over when the device is opened.
 */
#include "controllers/PageHarness.h"

#include "lighting/storm/ThunderstormFormView.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>

namespace {

struct StormPage
{
    test::PageHarness harness;
    // Borrowed from the harness: null until open() sets it, and not deleted here.
    CThunderstormFormView* page = nullptr;

    bool open(const QString& device, model::Family family, int key, const QStringList& args = {})
    {
        // The factory has to be registered before the document opens, as opening already creates
        // the page.
        harness.registerPage(family, key, [] { return new CThunderstormFormView; });
        // The page is opened as the document's first page.
        if (!harness.open(device, family, args)) {
            ADD_FAILURE() << harness.simulator().error().toStdString();
            return false;
        }
        // A page of another type gives null and the wait is skipped. Success means that the page
        // has finished loading, so a test may read the controls straight away.
        page = qobject_cast<CThunderstormFormView*>(harness.page());
        return page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
    }

    template <class T>
    [[nodiscard]] T* control(const QString& name) const
    {
        // Name and type must both match. EXPECT is used because gtest's ASSERT macros need a
        // function returning void; a missing control is recorded as a failure and null is
        // returned.
        T* found = page->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Replaces the whole text as a user would: Ctrl+A selects what is there and the first key
    // overwrites it. With leave set to false no Tab follows, so a test can look at the field
    // between the last keystroke and the correction made on leaving.
    static void type(QWidget* edit, const QString& text, bool leave = true)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        if (leave)
            QTest::keyClick(edit, Qt::Key_Tab);
    }

    // Space activates buttons and check boxes alike. Taking the focus first makes the field edited
    // before lose it, so its text is settled before the action.
    static void press(QWidget* control)
    {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Space);
    }

    QStringList save()
    {
        // Marking first cuts off earlier traffic, so the list returned holds this save's writes
        // alone.
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle();
        return harness.simulator().writesSinceMark();
    }
};

} // namespace

TEST(ThunderstormPage, ReadsInOrderAndTheCountGatesThePlannedStorms)
{
    StormPage s;
    ASSERT_TRUE(s.open("kv6", model::Family::KelvraKV6, 1));
    const QStringList trace = s.harness.simulator().trace();
    const int first = trace.indexOf("R 832");
    ASSERT_GE(first, 0);
    // The order is fixed but not numeric: 835 comes second, and 844 precedes the four pairs of
    // start and duration, 836 to 843. Comparing from R 832 on leaves out whatever was read before
    // the page's own items.
    EXPECT_EQ(trace.mid(first, 16),
              (QStringList{"R 832", "R 835", "R 833", "R 834", "R 844", "R 836", "R 837", "R 838", "R 839",
                           "R 840", "R 841", "R 842", "R 843", "R 845", "R 846", "R 847"}));
    EXPECT_EQ(s.control<QTimeEdit>("start2")->time(), QTime(19, 30));
    // The device starts with a count of two, so row 2 is open while rows 3 and 4 are closed.
    EXPECT_TRUE(s.control<QTimeEdit>("start2")->isEnabled());
    EXPECT_FALSE(s.control<QTimeEdit>("start3")->isEnabled());
    EXPECT_FALSE(s.control<QSpinBox>("duration4")->isEnabled());

    // No Tab here: 7 must drop to 4 while the field still has the focus, and row 4 must open with
    // it.
    StormPage::type(s.control<QSpinBox>("perDay"), "7", false);
    EXPECT_EQ(s.control<QSpinBox>("perDay")->value(), 4) << "held at once";
    EXPECT_TRUE(s.control<QSpinBox>("duration4")->isEnabled());
    // The focus goes to a button that is not pressed: the field is left, and no flash command
    // joins the one expected write.
    s.control<QPushButton>("flash1")->setFocus();
    EXPECT_EQ(s.save(), QStringList{"W 835 4"});
}

TEST(ThunderstormPage, WritesOnlyWhatChangedInTheFamilysNumbers)
{
    // The same edits on five families, where only the parameter numbers differ: 841 and 844 on the
    // first three, 713 and 716 on the Vazu (128 lower), 928 and 931 on the Vantorix4 (87 higher).
    // The values 20 and 65 stay the same.
    struct Case
    {
        const char* device;
        model::Family family;
        int key;
        QString durationOfThird;
        QString weekdays;
    };
    for (const Case& c : {Case{"kv6", model::Family::KelvraKV6, 1, "W 841 20", "W 844 65"},
                          Case{"kv7", model::Family::KelvraKV7, 10, "W 841 20", "W 844 65"},
                          Case{"vantorix3", model::Family::Vantorix3, 20, "W 841 20", "W 844 65"},
                          Case{"vazu", model::Family::Vazu, 210, "W 713 20", "W 716 65"},
                          Case{"vantorix4", model::Family::Vantorix4, 270, "W 928 20", "W 931 65"}}) {
        StormPage s;
        ASSERT_TRUE(s.open(c.device, c.family, c.key)) << c.device;
        // Row 3 must be open before its duration can be typed. The count is saved on its own, so
        // that the next save shows the duration alone.
        StormPage::type(s.control<QSpinBox>("perDay"), "3");
        s.save();
        StormPage::type(s.control<QSpinBox>("duration3"), "20");
        EXPECT_EQ(s.save(), QStringList{c.durationOfThird}) << c.device;
        // Monday to Friday are set: only Monday and Sunday stay.
        for (int d : {1, 2, 3, 4, 6})
            StormPage::press(s.control<QCheckBox>(QStringLiteral("weekday%1").arg(d)));
        // The weekdays share one word, bit 0 for Monday up to bit 6 for Sunday. From 31 (Monday to
        // Friday), clearing bits 1 to 4 and setting bit 6 leaves 1 + 64 = 65, so five presses cost
        // one write.
        EXPECT_EQ(s.save(), QStringList{c.weekdays}) << c.device;
    }
}

TEST(ThunderstormPage, ThePlannedRowsFollowTheCountAtEveryChange)
{
    StormPage s;
    ASSERT_TRUE(s.open("kv6", model::Family::KelvraKV6, 1));
    auto* perDay = s.control<QSpinBox>("perDay");
    // Looks at all four rows each time, so a row that stays open after a smaller count fails just
    // like one that did not open. For a count of 2, rows 1 and 2 must be enabled, 3 and 4 not.
    const auto expectRows = [&s](int count, const char* how) {
        for (int i = 1; i <= 4; ++i) {
            EXPECT_EQ(s.control<QTimeEdit>(QStringLiteral("start%1").arg(i))->isEnabled(), i <= count)
                << how << " " << count << ": start " << i;
            EXPECT_EQ(s.control<QSpinBox>(QStringLiteral("duration%1").arg(i))->isEnabled(), i <= count)
                << how << " " << count << ": duration " << i;
        }
    };
    // Typed over the whole field, without leaving it.
    for (const int count : {3, 4, 1, 0, 2}) {
        // The step from 4 straight to 1 has to close three rows at one keystroke.
        StormPage::type(perDay, QString::number(count), false);
        expectRows(count, "typed");
    }
    // Stepped with the arrow keys, down from 4 and up again.
    StormPage::type(perDay, "4", false);
    for (const int count : {3, 2, 1, 0}) {
        QTest::keyClick(perDay, Qt::Key_Down);
        expectRows(count, "stepped down");
    }
    // Goes on from the 0 at which the loop above ended, so the first step up must give 1.
    for (const int count : {1, 2, 3, 4}) {
        QTest::keyClick(perDay, Qt::Key_Up);
        expectRows(count, "stepped up");
    }
}

// Every ranged field of the page at both edges, one beyond each and with one
// digit more than fits; what is shown after leaving is what is written.
TEST(ThunderstormPage, EveryFieldIsHeldWithinItsLimits)
{
    struct Limit
    {
        const char* name;
        int parameter; // of a Kelvra
        int low;
        int high;
    };
    // The last try for perDay is 49, held at 4, so all four rows are still enabled for the
    // durations after it. Likewise maximumWait ends at 240, so trying minimumWait up to 240 does
    // not push it along and each save stays a single write.
    const Limit limits[] = {
        {"perDay", 835, 0, 4},
        {"duration1", 837, 1, 60},
        {"duration2", 839, 1, 60},
        {"duration3", 841, 1, 60},
        {"duration4", 843, 1, 60},
        {"intensity", 833, 1, 20},
        {"darkening", 834, 0, 100},
        {"flashBrightness", 832, 10, 100},
        {"randomDuration", 845, 0, 60},
        // The longest wait first: the shortest stays 0 until it is tried.
        {"maximumWait", 847, 1, 240},
        {"minimumWait", 846, 0, 240},
    };
    StormPage s;
    ASSERT_TRUE(s.open("kv6", model::Family::KelvraKV6, 1, {"--set", "846=0"}));
    StormPage::type(s.control<QSpinBox>("perDay"), "4");
    s.save();
    for (const Limit& l : limits) {
        auto* box = s.control<QSpinBox>(l.name);
        // For a range of 1 to 60 this types 0, 1, 60, 61 and 609, the last being the upper limit
        // with a 9 appended.
        for (const int typed : {l.low - 1, l.low, l.high, l.high + 1, l.high * 10 + 9}) {
            SCOPED_TRACE(std::string(l.name) + " typed " + std::to_string(typed));
            const int before = box->value();
            StormPage::type(box, QString::number(typed), false);
            // The count alone is held at every keystroke.
            if (std::string(l.name) != "perDay") {
                EXPECT_TRUE(box->text().contains(QString::number(typed))) << "no keystroke is refused";
            }
            // Leaving is what corrects the text: a duration typed as 61 still reads 61 up to here
            // and 60 afterwards.
            QTest::keyClick(box, Qt::Key_Tab);
            const int held = std::clamp(typed, l.low, l.high);
            EXPECT_EQ(box->value(), held);
            EXPECT_EQ(box->cleanText(), QString::number(held));
            const QStringList writes = s.save();
            const QStringList written{QStringLiteral("W %1 %2").arg(l.parameter).arg(held)};
            // A value held back to what it was may be written again, never another.
            if (held != before || !writes.isEmpty()) {
                EXPECT_EQ(writes, written);
            }
        }
    }
}

TEST(ThunderstormPage, TheLongestWaitFollowsTheShortest)
{
    StormPage s;
    ASSERT_TRUE(s.open("kv7", model::Family::KelvraKV7, 10, {"--set", "846=10", "--set", "847=20"}));
    // The field alone would take 5, as its range starts at 1, but the shortest wait of 10 is the
    // floor here.
    StormPage::type(s.control<QSpinBox>("maximumWait"), "5");
    EXPECT_EQ(s.control<QSpinBox>("maximumWait")->value(), 10);
    EXPECT_EQ(s.save(), QStringList{"W 847 10"});
    StormPage::type(s.control<QSpinBox>("minimumWait"), "100");
    EXPECT_EQ(s.control<QSpinBox>("maximumWait")->value(), 100);
    // Raising the shortest wait above the longest pulls the longest along, so one edit gives two
    // writes. 847 goes out first: from 10 and 10 the device passes through 10 and 100, and at no
    // point holds a shortest wait above the longest.
    EXPECT_EQ(s.save(), (QStringList{"W 847 100", "W 846 100"}));
}

TEST(ThunderstormPage, CommandsActAtOnceAndMarkNothing)
{
    StormPage s;
    ASSERT_TRUE(s.open("kv6", model::Family::KelvraKV6, 1));
    StormPage::type(s.control<QSpinBox>("manualDuration"), "10");
    s.harness.simulator().mark();
    StormPage::press(s.control<QPushButton>("startManual"));
    StormPage::press(s.control<QPushButton>("flash3"));
    // The start word carries the duration above its low byte: 10 x 256 + 3 = 2563. The flash
    // command sends the number of its button.
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), (QStringList{"W 10406 2563", "W 10400 3"}));
    // The manual duration is an argument of the command and no stored setting, so typing it leaves
    // the page unmodified too.
    EXPECT_FALSE(s.page->isModified());
}

// The manual storm's duration as typed, and "Start" clicked or pressed by its
// shortcut while the duration still has the focus: the storm runs for the
// nearest duration it holds; text that is no number is refused and starts none.
TEST(ThunderstormPage, TheManualStartTakesTheDurationAsTyped)
{
    // 90 is cut to 60, which gives 60 x 256 + 3 = 15363, and 0 is raised to 1, which gives 256 + 3
    // = 259. An empty list stands for a start that must not happen.
    const struct
    {
        const char* typed;
        bool click;
        QStringList writes;
    } cases[] = {{"90", false, {"W 10406 15363"}},
                 {"90", true, {"W 10406 15363"}},
                 {"0", false, {"W 10406 259"}},
                 {"ab", false, {}},
                 {"ab", true, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << (c.click ? " clicked" : " by its shortcut"));
        // A new page for each case, so the prompt holds only the messages of this one start.
        StormPage s;
        ASSERT_TRUE(s.open("kv6", model::Family::KelvraKV6, 1));
        // A widget holds the application's focus only in an active window, and these cases depend
        // on the duration having it.
        QApplication::setActiveWindow(s.page->window());
        auto* duration = s.control<QSpinBox>("manualDuration");
        StormPage::type(duration, QString::fromLatin1(c.typed), false);
        s.harness.simulator().mark();
        auto* start = s.control<QPushButton>("startManual");
        if (c.click)
            QTest::mouseClick(start, Qt::LeftButton);
        else
            start->click(); // as its shortcut does: the focus stays
        EXPECT_EQ(s.harness.simulator().writesSinceMark(), c.writes);
        const std::vector<platform::Message> told = s.harness.prompt().messages();
        if (c.writes.isEmpty()) {
            ASSERT_EQ(told.size(), 1U);
            EXPECT_EQ(told.front().text, QStringLiteral("Bitte geben Sie eine ganze Zahl ein."));
        } else {
            EXPECT_TRUE(told.empty());
        }
    }
}

TEST(ThunderstormPage, ThunderIsAProgramSettingAndNeedsTheStatusOfNewerFirmware)
{
    {
        StormPage s;
        ASSERT_TRUE(s.open("kv6", model::Family::KelvraKV6, 1));
        QCheckBox* thunder = s.control<QCheckBox>("playThunder");
        EXPECT_TRUE(thunder->isVisible());
        StormPage::press(thunder);
        EXPECT_TRUE(s.harness.app().settings.playFlashSound);
        EXPECT_FALSE(s.page->isModified());
    }
    // The limit for the Vantorix3 lies between 607 and 608, so both sides of it are opened.
    for (const auto& [firmware, shown] : {std::pair{607, false}, std::pair{608, true}}) {
        StormPage s;
        ASSERT_TRUE(
            s.open("vantorix3", model::Family::Vantorix3, 20, {"--firmware", QString::number(firmware)}));
        EXPECT_EQ(s.control<QCheckBox>("playThunder")->isVisible(), shown) << firmware;
    }
}

TEST(ThunderstormPage, ARefusedWriteAsksAndStaysModified)
{
    StormPage s;
    ASSERT_TRUE(s.open("kv6", model::Family::KelvraKV6, 1, {"--fault", "refuse=833"}));
    // The answer is laid ready before the save, because the question comes up during it.
    s.harness.prompt().answer(platform::Answer::No);
    StormPage::type(s.control<QSpinBox>("intensity"), "12");
    StormPage::type(s.control<QSpinBox>("darkening"), "50");
    // Two fields were changed, yet 834 is not tried: the save stops at the refused 833.
    EXPECT_EQ(s.save(), QStringList{"W 833 12"});
    EXPECT_TRUE(s.page->isModified());
    ASSERT_FALSE(s.harness.prompt().askedIds().empty());
    EXPECT_EQ(s.harness.prompt().askedIds().back(), 619);
}

TEST(ThunderstormPage, ARefusedCommandIsToldOnce)
{
    struct Case
    {
        const char* button;
        const char* refused;
        QString write;
    };
    // The manual duration is left as the page opens it, at 5, hence 5 x 256 + 3 = 1283.
    for (const Case& c :
         {Case{"startManual", "refuse=10406", "W 10406 1283"}, Case{"flash1", "refuse=10400", "W 10400 1"},
          Case{"flash3", "refuse=10400", "W 10400 3"}}) {
        SCOPED_TRACE(c.button);
        StormPage s;
        ASSERT_TRUE(s.open("kv6", model::Family::KelvraKV6, 1, {"--fault", c.refused}));
        s.harness.simulator().mark();
        StormPage::press(s.control<QPushButton>(c.button));
        // A refused write is recorded as well, so the single entry also shows that the command is
        // not sent again.
        EXPECT_EQ(s.harness.simulator().writesSinceMark(), QStringList{c.write});
        const std::vector<platform::Message> told = s.harness.prompt().messages();
        ASSERT_EQ(told.size(), 1U);
        EXPECT_EQ(told.front().text, QStringLiteral("Das Gerät hat die Änderung abgelehnt."));
        EXPECT_FALSE(s.page->isModified());
    }
}
