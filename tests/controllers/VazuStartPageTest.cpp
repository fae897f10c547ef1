// The Vazu's general page against the simulated Vazu: its clock settings,
// what the device's display shows, the backlight, the buzzer, the feed pause
// of early firmware and the service test.

#include "controllers/PageHarness.h"
#include "support/DialogDriver.h"

#include "controllers/start/VantorixMiniStartFormView.h"
#include "model/QorDevice.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/CGridListCtrlEx.h"

#include <gtest/gtest.h>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>

namespace {

using widgets::CGridListCtrlEx;

struct VazuStartPage
{
    test::PageHarness harness;
    CVantorixMiniStartFormView* page = nullptr;

    bool open(const QStringList& args = {}, bool expert = true)
    {
        harness.registerPage(model::Family::Vazu, 210, [] { return new CVantorixMiniStartFormView; });
        harness.app().settings.expertMode = expert;
        if (!harness.open(QStringLiteral("vazu"), model::Family::Vazu, args))
            return false;
        page = qobject_cast<CVantorixMiniStartFormView*>(harness.page());
        if (page == nullptr || !harness.runUntil([this] { return page->isLoaded(); })) {
            for (const auto& m : harness.prompt().messages())
                ADD_FAILURE() << "asked: " << m.text.toStdString();
            return false;
        }
        return true;
    }

    template <class T>
    [[nodiscard]] T* control(const char* name) const
    {
        T* found = page->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    [[nodiscard]] int rowOf(const QString& text) const
    {
        CGridListCtrlEx* g = page->displayList();
        for (int r = 0; r < g->rowCount(); ++r) {
            if (g->cellText(r, 0) == text)
                return r;
        }
        ADD_FAILURE() << "no row " << text.toStdString();
        return -1;
    }

    // A real click on a row's check box.
    void tick(const QString& text) const
    {
        CGridListCtrlEx* g = page->displayList();
        const int row = rowOf(text);
        g->scrollTo(g->model()->index(row, 0));
        const QRect cell = g->visualRect(g->model()->index(row, 0));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 10, cell.center().y()));
    }

    // The user replaces a number and leaves the field with Tab.
    static void type(QSpinBox* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    static void pick(QComboBox* box, int index)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(box, Qt::Key_Down);
    }

    QStringList save()
    {
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle();
        return harness.simulator().writesSinceMark();
    }
};

} // namespace

