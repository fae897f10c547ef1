/*
 * Keeps the grid as rows of cells, each with a text and a value, and serves them to the view
 * through Qt's table interface. Every row has exactly one cell per column: insertRow, addColumn
 * and removeAllColumns keep it so, and the unchecked cell() relies on it once valid() has passed
 * the position. Methods that fill or restyle the grid emit at most Qt's own model signals. A
 * user's change comes in through setData or commitEdit, which also emit checkToggled or
 * cellEdited.
 */
#include "widgets/GridModel.h"

namespace widgets {

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

bool GridModel::valid(int row, int column) const
{
    return row >= 0 && row < rowCount() && column >= 0 && column < columnCount();
}

GridModel::Cell& GridModel::cell(int row, int column)
{
    return m_rows[row].cells[column];
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !valid(index.row(), index.column()))
        return {};
    const Row& row = m_rows[index.row()];
    const Cell& c = row.cells[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return c.text;
    case Qt::EditRole:
        // A cell that was given a text but no value offers its text for editing.
        return c.value.isValid() ? c.value : QVariant(c.text);
    case Qt::ForegroundRole:
        return c.textColour.isValid() ? QVariant(c.textColour) : QVariant();
    case Qt::BackgroundRole:
        if (c.background.isValid())
            return c.background;
        if (m_stripes && index.row() % 2 == 0)
            return QColor(kStripeColour);
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_columns[index.column()].alignment);
    case Qt::CheckStateRole:
        // State images take the place of the check box, as the state is then an image index.
        // Without them 1 is checked and any other state unchecked.
        if (index.column() == 0 && m_checkBoxes && m_stateImages.empty())
            return row.state == 1 ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::DecorationRole:
        // A state outside the image list, or an empty list, shows no picture instead of reading
        // past the end.
        if (index.column() == 0 && row.state >= 0 && row.state < static_cast<int>(m_stateImages.size()))
            return m_stateImages[row.state];
        return {};
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount())
        return m_columns[section].title;
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (isCellEditable(index.row(), index.column()))
        result |= Qt::ItemIsEditable;
    if (index.column() == 0 && m_checkBoxes && m_stateImages.empty())
        result |= Qt::ItemIsUserCheckable;
    return result;
}

// Typed values do not come this way: the edit role is refused here, and the delegate calls
// commitEdit instead.
bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only the view calls this: it is the user clicking a check box.
    if (role != Qt::CheckStateRole || index.column() != 0 || !m_checkBoxes || !valid(index.row(), 0))
        return false;
    const bool checked = value.toInt() == Qt::Checked;
    // Stored before the signals go out, so a slot that asks rowState gets the new state.
    m_rows[index.row()].state = checked ? 1 : 0;
    changed(index.row(), 0);
    Q_EMIT checkToggled(index.row(), checked);
    return true;
}

int GridModel::addColumn(const GridColumn& column)
{
    const int at = columnCount();
    beginInsertColumns({}, at, at);
    m_columns.push_back(column);
    // Rows that exist already get an empty cell for the new column; without it data() would read
    // past the end of their cells.
    for (Row& row : m_rows)
        row.cells.emplace_back();
    endInsertColumns();
    return at;
}

// Affects later editors and commits; texts already in the column stay as they are, and no signal
// is sent.
void GridModel::setColumnEditor(int column, const CellEditor& editor)
{
    if (column >= 0 && column < columnCount())
        m_columns[column].editor = editor;
}

void GridModel::removeAllColumns()
{
    beginResetModel();
    m_columns.clear();
    // The rows stay, with their data and state but no cells; addColumn gives them cells again.
    for (Row& row : m_rows)
        row.cells.clear();
    endResetModel();
}

int GridModel::insertRow(int at, const QString& text, const QVariant& rowData)
{
    // With 3 rows, -1 becomes 0 and 99 becomes 3, which appends. The clamped place is returned, so
    // callers should use that one from then on.
    at = std::clamp(at, 0, rowCount());
    beginInsertRows({}, at, at);
    Row row;
    row.cells.resize(m_columns.size());
    // Without columns there is no cell to take the text, and it is dropped; the row's data is
    // still kept.
    if (!row.cells.empty()) {
        row.cells[0].text = text;
        row.cells[0].value = text;
    }
    row.data = rowData;
    m_rows.insert(m_rows.begin() + at, std::move(row));
    endInsertRows();
    // The stripes of the rows below move by one.
    if (at + 1 < rowCount())
        Q_EMIT dataChanged(index(at + 1, 0), index(rowCount() - 1, columnCount() - 1));
    return at;
}

