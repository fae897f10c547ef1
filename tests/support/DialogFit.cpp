#include "support/DialogFit.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTreeView>
#include <QWidget>

#include <algorithm>

namespace test {

namespace {

template <class View>
void expectColumnsFit(const View& view, const QHeaderView* header)
{
    const QAbstractItemModel* model = view.model();
    if (model == nullptr)
        return;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (view.isColumnHidden(c) || view.columnWidth(c) == 0)
            continue;
        const int cells =
            model->rowCount() > 0 ? static_cast<const QAbstractItemView&>(view).sizeHintForColumn(c) : 0;
        const int heading = header != nullptr && header->isVisible() ? header->sectionSizeHint(c) : 0;
        EXPECT_GE(view.columnWidth(c), std::max(cells, heading))
            << view.metaObject()->className() << " " << view.objectName().toStdString() << ": column \""
            << model->headerData(c, Qt::Horizontal).toString().toStdString() << "\" is cut ("
            << view.columnWidth(c) << " < cells " << cells << ", heading " << heading << ")";
    }
}

} // namespace

void expectTextsFit(QWidget* window, bool onScreen)
{
    if (onScreen) {
        EXPECT_LE(window->width(), 1280);
        EXPECT_LE(window->height(), 800);
    }
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (QWidget* w : children) {
        if (!w->isVisibleTo(window) || w->isWindow())
            continue;
        const auto* label = qobject_cast<QLabel*>(w);
        const auto* button = qobject_cast<QAbstractButton*>(w);
        // A word-wrapped label takes the width it is given; a picture is no text.
        const bool text = (label != nullptr && !label->wordWrap() && label->pixmap().isNull() &&
                           !label->text().isEmpty()) ||
                          (button != nullptr && !button->text().isEmpty());
        if (text) {
            EXPECT_GE(w->width(), w->sizeHint().width())
                << w->metaObject()->className() << " \"" << w->property("text").toString().toStdString()
                << "\" is cut off";
        }
        // A field shows its whole value.
        if (const auto* edit = qobject_cast<QLineEdit*>(w); edit != nullptr && !edit->text().isEmpty()) {
            const int needed =
                edit->fontMetrics().horizontalAdvance(edit->displayText()) + (edit->hasFrame() ? 8 : 0);
            EXPECT_GE(edit->width(), needed)
                << "the field for \"" << edit->text().toStdString() << "\" is too narrow";
        }
        if (const auto* box = qobject_cast<QComboBox*>(w); box != nullptr && !box->currentText().isEmpty()) {
            const int needed = box->fontMetrics().horizontalAdvance(box->currentText()) + 24;
            EXPECT_GE(box->width(), needed)
                << "the list for \"" << box->currentText().toStdString() << "\" is too narrow";
        }
        // A list's columns are as wide as their heading and their longest cell.
        if (const auto* table = qobject_cast<QTableView*>(w))
            expectColumnsFit(*table, table->horizontalHeader());
        if (const auto* tree = qobject_cast<QTreeView*>(w))
            expectColumnsFit(*tree, tree->isHeaderHidden() ? nullptr : tree->header());
        QWidget* parent = w->parentWidget();
        const bool scrolled = parent != nullptr && parent->parentWidget() != nullptr &&
                              qobject_cast<QAbstractScrollArea*>(parent->parentWidget()) != nullptr;
        if (parent != nullptr && !scrolled) {
            EXPECT_TRUE(parent->rect().contains(w->geometry()))
                << w->metaObject()->className() << " " << w->objectName().toStdString() << " sticks out of "
                << parent->metaObject()->className();
        }
    }
}

} // namespace test
