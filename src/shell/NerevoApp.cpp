#include "shell/NerevoApp.h"

#include "shell/ChildFrame.h"
#include "shell/MeasDataDoc.h"
#include "shell/QorDeviceDoc.h"
#include "shell/QorDeviceFormView.h"

#include "model/KelvraKV6xxx.h"
#include "model/KelvraKV7xxx.h"
#include "model/QorDoser3.h"
#include "model/Vantorix.h"
#include "model/Vantorix4.h"
#include "model/VantorixMini.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"
#include "platform/TransferLoop.h"
#include "platform/Wait.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QTimer>

using namespace std::chrono_literals;

namespace {
CNerevoApp* g_app = nullptr;
constexpr auto kRefreshBudget = 50ms;
} // namespace

CNerevoApp::CNerevoApp()
{
    Q_ASSERT(g_app == nullptr);
    g_app = this;
    // A long transfer stops when the program is asked to quit.
    platform::TransferLoop::setQuitQuery([this] { return quitRequested; });
}

CNerevoApp::~CNerevoApp()
{
    platform::TransferLoop::setQuitQuery({});
    // A main window takes its pages with it, so it goes first.
    Q_ASSERT(m_host == nullptr);
    // Documents first: their pages let go of what they hold, and they disconnect
    // their devices. Then the pages go, then the documents, and only then the
    // devices that every page and document reaches.
    for (auto& d : m_documents) {
        if (!d->isClosed())
            d->OnCloseDocument();
    }
    delete m_ownArea;
    m_ownArea = nullptr;
    m_documents.clear();
    m_devices.clear();
    m_connections.reset();
    g_app = nullptr;
}

CNerevoApp& CNerevoApp::instance()
{
    Q_ASSERT(g_app != nullptr);
    return *g_app;
}

bool CNerevoApp::exists()
{
    return g_app != nullptr;
}

void CNerevoApp::setConnections(std::unique_ptr<devlink::CConnectionArray> list)
{
    m_connections = std::move(list);
}

bool CNerevoApp::saveConnections()
{
    if (!m_connections)
        return false;
    if (m_connections->Save())
        return true;
    platform::tell(
        0, tr("Die Verbindungsliste konnte nicht gespeichert werden: %1").arg(m_connections->LastError()),
        platform::Icon::Error);
    return false;
}

CQorDevice* CNerevoApp::CreateDevice(model::Family family)
{
    std::unique_ptr<CQorDevice> d;
    switch (family) {
    case model::Family::KelvraKV6:
        d = std::make_unique<CKelvraKV6xxx>();
        break;
    case model::Family::Vantorix3:
        d = std::make_unique<CVantorix>();
        break;
    case model::Family::Raror2:
        d = std::make_unique<CQorDoser2>();
        break;
    case model::Family::Vazu:
    case model::Family::Halvaro:
        d = std::make_unique<CVantorixMini>();
        break;
    case model::Family::KelvraKV7:
        d = std::make_unique<CKelvraKV7xxx>();
        break;
    case model::Family::Vantorix4:
        d = std::make_unique<CVantorix4>();
        break;
    case model::Family::Raror3:
        d = std::make_unique<CQorDoser3>();
        break;
    default:
        return nullptr;
    }
    m_devices.push_back(std::move(d));
    return m_devices.back().get();
}

QMdiArea* CNerevoApp::pageArea()
{
    if (m_host != nullptr && m_host->pageArea() != nullptr)
        return m_host->pageArea();
    if (m_ownArea == nullptr) {
        m_ownArea = new QMdiArea;
        m_ownArea->setViewMode(QMdiArea::TabbedView);
    }
    return m_ownArea;
}

CQorDeviceDoc* CNerevoApp::OpenDocument(const QString& connectionName, model::Family family,
                                        const QString& caption)
{
    const int startPage = m_pages.startPage(family);
    std::unique_ptr<CQorDeviceDoc> doc = m_pages.makeDocument(family);
    if (startPage == 0 || !doc)
        return nullptr;
    if (!doc->OnOpenDocument(connectionName))
        return nullptr;
    CQorDeviceDoc* raw = doc.get();
    m_documents.push_back(std::move(doc));
    raw->OpenPage(startPage, 0, caption);
    if (m_host != nullptr)
        m_host->placeStartDialog();
    return raw;
}

CQorDeviceDoc* CNerevoApp::ShowMeasurementData()
{
    if (!m_pages.hasPage(CMeasDataDoc::kPageKey))
        return nullptr;
    auto doc = std::make_unique<CMeasDataDoc>();
    doc->OnOpenDocument(QStringLiteral("Graphdata"));
    CQorDeviceDoc* raw = doc.get();
    m_documents.push_back(std::move(doc));
    raw->OpenPage(CMeasDataDoc::kPageKey, 0, tr("Messdaten"));
    if (m_host != nullptr)
        m_host->placeStartDialog();
    return raw;
}

QList<CQorDeviceDoc*> CNerevoApp::GetAllDocuments() const
{
    QList<CQorDeviceDoc*> list;
    for (const auto& d : m_documents) {
        if (!d->isClosed())
            list.append(d.get());
    }
    return list;
}

