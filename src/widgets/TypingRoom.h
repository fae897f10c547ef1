#pragma once

// Room in a field for what the user types. A spin box is as wide as its
// widest value, so the digit typed past that (999 into a field of 0 to 14, a
// fifth digit of the year) scrolls the text and hides its first digit: the
// user no longer sees what they typed.

#include <QAbstractSpinBox>
#include <QLatin1Char>

namespace widgets {

// Widens a spin box, date or time field by one digit past its widest value.
// Call it once its range, format and affixes are set.
inline void roomForTyping(QAbstractSpinBox* field)
{
    field->setMinimumWidth(field->sizeHint().width() +
                           field->fontMetrics().horizontalAdvance(QLatin1Char('9')));
}

} // namespace widgets
