/*
 * Drives an item view's cell editor with simulated mouse and key events, typeIntoCell() building
 * on openCellEditor().
 */
#include "support/CellTyping.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace test {

QWidget* openCellEditor(QAbstractItemView* list, int row, int column)
{
    list->scrollTo(list->model()->index(row, column));
    // Taken after the scroll, because the rectangle is in viewport coordinates and moves with it.
    const QPoint centre = list->visualRect(list->model()->index(row, column)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    for (QWidget* child : list->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            return child;
    }
    return nullptr;
}

bool typeIntoCell(QAbstractItemView* list, int row, int column, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(openCellEditor(list, row, column));
    if (edit == nullptr)
        return false;
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    // The delegate commits and closes the editor through a queued call after Return, so events
    // must run before the caller checks the model.
    QApplication::processEvents();
    return true;
}

} // namespace test
