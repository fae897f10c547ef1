#pragma once

// Makes the in-place editors of the grid's cells from their column's editor
// description, and hands what the user entered to the model as a value.

#include <QStyledItemDelegate>

namespace widgets {

class GridModel;
class InPlaceEdits;

class GridCellDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    GridCellDelegate(GridModel& model, InPlaceEdits& edits, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    [[nodiscard]] QWidget* makeEditor(QWidget* parent, const QModelIndex& index) const;

    GridModel& m_model;
    InPlaceEdits& m_edits;
};

} // namespace widgets
