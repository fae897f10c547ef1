#pragma once

// The left side of the main window: one page per saved connection.
//
// While a connection's device is not connected its page shows only "Nicht
// verbunden"; when its document is open the family document fills the tree
// with the device's pages. The selected page tells the connect and disconnect
// commands which connection is meant.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QToolBox>

class CNavTreeCtrl;
class QLabel;
class QToolBox;
class QWidget;

namespace devlink {
class CConnection;
class CConnectionArray;
} // namespace devlink

class CNavigationBarManager : public QObject
{
    Q_OBJECT
public:
    CNavigationBarManager(QToolBox* bar, devlink::CConnectionArray* connections, QObject* parent = nullptr);

    // Rebuilds the pages from the connection list.
    void Update();
    // The connection whose name is the selected page's label, or null.
    [[nodiscard]] devlink::CConnection* GetSelectedConnection() const;
    // Selects the page of that connection and returns its tree; null when none.
    CNavTreeCtrl* ActivateConnectionPage(const QString& connectionName);
    [[nodiscard]] QToolBox* bar() const { return m_bar; }
    [[nodiscard]] CNavTreeCtrl* treeOf(const QString& connectionName) const;

Q_SIGNALS:
    // The user chose another page.
    void selectionChanged();

private:
    QPointer<QToolBox> m_bar;
    devlink::CConnectionArray* m_connections;
    QPointer<QLabel> m_emptyLabel;
};
