#pragma once

// A list's cells worked as a user works them: the in-place editor opened by a
// click and a double click, text typed into it and ended with Enter.

#include <QString>

class QAbstractItemView;
class QWidget;

namespace test {

// Opens the in-place editor of the cell (scrolled into view first) and
// returns it; null when none opened.
QWidget* openCellEditor(QAbstractItemView* list, int row, int column);

// Types `text` over the cell's content in its editor and ends it with Enter;
// false when the cell opened no line editor.
[[nodiscard]] bool typeIntoCell(QAbstractItemView* list, int row, int column, const QString& text);

} // namespace test
