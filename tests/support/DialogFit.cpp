/*
 * Compares the widgets of a shown window with the room their contents ask for and reports each
 * shortfall as a non-fatal failure, so that the walk goes on to the next widget. expectTextsFit()
 * visits the descendants and passes tables and trees to expectColumnsFit(), which sets each column
 * against its cells and, through headingWidth(), its heading. Widths and geometries are read as
 * they stand, so the layout must have run before.
 */
#include "support/DialogFit.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTextLayout>
#include <QTreeView>
#include <QWidget>

#include <algorithm>
#include <string>

namespace test {

namespace {

// The width a heading asks for. A header that wraps its headings and does not
// elide them shows a heading broken as the painter breaks text, over as many
// lines as its height holds; otherwise the heading stands on one line.
int headingWidth(const QHeaderView& header, int section)
{
    const QAbstractItemModel* model = header.model();
    const QString text = model->headerData(section, header.orientation()).toString();
    // A highlighted heading is drawn bold.
    QFont font = header.font();
    font.setBold(header.highlightSections());
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.fontMetrics = QFontMetrics(font);
    option.text = text;
    const QSize oneLine =
        header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header);
    const QVariant aligned = model->headerData(section, header.orientation(), Qt::TextAlignmentRole);
    const auto alignment = aligned.isValid() ? Qt::Alignment(aligned.toInt()) : header.defaultAlignment();
    const QFontMetrics& metrics = option.fontMetrics;
    if ((static_cast<int>(alignment) & Qt::TextWordWrap) == 0 || header.textElideMode() != Qt::ElideNone)
        return oneLine.width();
    // What the style adds to the height of one line of text; it is taken once, however many lines
    // the heading has.
    const int padding = oneLine.height() - metrics.height();
    // Each line after the first takes one line spacing. With a header 50 high, a padding of 8 and
    // a text height and spacing of 16, this gives 1 + 26 / 16 = 2 lines. A header lower than its
    // text still counts as one line.
    const int lines = std::max(1, 1 + (header.height() - padding - metrics.height()) / metrics.lineSpacing());
    // The narrowest width at which the painter breaks the heading into no
    // more lines than that, none wider than the width.
    const auto fits = [&](int width) {
        QTextLayout layout(text, font);
        QTextOption wrapping;
        wrapping.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(wrapping);
        layout.beginLayout();
        int used = 0;
        bool inside = true;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // Word wrap breaks only between words, so a word longer than the width leaves a line
            // that is too wide. Counting lines alone would accept that width and cut the word.
            inside = inside && line.naturalTextWidth() <= width;
            ++used;
        }
        layout.endLayout();
        return inside && used <= lines;
    };
    int width = 1;
    // The search goes up pixel by pixel, so the first width that fits is the narrowest. The full
    // length of the text bounds it, which ends the loop even when no smaller width fits.
    while (width < metrics.horizontalAdvance(text) && !fits(width))
        ++width;
    // Puts the wrapped width in place of the text's full length and keeps the style's margins: 100
    // for one line, 80 of it text, wrapped to 45, gives 65.
    return oneLine.width() - metrics.horizontalAdvance(text) + width;
}

QString describe(const QAbstractItemView& view)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(view.metaObject()->className()), view.objectName());
}

// A template because QTableView and QTreeView each declare columnWidth() and isColumnHidden()
// themselves; their common base has neither.
template <class View>
void expectColumnsFit(const View& view, const QHeaderView* header)
{
    const QAbstractItemModel* model = view.model();
    if (model == nullptr)
        return;
    int total = 0;
    std::string columns;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (view.isColumnHidden(c) || view.columnWidth(c) == 0)
            continue;
        total += view.columnWidth(c);
        // The cast is needed to compile: sizeHintForColumn() is public in the base class but
        // protected in the table and tree views.
        const int cells =
            model->rowCount() > 0 ? static_cast<const QAbstractItemView&>(view).sizeHintForColumn(c) : 0;
        // The wider of the two demands decides: a column of 64 with cells of 70 and a heading of
        // 55 fails. A missing or hidden header asks for nothing.
        const int heading = header != nullptr && header->isVisible() ? headingWidth(*header, c) : 0;
        EXPECT_GE(view.columnWidth(c), std::max(cells, heading))
            << describe(view).toStdString() << ": column \""
            << model->headerData(c, Qt::Horizontal).toString().toStdString() << "\" is cut ("
            << view.columnWidth(c) << " < cells " << cells << ", heading " << heading << ")";
        columns += "\n  \"" + model->headerData(c, Qt::Horizontal).toString().toStdString() +
                   "\": " + std::to_string(view.columnWidth(c)) + " (cells " + std::to_string(cells) +
                   ", heading " + std::to_string(heading) + ")";
    }
    // The columns share the list's width: it needs no scroll bar of its own
    // to show them.
    EXPECT_LE(total, view.viewport()->width())
        << describe(view).toStdString() << " scrolls sideways: its columns take " << total << " of "
        << view.viewport()->width() << columns;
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
        // A descendant that is a window of its own, such as a dialog, is not laid out inside this
        // one.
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
            // displayText() is what the field paints, for instance the mask characters of a
            // password. A value 60 pixels long needs 68 in a field with a frame.
            const int needed =
                edit->fontMetrics().horizontalAdvance(edit->displayText()) + (edit->hasFrame() ? 8 : 0);
            EXPECT_GE(edit->width(), needed)
                << "the field for \"" << edit->text().toStdString() << "\" is too narrow";
        }
        if (const auto* box = qobject_cast<QComboBox*>(w); box != nullptr && !box->currentText().isEmpty()) {
            // Only the entry now chosen is measured, not the others in the list: 50 pixels of text
            // need a box of 74.
            const int needed = box->fontMetrics().horizontalAdvance(box->currentText()) + 24;
            EXPECT_GE(box->width(), needed)
                << "the list for \"" << box->currentText().toStdString() << "\" is too narrow";
        }
        // A list's columns are as wide as their heading and their longest cell.
        if (const auto* table = qobject_cast<QTableView*>(w))
            expectColumnsFit(*table, table->horizontalHeader());
        if (const auto* tree = qobject_cast<QTreeView*>(w))
            expectColumnsFit(*tree, tree->isHeaderHidden() ? nullptr : tree->header());
        if (const auto* list = qobject_cast<QListView*>(w)) {
            // A scroll bar whose maximum is 0 has nowhere to go, so the contents fit the width.
            EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0)
                << describe(*list).toStdString() << " scrolls sideways";
        }
        QWidget* parent = w->parentWidget();
        // The page of a scroll area is a child of its viewport, which makes the area the page's
        // grandparent. Only the page itself may exceed its parent; controls further down are still
        // checked against theirs.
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
