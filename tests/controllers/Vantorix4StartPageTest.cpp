/*
 * Drives the start pages of the Vantorix 4 and Vantorix 3, and in the last test the Vazu's too,
 * against a simulated device and checks which numbers they read and write. StartPage registers a
 * page factory, opens the device and waits until the page has loaded; its helpers then edit the
 * controls by key and mouse as a user would. Edits stay in the page until the document's save
 * command sends them. The simulator keeps a trace of entries such as "R 905" and "W 905 720", and
 * a mark set just before an action separates what that action caused from what went before.
 */
#include "controllers/PageHarness.h"

#include "controllers/start/Vantorix4StartFormView.h"
#include "controllers/start/VantorixMiniStartFormView.h"
#include "controllers/start/VantorixStartFormView.h"
#include "shell/QorDeviceDoc.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>

#include <functional>
#include <string_view>

namespace {

// 1 June 2026, 12:00 on the devices' calendar: 26 years of which 7 leap
// years, then January to May.
constexpr int kDay = 26 * 365 + 7 + 31 + 28 + 31 + 30 + 31;
// 720, the minute of the day, which travels apart from the day number. The expected writes hold
// only while the PC time the page takes over is 1 June 2026, 12:00; kDay is then 9490 + 7 + 151 =
// 9648.
constexpr int kMinute = 12 * 60;

struct StartPage
{
    test::PageHarness harness;
    CVantorix4StartFormView* page = nullptr;

    // The factory has to be registered before the harness opens the device, because opening brings
    // up the page. args carry simulator options such as "--fault refuse=905" or "--set 913=-525".
    // The other helpers need a true result first: page is null until the cast below, and the
    // controls count as filled only once isLoaded() holds.
    bool open(const QString& device, model::Family family, int key, const QStringList& args = {})
    {
        harness.registerPage(family, key, [family]() -> CQorDeviceFormView* {
            if (family == model::Family::Vantorix3)
                return new CVantorixStartFormView;
            return new CVantorix4StartFormView;
        });
        if (!harness.open(device, family, args)) {
            for (const auto& m : harness.prompt().messages())
                ADD_FAILURE() << "asked: " << m.text.toStdString();
            ADD_FAILURE() << "trace: "
                          << harness.simulator().trace().join(QStringLiteral(", ")).toStdString();
            return false;
        }
        // The Vantorix 3 page goes through this cast as well, so CVantorixStartFormView has to
        // stay a subclass of CVantorix4StartFormView; otherwise open() would return false for that
        // family.
        page = qobject_cast<CVantorix4StartFormView*>(harness.page());
        if (page == nullptr)
            return false;
        const bool ok = harness.runUntil([this] { return page->isLoaded(); });
        if (!ok) {
            for (const auto& m : harness.prompt().messages())
                ADD_FAILURE() << "asked: " << m.text.toStdString();
            // Prints the last 30 trace entries: of 100 it starts at entry 70, and of 12 at entry
            // 0, as std::max keeps the start from going negative.
            ADD_FAILURE() << "trace: "
                          << harness.simulator()
                                 .trace()
                                 .mid(std::max<qsizetype>(0, harness.simulator().trace().size() - 30))
                                 .join(QStringLiteral(", "))
                                 .toStdString();
        }
        return ok;
    }

