/*
 * Drives the start pages of two light families against a device simulator and compares register
 * traffic and controls with expected values. LightStart opens a page through the harness and waits
 * until it has loaded; its helpers then work by keyboard and focus, so that leaving an editor can
 * limit what was typed. The trace lists reads as "R address" and writes as "W address value", and
 * mark() sets the point from which later traffic is counted. Register contents, firmware and
 * faults are passed as simulator arguments at opening, so they hold from the first read.
 */
#include "controllers/PageHarness.h"

#include "lighting/start/KelvraKV6xxxStartFormView.h"
#include "lighting/start/KelvraKV7xxxStartFormView.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>

namespace {

// The harness comes first and page is a plain pointer into what it opened. open() sets that
// pointer, so it has to succeed before any other helper is used.
struct LightStart
{
    test::PageHarness harness;
    CKelvraKV6xxxStartFormView* page = nullptr;

    // Serves both families with one pointer type: the cast succeeds for a KV7 page because its
    // view derives from the KV6 one. Failures come back as false, since the ASSERT macros need a
    // void function; callers wrap the call in ASSERT_TRUE.
    bool open(model::Family family, const QStringList& args = {})
    {
        const bool kv7 = family == model::Family::KelvraKV7;
        harness.registerPage(family, kv7 ? 10 : 1, [kv7]() -> CQorDeviceFormView* {
            if (kv7)
                return new CKelvraKV7xxxStartFormView;
            return new CKelvraKV6xxxStartFormView;
        });
        if (!harness.open(kv7 ? "kv7" : "kv6", family, args)) {
            ADD_FAILURE() << harness.simulator().error().toStdString();
            return false;
        }
        page = qobject_cast<CKelvraKV6xxxStartFormView*>(harness.page());
        // The null test stands first, as the wait dereferences page.
        return page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
    }

    // Looks the child up by object name, so renaming a control in a view breaks the tests that use
    // it. A miss is recorded with EXPECT_NE, because ASSERT_NE does not compile in a function
    // returning a value.
    template <class T>
    [[nodiscard]] T* control(const char* name) const
    {
        T* found = page->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Home goes to the first entry and each Down one further, so index counts from 0 and the
    // choice arrives as user input, not through setCurrentIndex().
    static void pick(QComboBox* box, int index)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(box, Qt::Key_Down);
    }

