/*
 * Drives the start page of a Halvaro device against a simulated device and checks which parameters
 * it reads, holds and writes. The fixture registers and opens the page, the tests act on its
 * controls by keyboard, and save() returns the write commands of that one save in the order they
 * were sent. In the trace, "R 826" is a read of parameter 826 and "W 853 60" writes 60 to
 * parameter 853. The page pointer is set by open(), so a test has to stop when open() fails.
 */
#include "controllers/PageHarness.h"

#include "lighting/start/MoltraneKLCStartFormView.h"
#include "model/QorDevice.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/CGridListCtrlEx.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

struct HalvaroStart
{
    test::PageHarness harness;
    CMoltraneKLCStartFormView* page = nullptr;

    bool open(const QStringList& args = {})
    {
        harness.registerPage(model::Family::Halvaro, 251, [] { return new CMoltraneKLCStartFormView; });
        if (!harness.open("halvaro", model::Family::Halvaro, args)) {
            ADD_FAILURE() << harness.simulator().error().toStdString();
            return false;
        }
        page = qobject_cast<CMoltraneKLCStartFormView*>(harness.page());
        // The null check comes first because the lambda dereferences page. The wait is needed
        // because the settings may still be on their way when the page already exists.
        return page != nullptr && harness.runUntil([this] { return page->isLoaded(); });
    }

    QStringList save()
    {
        // The mark has to be set ahead of the save command, so that the writes of an earlier save
        // in the same test are not counted again.
        harness.simulator().mark();
        harness.document()->OnSettingsSaveChanges();
        harness.idle();
        return harness.simulator().writesSinceMark();
    }

    static void type(QWidget* edit, const QString& text)
    {
        edit->setFocus();
        // Ctrl+A selects the old text so that the typed text replaces it. The Tab afterwards
        // leaves the box, which ends the edit and lets the page hold the value within its limits.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
};

// 1 June 2026 on the devices' calendar, the harness's local date.
constexpr int kDay = 26 * 365 + 7 + 31 + 28 + 31 + 30 + 31;

} // namespace

TEST(HalvaroStartPage, ReadsItsSettingsAndHidesWhatTheEditionLacks)
{
    HalvaroStart s;
    ASSERT_TRUE(s.open());
    const QStringList trace = s.harness.simulator().trace();
    const int first = trace.indexOf("R 826");
    ASSERT_GE(first, 0);
    // Eight neighbouring entries are compared, so this fixes the order and also that no other
    // command comes between these reads.
    EXPECT_EQ(trace.mid(first, 8),
              (QStringList{"R 826", "R 827", "R 853", "R 856", "R 857", "R 858", "R 859", "R 860"}));
    EXPECT_EQ(s.page->displayList()->rowCount(), 4);
    EXPECT_EQ(s.page->findChild<QComboBox*>("language")->currentText(), "Deutsch");
    // isVisibleTo tells whether the box is hidden relative to the page, so the answer does not
    // depend on the window being on the screen.
    EXPECT_FALSE(s.page->findChild<QSpinBox*>("days")->isVisibleTo(s.page));
    EXPECT_FALSE(s.page->findChild<QComboBox*>("timeAndDate")->isVisibleTo(s.page));
}

TEST(HalvaroStartPage, WritesTheClockDurationAndDisplayListOnSave)
{
    HalvaroStart s;
    ASSERT_TRUE(s.open());
    HalvaroStart::type(s.page->findChild<QSpinBox*>("duration"), "61");
    EXPECT_EQ(s.page->findChild<QSpinBox*>("duration")->value(), 60);
    QPushButton* pcTime = s.page->findChild<QPushButton*>("pcTime");
    ASSERT_NE(pcTime, nullptr);
    pcTime->setFocus();
    QTest::keyClick(pcTime, Qt::Key_Space);
    // kDay is 9648: 26 years of 365 days, 7 leap days and the 151 days from January to May, which
    // makes 1 January 2000 day 0. The comparison also fixes the order, with 822 and 821 ahead of
    // the duration.
    EXPECT_EQ(s.save(), (QStringList{QStringLiteral("W 822 %1").arg(kDay), "W 821 720", "W 853 60"}));

    // Showing channel 2 on the display writes its settings, nothing else.
    widgets::CGridListCtrlEx* list = s.page->displayList();
    const bool was = list->isChecked(1);
    list->setFocus();
    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Space);
    // If the key had not toggled the box, there would be no change to save and the checks below
    // would say nothing about the channel.
    ASSERT_NE(list->isChecked(1), was);
    const QStringList writes = s.save();
    EXPECT_FALSE(writes.isEmpty());
    for (const QString& w : writes)
        EXPECT_FALSE(w.startsWith("W 85") || w.startsWith("W 82")) << w.toStdString();
}

// A channel's box ticked and unticked again is no change: nothing is written.
TEST(HalvaroStartPage, ABoxTickedAndUntickedLeavesThePageUnmodified)
{
    HalvaroStart s;
    ASSERT_TRUE(s.open());
    widgets::CGridListCtrlEx* list = s.page->displayList();
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_TRUE(s.page->isModified());
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_FALSE(s.page->isModified()) << "ticked and unticked";
    EXPECT_TRUE(s.save().isEmpty());
}

TEST(HalvaroStartPage, ShowingAChannelKeepsWhatTheLightProgramPageSavedSince)
{
    HalvaroStart s;
    ASSERT_TRUE(s.open());
    widgets::CGridListCtrlEx* list = s.page->displayList();
    ASSERT_FALSE(list->isChecked(0));
    // Channel 1's mode word, saved by another page after this one read it.
    CQorDevice* d = s.harness.document()->device();
    // Written through the device and past the page, so the word the page read on opening is now
    // out of date.
    ASSERT_EQ(d->write(model::Parameter::device(60), 0x0100), devlink::BusCode::Ok);

    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Space);
    ASSERT_TRUE(list->isChecked(0));
    // 258 is 256 + 2: the 0x0100 saved in between is kept and the display bit, 2, is added.
    // Writing from the page's earlier copy would lose the 256.
    EXPECT_EQ(s.save(), QStringList{"W 60 258"}) << "the word the device holds, with the display bit";
    // The first entry naming 60 is a read, so the word is fetched again before the bit is put in.
    EXPECT_EQ(s.harness.simulator().traceSinceMark().filter("60").first(), "R 60");

    // Taken off again: only that bit changes.
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(s.save(), QStringList{"W 60 256"});
}

TEST(HalvaroStartPage, TheClockChangeArrowsStayWithinOneToFourteen)
{
    HalvaroStart s;
    ASSERT_TRUE(s.open());
    auto* days = s.page->findChild<QSpinBox*>("days");
    // The edition hides the box but keeps its value; shown here to be typed into.
    days->show();
    HalvaroStart::type(days, "0");
    EXPECT_EQ(days->value(), 0) << "typed, 0 is kept";
    // The arrows have a lower end of 1 although 0 can be typed: Up leads from 0 to 1, and Down
    // then stays at 1.
    QTest::keyClick(days, Qt::Key_Up);
    EXPECT_EQ(days->value(), 1);
    QTest::keyClick(days, Qt::Key_Down);
    EXPECT_EQ(days->value(), 1);
    // Typed beyond the range and stepped before leaving: held first, then the arrows.
    QTest::keyClick(days, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(days, "20");
    // No Tab was pressed, so 20 is still unfinished text. It is first held to 14, and the step up
    // then has nowhere to go.
    QTest::keyClick(days, Qt::Key_Up);
    EXPECT_EQ(days->value(), 14);
}
