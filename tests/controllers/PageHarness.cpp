/*
 * Builds the application around a simulated device and drives it by hand, one idle step at a time.
 * open() starts the simulator, saves a connection to it under a fixed name and opens the document;
 * reopen() and tree() find the same connection by that name. runUntil() repeats idle() until a
 * condition holds, and waiting for a page to load or a document to close rests on it. A window
 * with navigation is optional and has to exist before open(), which fills and shows it. The
 * destructor takes everything down in a set order.
 */
#include "controllers/PageHarness.h"

#include "link/ConnectionArray.h"
#include "platform/Folders.h"
#include "shell/NavigationBarManager.h"
#include "shell/NavTreeCtrl.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"

#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolBox>

namespace test {

// The two halves of the main window that pages need: the navigation bar and
// the tabbed page area.
class NavigationWindow final : public IMainWindowHost
{
public:
    NavigationWindow(devlink::CConnectionArray& connections, QSize pageArea)
    {
        auto* row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        bar = new QToolBox;
        bar->setFixedWidth(260);
        area = new QMdiArea;
        // The page area of the main window.
        area->setViewMode(QMdiArea::TabbedView);
        area->setTabsClosable(true);
        area->setTabsMovable(true);
        area->setDocumentMode(true);
        row->addWidget(bar);
        row->addWidget(area, 1);
        // A default QSize is invalid, so without a given size the window gets 1280 by 800 and the
        // area takes what the bar leaves. With a size the area is fixed and the window follows it.
        if (pageArea.isValid())
            area->setFixedSize(pageArea);
        else
            window.resize(1280, 800);
        navigation = std::make_unique<CNavigationBarManager>(bar, &connections);
    }
    QMdiArea* pageArea() override { return area; }
    CNavigationBarManager* navigationBar() override { return navigation.get(); }
    void updateRibbonContexts(CQorDeviceFormView*) override {}
    void placeStartDialog() override {}
    void requestClose() override {}