    // findChild matches both the type and the object name, so renaming a control in the page or
    // changing its class fails here, with the name in the message.
    template <class T>
    [[nodiscard]] T* control(const char* name) const
    {
        T* found = page->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The user picks entry `index` of a list with the keyboard.
    static void pick(QComboBox* box, int index)
    {
        // Home puts the list on entry 0, so the number of Down presses equals the index whatever
        // was chosen before. The box passes through the entries in between, and the page sees
        // those changes too.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(box, Qt::Key_Down);
    }

    // The user replaces an edit's text and leaves the field with Tab.
    static void type(QWidget* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        // Leaving the field makes the page check the entry, so limits and refusals show only after
        // this key: 200 typed as longitude becomes 180 here.
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    // The save command; the writes it caused.
    QStringList save()
    {
        // The mark comes before the command so that the result holds the writes of this save
        // alone; idle() then lets them go out before they are collected.
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle();
        return harness.simulator().writesSinceMark();
    }

    // Idle ticks until the clock has been read once more; the clock reads of
    // that refresh (the same tick may also keep the link alive).
    QStringList clockRefresh()
    {
        // "R 10090" ends a refresh, so the trace is cut after its first appearance and then
        // reduced to the three clock numbers. A missing "R 905" in the result thus means that the
        // page left the time out. If no refresh comes, the test fails and the list is empty.
        harness.simulator().mark();
        if (!harness.runUntil([this] { return harness.simulator().traceSinceMark().contains("R 10090"); }))
            ADD_FAILURE() << "the clock was not read again";
        QStringList reads = harness.simulator().traceSinceMark();
        reads = reads.mid(0, reads.indexOf("R 10090") + 1);
        reads.removeIf([](const QString& r) { return r != "R 905" && r != "R 906" && r != "R 10090"; });
        return reads;
    }

    // The user types 33.9, picks "S" and presses "PC- Zeit".
    void editLatitudeAndTakePcTime()
    {
        QLineEdit* latitude = page->latitudeEdit();
        latitude->setFocus();
        latitude->selectAll();
        QTest::keyClicks(latitude, QLocale().toString(33.9));
        QComboBox* side = page->northSouthBox();
        side->setFocus();
        // One Down leads from N to S, so the page must still show a northern latitude when this
        // helper is called. Together with 33.9 the side gives -339: tenths of a degree, negative
        // for south.
        QTest::keyClick(side, Qt::Key_Down);
        ASSERT_EQ(side->currentText(), "S");
        QTest::mouseClick(page->pcTimeButton(), Qt::LeftButton);
    }
};

} // namespace

// The edits alone must send nothing, even over 20 idle ticks. The save then sends day, minute and
// latitude in this order, and the page counts as unmodified once they are accepted.
TEST(Vantorix4StartPage, WritesNothingUntilSavedThenDateTimeAndLatitudeInOrder)
{
    StartPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 270))
        << s.harness.simulator().error().toStdString();
    s.editLatitudeAndTakePcTime();

    s.harness.simulator().mark();
    s.harness.idle(20);
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty()) << "nothing is written before the save";
    EXPECT_TRUE(s.page->isModified());

    s.harness.document()->OnSettingsSaveChanges();
    s.harness.idle();
    EXPECT_EQ(s.harness.simulator().writesSinceMark(),
              (QStringList{QStringLiteral("W 906 %1").arg(kDay), QStringLiteral("W 905 %1").arg(kMinute),
                           QStringLiteral("W 913 -339")}));
    EXPECT_FALSE(s.page->isModified());
    EXPECT_TRUE(s.harness.prompt().asked().empty());
}

// The day is accepted and the minute refused, so the latitude is not sent at all. The flags are
// cleared for the save as a whole: after the refusal the next save begins with the day again,
// although the device already took it.
TEST(Vantorix4StartPage, ARefusedWriteIsToldAndThePageStaysModified)
{
    StartPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 270, {"--fault", "refuse=905"}));
    s.editLatitudeAndTakePcTime();
    s.harness.simulator().mark();
    s.harness.document()->OnSettingsSaveChanges();
    s.harness.idle();

    EXPECT_EQ(s.harness.simulator().writesSinceMark(),
              (QStringList{QStringLiteral("W 906 %1").arg(kDay), QStringLiteral("W 905 %1").arg(kMinute)}))
        << "the write stops at the refusal";
    EXPECT_EQ(s.harness.prompt().messages().size(), 1u);
    EXPECT_TRUE(s.page->isModified());

    // The next save sends every flagged setting again.
    s.harness.simulator().mark();
    s.harness.document()->OnSettingsSaveChanges();
    s.harness.idle();
    EXPECT_EQ(s.harness.simulator().writesSinceMark().value(0), QStringLiteral("W 906 %1").arg(kDay));
}

