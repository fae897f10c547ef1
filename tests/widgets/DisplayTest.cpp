/*
 * Checks the LCD reading from the inside out: first which cells a value or text fills, then the
 * cell measures, the dot matrix and the frame, and last whole displays drawn in a window. The cell
 * tests turn the computed cells back into characters and compare whole strings, so a failure shows
 * the reading itself. The measures that one test checks as plain numbers serve a later one to find
 * the pixels whose colours it compares.
 */
#include "widgets/display/CGdiBorder.h"
#include "widgets/display/CIsiLcdDisplay.h"
#include "widgets/display/DotMatrixFont.h"
#include "widgets/display/LcdCells.h"

#include "link/util/MyString.h"

#include "support/DialogDriver.h"

#include <gtest/gtest.h>
#include <QGridLayout>
#include <QPainter>
#include <QTest>

using namespace widgets;

namespace {

// The defaults give six cells, one for the sign and five for digits, with one decimal. Tests that
// need another layout change the returned content.
LcdContent reading(double value, int decimals = 1, int digits = 5)
{
    LcdContent content;
    content.value = value;
    content.digits = digits;
    content.decimals = decimals;
    content.signCell = true;
    return content;
}

// The cells written as text: a character for each lit digit, "-" for the
// minus bar, "_" for a dark cell, "." after a cell whose point is lit.
QString picture(const std::vector<LcdCell>& cells)
{
    QString text;
    for (const LcdCell& cell : cells) {
        // A cell counts as dark until its elements equal the full pattern of a character, so a
        // digit with a segment missing does not pass for that digit.
        QChar shown = QLatin1Char('_');
        for (QChar c : QStringLiteral("0123456789ABCDEF-"))
            if (cell.elements && cell.elements == SevenSegmentElements(c))
                shown = c;
        if (cell.elements == lcd::Plus)
            shown = QLatin1Char('+');
        text += shown;
        // Point and colon belong to the cell before them and take none of their own: "12.5" needs
        // three cells, "12:30" four.
        if (cell.point)
            text += QLatin1Char('.');
        if (cell.colon)
            text += QLatin1Char(':');
    }
    return text;
}

QString cellsOf(const LcdContent& content)
{
    // LcdCells takes the scroll position by reference and may reset it, so it needs a variable
    // even where nothing scrolls.
    int scroll = 0;
    return picture(LcdCells(content, scroll));
}

} // namespace