    // Declared before navigation, so it is destroyed after it: the manager goes while the tool box
    // it was given, a child of this window, still exists.
    QWidget window;
    QToolBox* bar = nullptr;
    QMdiArea* area = nullptr;
    std::unique_ptr<CNavigationBarManager> navigation;
};

PageHarness::PageHarness() : m_app(std::make_unique<CNerevoApp>())
{
    m_app->setConnections(std::make_unique<devlink::CConnectionArray>(platform::dataFolder()));
    // Each test starts with an empty list, whatever an earlier one saved.
    while (m_app->connections().GetCount() > 0)
        m_app->connections().RemoveAt(0);
}

PageHarness::~PageHarness()
{
    // As the program ends: the documents close while their trees are there,
    // the window takes the pages with it, and only then do the application
    // and its devices go, so that no page outlives the device it shows.
    for (CQorDeviceDoc* doc : m_app->GetAllDocuments())
        doc->OnCloseDocument();
    if (m_window) {
        // The trees go with the window while the connections live on in the application, so their
        // pointers to the trees are cleared first.
        for (int i = 0; i < m_app->connections().GetCount(); ++i)
            m_app->connections().GetAt(i)->navigationTree = nullptr;
        // The application holds a plain pointer to the window and must let go of it before the
        // window is deleted.
        m_app->setHost(nullptr);
        m_window.reset();
    }
    m_app.reset();
}

void PageHarness::showNavigation(QSize pageArea)
{
    m_window = std::make_unique<NavigationWindow>(m_app->connections(), pageArea);
    m_app->setHost(m_window.get());
}

bool PageHarness::clickItem(int key, int sub)
{
    CNavTreeCtrl* navigation = tree();
    QTreeWidgetItem* item = navigation != nullptr ? navigation->FindItemByKey(key, sub) : nullptr;
    if (item == nullptr)
        return false;
    // An item in a collapsed branch has no visible rectangle, so each ancestor is opened before
    // the position is asked for; scrolling then brings the item into the part that can be clicked.
    for (QTreeWidgetItem* p = item->parent(); p != nullptr; p = p->parent())
        p->setExpanded(true);
    navigation->scrollToItem(item);
    // visualItemRect() is given in viewport coordinates, so the click goes to the viewport and not
    // to the tree.
    QTest::mouseClick(navigation->viewport(), Qt::LeftButton, {}, navigation->visualItemRect(item).center());
    return true;
}

CQorDeviceFormView* PageHarness::openItem(int key, int sub)
{
    if (!clickItem(key, sub))
        return nullptr;
    CQorDeviceFormView* page = nullptr;
    const bool loaded = runUntil([&] {
        // Looked up afresh on each check, since the click may bring another frame to the front.
        // Key, sub-index and loaded state must all match, or the page that was in front before
        // could be taken for the one asked for.
        auto* frame = m_app->pageArea()->currentSubWindow();
        page = frame != nullptr ? frame->findChild<CQorDeviceFormView*>() : nullptr;
        return page != nullptr && page->pageKey() == key && page->subIndex() == sub && page->isLoaded();
    });
    // After a time-out page may still point to some other page, so the result of the wait decides
    // and not the pointer.
    return loaded ? page : nullptr;
}

CNavTreeCtrl* PageHarness::tree() const
{
    return m_window ? m_window->navigation->treeOf(QStringLiteral("Aquarium")) : nullptr;
}

QWidget* PageHarness::window() const
{
    return m_window ? &m_window->window : nullptr;
}

void PageHarness::registerPage(model::Family family, int pageKey, std::function<CQorDeviceFormView*()> make)
{
    // A page needs both entries: the maker under its key, and a document for the family that is
    // tied to this key.
    m_app->pages().addPage(pageKey, std::move(make));
    m_app->pages().addDocument(family, pageKey, [family] { return std::make_unique<CQorDeviceDoc>(family); });
}

bool PageHarness::open(const QString& simulatedDevice, model::Family family, const QStringList& simulatorArgs)
{
    // The simulator comes first, because its TCP port is read from it below.
    if (!m_simulator.start(simulatedDevice, simulatorArgs, m_com))
        return false;
    auto record = std::make_unique<devlink::CConnection>();
    // m_com is -1 unless useSerialPort() was called, so TCP is the default.
    if (m_com >= 0) {
        *record = Simulator::serialConnection(m_com);
    } else {
        record->interfaceKind = static_cast<int>(devlink::Interface::Tcp);
        record->ipAddress = QStringLiteral("127.0.0.1");
        record->tcpPort = m_simulator.tcpPort();
    }
    record->name = QStringLiteral("Aquarium");
    record->deviceFamily = static_cast<std::uint8_t>(family);
    record->timeoutMs = m_timeoutMs;
    record->tries = m_tries;
    // The record is handed over here, so all its fields must be set before this line.
    m_app->connections().Add(std::move(record));
    if (m_window) {
        // Updated after the connection was added, so that the navigation takes it in before the
        // document opens.
        m_window->navigation->Update();
        m_window->window.show();
    }
    m_app->pageArea()->show();
    m_family = family;
    m_document = m_app->OpenDocument(QStringLiteral("Aquarium"), family,
                                     QCoreApplication::translate("CMainFrame", "Allgemein"));
    // True means that a page exists, not that it has read the device; callers wait for isLoaded()
    // themselves.
    return m_document != nullptr && page() != nullptr;
}

bool PageHarness::reopen()
{
    if (m_document != nullptr && !m_document->isClosed()) {
        CQorDeviceDoc* closing = m_document;
        closing->CloseFrames();
        // Closing may need idle work, so up to 100 steps are allowed before reopening is given up.
        // The simulator keeps running meanwhile, and the new document meets the same device.
        if (!runUntil([closing] { return closing->isClosed(); }, 100))
            return false;
    }
    m_document = m_app->OpenDocument(QStringLiteral("Aquarium"), m_family,
                                     QCoreApplication::translate("CMainFrame", "Allgemein"));
    return m_document != nullptr && page() != nullptr;
}

CQorDeviceFormView* PageHarness::page() const
{
    if (m_document == nullptr || m_document->views().isEmpty())
        return nullptr;
    return m_document->views().first();
}

// The condition is checked before each step and once after the last: 50 steps mean up to 51
// checks, and 0 steps a single check without idle work.
bool PageHarness::runUntil(const std::function<bool()>& done, int steps)
{
    for (int i = 0; i < steps; ++i) {
        if (done())
            return true;
        idle();
    }
    return done();
}

void PageHarness::idle(int steps)
{
    for (int i = 0; i < steps; ++i) {
        // Pending events are delivered first, so that clicks and typed keys have arrived when the
        // idle work runs. Each step calls DoIdleWork() once, and tests that count ticks rely on
        // that.
        QCoreApplication::processEvents();
        m_app->DoIdleWork();
    }
}

} // namespace test
