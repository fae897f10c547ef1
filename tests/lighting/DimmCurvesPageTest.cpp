/*
 * Checks the dimming curves page: the light test it runs on the device, the channel ticks that
 * choose the curves, and the shape of a switched channel's curve. Chart positions and the test
 * time are minutes of the day, from 0 to 1440. The channel mask is static and outlives a page, so
 * the test that changes it sets it before opening and puts it back at the end.
 */
#include "lighting/OnePage.h"

#include "lighting/overview/DimmCurvesFormView.h"
#include "model/QorDevice.h"
#include "shell/QorDeviceDoc.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/chart/CChartPrint.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

namespace {

struct CurvesPage : test::OnePage<CDimmCurvesFormView>
{};

} // namespace

TEST(DimmCurvesPage, TheLightTestRunsAtTheChosenTimeAndEndsOnClose)
{
    CurvesPage s;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 309));
    s.harness.simulator().mark();
    QTest::mouseClick(s.page->testBox(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(6, s.page->testBox()->height() / 2));
    ASSERT_TRUE(s.page->inTest());
    QSlider* slider = s.page->slider();
    ASSERT_TRUE(slider->isEnabled());
    slider->setFocus();
    for (int hour = 0; hour < 6; ++hour)
        QTest::keyClick(slider, Qt::Key_PageUp);
    const QStringList writes = s.harness.simulator().writesSinceMark();
    // Two writes are the least that makes sense, one to enter the test and one for the time.
    // Writes for the hours passed on the way may lie between, so only the first and the last are
    // compared.
    ASSERT_GE(writes.size(), 2);
    EXPECT_EQ(writes.first(), "W 10097 3");
    EXPECT_EQ(writes.last(), "W 10095 360");
    EXPECT_EQ(s.page->findChild<QLineEdit*>("testTimeText")->text(), "06:00");
    ASSERT_FALSE(s.page->chart()->runs.empty());
    // The marker for the test time is the last run, after the curves; six page steps put it at 6 *
    // 60 = 360.
    const auto& line = s.page->chart()->runs.back();
    EXPECT_EQ(line.colour, QColor(255, 0, 0));
    ASSERT_FALSE(line.points.empty());
    EXPECT_EQ(line.points.front().x, 360);

    // The test is kept alive on every tick while the device stays in it.
    s.harness.simulator().mark();
    s.harness.idle(2);
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().contains("W 10097 3"));

    // A fresh mark leaves out the earlier writes, so the 0 that ends the test must come from
    // closing.
    s.harness.simulator().mark();
    s.harness.document()->CloseFrames();
    s.harness.idle(3);
    EXPECT_TRUE(s.harness.simulator().writesSinceMark().contains("W 10097 0"));
    EXPECT_TRUE(s.harness.prompt().asked().empty()) << "closing asks nothing";
}

TEST(DimmCurvesPage, TheTicksDecideTheCurvesAndStayOnReactivation)
{
    CurvesPage s;
    // One bit per channel: 255 sets bits 0 to 7, so rows 0 to 7 open ticked and row 8 does not.
    CDimmCurvesFormView::shownChannelsMask() = 255;
    ASSERT_TRUE(s.open("vantorix4", model::Family::Vantorix4, 309));
    widgets::CGridListCtrlEx* list = s.page->channelList();
    ASSERT_EQ(list->rowCount(), 32);
    EXPECT_TRUE(list->isChecked(7));
    EXPECT_FALSE(list->isChecked(8));
    // Eight shown channels with programs of four points.
    EXPECT_EQ(s.page->chart()->runs.size(), 8u);
    ASSERT_FALSE(s.page->chart()->runs.empty());
    EXPECT_EQ(s.page->chart()->runs.front().size(), 5) << "the first point closes the day";

    const QRect box = list->visualRect(list->model()->index(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(box.left() + 10, box.center().y()));
    EXPECT_FALSE(list->isChecked(0));
    // Clearing row 0 takes away bit 0, and 255 becomes 254.
    EXPECT_EQ(CDimmCurvesFormView::shownChannelsMask(), 254);
    EXPECT_EQ(s.page->chart()->runs.size(), 7u);
    s.page->OnViewActivated();
    EXPECT_FALSE(list->isChecked(0)) << "reactivating keeps the ticks";
    CDimmCurvesFormView::shownChannelsMask() = 255;
}

TEST(DimmCurvesPage, AnOnPeriodOverMidnightIsTwoBlocks)
{
    CurvesPage s;
    // Channel 1 switched, one pair from 22:00 to 02:00.
    ASSERT_TRUE(
        s.open("vantorix4", model::Family::Vantorix4, 309,
               {"--set", QStringLiteral("4002=%1").arg(2 << 4), "--set", "4006=1320", "--set", "4008=120"}));
    ASSERT_FALSE(s.page->chart()->runs.empty());
    const auto& run = s.page->chart()->runs.front();
    // Each block takes four points. The first runs from 22 * 60 = 1320 to the end of the day at
    // 1440, and the second starts at index 4 with minute 0 and ends at 2 * 60 = 120.
    ASSERT_EQ(run.size(), 8);
    EXPECT_EQ(run.points[0].x, 1320);
    EXPECT_EQ(run.points[2].x, 1440);
    EXPECT_EQ(run.points[4].x, 0);
    EXPECT_EQ(run.points[6].x, 120);
}