void GridModel::removeRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
    // The rows below moved up and changed between even and odd: removing row 2 of 5 repaints the
    // new rows 2 and 3. After the last row is removed there is nothing to repaint.
    if (row < rowCount())
        Q_EMIT dataChanged(index(row, 0), index(rowCount() - 1, columnCount() - 1));
}

void GridModel::removeAllRows()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void GridModel::setCell(int row, int column, const QString& text, const QVariant& value)
{
    if (!valid(row, column))
        return;
    // Both are stored as given; the text is not derived from the value, so the caller has to pass
    // a pair that belongs together.
    cell(row, column).text = text;
    cell(row, column).value = value;
    changed(row, column);
}

QString GridModel::cellText(int row, int column) const
{
    return valid(row, column) ? m_rows[row].cells[column].text : QString();
}

QVariant GridModel::cellValue(int row, int column) const
{
    return valid(row, column) ? m_rows[row].cells[column].value : QVariant();
}

void GridModel::setCellEditable(int row, int column, bool editable)
{
    if (valid(row, column))
        cell(row, column).editable = editable;
}

bool GridModel::isCellEditable(int row, int column) const
{
    if (!valid(row, column))
        return false;
    // A cell without a setting of its own follows its column. The setting can only lock a cell:
    // true does not make a cell editable in a NoEditor column.
    const std::optional<bool>& own = m_rows[row].cells[column].editable;
    const bool hasEditor = !std::holds_alternative<NoEditor>(m_columns[column].editor);
    return hasEditor && own.value_or(true);
}

void GridModel::setCellColours(int row, int column, const QColor& text, const QColor& background)
{
    if (!valid(row, column))
        return;
    cell(row, column).textColour = text;
    cell(row, column).background = background;
    changed(row, column);
}

void GridModel::setRowData(int row, const QVariant& value)
{
    if (row >= 0 && row < rowCount())
        m_rows[row].data = value;
}

QVariant GridModel::rowData(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows[row].data : QVariant();
}

void GridModel::setCheckBoxes(bool on)
{
    // The flags and the check role change for the whole first column, hence a reset, which also
    // makes attached views drop their selection and current cell. The rows' states are kept.
    beginResetModel();
    m_checkBoxes = on;
    endResetModel();
}

void GridModel::setStateImages(const std::vector<QPixmap>& images)
{
    beginResetModel();
    m_stateImages = images;
    endResetModel();
}

void GridModel::setRowState(int row, int state)
{
    if (row < 0 || row >= rowCount())
        return;
    // Not checked against the number of images; data() does that when it draws.
    m_rows[row].state = state;
    changed(row, 0);
}

int GridModel::rowState(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows[row].state : 0;
}

void GridModel::setStripes(bool on)
{
    m_stripes = on;
    // An empty grid has no corner cells to name, and its rows will be painted with the new setting
    // when they come.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void GridModel::commitEdit(const QModelIndex& index, const QVariant& value)
{
    if (!index.isValid() || !valid(index.row(), index.column()))
        return;
    const CellEditor& editor = m_columns[index.column()].editor;
    Cell& c = cell(index.row(), index.column());
    // An editor opened and closed on the same value changes nothing.
    if (c.value == value)
        return;
    c.value = value;
    // The text follows from the value: 90 in a MinuteOfDay column with the format "HH:mm" is shown
    // as "01:30".
    c.text = cellTextFor(editor, value);
    // Value and text are both in place before the first signal. `c` must not be used from here on,
    // since a slot may refill the grid and leave the reference dangling.
    changed(index.row(), index.column());
    Q_EMIT cellEdited(index.row(), index.column());
}

void GridModel::changed(int row, int column)
{
    const QModelIndex at = index(row, column);
    Q_EMIT dataChanged(at, at);
}

} // namespace widgets