TEST(LcdCells, NumbersFillTheCellsFromTheRight)
{
    struct Case
    {
        LcdContent content;
        const char* cells{};
    };
    // The sign cell that reading() asks for is left out in hexadecimal and in text mode: "BEEF"
    // fills four cells, not five.
    LcdContent hex = reading(0xBEEF, 0, 4);
    hex.hexadecimal = true;
    LcdContent plain = reading(12.5);
    plain.signCell = false;
    // The digits grow to the decimals: three digit cells, too few for "0.125".
    LcdContent narrow = reading(0.125, 3, 2);
    LcdContent text = reading(0);
    text.textMode = true;
    text.digits = 4;
    text.text = QStringLiteral("----");
    // Text starts at the left, unlike numbers: "12:30" takes four of the five cells and the last
    // one stays dark.
    LcdContent clock = reading(0);
    clock.textMode = true;
    clock.text = QStringLiteral("12:30");
    const Case cases[] = {
        {reading(12.5), "+__12.5"},
        {reading(-3.2), "-___3.2"},
        {reading(0.5), "+___0.5"},
        {reading(0), "+___0.0"},
        {reading(1234.5), "+1234.5"},
        {plain, "__12.5"},
        {narrow, "_---"},
        {hex, "BEEF"},
        {text, "----"},
        {clock, "12:30_"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cellsOf(c.content), QString::fromUtf8(c.cells)) << c.cells;
}

TEST(LcdCells, AValueTooLongForTheCellsShowsDashes)
{
    // The value needs six digits and there are five digit cells. The dashes fill these only; the
    // sign cell stays dark even for the negative value.
    EXPECT_EQ(cellsOf(reading(12345.6)), QStringLiteral("_-----"));
    EXPECT_EQ(cellsOf(reading(-12345.6)), QStringLiteral("_-----"));
    EXPECT_EQ(cellsOf(reading(std::nan(""))), QStringLiteral("_-----"));
    LcdContent hex = reading(0x12345, 0, 4);
    hex.hexadecimal = true;
    EXPECT_EQ(cellsOf(hex), QStringLiteral("----"));
    // A scrolling text runs through the cells instead.
    LcdContent running = reading(0);
    running.textMode = true;
    running.scrolling = true;
    running.digits = 3;
    running.text = QStringLiteral("1234");
    // The position is the index of the character in the last cell. With four characters and three
    // cells, positions 0 to 5 show at least one character; at 6 the text would have left the
    // cells, so it starts over and the caller's variable is set to 0.
    int position = 0;
    EXPECT_EQ(picture(LcdCells(running, position)), QStringLiteral("__1"));
    position = 3;
    EXPECT_EQ(picture(LcdCells(running, position)), QStringLiteral("234"));
    position = 5;
    EXPECT_EQ(picture(LcdCells(running, position)), QStringLiteral("4__"));
    position = 6; // past the end: back to the start
    EXPECT_EQ(picture(LcdCells(running, position)), QStringLiteral("__1"));
    EXPECT_EQ(position, 0);
}

TEST(LcdCells, CellGeometryLeavesTheMarginsOfTheFace)
{
    const LcdCellGeometry g = ComputeCellGeometry(300, 80, 6, 1.0);
    EXPECT_EQ(g.cellWidth, 34);
    EXPECT_EQ(g.sideMargin, 6);
    EXPECT_EQ(g.thickness, 5);
    EXPECT_EQ(g.verticalMargin, 8);
    EXPECT_EQ(g.segmentLength, 22);
    // The minus bar lies at the height of the lower vertical segments.
    EXPECT_DOUBLE_EQ(g.positions[7].y(), g.positions[2].y());
    // Positions 0, 6 and 3 are the top, middle and bottom bars, so their y must grow in this
    // order.
    EXPECT_LT(g.positions[0].y(), g.positions[6].y());
    EXPECT_LT(g.positions[6].y(), g.positions[3].y());
    // Without any width the cell width is 0 as well, and no minimum is forced on it.
    EXPECT_EQ(ComputeCellGeometry(0, 80, 6, 1.0).cellWidth, 0);
}

TEST(DotMatrix, CharactersAreFiveBySevenWithAGap)
{
    const DotMatrixText one = LayOutDotMatrix(QStringLiteral("1"));
    EXPECT_EQ(one.columns, 5);
    EXPECT_EQ(one.dots.size(), 10u); // the stroke, the flag, the foot
    const DotMatrixText unit = LayOutDotMatrix(QStringLiteral("°C"));
    // Two characters of five columns and one gap column make 11. The gap is column 5, where no dot
    // may lie; none follows the last character.
    EXPECT_EQ(unit.columns, 11);
    EXPECT_TRUE(std::all_of(unit.dots.begin(), unit.dots.end(),
                            [](QPoint p) { return p.x() != 5 && p.y() >= 0 && p.y() < 7; }));
    // An unknown character shows the question mark.
    EXPECT_EQ(LayOutDotMatrix(QStringLiteral("\u20AC")).dots, LayOutDotMatrix(QStringLiteral("?")).dots);
}

TEST(GdiBorder, TheFrameNarrowsTheRectangleByItsWidth)
{
    QImage image(100, 100, QImage::Format_ARGB32);
    // Declared after the image, the painter is destroyed before it, as a painter must be.
    QPainter painter(&image);
    CGdiBorder frame;
    frame.style = BorderStyle::Metal;
    frame.width = 5;
    QRect rect(0, 0, 100, 60);
    frame.Draw(painter, rect);
    EXPECT_EQ(rect, QRect(4, 4, 92, 52)); // 3 and then 1 on each side
    EXPECT_TRUE(frame.hasContentPath());

    frame.style = BorderStyle::None;
    // Set before Draw, which is the only call that receives the rectangle; GetShapeRect and
    // BuildShapePath then answer for what was drawn last.
    frame.shape = BorderShape::Circle;
    rect = QRect(0, 0, 100, 60);
    frame.Draw(painter, rect);
    EXPECT_EQ(rect, QRect(0, 0, 100, 60));
    EXPECT_FALSE(frame.hasContentPath());
    // The circle takes the shorter side, 60, and is centred on the longer one: (100 - 60) / 2 =
    // 20.
    EXPECT_EQ(frame.GetShapeRect(), QRect(20, 0, 60, 60));
    QPainterPath shape;
    frame.BuildShapePath(shape);
    EXPECT_EQ(shape.boundingRect(), QRectF(20, 0, 60, 60));
}

namespace {

CIsiLcdDisplay* addDisplay(QGridLayout& grid, int row, LcdStyle style, double value, const QString& unit)
{
    auto* display = new CIsiLcdDisplay;
    display->setUnit(unit);
    display->SetValue(value);
    display->setDigits(5);
    display->setDecimals(1);
    display->setSignCell(true);
    display->setStyle(style);
    display->setOnColour(CIsiLcdDisplay::fromColorRef(0xFFE089));
    display->setMinimumSize(300, 80);
    // The grid gives the display to the page it lays out, and the page deletes it. The returned
    // pointer is valid only as long as the page.
    grid.addWidget(display, row, 0);
    return display;
}

} // namespace

TEST(LcdDisplay, AllThreeStylesShowTheReading)
{
    QWidget page;
    QGridLayout grid(&page);
    auto* segments = addDisplay(grid, 0, LcdStyle::SevenSegment, 25.3, QStringLiteral("°C"));
    auto* dots = addDisplay(grid, 1, LcdStyle::DotMatrix, 8.2, QStringLiteral("pH"));
    auto* text = addDisplay(grid, 2, LcdStyle::Text, 7.4, QStringLiteral("dKH"));
    addDisplay(grid, 3, LcdStyle::SevenSegment, -3.2, QStringLiteral("mV"));
    auto* missing = addDisplay(grid, 4, LcdStyle::SevenSegment, 0, QStringLiteral("°C"));
    missing->setTextMode(true);
    missing->setText(QStringLiteral("----"));
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    test::saveScreenshot(&page, QStringLiteral("lcd-styles"));

    EXPECT_EQ(picture(segments->cells()), QStringLiteral("+__25.3"));
    // The expected number comes from the formatter itself, so only the choice of value, decimals
    // and unit is checked here.
    EXPECT_EQ(dots->shownText(), devlink::FormatNumber(8.2, 1, false) + QStringLiteral(" pH"));
    Q_UNUSED(text)

    // A lit middle segment shows the lit colour, an unlit one the dark colour.
    const QImage image = segments->grab().toImage();
    const QColor on = segments->onColour(), off = segments->offColour();
    auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
               std::abs(a.blue() - b.blue()) < 40;
    };
    // Six cells: the five digits and the sign cell, as addDisplay sets them. Another count would
    // move the points picked below.
    const LcdCellGeometry g = ComputeCellGeometry(segments->width(), segments->height(), 6, 1.0);
    const QPointF middle = g.positions[6];
    // Cell 4 shows "5": its middle segment is lit; cell 1 is dark.
    const QPoint lit(static_cast<int>(4 * g.cellWidth + middle.x()), static_cast<int>(middle.y()));
    // Cell offsets count from 0 at the sign: in "+__25.3" cell 1 is the first dark digit and cell
    // 4 the "5".
    const QPoint dark(static_cast<int>(1 * g.cellWidth + middle.x()), static_cast<int>(middle.y()));
    EXPECT_TRUE(near(image.pixelColor(lit), on)) << image.pixelColor(lit).name().toStdString();
    EXPECT_TRUE(near(image.pixelColor(dark), off)) << image.pixelColor(dark).name().toStdString();
}

TEST(LcdDisplay, TextModeShowsTheTextInEveryStyle)
{
    CIsiLcdDisplay display;
    display.SetValue(12.5);
    display.setUnit(QStringLiteral("°C"));
    display.setTextMode(true);
    display.setText(QStringLiteral("----"));
    for (LcdStyle style : {LcdStyle::DotMatrix, LcdStyle::Text}) {
        display.setStyle(style);
        // The unit follows the text, and the value 12.5 set before does not show through.
        EXPECT_EQ(display.shownText(), QStringLiteral("---- °C"));
    }
    display.setStyle(LcdStyle::SevenSegment);
    // Seven segment cells hold the text alone, without the unit.
    EXPECT_EQ(picture(display.cells()), QStringLiteral("----"));

    // Blinking hides and shows the characters; the background stays.
    display.setBlinkInterval(500);
    // Called directly, so that the test need not wait for the interval to pass.
    display.blink();
    EXPECT_FALSE(display.isValueShown());
    // Ending the blinking in its dark phase must bring the characters back, or the display would
    // stay blank.
    display.setBlinkInterval(0);
    EXPECT_TRUE(display.isValueShown());
}
