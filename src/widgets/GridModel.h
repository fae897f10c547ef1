#pragma once

// The rows of an editable grid, kept as data.
//
// Each cell holds the text it shows and the value that produced it; a page
// reads values back, never texts. The model knows which changes came from the
// user (an edit committed by a cell editor, a check box clicked) and announces
// only those, so that filling the grid never looks like an edit.

#include "widgets/GridColumn.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPixmap>

#include <optional>
#include <vector>

namespace widgets {

class GridModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Pale yellow of the even rows (0, 2, ...).
    static constexpr QRgb kStripeColour = qRgb(255, 255, 230);

    explicit GridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    int addColumn(const GridColumn& column);
    void setColumnEditor(int column, const CellEditor& editor);
    void removeAllColumns();
    [[nodiscard]] const GridColumn& column(int column) const { return m_columns.at(column); }

    int insertRow(int at, const QString& text, const QVariant& rowData);
    void removeRow(int row);
    void removeAllRows();

    void setCell(int row, int column, const QString& text, const QVariant& value);
    [[nodiscard]] QString cellText(int row, int column) const;
    [[nodiscard]] QVariant cellValue(int row, int column) const;
    void setCellEditable(int row, int column, bool editable);
    [[nodiscard]] bool isCellEditable(int row, int column) const;
    // Invalid colours mean the grid's own (stripe or base, and the palette's text).
    void setCellColours(int row, int column, const QColor& text, const QColor& background);

    void setRowData(int row, const QVariant& value);
    [[nodiscard]] QVariant rowData(int row) const;

    void setCheckBoxes(bool on);
    [[nodiscard]] bool hasCheckBoxes() const { return m_checkBoxes; }
    void setStateImages(const std::vector<QPixmap>& images);
    // 0 unchecked, 1 checked; with state images, the index of the row's image.
    void setRowState(int row, int state);
    [[nodiscard]] int rowState(int row) const;

    void setStripes(bool on);

    // Stores what a cell editor produced and announces the edit.
    void commitEdit(const QModelIndex& index, const QVariant& value);

Q_SIGNALS:
    void cellEdited(int row, int column);
    void checkToggled(int row, bool checked);

private:
    struct Cell
    {
        QString text;
        QVariant value;
        QColor textColour;
        QColor background;
        std::optional<bool> editable;
    };
    struct Row
    {
        std::vector<Cell> cells;
        QVariant data;
        int state = 0;
    };

    [[nodiscard]] bool valid(int row, int column) const;
    Cell& cell(int row, int column);
    void changed(int row, int column);

    std::vector<GridColumn> m_columns;
    std::vector<Row> m_rows;
    std::vector<QPixmap> m_stateImages;
    bool m_checkBoxes = false;
    bool m_stripes = true;
};

} // namespace widgets
