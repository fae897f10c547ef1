#include "widgets/CGridListCtrlEx.h"

#include "widgets/GridCellDelegate.h"
#include "widgets/GridModel.h"
#include "widgets/InPlaceEdits.h"
#include "widgets/WrappingHeader.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <numeric>
#include <vector>

namespace widgets {

namespace {

int sum(const std::vector<int>& values)
{
    return std::accumulate(values.begin(), values.end(), 0);
}

// Splits `amount` over the columns in proportion to their limits, never
// giving a column more than its limit.
std::vector<int> shares(int amount, const std::vector<int>& limits)
{
    std::vector<int> parts(limits.size(), 0);
    const int all = sum(limits);
    if (amount <= 0 || all <= 0)
        return parts;
    int given = 0;
    for (std::size_t c = 0; c < limits.size(); ++c) {
        parts[c] = static_cast<int>(static_cast<long long>(amount) * limits[c] / all);
        given += parts[c];
    }
    // What the rounding kept back comes from the last columns with some left.
    for (std::size_t c = limits.size(); c-- > 0 && given < amount;) {
        const int more = std::min(limits[c] - parts[c], amount - given);
        parts[c] += more;
        given += more;
    }
    return parts;
}

} // namespace

CGridListCtrlEx::CGridListCtrlEx(QWidget* parent)
    : QTableView(parent), m_model(new GridModel(this)), m_edits(new InPlaceEdits(*this)),
      m_header(new WrappingHeader(this)), m_emptyText(tr("In dieser Ansicht sind keine Einträge zu sehen."))
{
    setHorizontalHeader(m_header);
    setModel(m_model);
    setItemDelegate(new GridCellDelegate(*m_model, *m_edits, this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes on to the next control as from any other; the arrow keys move
    // between the cells, and Tab in a cell's editor goes on to the next cell.
    setTabKeyNavigation(false);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setShowGrid(false);
    setWordWrap(false);
    setSortingEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setStretchLastSection(false);

    // Columns that give room away keep what their cells show, so the widths
    // are worked out again once the cells have changed.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, signal, this, &CGridListCtrlEx::scheduleColumnWidths);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &CGridListCtrlEx::scheduleColumnWidths);
    connect(m_model, &QAbstractItemModel::modelReset, this, &CGridListCtrlEx::scheduleColumnWidths);
    // A column the user has dragged to a width of his own keeps it while cells change.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!m_applyingWidths)
            m_userWidths = true;
    });
    // The page hears of an edit once its editor is closed, so that it may fill the grid anew.
    connect(m_model, &GridModel::cellEdited, this, [this](int row, int column) {
        m_edits->notify([this, row, column] { Q_EMIT cellEdited(row, column); });
    });
    connect(m_model, &GridModel::checkToggled, this, &CGridListCtrlEx::checkToggled);
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { Q_EMIT cellClicked(index.row(), index.column()); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { Q_EMIT cellDoubleClicked(index.row(), index.column()); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_filling)
            Q_EMIT rowSelected(selectedRow());
    });
}

CGridListCtrlEx::~CGridListCtrlEx() = default;

int CGridListCtrlEx::addColumn(const GridColumn& column)
{
    const int at = m_model->addColumn(column);
    m_widths.push_back(column.width);
    applyColumnWidths();
    return at;
}

void CGridListCtrlEx::setColumnEditor(int column, const CellEditor& editor)
{
    m_model->setColumnEditor(column, editor);
}

void CGridListCtrlEx::setColumnWidth(int column, ColumnWidth width)
{
    if (column < 0 || column >= static_cast<int>(m_widths.size()))
        return;
    m_widths[column] = width;
    applyColumnWidths();
}

void CGridListCtrlEx::removeAllColumns()
{
    m_model->removeAllColumns();
    m_widths.clear();
}

int CGridListCtrlEx::columnCount() const
{
    return m_model->columnCount();
}

int CGridListCtrlEx::appendRow(const QString& text, const QVariant& rowData)
{
    return insertRow(m_model->rowCount(), text, rowData);
}

int CGridListCtrlEx::insertRow(int at, const QString& text, const QVariant& rowData)
{
    return m_model->insertRow(at, text, rowData);
}

void CGridListCtrlEx::removeRow(int row)
{
    m_filling = true;
    m_model->removeRow(row);
    m_filling = false;
}

