/*
 * Shows a two-column tree of named values, some under group rows, and lets the user edit the
 * values in place. The position of a Row in m_rows is its PropertyId; each tree item carries the
 * same number under kIdRole, so items, indexes and rows can be found from one another. An edit
 * runs from the delegate's editor through setModelData to commit(), which writes the text into the
 * item and leaves propertyChanged to InPlaceEdits to send. Values set through setValue() take a
 * shorter way and send no signal from here.
 */
#include "widgets/CMyPropertyGridCtrl.h"

#include "widgets/CellChoiceBox.h"
#include "widgets/InPlaceEdits.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace widgets {

namespace {

// Stored in both columns of an item, so that an index from either one leads to the row.
constexpr int kIdRole = Qt::UserRole + 1;

// Qt's input mask for one of our edit masks with its template of blanks.
QString inputMaskFrom(const QString& mask, const QString& blanks)
{
    // With the mask "dd.dd" and the blanks "__.__" the result is "99\.99;_": four optional digits,
    // a fixed point and the underscore for empty places.
    QString result;
    QChar blank = u'_';
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar m = mask.at(i);
        switch (m.unicode()) {
        case 'd':
        case 'D':
            // Qt's 9 lets a digit be left out, whereas N, A and X below each demand a character.
            result += u'9';
            break;
        case 'a':
        case 'A':
            result += u'N';
            break;
        case 'l':
        case 'L':
            result += u'A';
            break;
        case 'c':
        case 'C':
            result += u'X';
            break;
        default:
            // The backslash makes a literal of the character; without it one such as # or 9 would
            // be read as a place for input.
            result += u'\\';
            result += m;
            break;
        }
        // Qt knows one blank character for the whole mask, so the last usable one in the template
        // wins. A space, or a template character equal to the mask's own, is passed over; if none
        // is left the underscore stays.
        if (i < blanks.size() && blanks.at(i) != m && !blanks.at(i).isSpace() && mask.at(i).isLetter())
            blank = blanks.at(i);
    }
    return result + u';' + blank;
}

} // namespace

// Makes the editors of the value column and hands their text to the grid. It finds its row anew by
// id on each call and keeps no Row pointer, since m_rows may reallocate or be emptied in between.
class PropertyGridDelegate final : public QStyledItemDelegate
{
public:
    PropertyGridDelegate(CMyPropertyGridCtrl& grid, InPlaceEdits& edits)
        : QStyledItemDelegate(&grid), m_grid(grid), m_edits(edits)
    {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        return m_edits.opened(makeEditor(parent, index));
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        // Must come before the base call, which disposes of the editor.
        m_edits.released(editor);
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // findText gives -1 for a value that is not among the options; the box then shows no
            // choice, and setModelData leaves the old value alone.
            combo->setCurrentIndex(combo->findText(text));
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            edit->setText(text);
            edit->selectAll();
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        QString text;
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            if (combo->currentIndex() < 0)
                return;
            text = combo->currentText();
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            text = edit->text();
        }
        // Goes through the grid instead of the model passed in, so that the comparison with the
        // old text and the signal happen in one place.
        m_grid.commit(index.data(kIdRole).toInt(), text);
    }

private:
    QWidget* makeEditor(QWidget* parent, const QModelIndex& index) const
    {
        const auto* row = m_grid.row(index.data(kIdRole).toInt());
        // Item flags hold for the whole row, so column 0 of an editable row has to be refused
        // here. A null editor means that the view opens none.
        if (row == nullptr || row->group || !row->allowEdit || index.column() != 1)
            return nullptr;
        // Options take precedence: a row with both options and a mask gets the choice box, and the
        // mask is not used.
        if (!row->options.isEmpty()) {
            auto* combo = new CellChoiceBox(*this, parent);
            combo->addItems(row->options);
            return combo;
        }
        auto* edit = new QLineEdit(parent);
        if (!row->inputMask.isEmpty())
            edit->setInputMask(row->inputMask);
        return edit;
    }

    CMyPropertyGridCtrl& m_grid;
    InPlaceEdits& m_edits;
};

