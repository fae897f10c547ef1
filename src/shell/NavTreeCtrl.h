#pragma once

// The tree of one navigation page: the pages of one connected device.
//
// An item's data is page key << 16 | sub-index; group items carry 0. Choosing
// an item asks the tree's document to open that page.

#include <QPointer>
#include <QTreeWidget>

#include "shell/QorDeviceDoc.h"

class CNavTreeCtrl : public QTreeWidget
{
    Q_OBJECT
public:
    explicit CNavTreeCtrl(QWidget* parent = nullptr);

    void setDocument(CQorDeviceDoc* doc) { m_document = doc; }
    [[nodiscard]] CQorDeviceDoc* document() const { return m_document; }

    // Adds a page item under the group of that text (made when missing), or at
    // the root without a group. `numbered` replaces a trailing number of the
    // text by sub-index + 1.
    QTreeWidgetItem* AddPageItem(const QString& text, const QString& group, int pageKey, bool numbered,
                                 int subIndex);
    // Shows only "Nicht verbunden".
    void ShowNotConnected();
    // Deletes every item (a new fill follows).
    void RemoveAllItems();
    bool SelectItemByText(const QString& text);
    // Selects the item of that page without opening it again; false when the
    // tree has no such item. `reveal` opens the folded branches above the item
    // and scrolls to it; without it the tree stays as the user left it.
    bool SelectItemByKey(int pageKey, int subIndex, bool reveal = true);
    [[nodiscard]] QTreeWidgetItem* FindItemByKey(int pageKey, int subIndex) const;
    [[nodiscard]] QTreeWidgetItem* FindItemByText(const QString& text, QTreeWidgetItem* item) const;
    [[nodiscard]] static int itemKey(const QTreeWidgetItem* item);
    [[nodiscard]] static int itemSubIndex(const QTreeWidgetItem* item);

private:
    void openSelected();

    QPointer<CQorDeviceDoc> m_document;
    QTreeWidgetItem* m_lastHandled = nullptr;
};
