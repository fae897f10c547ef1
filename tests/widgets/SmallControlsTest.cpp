/*
 * Checks a set of small controls and two front panels, both by their state and by the pixels they
 * draw. Most tests set a value through the control's own interface, grab the widget into an image
 * and compare colours at points taken from the control's geometry, so that state and drawing must
 * agree. Simulated clicks and keys show which signals are sent and with which values. The filling
 * arithmetic is also tested by itself, without a widget.
 */
#include "widgets/controls/CColorPad.h"
#include "widgets/controls/CMyButton.h"
#include "widgets/controls/CMyFillingLevelCtrl.h"
#include "widgets/controls/CMySliderCtrl.h"
#include "widgets/controls/FillingLevel.h"
#include "widgets/panel/CFrontVantorix3.h"
#include "widgets/panel/CFrontVantorixPlusII.h"

#include "support/DialogDriver.h"

#include <gtest/gtest.h>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>

using namespace widgets;

TEST(FillingLevel, SegmentsFillFromTheBottomAtTheirMiddle)
{
    // Six segments: the bottom one (index 5) fills at 1/12, the top one at 11/12.
    EXPECT_TRUE(IsSegmentFilled(1.0 / 12, 5, 6));
    // Just below the middle of the segment it is still empty, so the limit itself belongs to the
    // filled side.
    EXPECT_FALSE(IsSegmentFilled(1.0 / 12 - 1e-6, 5, 6));
    EXPECT_TRUE(IsSegmentFilled(11.0 / 12, 0, 6));
    // The top segment needs 11/12, about 0.917, so 0.9 is not enough.
    EXPECT_FALSE(IsSegmentFilled(0.9, 0, 6));
    // 250 in a range of 0 to 200 would be 1.25 and is held at 1.
    EXPECT_DOUBLE_EQ(FillingFraction(250, 0, 200), 1.0);
    // An empty range gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(FillingFraction(50, 100, 100), 0.0);
    // 12.5 percent is rounded up.
    EXPECT_EQ(FillingPercentText(0.125), QStringLiteral("13 %"));
}

TEST(FillingLevel, TheTankShowsLevelAndPercentage)
{
    CMyFillingLevelCtrl tank;
    tank.resize(90, 190);
    tank.setRange(0, 500);
    tank.setBarColour(QColor(40, 160, 60));
    tank.SetLevel(312.6);
    // The position drops the fraction, but the percentage keeps it: 312.6 / 500 is 62.52 percent,
    // shown as 63, while 312 / 500 would give 62.
    EXPECT_EQ(tank.position(), 312);
    EXPECT_EQ(tank.percentText(), QStringLiteral("63 %"));
    int filled = 0;
    for (int i = 0; i < tank.segmentCount(); ++i)
        filled += tank.isSegmentFilled(i) ? 1 : 0;
    // At 0.625 the segments with their middle at 1/12, 3/12, 5/12 and 7/12 are filled, and the one
    // at 9/12 is not. Index 0 is the top, so these are 5 down to 2.
    EXPECT_EQ(filled, 4);
    EXPECT_FALSE(tank.isSegmentFilled(0));
    EXPECT_TRUE(tank.isSegmentFilled(5));

    tank.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tank));
    test::saveScreenshot(&tank, QStringLiteral("filling-level"));
    const QImage image = tank.grab().toImage();
    const QRect bottom = tank.segmentRect(5), top = tank.segmentRect(0);
    // Right of the glass the segments show their own colours.
    EXPECT_EQ(image.pixelColor(bottom.right() - 2, bottom.center().y()), QColor(40, 160, 60));
    EXPECT_EQ(image.pixelColor(top.right() - 2, top.center().y()), QColor(0xE6, 0xE6, 0xE6));
    // Less than, not equal: the segments must not touch or overlap.
    EXPECT_LT(top.bottom(), tank.segmentRect(1).top());
    EXPECT_LE(bottom.bottom(), tank.tankRect().bottom() - 4);

    QSignalSpy clicks(&tank, &CMyFillingLevelCtrl::clicked);
    QTest::mouseClick(&tank, Qt::LeftButton, {}, QPoint(30, 70));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(tank.lastClickPosition(), QPoint(30, 70));
}

