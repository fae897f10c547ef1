#include "PanelPicture.h"

#include <QHash>

namespace panelpicture {

namespace {

constexpr int kWidth = 128;
constexpr int kRows = 32;
constexpr int kBytesPerRow = kWidth / 8;

// Seven rows of five pixels each, '#' lit.
const QHash<QChar, QStringList>& font()
{
    static const QHash<QChar, QStringList> glyphs = {
        {QLatin1Char('0'), {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
        {QLatin1Char('1'), {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
        {QLatin1Char('2'), {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
        {QLatin1Char('3'), {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
        {QLatin1Char('4'), {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
        {QLatin1Char('5'), {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
        {QLatin1Char('6'), {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
        {QLatin1Char('7'), {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
        {QLatin1Char('8'), {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
        {QLatin1Char('9'), {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
        {QLatin1Char('.'), {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
        {QLatin1Char(':'), {".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."}},
        {QLatin1Char('-'), {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
        {QChar(0xB0), {".##..", "#..#.", "#..#.", ".##..", ".....", ".....", "....."}},
        {QLatin1Char('C'), {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
        {QLatin1Char('H'), {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {QLatin1Char('R'), {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
        {QLatin1Char('S'), {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
        {QLatin1Char('V'), {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
        {QLatin1Char('a'), {".....", ".....", ".###.", "....#", ".####", "#...#", ".####"}},
        {QLatin1Char('d'), {"....#", "....#", ".##.#", "#..##", "#...#", "#...#", ".####"}},
        {QLatin1Char('e'), {".....", ".....", ".###.", "#...#", "#####", "#....", ".###."}},
        {QLatin1Char('i'), {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."}},
        {QLatin1Char('m'), {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#...#", "#...#"}},
        {QLatin1Char('n'), {".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"}},
        {QLatin1Char('o'), {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."}},
        {QLatin1Char('p'), {".....", ".....", "####.", "#...#", "####.", "#....", "#...."}},
        {QLatin1Char('r'), {".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."}},
        {QLatin1Char('t'), {".#...", ".#...", "###..", ".#...", ".#...", ".#..#", "..##."}},
        {QLatin1Char('x'), {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
    };
    return glyphs;
}

void light(QByteArray& picture, int x, int y)
{
    if (x < 0 || x >= kWidth || y < 0 || y >= kRows)
        return;
    char& byte = picture[y * kBytesPerRow + x / 8];
    byte = static_cast<char>(static_cast<quint8>(byte) | (1u << (x % 8)));
}

} // namespace

QByteArray draw(const QStringList& lines)
{
    QByteArray picture(kRows * kBytesPerRow, '\0');
    for (int line = 0; line < lines.size() && line < 3; ++line) {
        const int top = 2 + 10 * line;
        int left = 2;
        for (const QChar c : lines.at(line)) {
            const QStringList glyph = font().value(c);
            for (int row = 0; row < glyph.size(); ++row) {
                for (int column = 0; column < 5; ++column) {
                    if (glyph.at(row).at(column) == QLatin1Char('#'))
                        light(picture, left + column, top + row);
                }
            }
            left += 6;
        }
    }
    return picture;
}

} // namespace panelpicture