void CGridListCtrlEx::removeAllRows()
{
    m_filling = true;
    m_model->removeAllRows();
    m_filling = false;
}

int CGridListCtrlEx::rowCount() const
{
    return m_model->rowCount();
}

void CGridListCtrlEx::setRowData(int row, const QVariant& value)
{
    m_model->setRowData(row, value);
}

QVariant CGridListCtrlEx::rowData(int row) const
{
    return m_model->rowData(row);
}

void CGridListCtrlEx::setCellValue(int row, int column, const QVariant& value)
{
    if (column < 0 || column >= columnCount())
        return;
    m_model->setCell(row, column, cellTextFor(m_model->column(column).editor, value), value);
}

void CGridListCtrlEx::setCell(int row, int column, const QString& text, const QVariant& value)
{
    m_model->setCell(row, column, text, value.isValid() ? value : QVariant(text));
}

QString CGridListCtrlEx::cellText(int row, int column) const
{
    return m_model->cellText(row, column);
}

QVariant CGridListCtrlEx::cellValue(int row, int column) const
{
    return m_model->cellValue(row, column);
}

void CGridListCtrlEx::setCellEditable(int row, int column, bool editable)
{
    m_model->setCellEditable(row, column, editable);
}

void CGridListCtrlEx::setCellColours(int row, int column, const QColor& text, const QColor& background)
{
    m_model->setCellColours(row, column, text, background);
}

void CGridListCtrlEx::setCheckBoxes(bool on)
{
    m_filling = true;
    m_model->setCheckBoxes(on);
    m_filling = false;
}

void CGridListCtrlEx::setChecked(int row, bool checked)
{
    m_model->setRowState(row, checked ? 1 : 0);
}

bool CGridListCtrlEx::isChecked(int row) const
{
    return m_model->rowState(row) == 1;
}

void CGridListCtrlEx::setStateImages(const std::vector<QPixmap>& images)
{
    m_filling = true;
    m_model->setStateImages(images);
    m_filling = false;
    if (!images.empty())
        setIconSize(images.front().deviceIndependentSize().toSize());
}

void CGridListCtrlEx::setStateImage(int row, int index)
{
    m_model->setRowState(row, index);
}

int CGridListCtrlEx::stateImage(int row) const
{
    return m_model->rowState(row);
}

int CGridListCtrlEx::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void CGridListCtrlEx::selectRow(int row)
{
    m_filling = true;
    if (row >= 0 && row < rowCount()) {
        const QModelIndex at = m_model->index(row, 0);
        selectionModel()->setCurrentIndex(at,
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(at);
    } else {
        selectionModel()->clearSelection();
    }
    m_filling = false;
}

void CGridListCtrlEx::clearSelectedRow()
{
    selectRow(-1);
}

void CGridListCtrlEx::setStripes(bool on)
{
    m_model->setStripes(on);
}

void CGridListCtrlEx::setEmptyText(const QString& text)
{
    m_emptyText = text;
    viewport()->update();
}

void CGridListCtrlEx::commitData(QWidget* editor)
{
    m_edits->commit(editor, [this, editor] { QTableView::commitData(editor); });
}

void CGridListCtrlEx::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    m_edits->close(editor, hint, [this, editor](QAbstractItemDelegate::EndEditHint h) {
        QTableView::closeEditor(editor, h);
    });
}

void CGridListCtrlEx::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (m_model->rowCount() > 0 || m_emptyText.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const QRect area = viewport()->rect().adjusted(8, 8, -8, -8);
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_emptyText);
}

void CGridListCtrlEx::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    applyColumnWidths();
}

void CGridListCtrlEx::scheduleColumnWidths()
{
    if (m_widthsPending || m_userWidths)
        return;
    m_widthsPending = true;
    QTimer::singleShot(0, this, [this] {
        m_widthsPending = false;
        applyColumnWidths();
    });
}

std::vector<int> CGridListCtrlEx::cellWidths() const
{
    const int count = static_cast<int>(m_widths.size());
    std::vector<int> cells(count, 0);
    for (int c = 0; c < count; ++c) {
        if (m_widths[c].value > 0)
            cells[c] = sizeHintForColumn(c);
    }
    return cells;
}

