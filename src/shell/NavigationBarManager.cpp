/*
 * Keeps the pages of the tool box in step with the connection list, with the connection's name as
 * the link: it is the page's label, and lookups in both directions go by it. Update removes stale
 * pages, then creates or moves trees into list order and stores each tree in its record. Lookups
 * stop at the first matching label, so names have to be unique. The bar is held by a guarded
 * pointer and may go first; the connection list must outlive the manager.
 */
#include "shell/NavigationBarManager.h"

#include "link/ConnectionArray.h"
#include "model/QorDevice.h"
#include "shell/NavTreeCtrl.h"
#include "widgets/Pictures.h"

#include <QFont>
#include <QLabel>
#include <QToolBox>

namespace {

constexpr int kRarorMaxi = 51;

// The picture of a page: its record's device kind, so that it follows the
// record when records are deleted or moved.
QString pictureOf(const devlink::CConnection& c)
{
    switch (static_cast<model::Family>(c.deviceFamily)) {
    case model::Family::KelvraKV6:
        return QStringLiteral("devices/kelvra-kv6.svg");
    case model::Family::Vantorix3:
        return QStringLiteral("devices/vantorix-3.svg");
    case model::Family::Raror2:
        // The Maxi (type code 51) has a picture of its own.
        return c.deviceTypeCode == kRarorMaxi ? QStringLiteral("devices/raror-maxi.svg")
                                              : QStringLiteral("devices/qordoser-2.svg");
    case model::Family::Vazu:
        return QStringLiteral("devices/vantorix-vazu.svg");
    case model::Family::KelvraKV7:
        return QStringLiteral("devices/kelvra-kv7.svg");
    case model::Family::Vantorix4:
        return QStringLiteral("devices/vantorix-4.svg");
    case model::Family::Halvaro:
        return QStringLiteral("devices/halvaro-zephra.svg");
    case model::Family::Raror3:
        return QStringLiteral("devices/raror-3.svg");
    default:
        // Also serves a family number that matches none of the cases.
        return QStringLiteral("pictures/connections.svg");
    }
}

} // namespace

CNavigationBarManager::CNavigationBarManager(QToolBox* bar, devlink::CConnectionArray* connections,
                                             QObject* parent)
    : QObject(parent), m_bar(bar), m_connections(connections)
{
    // QToolBox raises this for its own changes too, such as the first page inserted, so Update can
    // lead to selectionChanged without a click.
    connect(m_bar, &QToolBox::currentChanged, this, &CNavigationBarManager::selectionChanged);
}

void CNavigationBarManager::Update()
{
    if (!m_bar)
        return;
    // Pages of connections that no longer exist (renamed, deleted) go.
    for (int i = 0; i < m_bar->count();) {
        // The placeholder page goes on every update and is added again at the end if the list is
        // still empty.
        if (m_connections->FindByName(m_bar->itemText(i)) == nullptr || m_bar->widget(i) == m_emptyLabel) {
            QWidget* w = m_bar->widget(i);
            m_bar->removeItem(i);
            // removeItem does not delete the widget, so a stale tree is deleted here. The
            // placeholder label is kept for reuse.
            if (w != m_emptyLabel)
                w->deleteLater();
            // The next page has moved to this index, so i stays as it is.
            continue;
        }
        ++i;
    }
    // After pass n, page n belongs to record n, and later passes only touch pages behind it.
    for (int n = 0; n < m_connections->GetCount(); ++n) {
        devlink::CConnection* c = m_connections->GetAt(n);
        CNavTreeCtrl* tree = treeOf(c->name);
        if (tree == nullptr) {
            tree = new CNavTreeCtrl;
            m_bar->insertItem(n, tree, c->name);
        } else if (m_bar->indexOf(tree) != n) {
            // A move is a removal and a new insertion of the same tree, which keeps its items.
            // With pages A, C, B and the list A, B, C, pass 1 takes B from index 2 to 1, and C is
            // then in place.
            const int from = m_bar->indexOf(tree);
            m_bar->removeItem(from);
            m_bar->insertItem(n, tree, c->name);
        }
        c->navigationTree = tree;
        // Set on every update, because insertItem above passes no icon and a moved page would
        // otherwise lose its picture.
        m_bar->setItemIcon(m_bar->indexOf(tree), Pictures::icon(pictureOf(*c)));
        // Only trees without a connected device are reset; the tree of a connected one keeps the
        // pages it was filled with.
        if (c->device == nullptr || !c->device->isConnected())
            tree->ShowNotConnected();
    }
    if (m_connections->GetCount() == 0) {
        if (!m_emptyLabel) {
            m_emptyLabel = new QLabel(tr("Noch keine Verbindungen verfügbar"));
            QFont f(QStringLiteral("Arial"));
            f.setPixelSize(18);
            f.setItalic(true);
            m_emptyLabel->setFont(f);
            m_emptyLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
            m_emptyLabel->setWordWrap(true);
        }
        m_bar->addItem(m_emptyLabel, Pictures::icon(QStringLiteral("pictures/connections.svg")),
                       tr("Erstelle neue Verbindung"));
    }
}

// The cast gives null for a page that is no tree, such as the placeholder label.
CNavTreeCtrl* CNavigationBarManager::treeOf(const QString& connectionName) const
{
    if (!m_bar)
        return nullptr;
    for (int i = 0; i < m_bar->count(); ++i) {
        if (m_bar->itemText(i) == connectionName)
            return qobject_cast<CNavTreeCtrl*>(m_bar->widget(i));
    }
    return nullptr;
}

devlink::CConnection* CNavigationBarManager::GetSelectedConnection() const
{
    // The index is -1 while the bar has no pages.
    if (!m_bar || m_bar->currentIndex() < 0)
        return nullptr;
    return m_connections->FindByName(m_bar->itemText(m_bar->currentIndex()));
}

CNavTreeCtrl* CNavigationBarManager::ActivateConnectionPage(const QString& connectionName)
{
    if (!m_bar)
        return nullptr;
    for (int i = 0; i < m_bar->count(); ++i) {
        if (m_bar->itemText(i) == connectionName) {
            // If this changes the page, selectionChanged is emitted before the tree is returned.
            m_bar->setCurrentIndex(i);
            return qobject_cast<CNavTreeCtrl*>(m_bar->widget(i));
        }
    }
    return nullptr;
}