    // Ctrl+A lets the text replace the old content; Tab takes the focus away, which is when an
    // out-of-range entry is corrected.
    static void type(QWidget* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    QStringList save()
    {
        // Marking right before the save keeps earlier traffic out of the result.
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle();
        return harness.simulator().writesSinceMark();
    }

    // What one idle tick of the visible page sends.
    QStringList tick()
    {
        harness.simulator().mark();
        harness.idle();
        return harness.simulator().traceSinceMark();
    }
};

} // namespace

// Positions are tenths of a degree with west and south positive, so -1005 shows as 100.5 E and 123
// as 12.3 S. The radio word has the channel in the high byte and the address in the low one: 6661
// = 26 * 256 + 5.
TEST(KelvraStartPage, KV6ReadsInOrderAndShowsTheDeviceEncodings)
{
    LightStart s;
    // Longitude 100.5 east, latitude 12.3 south, radio channel 26 with address 5, clock at hour 25.
    ASSERT_TRUE(s.open(model::Family::KelvraKV6,
                       {"--set", "828=-1005", "--set", "829=123", "--set", "520=6661", "--set", "821=1500"}));
    // The pattern drops traffic on other registers, so the comparison below checks the order of
    // the page's own reads.
    const QStringList reads = s.harness.simulator().trace().filter(
        QRegularExpression("^R (821|822|515|82[89]|51[0-36]|52[02]|499)$"));
    EXPECT_EQ(reads.mid(0, 13), (QStringList{"R 821", "R 822", "R 515", "R 828", "R 829", "R 510", "R 511",
                                             "R 512", "R 513", "R 520", "R 522", "R 499", "R 516"}));
    EXPECT_EQ(s.control<QLineEdit>("longitude")->text(), QLocale().toString(100.5, 'f', 1));
    EXPECT_EQ(s.control<QComboBox>("eastWest")->currentText(), "E");
    EXPECT_EQ(s.control<QLineEdit>("latitude")->text(), QLocale().toString(12.3, 'f', 1));
    EXPECT_EQ(s.control<QComboBox>("northSouth")->currentText(), "S");
    EXPECT_EQ(s.control<QComboBox>("radioChannel")->currentText(), "26 (2480 MHz)");
    EXPECT_EQ(s.control<QSpinBox>("radioAddress")->value(), 5);
    // 1500 minutes lie past the day's last minute, 1439. The editor shows midnight and does not
    // wrap to 01:00.
    EXPECT_EQ(s.control<QTimeEdit>("time")->time(), QTime(0, 0));
    EXPECT_FALSE(s.control<QGroupBox>("displayGroup")->isVisible()) << "only in expert mode";
}

TEST(KelvraStartPage, KV6WritesTheEditedItemsOnSaveInTheLightsOrder)
{
    LightStart s;
    ASSERT_TRUE(s.open(model::Family::KelvraKV6, {"--set", "829=300", "--set", "520=3073"}));
    s.harness.simulator().mark();
    s.control<QDateEdit>("date")->setFocus();
    s.control<QDateEdit>("date")->setDate(QDate(2025, 3, 3));
    s.control<QTimeEdit>("time")->setFocus();
    s.control<QTimeEdit>("time")->setTime(QTime(14, 5));
    LightStart::type(s.control<QLineEdit>("latitude"), QLocale().toString(52.5));
    // The device starts at 300, 30.0 south. Entry 1 is north, which turns the sign of the value
    // written.
    LightStart::pick(s.control<QComboBox>("northSouth"), 1);
    LightStart::pick(s.control<QComboBox>("radioChannel"), 4);
    LightStart::type(s.control<QSpinBox>("radioAddress"), "3");
    s.control<QLineEdit>("serial")->setFocus();
    s.harness.idle(10);
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().isEmpty()) << "nothing is written before the save";
    // 14:05 is 14 * 60 + 5 = 845, 2025-03-03 is 9193 days after 2000-01-01, 52.5 north is -525,
    // and channel 15 with address 3 is 15 * 256 + 3 = 3843. The list comparison checks the order
    // too: date before time.
    EXPECT_EQ(s.save(), (QStringList{"W 822 9193", "W 821 845", "W 829 -525", "W 520 3843"}));
    EXPECT_FALSE(s.page->isModified());
}

TEST(KelvraStartPage, KV6KeepsAnUnknownRadioChannelAndClampsOnFocusLoss)
{
    LightStart s;
    // Channel 5 is none the list knows.
    ASSERT_TRUE(s.open(model::Family::KelvraKV6, {"--set", "520=1287"}));
    // 1287 is 5 * 256 + 7. Without a matching entry the box selects nothing, yet the save below
    // must keep the 5: with address 9 the word is 5 * 256 + 9 = 1289.
    EXPECT_EQ(s.control<QComboBox>("radioChannel")->currentIndex(), -1);
    LightStart::type(s.control<QSpinBox>("radioAddress"), "9");
    LightStart::type(s.control<QSpinBox>("masterOffset"), "75");
    EXPECT_EQ(s.control<QSpinBox>("masterOffset")->value(), 60);
    LightStart::type(s.control<QLineEdit>("longitude"), "200");
    EXPECT_EQ(QLocale().toDouble(s.control<QLineEdit>("longitude")->text()), 180.0);
    EXPECT_EQ(s.save(), (QStringList{"W 828 -1800", "W 520 1289", "W 499 60"}));
}