std::vector<int> CGridListCtrlEx::leastWidths(int lines, const std::vector<int>& cells) const
{
    const int count = static_cast<int>(m_widths.size());
    std::vector<int> least(count, 0);
    for (int c = 0; c < count; ++c) {
        // Neither a heading nor a cell is ever cut: in another language or
        // font a column grows to its heading and its longest text.
        if (m_widths[c].value > 0)
            least[c] = std::max(m_header->headingWidth(c, lines), cells[c]);
    }
    return least;
}

int CGridListCtrlEx::leastWidth() const
{
    return leastWidth(cellWidths());
}

int CGridListCtrlEx::leastWidth(const std::vector<int>& cells) const
{
    // Room for the vertical scroll bar when the rows may not fit below the
    // headings at their tallest: so the width does not depend on how many
    // lines the headings take at the moment.
    const int tallestHeadings = m_header->sizeHint().height() +
                                (kHeadingLines - m_header->lines()) * m_header->fontMetrics().lineSpacing();
    const bool rowsMayScroll = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
                               (verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded &&
                                verticalHeader()->length() > height() - 2 * frameWidth() - tallestHeadings);
    return sum(leastWidths(kHeadingLines, cells)) + 2 * frameWidth() +
           (rowsMayScroll ? verticalScrollBar()->sizeHint().width() : 0);
}

void CGridListCtrlEx::setKeepsColumnsWhole(bool on)
{
    m_keepsColumnsWhole = on;
    m_leastWidth = on ? leastWidth() : 0;
    updateGeometry();
}

QSize CGridListCtrlEx::minimumSizeHint() const
{
    QSize size = QTableView::minimumSizeHint();
    if (m_keepsColumnsWhole)
        size.setWidth(std::max(size.width(), m_leastWidth));
    return size;
}

void CGridListCtrlEx::applyColumnWidths()
{
    // Taller headings can narrow the list (its vertical scroll bar appears):
    // the widths are then worked out once more.
    if (m_applyingWidths) {
        scheduleColumnWidths();
        return;
    }
    const int available = viewport()->width();
    const int count = static_cast<int>(m_widths.size());
    const std::vector<int> cells = cellWidths();
    const std::vector<int> oneLine = leastWidths(1, cells);
    std::vector<int> widths(count);
    // What the columns give up, in this order: the room that shares of the
    // width hold beyond their headings and cells, the same of widths in
    // pixels, then the room that headings free on two lines, then on three.
    std::vector<int> spareShare(count, 0);
    std::vector<int> sparePixels(count, 0);
    int total = 0;
    for (int c = 0; c < count; ++c) {
        const ColumnWidth& w = m_widths[c];
        const int wanted = w.isPercent ? available * w.value / 100 : w.value;
        widths[c] = std::max(wanted, oneLine[c]);
        (w.isPercent ? spareShare : sparePixels)[c] = widths[c] - oneLine[c];
        total += widths[c];
    }
    const auto giveUp = [&](const std::vector<int>& spare) {
        const int overflow = std::max(0, total - available);
        const std::vector<int> cut = shares(std::min(overflow, sum(spare)), spare);
        for (int c = 0; c < count; ++c) {
            widths[c] -= cut[c];
            total -= cut[c];
        }
    };
    giveUp(spareShare);
    giveUp(sparePixels);
    for (int lines = 2; lines <= kHeadingLines && total > available; ++lines) {
        const std::vector<int> least = leastWidths(lines, cells);
        std::vector<int> spare(count, 0);
        for (int c = 0; c < count; ++c)
            spare[c] = widths[c] - least[c];
        giveUp(spare);
    }
    // Only when the cells and the headings on three lines are wider than the
    // list does it scroll sideways. The headings' row is as tall as the
    // heading with the most lines.
    int lines = 1;
    for (int c = 0; c < count; ++c) {
        while (lines < kHeadingLines && m_widths[c].value > 0 && widths[c] < m_header->headingWidth(c, lines))
            ++lines;
    }
    m_applyingWidths = true;
    m_header->setLines(lines);
    for (int c = 0; c < count; ++c)
        QTableView::setColumnWidth(c, widths[c]);
    m_applyingWidths = false;
    if (m_keepsColumnsWhole) {
        if (const int least = leastWidth(cells); least != m_leastWidth) {
            m_leastWidth = least;
            updateGeometry();
        }
    }
}

} // namespace widgets