// Same edits and same order as on the Vantorix 4, but day, minute and latitude go to 822, 821 and
// 829 instead of 906, 905 and 913.
TEST(Vantorix3StartPage, UsesItsOwnNumbers)
{
    StartPage s;
    ASSERT_TRUE(s.open("vantorix3", model::Family::Vantorix3, 20));
    s.editLatitudeAndTakePcTime();
    s.harness.simulator().mark();
    s.harness.document()->OnSettingsSaveChanges();
    s.harness.idle();
    EXPECT_EQ(s.harness.simulator().writesSinceMark(),
              (QStringList{QStringLiteral("W 822 %1").arg(kDay), QStringLiteral("W 821 %1").arg(kMinute),
                           QStringLiteral("W 829 -339")}));
}

// The cases run in order on one page and build on each other. The longitude of 200 is written as
// -1800 because the case before it left the side on west, and the refused text falls back to the
// 180 of that same case.
TEST(Vantorix4StartPage, EditsAreWrittenInTheDeviceEncodings)
{
    StartPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 270));
    auto* zone = s.control<QComboBox>("timeZone");
    auto* brightness = s.control<QSpinBox>("logoBrightness");
    auto* language = s.control<QComboBox>("language");
    auto* longitude = s.control<QLineEdit>("longitude");
    QLineEdit* latitude = s.page->latitudeEdit();
    ASSERT_EQ(language->count(), 4);
    ASSERT_TRUE(s.control<QCheckBox>("keySound")->isChecked());
    ASSERT_EQ(s.control<QComboBox>("logoMode")->currentIndex(), 1);

    struct Case
    {
        const char* what;
        std::function<void()> edit;
        QStringList writes;
        QLineEdit* shows = nullptr;
        QString text = {};
    };
    // The time zone is sent as the index less 12. Brightness shares a word with the logo mode,
    // which is 1 here: 20 % is 51 of 255, so 256 + 51 = 307, and 100 % gives 256 + 255 = 511.
    // Language 3 with the key sound on is 3 + 4 = 7.
    const Case cases[] = {
        {"the first time zone", [&] { StartPage::pick(zone, 0); }, {"W 961 -12"}},
        {"UTC +0 is the thirteenth item", [&] { StartPage::pick(zone, 12); }, {"W 961 0"}},
        {"brightness 20 %", [&] { StartPage::type(brightness, "20"); }, {"W 903 307"}},
        {"brightness 100 %", [&] { StartPage::type(brightness, "100"); }, {"W 903 511"}},
        {"Spanish with the key sound", [&] { StartPage::pick(language, 3); }, {"W 911 7"}},
        {"48.2 north",
         [&] {
             StartPage::type(latitude, QLocale().toString(48.2));
             StartPage::pick(s.page->northSouthBox(), 0);
         },
         {"W 913 482"}},
        {"13.4 west",
         [&] {
             StartPage::type(longitude, QLocale().toString(13.4));
             StartPage::pick(s.control<QComboBox>("eastWest"), 1);
         },
         {"W 912 -134"}},
        {"longitude 200 is held at 180",
         [&] { StartPage::type(longitude, "200"); },
         {"W 912 -1800"},
         longitude,
         "180"},
        {"latitude -3 is held at 0", [&] { StartPage::type(latitude, "-3"); }, {"W 913 0"}, latitude, "0"},
        {"text that is no number is refused and keeps the old value: nothing to write",
         [&] { StartPage::type(longitude, "abc"); },
         {},
         longitude,
         "180"},
    };
    for (const Case& c : cases) {
        c.edit();
        if (c.shows != nullptr) {
            EXPECT_EQ(c.shows->text(), c.text) << c.what;
        }
        EXPECT_EQ(s.save(), c.writes) << c.what;
        // Each save has to clear the page's changes, or the next case would find this one's write
        // in its list as well.
        EXPECT_FALSE(s.page->isModified()) << c.what;
    }
    // Only the text that is no number was told, with the usual message.
    ASSERT_EQ(s.harness.prompt().messages().size(), 1u);
    EXPECT_EQ(s.harness.prompt().messages().front().text, "Bitte geben Sie eine Zahl ein.");
}