TEST(KelvraStartPage, KV6BeforeFirmware107LeavesTheKeysAloneAndShowsTheDisplayInExpertMode)
{
    LightStart s;
    // Set before open(), so the page already loads in expert mode; without it the display group
    // stays hidden.
    s.harness.app().settings.expertMode = true;
    ASSERT_TRUE(s.open(model::Family::KelvraKV6, {"--firmware", "106", "--set", "510=50"}));
    EXPECT_FALSE(s.harness.simulator().trace().contains("R 516"));
    EXPECT_TRUE(s.control<QGroupBox>("displayGroup")->isVisible());
    EXPECT_FALSE(s.control<QCheckBox>("keysDisabled")->isEnabled());
    LightStart::type(s.control<QLineEdit>("bright"), "120");
    EXPECT_EQ(s.control<QLineEdit>("bright")->text(), "100");
    EXPECT_EQ(s.save(), QStringList{"W 510 100"});
}

TEST(KelvraStartPage, KV6AFailedReadAsksAboutTheLinkAndYesClosesTheDocument)
{
    // LightStart::open() waits for a loaded page, which the muted register prevents, so this test
    // works the harness directly.
    test::PageHarness harness;
    harness.setTimeout(150);
    harness.registerPage(model::Family::KelvraKV6, 1, [] { return new CKelvraKV6xxxStartFormView; });
    // The answer has to be in place before opening, as the question comes up while the page reads.
    harness.prompt().answer(platform::Answer::Yes);
    ASSERT_TRUE(harness.open("kv6", model::Family::KelvraKV6, {"--fault", "mute=829"}));
    // Closing may delete the document. The QPointer then turns null, and the wait accepts that as
    // closed.
    QPointer<CQorDeviceDoc> document = harness.document();
    EXPECT_TRUE(harness.runUntil([&] { return document.isNull() || document->isClosed(); }));
    EXPECT_FALSE(harness.simulator().trace().contains("R 510")) << "the read stops at the failure";
    // The device object reports the failed read, then the page asks.
    EXPECT_EQ(harness.prompt().askedIds(), (std::vector<int>{381, 619}));
}

TEST(KelvraStartPage, KV7ReadsItsOwnSettingsAndLeavesTheUnreadOnesEmpty)
{
    LightStart s;
    s.harness.app().settings.expertMode = true;
    ASSERT_TRUE(
        s.open(model::Family::KelvraKV7, {"--set", "830=-5", "--set", "823=1", "--set", "10066=300"}));
    const QStringList trace = s.harness.simulator().trace();
    const int first = trace.indexOf("R 10066");
    ASSERT_GE(first, 0);
    EXPECT_EQ(trace.mid(first, 11), (QStringList{"R 10066", "R 821", "R 822", "R 828", "R 829", "R 520",
                                                 "R 522", "R 499", "R 823", "R 824", "R 830"}));
    for (const char* unread : {"R 515", "R 510", "R 511", "R 512", "R 513", "R 516"})
        EXPECT_FALSE(trace.contains(unread)) << unread;
    // The list position is the offset plus 12: -5 gives 7, and entry 12 picked below is written as
    // 0.
    EXPECT_EQ(s.control<QComboBox>("timeZone")->currentIndex(), 7);
    EXPECT_EQ(s.control<QComboBox>("autoTime")->currentText(), "keine");
    EXPECT_EQ(s.control<QSlider>("syncDimming")->value(), 300);
    // Register 515 is not read on this family, so the box shows no language instead of a default
    // that looks like a device value.
    EXPECT_EQ(s.control<QComboBox>("language")->currentIndex(), -1);
    EXPECT_TRUE(s.control<QLineEdit>("bright")->text().isEmpty());
    EXPECT_EQ(s.control<QTimeEdit>("darkFrom")->text().trimmed(), QString());

    LightStart::pick(s.control<QComboBox>("autoTime"), 1);
    LightStart::pick(s.control<QComboBox>("timeZone"), 12);
    // Moving the focus away ends the edit of the last combo box before the save.
    s.control<QLineEdit>("serial")->setFocus();
    EXPECT_EQ(s.save(), (QStringList{"W 823 2", "W 830 0"}));
}

