#pragma once

// Room in a field for what the user types. A spin box is as wide as its
// widest value, so the digit typed past that (999 into a field of 0 to 14, a
// fifth digit of the year) scrolls the text and hides its first digit: the
// user no longer sees what they typed.

#include <QAbstractSpinBox>
#include <QLatin1Char>
#include <QSize>

namespace widgets {

// The width of the one digit more that a field leaves room for.
inline int typingRoom(const QWidget& field)
{
    return field.fontMetrics().horizontalAdvance(QLatin1Char('9'));
}

// A size hint with room for one digit more.
inline QSize withTypingRoom(QSize hint, const QWidget& field)
{
    hint.rwidth() += typingRoom(field);
    return hint;
}

// Widens a date or time field by one digit past its widest value (the
// clamping spin boxes have that room of their own). Call it once its range,
// format and affixes are set.
inline void roomForTyping(QAbstractSpinBox* field)
{
    field->setMinimumWidth(field->sizeHint().width() + typingRoom(*field));
}

} // namespace widgets