// Whether a value is a change is judged against what was last saved, not against what was read on
// loading. After 12 has been written, going back to the original 13.4 must be sent, or the device
// would keep 120.
TEST(Vantorix4StartPage, UndoAfterASaveIsAChangeToWrite)
{
    StartPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 270));
    auto* longitude = s.control<QLineEdit>("longitude");
    ASSERT_EQ(longitude->text(), QLocale().toString(13.4));
    longitude->setFocus();
    QTest::keyClick(longitude, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(longitude, "12");
    EXPECT_EQ(s.save(), QStringList{"W 912 120"});

    // Two steps are needed: typing over the selected text leaves both the new digits and the
    // removal of the old text to be undone. The save in between must not clear the field's undo
    // history.
    QTest::keyClick(longitude, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(longitude, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(longitude->text(), QLocale().toString(13.4));
    EXPECT_TRUE(s.page->isModified());
    EXPECT_EQ(s.save(), QStringList{"W 912 134"});
}

// The sign of the number becomes the side and the field shows the rest: -525 reads as 52.5 S. Zero
// counts as east.
TEST(Vantorix4StartPage, ShowsTheDevicesSignedAndPackedValues)
{
    StartPage s;
    ASSERT_TRUE(
        s.open("vantorix4", model::Family::Vantorix4, 270,
               {"--set", "913=-525", "--set", "912=0", "--set", QStringLiteral("903=%1").arg((2 << 8) | 128),
                "--set", "905=1500", "--set", "961=-12"}));
    EXPECT_EQ(s.page->latitudeEdit()->text(), QLocale().toString(52.5));
    EXPECT_EQ(s.page->northSouthBox()->currentText(), "S");
    EXPECT_EQ(s.control<QLineEdit>("longitude")->text(), QLocale().toString(0.0, 'f', 1));
    EXPECT_EQ(s.control<QComboBox>("eastWest")->currentText(), "E");
    EXPECT_EQ(s.control<QComboBox>("timeZone")->currentIndex(), 0);
    // The time shown comes from the repeating clock reads, so one refresh has to pass first. 1500
    // lies above 1439, the last minute of a day.
    s.clockRefresh();
    EXPECT_EQ(s.page->timeEdit()->time(), QTime(0, 0)) << "a minute of day above 23:59 shows 00:00";

    // Text that is no number falls back to what was read, not to nothing.
    StartPage::type(s.page->latitudeEdit(), "abc");
    EXPECT_EQ(s.page->latitudeEdit()->text(), QLocale().toString(52.5));
    EXPECT_EQ(s.save(), QStringList{}) << "the value read is no change";
}

// The time is skipped in a refresh while its field has the focus or holds an unsaved change, since
// a read would overwrite what the user is setting. The date is still read, and the save releases
// the time again.
TEST(Vantorix4StartPage, TheClockRunsUnlessTheUserHoldsIt)
{
    StartPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 270));
    EXPECT_EQ(s.clockRefresh(), (QStringList{"R 905", "R 906", "R 10090"}));

    // While the time picker has the focus, and after its change until the save, it is left alone.
    QTimeEdit* time = s.page->timeEdit();
    time->setFocus();
    EXPECT_EQ(s.clockRefresh(), (QStringList{"R 906", "R 10090"}));
    // The simulator's hour is not fixed, so the key is chosen to be sure of a change: at 23 the
    // hour cannot go up and Down is used.
    QTest::keyClick(time, time->time().hour() < 23 ? Qt::Key_Up : Qt::Key_Down);
    s.page->latitudeEdit()->setFocus();
    EXPECT_EQ(s.clockRefresh(), (QStringList{"R 906", "R 10090"}));
    const QStringList writes = s.save();
    ASSERT_EQ(writes.size(), 1);
    EXPECT_TRUE(writes.front().startsWith("W 905 "));
    EXPECT_EQ(s.clockRefresh(), (QStringList{"R 905", "R 906", "R 10090"}));
}

