/*
 * Turns a number or a text into the lit elements of each cell and works out where those elements
 * lie. LcdCells takes the characters from LcdText, applies scrolling, overflow dashes and zero
 * blanking, then looks up what stays visible with SevenSegmentElements. No state is kept between
 * calls: the scroll position belongs to the caller, and LcdCells only ever resets it.
 */
#include "widgets/display/LcdCells.h"

#include <algorithm>
#include <cmath>

namespace widgets {

namespace {

using namespace lcd;

// Indexed by the character's code minus 32 below "G", minus 64 from "G" on.
constexpr std::array<std::uint16_t, 39> kFont = [] {
    std::array<std::uint16_t, 39> font{};
    font['(' - 32] = A | D | E | F;
    font[')' - 32] = A | B | C | D;
    font['+' - 32] = Plus;
    font['-' - 32] = Minus;
    font['/' - 32] = A | B | C | D | E | F;
    font['0' - 32] = A | B | C | D | E | F;
    font['1' - 32] = B | C;
    font['2' - 32] = A | B | D | E | G;
    font['3' - 32] = A | B | C | D | G;
    font['4' - 32] = B | C | F | G;
    font['5' - 32] = A | C | D | F | G;
    font['6' - 32] = C | D | E | F | G;
    font['7' - 32] = A | B | C;
    font['8' - 32] = A | B | C | D | E | F | G;
    font['9' - 32] = A | B | C | F | G;
    font['A' - 32] = A | B | C | E | F | G;
    font['B' - 32] = C | D | E | F | G;
    font['C' - 32] = A | D | E | F;
    font['D' - 32] = B | C | D | E | G;
    font['E' - 32] = A | D | E | F | G;
    font['F' - 32] = A | E | F | G;
    return font;
}();

} // namespace

std::uint16_t SevenSegmentElements(QChar character)
{
    const int code = character.unicode();
    // Subtracting 64 folds lower case onto the capitals: "b" is 98 - 64 = 34, the same slot as
    // "B", 66 - 32. The last slot, 38, is "F", so codes above "f" light nothing.
    const int index = code < 'G' ? code - 32 : code - 64;
    if (index < 0 || index >= static_cast<int>(kFont.size()))
        return 0;
    return kFont[static_cast<std::size_t>(index)];
}

int LcdContent::effectiveDigits() const
{
    return std::max({digits, decimals, 1});
}

int LcdContent::cellCount() const
{
    return effectiveDigits() + (hasSignCell() ? 1 : 0);
}

QString LcdText(const LcdContent& content)
{
    const int digits = content.effectiveDigits();
    if (content.textMode)
        return content.text;
    if (content.hexadecimal) {
        // Going through a signed 64-bit integer lets a negative value wrap to 32 bits, so -1 gives
        // "ffffffff"; casting -1.0 straight to an unsigned type is undefined.
        const auto whole = static_cast<std::uint32_t>(static_cast<std::int64_t>(std::trunc(content.value)));
        return QStringLiteral("%1").arg(whole, digits, 16, QLatin1Char('0'));
    }
    const int width = digits + (content.value < 0 ? 1 : 0);
    QString text = QString::asprintf("%0*.*f", width, std::clamp(content.decimals, 0, 15), content.value);
    if (content.hasSignCell() && content.value >= 0)
        text.prepend(QLatin1Char('+'));
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    // The printf width counts the point, which needs no cell of its own, so the padding is one
    // zero short. With 4 digits and 1 decimal, 3.5 prints as "03.5" and becomes "003.5"; behind a
    // sign cell, -3.5 becomes "-003.5".
    if (text.contains(QLatin1Char('.')) && text.size() < content.cellCount() + 1) {
        const bool signed_ = text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'));
        text.insert(signed_ ? 1 : 0, QLatin1Char('0'));
    }
    return text;
}

std::vector<LcdCell> LcdCells(const LcdContent& content, int& scrollPosition)
{
    const int n = content.cellCount();
    std::vector<LcdCell> cells(static_cast<std::size_t>(n));
    const bool number = !content.textMode;
    if (number && !content.hexadecimal && !std::isfinite(content.value)) {
        for (int k = content.hasSignCell() ? 1 : 0; k < n; ++k)
            cells[static_cast<std::size_t>(k)].elements = Minus;
        return cells;
    }
    QString text = LcdText(content);
    if (content.scrolling) {
        // The n - 1 blanks make the text enter from the right: at position 0 its first character
        // stands in the last cell.
        text.prepend(QString(n - 1, QLatin1Char(' ')));
        if (scrollPosition >= text.size() || scrollPosition < 0)
            scrollPosition = 0;
    } else {
        scrollPosition = 0;
    }
    auto isDot = [](QChar c) { return c == QLatin1Char('.') || c == QLatin1Char(':'); };

    if (number && !content.scrolling) {
        const auto needed = std::count_if(text.begin(), text.end(), [&](QChar c) { return !isDot(c); });
        if (needed > n) {
            for (int k = content.hasSignCell() ? 1 : 0; k < n; ++k)
                cells[static_cast<std::size_t>(k)].elements = Minus;
            return cells;
        }
    }

    // Leading zeros stay dark, except the one before the point of a value below 1.
    int firstSignificant = std::max<int>(0, text.size() - 1);
    for (int i = 1; i < text.size(); ++i)
        if (text[i] != QLatin1Char('0') && text[i] != QLatin1Char('.')) {
            firstSignificant = i;
            break;
        }
    const int point = text.indexOf(QLatin1Char('.'));
    // For 0.5 in 4 digits, "000.5", the first significant character is at index 4 and the point at
    // 3, so index 2 onwards is lit and 0.5 shows. For "0000" firstSignificant stays at the last
    // index, which leaves a single 0.
    auto shown = [&](int i) {
        if (i >= firstSignificant || (point >= 0 && point < firstSignificant && i >= point - 1))
            return true;
        // The first cell holds the sign; a plain leading zero there stays dark too.
        return i == 0 && !(number && !content.hasSignCell() && text[0] == QLatin1Char('0'));
    };

    int k = 0;
    for (int i = scrollPosition; i < text.size() && k < n; ++i) {
        if (isDot(text[i]))
            continue;
        LcdCell& cell = cells[static_cast<std::size_t>(k++)];
        // Looking one character ahead puts a dot into the cell before it, so "12:30" fills four
        // cells, with the colon on the second. A dot that starts the visible range has no such
        // cell and is dropped.
        if (i + 1 < text.size()) {
            cell.point = text[i + 1] == QLatin1Char('.');
            cell.colon = text[i + 1] == QLatin1Char(':');
        }
        if (shown(i))
            cell.elements = SevenSegmentElements(text[i]);
    }
    return cells;
}

LcdCellGeometry ComputeCellGeometry(int width, int height, int cells, double thicknessFactor)
{
    LcdCellGeometry g;
    if (cells <= 0 || width <= 0 || height <= 0)
        return g;
    // The cells together take 68% of the width, and fractions of a pixel are cut off. Width 202, 4
    // cells and factor 1 give 34.34, so a cell of 34, a side margin of 6, a thickness of 5 and
    // horizontal segments of 22.
    g.cellWidth = static_cast<int>(0.68 * width / cells);
    const int w = g.cellWidth;
    g.sideMargin = static_cast<int>(0.2 * w);
    g.thickness = static_cast<int>(0.15 * w * thicknessFactor);
    g.verticalMargin = static_cast<int>(0.1 * height);
    g.halfThickness = g.thickness / 2;
    g.segmentLength = w - 2 * g.sideMargin;
    const int m = g.sideMargin, v = g.verticalMargin, h = g.halfThickness, t = g.thickness;
    g.verticalLength = (height - 2 * v - 2 * t) / 2.0 + h;
    const double lv = g.verticalLength;
    const double c = static_cast<int>(height / 2.0 + lv / 2.0);
    // The first nine entries follow the order of the bits in namespace lcd, A to Plus, so the two
    // must change together. The point and the colon dots have no bit.
    g.positions = {
        QPointF(w / 2.0, v + h),                  // a
        QPointF(w - m, v + h + lv / 2),           // b
        QPointF(w - m, c),                        // c
        QPointF(w / 2.0, height - v - h),         // d
        QPointF(m, c),                            // e
        QPointF(m, v + h + lv / 2),               // f
        QPointF(w / 2.0, height / 2.0),           // g
        QPointF(w / 2.0, c),                      // minus
        QPointF(w / 2.0, v / 2.0 + height / 4.0), // plus
        QPointF(w, height - v),                   // decimal point
        QPointF(w, v + h + lv / 2),               // upper colon dot
        QPointF(w, c),                            // lower colon dot
    };
    return g;
}

} // namespace widgets
