/*
 * Derives the text a cell shows from its stored value, by the column's kind of editor;
 * GridModel::commitEdit uses it to keep text and value in step.
 */
#include "widgets/GridColumn.h"

#include "widgets/TimeValues.h"

namespace widgets {

namespace {

// Joins the lambdas into one callable for std::visit; a kind added to CellEditor without a
// matching lambda fails to compile.
template <class... Ts>
struct Overloaded : Ts...
{
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

QString cellTextFor(const CellEditor& editor, const QVariant& value)
{
    return std::visit(
        Overloaded{
            [&](const NoEditor&) { return value.toString(); },
            [&](const TextEditor&) { return value.toString(); },
            [&](const NumberEditor& e) { return formatNumber(value.toDouble(), e.limits.decimals, e.unit); },
            [&](const ChoiceEditor& e) {
                // The first item with equal data wins; a value that no item holds shows as empty
                // text.
                for (const ChoiceItem& item : e.items) {
                    if (item.data == value)
                        return item.text;
                }
                return QString();
            },
            [&](const TimeEditor& e) {
                const QTime time = e.unit == TimeEditor::Unit::MinuteOfDay
                                       ? timeFromMinuteOfDay(value.toInt())
                                       : timeFromSeconds(value.toInt());
                return time.toString(e.format);
            },
        },
        editor);
}

} // namespace widgets