CMyPropertyGridCtrl::CMyPropertyGridCtrl(QWidget* parent)
    : QTreeWidget(parent), m_edits(new InPlaceEdits(*this))
{
    setColumnCount(2);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setAlternatingRowColors(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setItemDelegate(new PropertyGridDelegate(*this, *m_edits));
    header()->setStretchLastSection(true);
    header()->setSectionResizeMode(0, QHeaderView::Interactive);
    setColumnWidth(0, 140);
    // A click anywhere on a row edits its value.
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int column) {
        // Group rows and rows closed to editing lack this flag, so a click on their name opens
        // nothing.
        if (column == 0 && !(item->flags() & Qt::ItemIsEditable))
            return;
        if (column == 0)
            editItem(item, 1);
    });
}

void CMyPropertyGridCtrl::removeAll()
{
    // This deletes the items that the rows point to, so the rows must go as well. Ids start again
    // at 0 afterwards; one kept from before would name a different row or none.
    clear();
    m_rows.clear();
}

PropertyId CMyPropertyGridCtrl::addGroup(const QString& name, int data, PropertyId parent)
{
    // The row starts as an ordinary property and is then changed. The item must already be in the
    // tree, because spanning and expanding have no effect on an item outside a view.
    const PropertyId id = addProperty(name, {}, data, parent);
    Row& r = m_rows[id];
    r.group = true;
    r.item->setFlags(Qt::ItemIsEnabled);
    r.item->setFirstColumnSpanned(true);
    QFont bold = font();
    bold.setBold(true);
    r.item->setFont(0, bold);
    // Needs r.group set first, as it chooses the colours by it.
    applyColours(r);
    r.item->setExpanded(true);
    return id;
}

PropertyId CMyPropertyGridCtrl::addProperty(const QString& name, const QString& value, int data,
                                            PropertyId parent)
{
    // The id is the index that push_back below will fill: 0 for the first row, 1 for the second.
    // Nothing may be added to m_rows in between.
    const PropertyId id = static_cast<PropertyId>(m_rows.size());
    auto* item = new QTreeWidgetItem(QStringList{name, value});
    item->setData(0, kIdRole, id);
    item->setData(1, kIdRole, id);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    item->setToolTip(0, name);
    // An id that names no row, such as -1, puts the item at the top level.
    if (QTreeWidgetItem* group = this->item(parent)) {
        group->addChild(item);
        group->setExpanded(true);
    } else {
        addTopLevelItem(item);
    }
    Row r;
    r.item = item;
    r.data = data;
    m_rows.push_back(std::move(r));
    return id;
}

void CMyPropertyGridCtrl::setOptions(PropertyId id, const QStringList& options)
{
    if (id >= 0 && id < static_cast<PropertyId>(m_rows.size()))
        m_rows[id].options = options;
}

void CMyPropertyGridCtrl::setEditMask(PropertyId id, const QString& mask, const QString& blanks)
{
    // What is kept is the converted Qt mask, and editMask() returns that form. An empty mask
    // removes the restriction. An editor already open keeps its own.
    if (id >= 0 && id < static_cast<PropertyId>(m_rows.size()))
        m_rows[id].inputMask = mask.isEmpty() ? QString() : inputMaskFrom(mask, blanks);
}

void CMyPropertyGridCtrl::setAllowEdit(PropertyId id, bool allow)
{
    // Groups are left out because the flags set below would make them selectable.
    if (id < 0 || id >= static_cast<PropertyId>(m_rows.size()) || m_rows[id].group)
        return;
    Row& r = m_rows[id];
    r.allowEdit = allow;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (allow)
        flags |= Qt::ItemIsEditable;
    // The flags keep the view from starting an edit, while allowEdit is what makeEditor checks;
    // the two must change together.
    r.item->setFlags(flags);
    applyColours(r);
}

// Groups and read-only rows hold brushes copied from the palette, which do not follow a later
// change of it; changeEvent therefore calls this again for each row.
void CMyPropertyGridCtrl::applyColours(const Row& r)
{
    if (r.group) {
        r.item->setBackground(0, palette().brush(QPalette::AlternateBase));
        return;
    }
    // An editable row takes the palette's text colour as it is drawn.
    if (r.allowEdit)
        r.item->setData(1, Qt::ForegroundRole, QVariant());
    else
        r.item->setForeground(1, palette().brush(QPalette::Disabled, QPalette::Text));
}

void CMyPropertyGridCtrl::changeEvent(QEvent* event)
{
    QTreeWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        for (const Row& r : m_rows)
            applyColours(r);
    }
}

QTreeWidgetItem* CMyPropertyGridCtrl::item(PropertyId id) const
{
    return id >= 0 && id < static_cast<PropertyId>(m_rows.size()) ? m_rows[id].item : nullptr;
}

