#include "shell/NerevoApp.h"
#include "shell/QorDeviceFormView.h"
#include "widgets/display/CIsiLcdDisplay.h"

#include <gtest/gtest.h>

#include <memory>

TEST(DisplaySettings, DisplaysTakeTheProgramsStyleAndColour)
{
    auto app = std::make_unique<CNerevoApp>();
    app->settings.measurementDisplayStyle = 2;
    // A COLORREF, red in the low byte: orange, as the colour button stores it.
    app->settings.measurementDisplayColor = 0x0080FF;
    widgets::CIsiLcdDisplay display;
    display.setOffColour(Qt::red);
    CQorDeviceFormView::ApplyDisplaySettings(display);
    EXPECT_EQ(display.style(), widgets::LcdStyle::Text);
    EXPECT_EQ(display.onColour(), QColor(255, 128, 0));
    EXPECT_NEAR(display.offColour().lightnessF(), QColor(255, 128, 0).lightnessF() * 0.125, 0.01);

    app->settings.measurementDisplayStyle = 7; // unknown: the seven segments
    CQorDeviceFormView::ApplyDisplaySettings(display);
    EXPECT_EQ(display.style(), widgets::LcdStyle::SevenSegment);
}
