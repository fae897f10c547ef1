#pragma once

// A device document whose navigation tree is a table of rows (NavigationTable.h).
// The family documents are this with their own table.

#include "shell/NavigationTable.h"
#include "shell/QorDeviceDoc.h"

#include <span>

class CPageTreeDoc : public CQorDeviceDoc
{
    Q_OBJECT
public:
    CPageTreeDoc(model::Family family, std::span<const nav::Row> rows, QObject* parent = nullptr);

    // Rebuilds the tree from scratch from the device and the program's modes;
    // false in every case. Without a tree or a device nothing changes.
    bool FillNavigationTree() override;

    // The items the tree shows now.
    [[nodiscard]] std::vector<nav::Item> navigationItems() const;
    [[nodiscard]] std::span<const nav::Row> rows() const { return m_rows; }

private:
    std::span<const nav::Row> m_rows;
};