// 619 is the page's question about a failing clock and 381 the device's message about a lost link.
// The kill case closes the document even though No is the prepared answer. With a muted clock
// number the page must still finish loading, or open() would fail.
TEST(Vantorix4StartPage, AFailedClockReadIsToldOnceAndOnlyYesDropsAWorkingLink)
{
    struct Case
    {
        const char* fault;
        platform::Answer answer;
        std::vector<int> told; // message ids, in order
        bool closes;
    };
    // The page asks instead of the device; only Yes closes the document, and
    // No is asked again while the clock keeps failing. A link that is gone
    // altogether is the device's to report, once.
    for (const Case& c : {Case{"mute=905", platform::Answer::Yes, {619}, true},
                          Case{"mute=906", platform::Answer::No, {619, 619}, false},
                          Case{"kill", platform::Answer::No, {381}, true}}) {
        SCOPED_TRACE(c.fault);
        StartPage s;
        s.harness.setTimeout(150);
        for (int i = 0; i < 3; ++i)
            s.harness.prompt().answer(c.answer);
        const bool kill = std::string_view(c.fault) == "kill";
        ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 270,
                           kill ? QStringList{} : QStringList{"--fault", c.fault}));
        if (kill)
            s.harness.simulator().kill();
        // Closing may delete the document, so it is held by a QPointer and tested for null before
        // isClosed() is called.
        QPointer<CQorDeviceDoc> document = s.harness.document();
        const auto gone = [&] { return document.isNull() || document->isClosed(); };
        if (c.closes) {
            EXPECT_TRUE(s.harness.runUntil(gone));
            // A few more ticks after the close give a second message the chance to appear; the
            // comparison below would then fail.
            s.harness.idle(3);
        } else {
            EXPECT_TRUE(s.harness.runUntil([&] { return s.harness.prompt().askedIds().size() == 2; }));
            EXPECT_FALSE(gone());
        }
        EXPECT_EQ(s.harness.prompt().askedIds(), c.told);
    }
}

// The values sit on both sides of each limit: 703 enables the box and 707 adds the third entry.
// With 702 the box is locked, and even a save without edits sends 0 to 907.
TEST(Vantorix4StartPage, FirmwareGatesTheAutomaticTime)
{
    struct Gate
    {
        int firmware{};
        bool enabled{};
        int entries{};
        QStringList unchangedSave; // what a save without edits sends
    };
    for (const Gate& g : {Gate{702, false, 2, {"W 907 0"}}, Gate{703, true, 2, {}}, Gate{706, true, 2, {}},
                          Gate{707, true, 3, {}}}) {
        StartPage s;
        ASSERT_TRUE(
            s.open("vantorix4", model::Family::Vantorix4, 270, {"--firmware", QString::number(g.firmware)}));
        auto* autoTime = s.control<QComboBox>("autoTime");
        EXPECT_EQ(autoTime->isEnabled(), g.enabled) << g.firmware;
        EXPECT_EQ(autoTime->count(), g.entries) << g.firmware;
        EXPECT_EQ(s.save(), g.unchangedSave) << g.firmware;
        if (g.enabled) {
            StartPage::pick(autoTime, 0);
            EXPECT_EQ(s.save(), QStringList{"W 907 0"}) << g.firmware;
        }
    }
}