const CMyPropertyGridCtrl::Row* CMyPropertyGridCtrl::row(PropertyId id) const
{
    return id >= 0 && id < static_cast<PropertyId>(m_rows.size()) ? &m_rows[id] : nullptr;
}

PropertyId CMyPropertyGridCtrl::idOf(const QTreeWidgetItem* item) const
{
    return item != nullptr ? item->data(0, kIdRole).toInt() : -1;
}

QString CMyPropertyGridCtrl::name(PropertyId id) const
{
    const QTreeWidgetItem* i = item(id);
    return i != nullptr ? i->text(0) : QString();
}

QString CMyPropertyGridCtrl::value(PropertyId id) const
{
    const QTreeWidgetItem* i = item(id);
    return i != nullptr ? i->text(1) : QString();
}

void CMyPropertyGridCtrl::setValue(PropertyId id, const QString& text)
{
    if (QTreeWidgetItem* i = item(id))
        i->setText(1, text);
}

int CMyPropertyGridCtrl::data(PropertyId id) const
{
    const Row* r = row(id);
    return r != nullptr ? r->data : 0;
}

QStringList CMyPropertyGridCtrl::options(PropertyId id) const
{
    const Row* r = row(id);
    return r != nullptr ? r->options : QStringList();
}

// Compares the whole text, case included: with the options "A" and "B" the value "B" gives 1. The
// result is -1 both for an unknown id and for a value outside the options.
int CMyPropertyGridCtrl::optionIndex(PropertyId id) const
{
    const Row* r = row(id);
    return r != nullptr ? static_cast<int>(r->options.indexOf(value(id))) : -1;
}

bool CMyPropertyGridCtrl::isGroup(PropertyId id) const
{
    const Row* r = row(id);
    return r != nullptr && r->group;
}

bool CMyPropertyGridCtrl::allowsEdit(PropertyId id) const
{
    const Row* r = row(id);
    return r != nullptr && !r->group && r->allowEdit;
}

QString CMyPropertyGridCtrl::editMask(PropertyId id) const
{
    const Row* r = row(id);
    return r != nullptr ? r->inputMask : QString();
}

QList<PropertyId> CMyPropertyGridCtrl::topLevel() const
{
    QList<PropertyId> ids;
    for (int i = 0; i < topLevelItemCount(); ++i)
        ids << idOf(topLevelItem(i));
    return ids;
}

QList<PropertyId> CMyPropertyGridCtrl::children(PropertyId group) const
{
    QList<PropertyId> ids;
    if (const QTreeWidgetItem* g = item(group)) {
        for (int i = 0; i < g->childCount(); ++i)
            ids << idOf(g->child(i));
    }
    return ids;
}

// Searches in the order in which rows were added, so the first of several with the same number is
// found. Groups are skipped even when their number matches.
PropertyId CMyPropertyGridCtrl::find(int data) const
{
    for (PropertyId id = 0; id < static_cast<PropertyId>(m_rows.size()); ++id) {
        if (m_rows[id].data == data && !m_rows[id].group)
            return id;
    }
    return -1;
}

void CMyPropertyGridCtrl::setLeftColumnWidth(int pixels)
{
    setColumnWidth(0, pixels);
}

void CMyPropertyGridCtrl::editProperty(PropertyId id)
{
    if (QTreeWidgetItem* i = item(id)) {
        setCurrentItem(i, 1);
        editItem(i, 1);
    }
}

void CMyPropertyGridCtrl::commit(PropertyId id, const QString& text)
{
    QTreeWidgetItem* i = item(id);
    // Closing an editor without a change must not count as an edit, so equal text ends here
    // without a signal.
    if (i == nullptr || i->text(1) == text)
        return;
    i->setText(1, text);
    // The page hears of it once the editor is closed: it rebuilds the grid.
    m_edits->notify([this, id] { Q_EMIT propertyChanged(id); });
}

void CMyPropertyGridCtrl::commitData(QWidget* editor)
{
    // The base call reaches the delegate's setModelData and through it commit(); m_edits wraps it
    // so that it knows of the commit under way.
    m_edits->commit(editor, [this, editor] { QTreeWidget::commitData(editor); });
}

void CMyPropertyGridCtrl::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The base class receives the hint that m_edits passes to the callback, not directly the one
    // that came in.
    m_edits->close(editor, hint, [this, editor](QAbstractItemDelegate::EndEditHint h) {
        QTreeWidget::closeEditor(editor, h);
    });
}

} // namespace widgets
