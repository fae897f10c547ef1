#include "shell/QorDeviceDoc.h"

#include "shell/ChildFrame.h"
#include "shell/NavigationBarManager.h"
#include "shell/NavTreeCtrl.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceFormView.h"

#include "link/ConnectionArray.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <utility>

CQorDeviceDoc::CQorDeviceDoc(model::Family family, QObject* parent) : QObject(parent), m_family(family) {}

CQorDeviceDoc::~CQorDeviceDoc() = default;

CQorDevice* CQorDeviceDoc::device() const
{
    return m_connection != nullptr ? m_connection->device : nullptr;
}

CNavTreeCtrl* CQorDeviceDoc::tree() const
{
    return m_connection != nullptr ? qobject_cast<CNavTreeCtrl*>(m_connection->navigationTree) : nullptr;
}

bool CQorDeviceDoc::OnOpenDocument(const QString& connectionName)
{
    CNerevoApp& app = CNerevoApp::instance();
    devlink::CConnection* c = app.connections().FindByName(connectionName);
    if (c == nullptr)
        return false;
    if (c->device != nullptr && c->device->isConnected())
        return false; // another document shows this device
    CQorDevice* d = app.CreateDevice(m_family);
    if (d == nullptr)
        return false;
    m_connection = c;
    m_title = connectionName;
    c->device = d;
    if (!d->Connect(c, app.monitor())) {
        // Free the port at once for the next attempt; the device has told the user why.
        d->Disconnect();
        c->device = nullptr;
        m_connection = nullptr;
        return false;
    }
    d->connected = true;
    app.saveConnections(); // the device wrote what it learned into the record
    if (d->family() != m_family) {
        platform::tell(0,
                       tr("Das Gerät der Verbindung \"%1\" ist ein %2, gespeichert ist ein %3. "
                          "Bitte prüfen Sie die Verbindung.")
                           .arg(connectionName, model::familyName(d->family()), model::familyName(m_family)),
                       platform::Icon::Warning);
        d->Disconnect();
        c->device = nullptr;
        m_connection = nullptr;
        return false;
    }
    d->LoadDescriptions();
    if (CNavTreeCtrl* t = tree())
        t->setDocument(this);
    FillNavigationTree();
    if (app.host() != nullptr && app.host()->navigationBar() != nullptr)
        app.host()->navigationBar()->Update();
    return true;
}

void CQorDeviceDoc::OnCloseDocument()
{
    if (m_closed)
        return;
    m_closed = true;
    CNerevoApp& app = CNerevoApp::instance();
    // Pages end their modes and go without a question: the device is gone or
    // the pages have agreed.
    for (CQorDeviceFormView* v : views()) {
        v->EndModes();
        if (CChildFrame* f = v->frame())
            f->closeNow();
    }
    if (CQorDevice* d = device(); d != nullptr && d->isConnected()) {
        d->SaveDescriptions();
        d->Disconnect();
    }
    if (CNavTreeCtrl* t = tree()) {
        t->setDocument(nullptr);
        t->ShowNotConnected();
    }
    if (m_connection != nullptr)
        m_connection->device = nullptr;
    m_connection = nullptr;
    if (app.host() != nullptr && app.host()->navigationBar() != nullptr)
        app.host()->navigationBar()->Update();
    Q_EMIT closed(this);
    app.documentClosed(this);
}

QList<CQorDeviceFormView*> CQorDeviceDoc::views() const
{
    QList<CQorDeviceFormView*> list;
    for (const auto& v : m_views) {
        if (v)
            list.append(v);
    }
    return list;
}

void CQorDeviceDoc::UpdateAllViews(CQorDeviceFormView* sender, std::uint32_t hint,
                                   std::optional<std::uint32_t> channelMask)
{
    for (CQorDeviceFormView* v : views()) {
        if (v != sender)
            v->OnUpdate(sender, hint, channelMask);
    }
}

void CQorDeviceDoc::addView(CQorDeviceFormView* view)
{
    m_views.append(view);
}