TEST(VazuStartPage, ReadsTheSettingsAndWritesWhatWasChangedInItsOrder)
{
    VazuStartPage s;
    // Channel 1's mode word: three points and the display bit; channel 4's without it.
    ASSERT_TRUE(s.open({"--set", "60=0x32", "--set", "144=0x30"}));
    // The order of the reads: the display settings, the buzzer, the mask, then the clock settings.
    const QStringList reads =
        s.harness.simulator().trace().filter(QRegularExpression("^R (82[3-9]|8[3-6]\\d|75\\d)$"));
    EXPECT_EQ(reads, (QStringList{"R 826", "R 827", "R 853", "R 856", "R 857", "R 858", "R 859", "R 860",
                                  "R 831", "R 832", "R 830", "R 855", "R 823", "R 824", "R 840", "R 826"}));
    EXPECT_EQ(s.control<QComboBox>("autoTime")->currentText(), "NTP");
    EXPECT_TRUE(s.control<QCheckBox>("summerTime")->isChecked());
    EXPECT_EQ(s.control<QSpinBox>("summerDays")->value(), 7);
    EXPECT_EQ(s.control<QComboBox>("timeZone")->currentText(), "UTC +1");
    EXPECT_EQ(s.control<QSpinBox>("duration")->value(), 5);
    EXPECT_EQ(s.control<QComboBox>("timeAndDate")->currentIndex(), 1);
    EXPECT_EQ(s.control<QTimeEdit>("darkStart")->time(), QTime(22, 0));
    EXPECT_EQ(s.control<QTimeEdit>("buzzerEnd")->time(), QTime(20, 0));
    EXPECT_TRUE(s.control<QTimeEdit>("buzzerStart")->isEnabled()) << "buzzer at certain times";
    EXPECT_FALSE(s.page->feedPauseGroup()->isVisible()) << "firmware 120 has a page of its own for it";
    EXPECT_TRUE(s.page->backlightGroup()->isVisible());
    test::saveScreenshot(s.page->formWidget(), QStringLiteral("vazu-start-page"));

    // Channels, then the sensors, the two current-pump groups and the moon.
    CGridListCtrlEx* list = s.page->displayList();
    CQorDevice* d = s.harness.document()->device();
    ASSERT_EQ(list->rowCount(), d->capacity.illuminationChannels + 2 + 2 + 1);
    EXPECT_EQ(list->cellText(0, 0), "Beleuchtung 1");
    const int groups = d->capacity.illuminationChannels + 2;
    EXPECT_EQ(list->cellText(groups, 0), "Strömungsgruppe 1");
    EXPECT_EQ(list->rowData(groups + 1).toInt(), 2);
    EXPECT_EQ(list->cellText(groups + 2, 0), "Mondhelligkeit");
    EXPECT_TRUE(list->isChecked(0));
    EXPECT_FALSE(list->isChecked(3));
    EXPECT_TRUE(list->isChecked(groups));
    EXPECT_FALSE(list->isChecked(groups + 1));
    EXPECT_TRUE(list->isChecked(groups + 2));

    s.tick("Strömungsgruppe 1");
    s.tick("Strömungsgruppe 2");
    s.tick("Beleuchtung 1");
    VazuStartPage::type(s.control<QSpinBox>("duration"), "75");
    EXPECT_EQ(s.control<QSpinBox>("duration")->value(), 60);
    VazuStartPage::pick(s.control<QComboBox>("timeZone"), 12 + 3);
    // Channel 1 keeps its point count; the mask has the second group and the moon.
    EXPECT_EQ(s.save(),
              (QStringList{"W 853 60", QStringLiteral("W 60 %1").arg(0x30), "W 855 258", "W 840 3"}));
    EXPECT_FALSE(s.page->isModified());
}

// A channel's box and an element's box ticked and unticked again are no
// change: nothing is asked or written; one box left ticked writes the word.
TEST(VazuStartPage, ABoxTickedAndUntickedLeavesThePageUnmodified)
{
    VazuStartPage s;
    ASSERT_TRUE(s.open());
    for (const char* row : {"Beleuchtung 1", "Strömungsgruppe 1"}) {
        s.tick(QString::fromUtf8(row));
        EXPECT_TRUE(s.page->isModified()) << row;
        s.tick(QString::fromUtf8(row));
        EXPECT_FALSE(s.page->isModified()) << row << " ticked and unticked";
    }
    EXPECT_TRUE(s.save().isEmpty());

    // The second group joins the first one and the moon in the word.
    s.tick("Strömungsgruppe 2");
    EXPECT_EQ(s.save(), QStringList{"W 855 259"});
    EXPECT_FALSE(s.page->isModified());
}

// A channel's display flag that the device refuses does not stop the others
// or the mask, but the save fails: the user is told once, the page stays
// modified, and the next save sends the refused flag again.
TEST(VazuStartPage, ARefusedDisplayFlagIsToldAndSentAgain)
{
    VazuStartPage s;
    ASSERT_TRUE(s.open({"--set", "60=0x32", "--fault", "refuse=60"}));
    ASSERT_TRUE(s.page->displayList()->isChecked(0));
    s.tick("Beleuchtung 1");
    s.harness.prompt().clear();
    const QStringList first = s.save();
    ASSERT_EQ(first.size(), 2) << first.join(", ").toStdString();
    EXPECT_EQ(first.at(0), QStringLiteral("W 60 %1").arg(0x30));
    EXPECT_TRUE(first.at(1).startsWith("W 855 ")) << "the mask still goes out";
    EXPECT_TRUE(s.page->isModified());
    const auto told = s.harness.prompt().messages();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told.front().text, QStringLiteral("Das Gerät hat die Einstellung nicht übernommen."));
    EXPECT_EQ(s.save().value(0), QStringLiteral("W 60 %1").arg(0x30)) << "the refused flag again";
}

