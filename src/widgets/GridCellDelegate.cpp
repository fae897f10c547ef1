/*
 * Turns a column's editor description into a widget, fills that widget from the model and turns
 * the finished input back into a value. makeEditor picks the widget by the kind of CellEditor;
 * setEditorData and setModelData then go by the widget's class, so the two choices have to match.
 * While an editor lives it is listed in m_edits, from createEditor to destroyEditor. Input that
 * passes the checks ends in GridModel::commitEdit, which stores it and announces the edit.
 */
#include "widgets/GridCellDelegate.h"
#include "widgets/SectionTimeEdit.h"

#include "widgets/CellChoiceBox.h"
#include "widgets/GridModel.h"
#include "widgets/InPlaceEdits.h"
#include "widgets/TimeValues.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimeEdit>

namespace widgets {

namespace {

// Inverse of valueFor: in a MinuteOfDay column 90 becomes 01:30, and valueFor turns 01:30 back
// into 90.
QTime timeFor(const TimeEditor& e, int value)
{
    return e.unit == TimeEditor::Unit::MinuteOfDay ? timeFromMinuteOfDay(value) : timeFromSeconds(value);
}

int valueFor(const TimeEditor& e, QTime time)
{
    return e.unit == TimeEditor::Unit::MinuteOfDay ? minuteOfDayFromTime(time) : secondsFromTime(time);
}

} // namespace

GridCellDelegate::GridCellDelegate(GridModel& model, InPlaceEdits& edits, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model), m_edits(edits)
{}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const
{
    // For a column without an editor makeEditor gives null, which opened() hands back without
    // listing it.
    return m_edits.opened(makeEditor(parent, index));
}

void GridCellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // Taken off the list first: the base class deletes the editor later, from the event loop, and
    // until then isOpen would still count it as open.
    m_edits.released(editor);
    QStyledItemDelegate::destroyEditor(editor, index);
}

QWidget* GridCellDelegate::makeEditor(QWidget* parent, const QModelIndex& index) const
{
    const CellEditor& kind = m_model.column(index.column()).editor;
    if (const auto* text = std::get_if<TextEditor>(&kind)) {
        auto* edit = new QLineEdit(parent);
        // A cell for a whole number takes whatever is typed: the page holds
        // the number within its limits, and text that is no number is refused
        // when the edit ends.
        if (text->maxLength > 0 && !text->digitsOnly)
            edit->setMaxLength(text->maxLength);
        return edit;
    }
    if (std::holds_alternative<NumberEditor>(kind))
        return new QLineEdit(parent);
    if (const auto* choice = std::get_if<ChoiceEditor>(&kind)) {
        auto* combo = new CellChoiceBox(*this, parent);
        for (const ChoiceItem& item : choice->items)
            combo->addItem(item.text, item.data);
        return combo;
    }
    if (const auto* time = std::get_if<TimeEditor>(&kind)) {
        auto* edit = new widgets::SectionTimeEdit(parent);
        edit->setDisplayFormat(time->format);
        edit->setTimeRange(timeFor(*time, time->minimum), timeFor(*time, time->maximum));
        return edit;
    }
    return nullptr;
}

void GridCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const CellEditor& kind = m_model.column(index.column()).editor;
    const QVariant value = m_model.cellValue(index.row(), index.column());
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // findData gives -1 when no item holds the value; the shown text is tried next. If that
        // fails too, the box stands on no item, and setModelData then leaves the cell alone.
        int at = combo->findData(value);
        if (at < 0)
            at = combo->findText(m_model.cellText(index.row(), index.column()));
        combo->setCurrentIndex(at);
    } else if (auto* timeEdit = qobject_cast<QTimeEdit*>(editor)) {
        // std::get throws when the column holds another kind of editor, so the column's kind must
        // not change while its time editor is open.
        timeEdit->setTime(timeFor(std::get<TimeEditor>(kind), value.toInt()));
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // The unit is not passed on here, unlike in cellTextFor, so the field starts with the
        // number alone.
        if (const auto* number = std::get_if<NumberEditor>(&kind))
            line->setText(formatNumber(value.toDouble(), number->limits.decimals));
        else
            line->setText(m_model.cellText(index.row(), index.column()));
        line->selectAll();
    }
}

void GridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    const CellEditor& kind = m_model.column(index.column()).editor;
    const QVariant old = m_model.cellValue(index.row(), index.column());
    QVariant value;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (combo->currentIndex() < 0)
            return;
        value = combo->currentData();
    } else if (auto* timeEdit = qobject_cast<QTimeEdit*>(editor)) {
        // Enter and Tab end the cell before the field sees them.
        if (auto* typing = qobject_cast<widgets::SectionTimeEdit*>(timeEdit))
            typing->takeTyped();
        value = valueFor(std::get<TimeEditor>(kind), timeEdit->time());
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        if (const auto* number = std::get_if<NumberEditor>(&kind)) {
            const std::optional<double> typed = readLeadingNumber(line->text());
            if (!typed) {
                // Not a number: refused, the cell keeps its value.
                tellNoNumberLater(number->limits.decimals == 0);
                return;
            }
            // The typed number is brought within the limits before it is compared, so one beyond a
            // limit changes nothing when the cell already stands at that limit.
            value = applyLimits(*typed, number->limits);
            // A value kept as it was leaves the cell as its page showed it.
            if (old.isValid() && old.toDouble() == value.toDouble())
                return;
        } else {
            if (const auto* text = std::get_if<TextEditor>(&kind); text != nullptr && text->digitsOnly) {
                // A whole number, perhaps with the column's unit after it ("75s").
                static const QRegularExpression whole(QStringLiteral("^\\s*[-+]?\\d+\\s*[^\\d\\s.,]*\\s*$"));
                // "75", " +75 s" and "75s" pass; "7.5", "7 5" and an empty field are refused,
                // because the part after the digits may hold no digit, point, comma or inner
                // space.
                if (!whole.match(line->text()).hasMatch()) {
                    tellNoNumberLater(true);
                    return;
                }
            }
            // Handed on as typed, so "75s" reaches the model as that text, unit included.
            value = line->text();
        }
    }
    // `value` is still invalid when the widget was of none of the three classes or the chosen item
    // carries no data; neither is stored.
    if (value.isValid() && value != old)
        m_model.commitEdit(index, value);
}

} // namespace widgets
