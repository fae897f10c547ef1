#pragma once

// What the seven-segment display shows in each of its cells, apart from any
// window: the text built from the value, which cells are blank, which lit,
// where the decimal point and the colon dots are, and the geometry of one cell.

#include <QPointF>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace widgets {

// The elements of one cell, as bits.
namespace lcd {
inline constexpr std::uint16_t A = 1 << 0; // top
inline constexpr std::uint16_t B = 1 << 1; // upper right
inline constexpr std::uint16_t C = 1 << 2; // lower right
inline constexpr std::uint16_t D = 1 << 3; // bottom
inline constexpr std::uint16_t E = 1 << 4; // lower left
inline constexpr std::uint16_t F = 1 << 5; // upper left
inline constexpr std::uint16_t G = 1 << 6; // middle
inline constexpr std::uint16_t Minus = 1 << 7;
inline constexpr std::uint16_t Plus = 1 << 8; // drawn as nothing: a positive sign stays dark
inline constexpr std::uint16_t Digits = A | B | C | D | E | F | G;
} // namespace lcd

// The lit elements of a character. Lower-case "a" to "f" show as capitals.
[[nodiscard]] std::uint16_t SevenSegmentElements(QChar character);

struct LcdCell
{
    std::uint16_t elements = 0;
    bool point = false; // the decimal point at the cell's lower right
    bool colon = false; // both colon dots at the cell's right
    friend bool operator==(const LcdCell&, const LcdCell&) = default;
};

struct LcdContent
{
    double value = 0.0;
    int digits = 4;   // digit cells, decimals included, the sign cell not
    int decimals = 0; // raised digits to this count
    bool signCell = false;
    bool hexadecimal = false;
    bool textMode = false;
    QString text; // shown in text mode
    bool scrolling = false;

    // Digits as drawn: at least the decimals, at least 1.
    [[nodiscard]] int effectiveDigits() const;
    // Cells in all: the digits and, for a number with a sign cell, that cell.
    [[nodiscard]] int cellCount() const;
    [[nodiscard]] bool hasSignCell() const { return signCell && !hexadecimal && !textMode; }
};

// The characters the cells are filled from, before the scroll position.
[[nodiscard]] QString LcdText(const LcdContent& content);

// The cells from left to right. A number that needs more cells than there are
// shows a dash in every digit cell rather than a cut-off figure; so does a
// value that is no number. `scrollPosition` returns to 0 once it has passed
// the end of the text.
[[nodiscard]] std::vector<LcdCell> LcdCells(const LcdContent& content, int& scrollPosition);

// Where the elements of one cell lie, for a face of `width` x `height` pixels.
struct LcdCellGeometry
{
    int cellWidth = 0;
    int sideMargin = 0;
    int thickness = 0;
    int verticalMargin = 0;
    int halfThickness = 0;
    int segmentLength = 0;     // horizontal segments
    double verticalLength = 0; // vertical segments
    // Centres, from the cell's left edge and the face's top: the seven
    // segments a to g, the minus bar, the plus sign, the decimal point, the
    // upper and the lower colon dot.
    std::array<QPointF, 12> positions{};
};
[[nodiscard]] LcdCellGeometry ComputeCellGeometry(int width, int height, int cells, double thicknessFactor);

} // namespace widgets