TEST(VazuStartPage, FirmwareGatesTheClockSettingsAndTheFeedPause)
{
    struct Case
    {
        int firmware;
        bool ntp;
        bool feedPause;
    } cases[] = {{112, false, true}, {113, true, true}, {118, true, true}, {119, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firmware);
        VazuStartPage s;
        ASSERT_TRUE(s.open({"--firmware", QString::number(c.firmware)}));
        const QStringList trace = s.harness.simulator().trace();
        EXPECT_EQ(s.control<QComboBox>("autoTime")->count(), c.ntp ? 2 : 1);
        EXPECT_EQ(s.control<QComboBox>("timeZone")->isEnabled(), c.ntp);
        EXPECT_EQ(s.control<QSpinBox>("summerDays")->isEnabled(), c.ntp);
        EXPECT_EQ(trace.contains("R 823"), c.ntp);
        EXPECT_EQ(trace.contains("R 840"), c.ntp);
        EXPECT_EQ(trace.count("R 826"), c.ntp ? 2 : 1);
        EXPECT_EQ(s.page->feedPauseGroup()->isVisible(), c.feedPause);
        EXPECT_EQ(trace.contains("R 751"), c.feedPause);
        // Only a Vazu of type 20 reports an alarm.
        EXPECT_FALSE(trace.contains("R 10090"));
        if (c.firmware == 118)
            test::saveScreenshot(s.page->formWidget(), QStringLiteral("vazu-start-page-118"));
    }
}

TEST(VazuStartPage, TheFeedPauseOfEarlyFirmwareGoesOutAsDurationAndWord)
{
    VazuStartPage s;
    // 751 = 0x0303: timer 4, the filter stops, the timer starts it.
    ASSERT_TRUE(s.open({"--firmware", "118"}));
    auto* timer = s.control<QSpinBox>("feedTimer");
    EXPECT_EQ(timer->value(), 4);
    EXPECT_TRUE(s.control<QCheckBox>("stopFilter")->isChecked());
    EXPECT_TRUE(s.control<QCheckBox>("byTimer")->isChecked());
    VazuStartPage::type(timer, "0");
    EXPECT_EQ(timer->value(), 1);
    VazuStartPage::type(timer, "99");
    EXPECT_EQ(timer->value(), s.harness.document()->device()->capacity.timers);
    VazuStartPage::type(timer, "2");
    QTest::mouseClick(s.control<QCheckBox>("stopFilter"), Qt::LeftButton, {}, QPoint(6, 6));
    // The duration goes with the word, changed or not.
    EXPECT_EQ(s.save(), (QStringList{"W 750 15", QStringLiteral("W 751 %1").arg(0x0102)}));
}

TEST(VazuStartPage, TheServiceTestSendsItsTwoCommandsAndExpertModeShowsTheBacklight)
{
    VazuStartPage s;
    ASSERT_TRUE(s.open({}, false));
    EXPECT_FALSE(s.page->backlightGroup()->isVisible());
    EXPECT_FALSE(s.page->testButton()->isVisible());
    s.harness.app().serviceMode = true;
    s.page->ShowValues();
    ASSERT_TRUE(s.page->testButton()->isVisible());
    s.harness.simulator().mark();
    QTest::mouseClick(s.page->testButton(), Qt::LeftButton);
    // The bytes 07 51 00 06, lowest first, then 08 01 00 00.
    EXPECT_EQ(s.harness.simulator().writesSinceMark(),
              (QStringList{QStringLiteral("W 10406 %1").arg(0x06005107), "W 10406 264"}));
}