// The logo starts at 626 and the third automatic time entry at 632. Two languages are offered at
// 604 and four from 625. Below 626 the logo's number 818 must not even be read, which is why the
// whole trace since opening is searched.
TEST(Vantorix3StartPage, FirmwareGatesTheLogoTheLanguagesAndNtp)
{
    struct Gate
    {
        int firmware;
        bool logo;
        int autoTimeEntries;
        int languages;
    };
    for (const Gate& g : {Gate{604, false, 2, 2}, Gate{625, false, 2, 4}, Gate{626, true, 2, 4},
                          Gate{631, true, 2, 4}, Gate{632, true, 3, 4}}) {
        StartPage s;
        ASSERT_TRUE(
            s.open("vantorix3", model::Family::Vantorix3, 20, {"--firmware", QString::number(g.firmware)}));
        auto* brightness = s.control<QSpinBox>("logoBrightness");
        EXPECT_EQ(brightness->isEnabled(), g.logo) << g.firmware;
        EXPECT_EQ(s.harness.simulator().trace().contains("R 818"), g.logo) << g.firmware;
        EXPECT_EQ(s.control<QComboBox>("autoTime")->count(), g.autoTimeEntries) << g.firmware;
        EXPECT_TRUE(s.control<QComboBox>("autoTime")->isEnabled()) << g.firmware;
        EXPECT_EQ(s.control<QComboBox>("language")->count(), g.languages) << g.firmware;
        if (g.logo) {
            StartPage::type(brightness, "20");
            EXPECT_EQ(s.save(), QStringList{"W 818 307"}) << g.firmware;
        }
    }
}

// Entry 15 is UTC +3, sent as 15 - 12 = 3.
TEST(Vantorix3StartPage, TimeZoneGoesToItsOwnNumber)
{
    StartPage s;
    ASSERT_TRUE(s.open("vantorix3", model::Family::Vantorix3, 20));
    StartPage::pick(s.control<QComboBox>("timeZone"), 15);
    EXPECT_EQ(s.save(), QStringList{"W 1840 3"});
}

// A link cut at a write of the save is the device's to tell, once and in the
// step of the save; the document then closes. The time zone is read once, so
// its write is its second request.
TEST(StartPages, ALinkCutDuringTheSaveIsToldOnceAndClosesTheDocument)
{
    struct Case
    {
        const char* device;
        model::Family family;
        int key;
        int timeZone;
    };
    const Case cases[] = {{"vantorix3", model::Family::Vantorix3, 20, 1840},
                          {"vantorix4", model::Family::Vantorix4, 270, 961},
                          {"vazu", model::Family::Vazu, 210, 840}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        test::PageHarness harness;
        harness.setTimeout(300);
        // The three page classes are handled through CQorDeviceFormView and a lookup by object
        // name, so one body serves them all. The family is copied into the factory, which
        // therefore does not depend on the loop variable.
        harness.registerPage(c.family, c.key, [family = c.family]() -> CQorDeviceFormView* {
            if (family == model::Family::Vazu)
                return new CVantorixMiniStartFormView;
            if (family == model::Family::Vantorix3)
                return new CVantorixStartFormView;
            return new CVantorix4StartFormView;
        });
        ASSERT_TRUE(
            harness.open(c.device, c.family, {"--fault", QStringLiteral("drop-at=%1@2").arg(c.timeZone)}));
        CQorDeviceFormView* page = harness.page();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(harness.runUntil([&] { return page->isLoaded(); }));
        StartPage::pick(page->findChild<QComboBox*>(QStringLiteral("timeZone")), 12 + 3);
        ASSERT_TRUE(page->isModified());

        QPointer<CQorDeviceDoc> document = harness.document();
        harness.simulator().mark();
        document->OnSettingsSaveChanges();
        harness.idle();
        // The write that meets the cut still appears in the trace: entry 15 goes out as 3 to the
        // family's own number.
        EXPECT_EQ(harness.simulator().writesSinceMark().value(0), QStringLiteral("W %1 3").arg(c.timeZone));
        EXPECT_EQ(harness.prompt().askedIds(), std::vector<int>{381}) << "told in the step of the save";
        EXPECT_TRUE(harness.runUntil([&] { return document.isNull() || document->isClosed(); }, 8));
        harness.idle(3);
        EXPECT_EQ(harness.prompt().askedIds(), std::vector<int>{381}) << "and only once";
    }
}