TEST(SmallControls, ButtonsNumberThemselvesAndReportPresses)
{
    CMyButton first(QStringLiteral("Pumpe 1"));
    CMyButton second(QStringLiteral("Pumpe 2"));
    // The difference is compared, not the numbers themselves, as these may depend on buttons made
    // earlier in the same process.
    EXPECT_EQ(second.number(), first.number() + 1);
    second.resize(100, 30);
    QSignalSpy down(&second, &CMyButton::buttonDown);
    QSignalSpy up(&second, &CMyButton::buttonUp);
    QSignalSpy clicked(&second, &QPushButton::clicked);
    // Press and release are sent separately so that the held state can be seen in between.
    QTest::mousePress(&second, Qt::LeftButton);
    EXPECT_TRUE(second.isHeld());
    QTest::mouseRelease(&second, Qt::LeftButton);
    // The button's number stands in both the low and the high 16 bits: number 2 gives 0x00020002.
    const int code = second.number() | (second.number() << 16);
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down.first().first().toInt(), code);
    ASSERT_EQ(up.count(), 1);
    EXPECT_EQ(second.lastReleaseCode(), code);
    EXPECT_FALSE(second.isHeld());
    EXPECT_EQ(clicked.count(), 1); // still an ordinary push button
}

TEST(SmallControls, ColourPadLabelsItsTemperatureInTheComplement)
{
    CColorPad pad;
    pad.resize(90, 40);
    pad.setColour(QColor(255, 200, 120));
    // Without a colour temperature the pad shows its plain colour and no text.
    EXPECT_TRUE(pad.label().isEmpty());
    QImage plain = pad.grab().toImage();
    EXPECT_EQ(plain.pixelColor(45, 20), QColor(255, 200, 120));
    pad.setColourTemperature(6500);
    EXPECT_EQ(pad.label(), QStringLiteral("6500 K"));
    // Each channel is 255 minus that of the pad: 255, 200, 120 become 0, 55, 135.
    EXPECT_EQ(pad.labelColour(), QColor(0, 55, 135));
    const QImage labelled = pad.grab().toImage();
    bool labelShows = false;
    // Where the strokes fall depends on the font, so one pixel of the exact label colour anywhere
    // in the middle row is enough.
    for (int x = 0; x < labelled.width(); ++x)
        labelShows |= labelled.pixelColor(x, 20) == QColor(0, 55, 135);
    EXPECT_TRUE(labelShows);
}

TEST(SmallControls, SliderReportsMovesAndDrawsItsChannel)
{
    QWidget page;
    auto* layout = new QHBoxLayout(&page);
    // Created without a parent; adding them to the layout makes them children of the page, which
    // deletes them.
    auto* level = new CMySliderCtrl(Qt::Horizontal);
    auto* vertical = new CMySliderCtrl(Qt::Vertical);
    auto* split = new CMySliderCtrl(Qt::Horizontal);
    auto* disabled = new CMySliderCtrl(Qt::Horizontal);
    for (auto* slider : {level, split, disabled}) {
        slider->setRange(0, 100);
        slider->setMinimumWidth(180);
        layout->addWidget(slider);
    }
    vertical->setRange(0, 100);
    vertical->setInverted(true);
    vertical->setMinimumHeight(160);
    layout->addWidget(vertical);
    level->setLogicalValue(30);
    // The inverted slider holds this as 100 - 80 = 20 in its own value(), while the logical value
    // stays 80.
    vertical->setLogicalValue(80);
    split->setSplit(true, 50);
    // The value 70 differs from the mark at 50, so the colour check below can tell the mark from
    // the thumb.
    split->setLogicalValue(70);
    disabled->setLogicalValue(40);
    disabled->setEnabled(false);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    test::saveScreenshot(&page, QStringLiteral("sliders"));

    // The top of an inverted vertical slider is its maximum.
    EXPECT_EQ(vertical->value(), 20);
    EXPECT_LT(vertical->thumbRect().center().y(), vertical->height() / 2);

    QSignalSpy moved(level, &CMySliderCtrl::positionMoved);
    QTest::keyClick(level, Qt::Key_Right);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.first().first().toInt(), 31);
    QSignalSpy verticalMoves(vertical, &CMySliderCtrl::positionMoved);
    QTest::keyClick(vertical, Qt::Key_Up);
    ASSERT_EQ(verticalMoves.count(), 1);
    // The signal carries the logical value, which goes up from 80 to 81 although value() runs the
    // other way.
    EXPECT_EQ(verticalMoves.first().first().toInt(), 81);

    const QImage image = level->grab().toImage();
    const QRect channel = level->channelRect();
    // This height is used for the split and the disabled slider too, which are set up alike in the
    // same row.
    const int y = channel.center().y();
    EXPECT_EQ(image.pixelColor(channel.left() + 1, y), level->channelColour());
    // At 30 of 100 the right end lies beyond the thumb and shows the grey of the unfilled part.
    EXPECT_EQ(image.pixelColor(channel.right() - 1, y), QColor(0x64, 0x64, 0x64));
    // In split mode the channel changes colour at the mark, not at the thumb.
    const QImage splitImage = split->grab().toImage();
    // The samples lie 3 pixels to either side, clear of the edge itself.
    const int mark = split->boundary();
    EXPECT_EQ(splitImage.pixelColor(mark - 3, y), split->channelColour());
    EXPECT_EQ(splitImage.pixelColor(mark + 3, y), QColor(255, 0, 0));
    const QImage greyImage = disabled->grab().toImage();
    EXPECT_EQ(greyImage.pixelColor(disabled->channelRect().right() - 1, y),
              disabled->palette().color(QPalette::Disabled, QPalette::Text));
}

