/*
 * Keeps page items whose key and sub-index are packed into one integer, and turns a selection
 * change into a request to the document to open that page. m_lastHandled links selecting and
 * opening: openSelected ignores the item noted there, so the SelectItemBy methods note their item
 * first and then select it without opening its page. RemoveAllItems drops the note together with
 * the items.
 */
#include "shell/NavTreeCtrl.h"

#include "link/util/MyString.h"
#include "shell/QorDeviceDoc.h"

#include <QHeaderView>
#include <QTreeWidgetItemIterator>

namespace {
constexpr int kDataRole = Qt::UserRole;
}

CNavTreeCtrl::CNavTreeCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &CNavTreeCtrl::openSelected);
}

QTreeWidgetItem* CNavTreeCtrl::AddPageItem(const QString& text, const QString& group, int pageKey,
                                           bool numbered, int subIndex)
{
    QTreeWidgetItem* parent = invisibleRootItem();
    if (!group.isEmpty()) {
        QTreeWidgetItem* found = nullptr;
        // Only root items are compared, by text. A page item already at the root with this text
        // serves as the group and keeps its own key.
        for (int i = 0; i < topLevelItemCount() && found == nullptr; ++i) {
            if (topLevelItem(i)->text(0) == group)
                found = topLevelItem(i);
        }
        if (found == nullptr) {
            found = new QTreeWidgetItem(this, QStringList{group});
            found->setData(0, kDataRole, 0);
        }
        parent = found;
    }
    devlink::CMyString label(text);
    if (numbered)
        label.SetTrailingNumber(subIndex + 1);
    auto* item = new QTreeWidgetItem(parent, QStringList{label});
    // Key 100 with sub-index 3 gives 6553603. The mask keeps a sub-index outside 16 bits from
    // changing the key.
    item->setData(0, kDataRole, (pageKey << 16) | (subIndex & 0xFFFF));
    return item;
}

void CNavTreeCtrl::RemoveAllItems()
{
    // A new item could get the address of a deleted one, and openSelected would then take it for
    // already handled.
    m_lastHandled = nullptr;
    clear();
}

void CNavTreeCtrl::ShowNotConnected()
{
    RemoveAllItems();
    auto* item = new QTreeWidgetItem(this, QStringList{tr("Nicht verbunden")});
    item->setData(0, kDataRole, 0);
}

int CNavTreeCtrl::itemKey(const QTreeWidgetItem* item)
{
    // The mask drops the sign bits that the shift brings in for keys from 0x8000 up: 6553603 gives
    // 100. Null gives 0, like a group item.
    return item == nullptr ? 0 : (item->data(0, kDataRole).toInt() >> 16) & 0xFFFF;
}

int CNavTreeCtrl::itemSubIndex(const QTreeWidgetItem* item)
{
    return item == nullptr ? 0 : item->data(0, kDataRole).toInt() & 0xFFFF;
}

void CNavTreeCtrl::openSelected()
{
    QTreeWidgetItem* item = currentItem();
    // The signal also comes when a selection is cleared, and the current item can then remain
    // current without being selected.
    if (item == nullptr || !item->isSelected() || item == m_lastHandled)
        return;
    // Noted before the page opens, so that a selection change during the opening does not request
    // it again. Group items are noted too, so going back from a group to the previous page
    // requests that page anew.
    m_lastHandled = item;
    // A group item asks for key 0, which opens nothing.
    if (m_document != nullptr && itemKey(item) != 0)
        m_document->OpenPageVirtual(itemKey(item), itemSubIndex(item), item->text(0));
}

bool CNavTreeCtrl::SelectItemByText(const QString& text)
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (QTreeWidgetItem* found = FindItemByText(text, topLevelItem(i))) {
            // The page is already open: selecting its item only activates it.
            m_lastHandled = found;
            // Raises itemSelectionChanged at once, so the item has to be noted before this call.
            setCurrentItem(found);
            return true;
        }
    }
    return false;
}

// Searches depth first and tests an item before its children, so a group wins over a page of the
// same text inside it.
QTreeWidgetItem* CNavTreeCtrl::FindItemByText(const QString& text, QTreeWidgetItem* item) const
{
    if (item == nullptr)
        return nullptr;
    if (item->text(0) == text)
        return item;
    for (int i = 0; i < item->childCount(); ++i) {
        if (QTreeWidgetItem* found = FindItemByText(text, item->child(i)))
            return found;
    }
    return nullptr;
}

QTreeWidgetItem* CNavTreeCtrl::FindItemByKey(int pageKey, int subIndex) const
{
    const int data = (pageKey << 16) | (subIndex & 0xFFFF);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the iterator only reads the tree
    for (QTreeWidgetItemIterator it(const_cast<CNavTreeCtrl*>(this)); *it != nullptr; ++it) {
        // Key 0 is shared by group items and the "Nicht verbunden" item, so a search for it finds
        // nothing.
        if (pageKey != 0 && (*it)->data(0, kDataRole).toInt() == data)
            return *it;
    }
    return nullptr;
}

bool CNavTreeCtrl::SelectItemByKey(int pageKey, int subIndex, bool reveal)
{
    QTreeWidgetItem* found = FindItemByKey(pageKey, subIndex);
    if (found == nullptr)
        return false;
    // The page is already open: selecting its item only activates it.
    m_lastHandled = found;
    // A new current item is scrolled to, which opens the branches above it.
    const bool scrolls = hasAutoScroll();
    // Automatic scrolling is switched off just for this selection and then restored. A tree that
    // had it off does not scroll even with `reveal`.
    setAutoScroll(reveal && scrolls);
    setCurrentItem(found);
    setAutoScroll(scrolls);
    return true;
}
