// The light program charts of the controllers at the size the program opens,
// in German and in English: labels that follow the chart's size are as large
// as the chart's own reference size gives them, and the light overview shows
// each channel in the colour the controller holds for it.

#include "controllers/PageHarness.h"
#include "OpeningSize.h"
#include "SimulatedDevices.h"

#include "app/PageTable.h"
#include "lighting/overview/DimmCurvesFormView.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/chart/CChartPrint.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace {

struct OpenedChart
{
    double fontHeight = 0;
    QSize size;
};

OpenedChart lightProgramChart(test::PageHarness& harness, const char* device, model::Family family, int key)
{
    RegisterPages(harness.app().pages());
    if (!harness.open(QLatin1String(device), family))
        return {};
    CQorDeviceFormView* page = harness.document()->OpenPage(key, 0, QStringLiteral("page"));
    if (page == nullptr || !harness.runUntil([page] { return page->isLoaded(); }))
        return {};
    QApplication::processEvents();
    auto* chart = page->findChild<widgets::CChartPrint*>(QStringLiteral("chart"));
    if (chart == nullptr)
        return {};
    (void)chart->grab(); // the layout is worked out when it paints
    return {chart->fontHeight(), chart->size()};
}

class LightCharts : public testing::TestWithParam<int>
{};

TEST_P(LightCharts, TheVantorix3LabelsFollowTheChartAndReadAsWellAsTheVantorix4s)
{
    const test::ScopedPageLanguage language(GetParam());
    const QSize opening = test::openingPageAreaSize();
    OpenedChart v3;
    {
        test::PageHarness harness;
        harness.showNavigation(opening);
        v3 = lightProgramChart(harness, "vantorix3", model::Family::Vantorix3, 23);
    }
    OpenedChart v4;
    {
        test::PageHarness harness;
        harness.showNavigation(opening);
        v4 = lightProgramChart(harness, "vantorix4", model::Family::Vantorix4, 272);
    }
    ASSERT_TRUE(v3.size.isValid() && v4.size.isValid());
    // The Vantorix 4 holds its labels at 13; the Vantorix 3's are 11 at a
    // chart whose width and height add up to 600 and grow with it.
    EXPECT_DOUBLE_EQ(v4.fontHeight, 13.0);
    EXPECT_DOUBLE_EQ(v3.fontHeight, 11.0 * (v3.size.width() + v3.size.height()) / 600.0);
    EXPECT_GE(v3.fontHeight, v4.fontHeight) << v3.size.width() << " x " << v3.size.height();
}

// Channel c's colour is the COLORREF of parameter 17900 + c (red in the low
// byte): the eight lights of the simulated Vantorix 3 are daylight, blue,
// royal blue, red, green, UV, moonlight and black.
TEST_P(LightCharts, TheVantorix3OverviewShowsEachChannelInItsOwnColour)
{
    const test::ScopedPageLanguage language(GetParam());
    const QSize opening = test::openingPageAreaSize(); // before the harness's own program object
    test::PageHarness harness;
    harness.showNavigation(opening);
    RegisterPages(harness.app().pages());
    ASSERT_TRUE(harness.open("vantorix3", model::Family::Vantorix3));
    auto* page =
        qobject_cast<CDimmCurvesFormView*>(harness.document()->OpenPage(22, 0, QStringLiteral("page")));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(harness.runUntil([page] { return page->isLoaded(); }));
    const widgets::CGridListCtrlEx* list = page->channelList();
    ASSERT_GE(list->rowCount(), 8);
    const QColor expected[] = {QColor(0xFF, 0xFF, 0xFF), QColor(0x29, 0x69, 0xF6), QColor(0x08, 0x24, 0xBD),
                               QColor(0xFF, 0x14, 0x10), QColor(0x00, 0xFF, 0x00), QColor(0x7B, 0x00, 0xFF),
                               QColor(0x18, 0x18, 0x31), QColor(0, 0, 0)};
    for (int row = 0; row < 8; ++row) {
        const QVariant swatch = list->model()->index(row, 1).data(Qt::BackgroundRole);
        EXPECT_EQ(swatch.value<QBrush>().color(), expected[row]) << "channel " << row + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(GermanAndEnglish, LightCharts, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "German" : "English");
                         });

} // namespace
