#pragma once

// The dots of a text in the dot-matrix style: characters of 5 x 7 dots with
// one empty column between them. Characters the font lacks show as "?".

#include <QPoint>
#include <QString>

#include <vector>

namespace widgets {

inline constexpr int kDotMatrixColumns = 5;
inline constexpr int kDotMatrixRows = 7;
inline constexpr int kDotMatrixAdvance = kDotMatrixColumns + 1;

struct DotMatrixText
{
    int columns = 0;          // width of the text in dots
    std::vector<QPoint> dots; // lit dots: x the column, y the row from the top
};

[[nodiscard]] DotMatrixText LayOutDotMatrix(const QString& text);

} // namespace widgets
