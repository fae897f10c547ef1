#pragma once

// The editable grid of the pages: a list of rows with columns, in-place cell
// editors, check boxes or state images in the first column, a colour table per
// cell, pale-yellow even rows and a text of its own when it has no rows.
// Its columns share its width: a heading wider than its column takes further
// lines before the list scrolls sideways.
//
// A page owns its rows as data and fills the grid from them; the grid gives
// back what the user changed as values (GridColumn.h). Its signals report the
// user's actions only, never the page's own filling:
//
//   grid.addColumn({tr("Sensor"), ColumnWidth::pixels(150)});
//   grid.addColumn({tr("Minimum"), ColumnWidth::percent(30), NumberEditor{{0, 100, 1}, "°C"}});
//   const int row = grid.appendRow(tr("Temperatur"), sensorIndex);
//   grid.setCellValue(row, 1, minimum);            // shows "24,5 °C"
//   connect(&grid, &CGridListCtrlEx::cellEdited, ...);  // read grid.cellValue(row, 1)

#include "widgets/GridColumn.h"

#include <QPixmap>
#include <QTableView>

#include <vector>

namespace widgets {

class GridModel;
class InPlaceEdits;
class WrappingHeader;

class CGridListCtrlEx : public QTableView
{
    Q_OBJECT

public:
    explicit CGridListCtrlEx(QWidget* parent = nullptr);
    ~CGridListCtrlEx() override;

    // Columns.
    int addColumn(const GridColumn& column);
    void setColumnEditor(int column, const CellEditor& editor);
    void setColumnWidth(int column, ColumnWidth width);
    void removeAllColumns();
    [[nodiscard]] int columnCount() const;
    // Headings take up to this many lines before the list scrolls sideways.
    static constexpr int kHeadingLines = 3;
    // The width at which the list shows every column whole without scrolling
    // sideways (its headings on up to kHeadingLines lines), with its frame
    // and vertical scroll bar: for a layout to give the list.
    [[nodiscard]] int leastWidth() const;
    // The list asks its layout for leastWidth() as its smallest width, worked
    // out anew as its cells change: for a list that shares a row with others.
    void setKeepsColumnsWhole(bool on);
    [[nodiscard]] QSize minimumSizeHint() const override;

    // Rows. The text goes into column 0; `rowData` is the page's key for the row.
    int appendRow(const QString& text, const QVariant& rowData = {});
    int insertRow(int at, const QString& text, const QVariant& rowData = {});
    void removeRow(int row);
    void removeAllRows();
    [[nodiscard]] int rowCount() const;
    void setRowData(int row, const QVariant& value);
    [[nodiscard]] QVariant rowData(int row) const;

    // Cells. setCellValue shows the value as the column's editor would;
    // setCell sets a text of the page's own together with its value.
    void setCellValue(int row, int column, const QVariant& value);
    void setCell(int row, int column, const QString& text, const QVariant& value = {});
    [[nodiscard]] QString cellText(int row, int column) const;
    [[nodiscard]] QVariant cellValue(int row, int column) const;
    void setCellEditable(int row, int column, bool editable);
    // The cell's entry in the colour table; invalid colours give the grid's own.
    void setCellColours(int row, int column, const QColor& text, const QColor& background);

    // Check boxes in column 0, which the user can tick.
    void setCheckBoxes(bool on);
    void setChecked(int row, bool checked);
    [[nodiscard]] bool isChecked(int row) const;
    // Pictures in place of the check boxes; a row's state is an index into
    // them. The user does not change them: a click is reported as cellClicked.
    void setStateImages(const std::vector<QPixmap>& images);
    void setStateImage(int row, int index);
    [[nodiscard]] int stateImage(int row) const;

    // Selection of whole rows, one at a time.
    [[nodiscard]] int selectedRow() const;
    void selectRow(int row);
    void clearSelectedRow();

    void setGridLines(bool on) { setShowGrid(on); }
    void setStripes(bool on);
    void setEmptyText(const QString& text);
    [[nodiscard]] QString emptyText() const { return m_emptyText; }

    [[nodiscard]] GridModel& gridModel() { return *m_model; }

Q_SIGNALS:
    // The user finished an edit that changed the cell's value; told once the
    // cell's editor has closed, so the page may fill the grid anew.
    void cellEdited(int row, int column);
    void checkToggled(int row, bool checked);
    void cellClicked(int row, int column);
    void cellDoubleClicked(int row, int column);
    // The user moved the selection; -1 when no row is selected any more.
    void rowSelected(int row);

protected:
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Each shown column's longest cell, and its width for that cell and its
    // heading on up to `lines` lines.
    [[nodiscard]] std::vector<int> cellWidths() const;
    [[nodiscard]] std::vector<int> leastWidths(int lines, const std::vector<int>& cells) const;
    [[nodiscard]] int leastWidth(const std::vector<int>& cells) const;
    void applyColumnWidths();
    void scheduleColumnWidths();

    GridModel* m_model;
    InPlaceEdits* m_edits;
    WrappingHeader* m_header;
    std::vector<ColumnWidth> m_widths;
    QString m_emptyText;
    bool m_filling = false;
    bool m_widthsPending = false;
    bool m_applyingWidths = false;
    bool m_userWidths = false;
    bool m_keepsColumnsWhole = false;
    int m_leastWidth = 0;
};

} // namespace widgets