QList<CQorDeviceFormView*> CNerevoApp::GetAllViews() const
{
    QList<CQorDeviceFormView*> list;
    for (CQorDeviceDoc* d : GetAllDocuments())
        list.append(d->views());
    return list;
}

QList<CQorDeviceFormView*> CNerevoApp::GetVisibleDeviceViews() const
{
    QList<CQorDeviceFormView*> list;
    QMdiArea* area = m_host != nullptr ? m_host->pageArea() : m_ownArea;
    if (area == nullptr)
        return list;
    // The page area has one tab group: its current tab is the visible page.
    if (auto* frame = qobject_cast<CChildFrame*>(area->currentSubWindow())) {
        if (frame->view() != nullptr)
            list.append(frame->view());
    }
    return list;
}

CQorDeviceDoc* CNerevoApp::FindDocument(const devlink::CConnection* connection) const
{
    for (CQorDeviceDoc* d : GetAllDocuments()) {
        if (d->connection() == connection)
            return d;
    }
    return nullptr;
}

void CNerevoApp::queueFrameClose(CChildFrame* frame)
{
    if (!isQueued(frame))
        m_closeQueue.append(frame);
}

bool CNerevoApp::isQueued(const CChildFrame* frame) const
{
    return std::any_of(m_closeQueue.begin(), m_closeQueue.end(),
                       [frame](const QPointer<CChildFrame>& f) { return f == frame; });
}

void CNerevoApp::queueDocumentClose(CQorDeviceDoc* doc)
{
    if (std::none_of(m_documentCloseQueue.begin(), m_documentCloseQueue.end(),
                     [doc](const QPointer<CQorDeviceDoc>& d) { return d == doc; }))
        m_documentCloseQueue.append(doc);
}

void CNerevoApp::documentClosed(CQorDeviceDoc* doc)
{
    // The document object stays until exit; nothing may use it afterwards but
    // guarded pointers, which see it closed.
    Q_UNUSED(doc)
    if (m_host != nullptr)
        m_host->placeStartDialog();
    if (quitRequested && GetAllDocuments().isEmpty() && m_host != nullptr)
        m_host->requestClose();
}

void CNerevoApp::DoIdleWork()
{
    if (m_idleBusy)
        return;
    m_idleBusy = true;
    struct Done
    {
        bool& busy;
        ~Done() { busy = false; }
    } done{m_idleBusy};

    if (QWidget* modal = QApplication::activeModalWidget()) {
        // A lost device's document closes only once its dialogs have ended:
        // the handler that opened one still uses the page.
        const bool pagesLeft = std::any_of(
            m_documentCloseQueue.begin(), m_documentCloseQueue.end(),
            [](const QPointer<CQorDeviceDoc>& d) { return d && !d->isClosed() && !d->views().isEmpty(); });
        if (pagesLeft) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            return;
        }
        // Frames, and documents whose pages have all gone, close once the
        // dialog has gone: it may be another page's save question, which is
        // the user's to answer.
        if (!m_closeQueue.isEmpty() || !m_documentCloseQueue.isEmpty())
            return;
    }
    while (!m_closeQueue.isEmpty()) {
        QPointer<CChildFrame> frame = m_closeQueue.first();
        if (!frame) {
            m_closeQueue.removeFirst();
            continue;
        }
        frame->close(); // the frame is queued, so its document lets it go
        m_closeQueue.removeOne(frame);
        return;
    }
    while (!m_documentCloseQueue.isEmpty()) {
        QPointer<CQorDeviceDoc> doc = m_documentCloseQueue.takeFirst();
        if (doc && !doc->isClosed()) {
            doc->OnCloseDocument();
            return;
        }
    }
    if (m_pendingFirmware) {
        QPointer<CQorDeviceFormView> view = m_pendingFirmware;
        // A job whose page has closed is dropped.
        if (view && runFirmwareUpdate)
            runFirmwareUpdate(*view);
        m_pendingFirmware = nullptr;
        return;
    }
    if (m_pendingQsbFirmware) {
        QPointer<CQorDeviceFormView> view = m_pendingQsbFirmware;
        if (view && runQsbFirmwareUpdate)
            runQsbFirmwareUpdate(*view);
        m_pendingQsbFirmware = nullptr;
        return;
    }
    refreshPass();
}

void CNerevoApp::refreshPass()
{
    QList<QPointer<CQorDeviceFormView>> views;
    for (CQorDeviceFormView* v : GetAllViews())
        views.append(v);
    // Each open view gets at most one tick a pass, in turn, continuing from
    // where the last pass stopped; a pass also ends once its budget is used,
    // so that a slow device leaves the window time to keep up with the user.
    const platform::TimePoint start = platform::clock().now();
    for (int served = 0; served < views.size() && platform::elapsedSince(start) < kRefreshBudget; ++served) {
        ++m_rotation;
        if (m_rotation >= views.size() || m_rotation < 0)
            m_rotation = 0;
        if (const QPointer<CQorDeviceFormView>& v = views.at(m_rotation); v && !v->isClosing())
            v->OnPollTick();
    }
}