TEST(FrontPanels, TheDisplayAndTheLampShowWhatTheOwnerCopiedIn)
{
    CFrontVantorix3 panel;
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QImage image = panel.grab().toImage();
    const QColor blue(0, 0, 255);
    // No bit of the display is set yet, and a clear bit is drawn blue.
    EXPECT_EQ(image.pixelColor(CFrontVantorix3::pixelAt(0, 0)), blue);
    EXPECT_EQ(image.pixelColor(CFrontVantorix3::kLamp.center()), QColor(Qt::white));

    panel.display()[0][0] = 0x01; // the leftmost pixel of the first row
    // A frame around the display and a word in its middle row, for the picture.
    for (int b = 0; b < CFrontVantorix3::kRowBytes; ++b) {
        panel.display()[31][static_cast<std::size_t>(b)] = 0xFF;
        panel.display()[16][static_cast<std::size_t>(b)] = 0x55;
    }
    panel.setLampOn(true);
    // The bits were written straight into the panel's memory, so a repaint is asked for once the
    // picture is complete.
    panel.update();
    image = panel.grab().toImage();
    test::saveScreenshot(&panel, QStringLiteral("front-vantorix3"));
    EXPECT_EQ(image.pixelColor(CFrontVantorix3::pixelAt(0, 0)), QColor(Qt::white));
    // The neighbour stays blue: the value 0x01 lights one pixel, and the lowest bit is the
    // leftmost.
    EXPECT_EQ(image.pixelColor(CFrontVantorix3::pixelAt(1, 0)), blue);
    EXPECT_EQ(image.pixelColor(CFrontVantorix3::pixelAt(127, 31)), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(CFrontVantorix3::kLamp.center()), QColor(255, 0, 0));
    // Every key is drawn where its centre lies.
    for (QPoint key : CFrontPanel::kKeyCentres)
        EXPECT_TRUE(panel.rect().contains(key + QPoint(9, 9)) && panel.rect().contains(key - QPoint(9, 9)));

    // This panel takes lines of text instead of single pixels.
    CFrontVantorixPlusII older;
    older.lines()[3] = QStringLiteral("25.3 C  pH 8.21");
    older.lines()[4] = QStringLiteral("Licht an");
    older.setLampOn(true);
    older.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&older));
    test::saveScreenshot(&older, QStringLiteral("front-plus2"));
    const QImage text = older.grab().toImage();
    // Counts light pixels inside the display. The shapes depend on the font, so the test asks for
    // more than 40 and not for an exact picture.
    int white = 0;
    const QRect display = CFrontVantorixPlusII::kDisplay;
    for (int y = display.top(); y <= display.bottom(); ++y)
        for (int x = display.left(); x <= display.right(); ++x)
            white += text.pixelColor(x, y).lightness() > 200 ? 1 : 0;
    EXPECT_GT(white, 40);
    EXPECT_EQ(text.pixelColor(CFrontVantorixPlusII::kLamp.center()), QColor(255, 0, 0));
}