TEST(KelvraStartPage, KV7DimmingIsWrittenOnlyAfterTheUsersMove)
{
    LightStart s;
    ASSERT_TRUE(s.open(model::Family::KelvraKV7, {"--set", "10066=400"}));
    // Following the light writes nothing.
    EXPECT_TRUE(s.tick().filter(QRegularExpression("^W ")).isEmpty());
    QSlider* slider = s.control<QSlider>("syncDimming");
    slider->setFocus();
    // One page step is 100, from 400 to 500. The value goes out with the next idle tick, and the
    // tick after that must not repeat it.
    QTest::keyClick(slider, Qt::Key_PageUp);
    EXPECT_EQ(slider->value(), 500);
    EXPECT_FALSE(s.page->isModified()) << "the slider is no setting to save";
    EXPECT_TRUE(s.tick().contains("W 10066 500"));
    EXPECT_TRUE(s.tick().filter(QRegularExpression("^W ")).isEmpty());
}

TEST(KelvraStartPage, KV7IdentifiesAndGatesByFirmware)
{
    {
        // Each block has its own harness, so the first simulator is gone before the second opens
        // with other firmware.
        LightStart s;
        ASSERT_TRUE(s.open(model::Family::KelvraKV7));
        QPushButton* identify = s.control<QPushButton>("identify");
        ASSERT_TRUE(identify->isVisible());
        s.harness.simulator().mark();
        QTest::mouseClick(identify, Qt::LeftButton);
        // The write is there right after the click, with neither a save nor an idle tick.
        EXPECT_EQ(s.harness.simulator().writesSinceMark(), QStringList{"W 10406 10"});
    }
    {
        LightStart s;
        ASSERT_TRUE(s.open(model::Family::KelvraKV7, {"--firmware", "114"}));
        EXPECT_EQ(s.control<QComboBox>("autoTime")->count(), 1);
        EXPECT_FALSE(s.control<QComboBox>("timeZone")->isEnabled());
        EXPECT_TRUE(s.control<QSlider>("syncDimming")->isEnabled());
        EXPECT_FALSE(s.control<QPushButton>("identify")->isVisible());
        EXPECT_FALSE(s.harness.simulator().trace().contains("R 830"));
    }
}

TEST(KelvraStartPage, KV7ARefusedIdentificationIsToldOnce)
{
    LightStart s;
    ASSERT_TRUE(s.open(model::Family::KelvraKV7, {"--fault", "refuse=10406"}));
    s.harness.simulator().mark();
    QTest::mouseClick(s.control<QPushButton>("identify"), Qt::LeftButton);
    // A refused write still appears among the writes; the refusal shows in the message alone.
    EXPECT_EQ(s.harness.simulator().writesSinceMark(), QStringList{"W 10406 10"});
    const std::vector<platform::Message> told = s.harness.prompt().messages();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told.front().text, QStringLiteral("Das Gerät hat die Änderung abgelehnt."));
}

TEST(KelvraStartPage, KV7ARefusedTimeSettingEndsTheSaveWithoutTheLinkQuestion)
{
    LightStart s;
    ASSERT_TRUE(s.open(model::Family::KelvraKV7, {"--fault", "refuse=830"}));
    LightStart::pick(s.control<QComboBox>("timeZone"), 14);
    s.control<QLineEdit>("serial")->setFocus();
    s.save();
    // The refused value is not on the device, so the page must still count as modified.
    EXPECT_TRUE(s.page->isModified());
    // 619 is the link question that a failed read leads to. A refusal is an answer, so the link is
    // working.
    for (const auto& m : s.harness.prompt().messages())
        EXPECT_NE(m.id, 619);
}
