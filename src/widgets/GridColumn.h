#pragma once

// What a column of the editable grid shows and how its cells are edited.
//
// A page describes its columns with these values and hands them to
// CGridListCtrlEx::addColumn. The editor decides what a finished edit stores:
// a text editor the typed text, a number editor the number brought within its
// limits, a choice the item's data, a time the minute of day or the seconds.

#include "widgets/NumberText.h"

#include <QString>
#include <QVariant>

#include <variant>
#include <vector>

namespace widgets {

// Cells of this column are not edited in place.
struct NoEditor
{};

// Free text. `maxLength` 0 means no limit. A `digitsOnly` cell holds a whole
// number: any text can be typed (the length is not limited), and text that is
// no whole number is refused with the usual message when the edit ends.
struct TextEditor
{
    int maxLength = 0;
    bool digitsOnly = false;
};

// A number; the stored value is a double within the limits, shown with the
// limits' decimals and the unit. Text that is no number keeps the old value.
struct NumberEditor
{
    NumberLimits limits;
    QString unit;
};

// A drop-down list; the stored value is the chosen item's data.
struct ChoiceItem
{
    QString text;
    QVariant data;
};
struct ChoiceEditor
{
    std::vector<ChoiceItem> items;
};

// A time picker. MinuteOfDay stores hour x 60 + minute; Seconds stores a duration.
struct TimeEditor
{
    enum class Unit
    {
        MinuteOfDay,
        Seconds
    };
    Unit unit = Unit::MinuteOfDay;
    QString format = QStringLiteral("HH:mm");
    int minimum = 0;
    int maximum = 1439;
};

using CellEditor = std::variant<NoEditor, TextEditor, NumberEditor, ChoiceEditor, TimeEditor>;

// A width in pixels, or a share of the grid's visible width that is applied
// again whenever the grid is resized.
struct ColumnWidth
{
    static ColumnWidth pixels(int value) { return {value, false}; }
    static ColumnWidth percent(int value) { return {value, true}; }
    int value = 100;
    bool isPercent = false;
};

struct GridColumn
{
    QString title;
    ColumnWidth width;
    CellEditor editor = NoEditor{};
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// The text a cell shows for a value that `editor` produced.
[[nodiscard]] QString cellTextFor(const CellEditor& editor, const QVariant& value);

} // namespace widgets