void CQorDeviceDoc::FrameClosed(CChildFrame* frame)
{
    m_views.removeIf([frame](const QPointer<CQorDeviceFormView>& v) { return !v || v->frame() == frame; });
    if (!m_closed && m_views.isEmpty())
        CNerevoApp::instance().queueDocumentClose(this);
}

void CQorDeviceDoc::OpenWithoutDevice(const QString& title)
{
    m_title = title;
    m_noDevice = true;
}

CQorDeviceFormView* CQorDeviceDoc::OpenPage(int pageKey, int subIndex, const QString& caption)
{
    if ((m_connection == nullptr && !m_noDevice) || m_closed)
        return nullptr;
    CNerevoApp& app = CNerevoApp::instance();
    QMdiArea* area = app.pageArea();
    for (CQorDeviceFormView* v : views()) {
        if (v->pageKey() == pageKey && v->subIndex() == (subIndex & 0xFF)) {
            if (CChildFrame* f = v->frame()) {
                // A page is shown filling its tab, never as a window of its own.
                if (!f->isMaximized())
                    f->showMaximized();
                area->setActiveSubWindow(f);
            }
            return v;
        }
    }
    CQorDeviceFormView* view = app.pages().makeView(pageKey);
    if (view == nullptr)
        return nullptr;
    auto* frame = new CChildFrame(view);
    area->addSubWindow(frame);
    addView(view);
    view->OnInitialUpdate(this, pageKey, subIndex,
                          m_noDevice ? caption : m_title + QStringLiteral(" - ") + caption);
    // The page opened (or closed itself while it opened, asking for a file).
    if (frame->mdiArea() == area && area->subWindowList().contains(frame)) {
        frame->showMaximized();
        area->setActiveSubWindow(frame);
    }
    return view;
}

void CQorDeviceDoc::CloseFrames()
{
    for (CQorDeviceFormView* v : views()) {
        if (CChildFrame* f = v->frame()) {
            v->setFocus();
            // Closing goes through the save question and the close queue.
            QMetaObject::invokeMethod(f, &QWidget::close, Qt::QueuedConnection);
        }
    }
}

namespace {
// One save question at a time: pages that ask to close while one is open
// (quitting asks every page) ask in turn once it has been answered.
bool g_asking = false;
QList<QPointer<CChildFrame>> g_waiting;
} // namespace

bool CQorDeviceDoc::CanCloseFrame(CChildFrame* frame)
{
    CNerevoApp& app = CNerevoApp::instance();
    if (app.isQueued(frame))
        return true;
    if (g_asking) {
        if (!g_waiting.contains(frame))
            g_waiting.append(frame);
        return false;
    }
    const bool quitting = app.quitRequested;
    CQorDeviceFormView* v = frame->view();
    if (v != nullptr)
        v->FinishEditing();
    // A page that asks about its changes is the page in front while it asks:
    // quitting or disconnecting asks about pages the user may not be looking at.
    if (v != nullptr && v->isModified()) {
        if (QMdiArea* area = frame->mdiArea(); area != nullptr && area->currentSubWindow() != frame)
            area->setActiveSubWindow(frame);
        // The bar names its device too, also where the page was in front already.
        v->OnViewActivated();
    }
    g_asking = true;
    const bool agreed = v == nullptr || v->QuerySaveChanges();
    g_asking = false;
    if (agreed)
        app.queueFrameClose(frame);
    // A cancelled quit asks no further page; otherwise the next one asks.
    const QList<QPointer<CChildFrame>> waiting = std::exchange(g_waiting, {});
    if (quitting && !app.quitRequested)
        return false;
    for (const QPointer<CChildFrame>& f : waiting) {
        if (f)
            QMetaObject::invokeMethod(f, &QWidget::close, Qt::QueuedConnection);
    }
    return false;
}

bool CQorDeviceDoc::IsModified() const
{
    const auto list = views();
    return std::any_of(list.begin(), list.end(), [](const CQorDeviceFormView* v) { return v->isModified(); });
}

void CQorDeviceDoc::OnSettingsSaveChanges()
{
    // Every page writes on its next tick; the user stays where they are.
    CQorDeviceFormView::RequestEveryPage(*this, CQorDeviceFormView::Request::Write);
}
