#include "shell/QorDeviceFormView.h"

#include "shell/ChildFrame.h"
#include "shell/NavigationBarManager.h"
#include "shell/NavTreeCtrl.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/Update.h"

#include "model/QorDevice.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QPalette>
#include <QScrollBar>

#include <cmath>
#include <random>

CQorDeviceFormView::CQorDeviceFormView(QWidget* parent) : QScrollArea(parent)
{
    // Pages scroll when the window is smaller than their form.
    m_formWidget = new QWidget;
    QPalette p = m_formWidget->palette();
    p.setColor(QPalette::Window, Qt::white);
    m_formWidget->setPalette(p);
    m_formWidget->setAutoFillBackground(true);
    setWidget(m_formWidget);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    m_form.setPort(&m_port);
    connect(&m_form, &form::CFormBinding::changed, this, &CQorDeviceFormView::onUserChange);
}

CQorDeviceFormView::~CQorDeviceFormView() = default;

void CQorDeviceFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                         const QString& title)
{
    m_document = document;
    m_pageKey = pageKey;
    m_subIndex = subIndex & 0xFF;
    m_port.setDevice(device());
    if (CChildFrame* f = frame())
        f->setWindowTitle(title);
    setWindowTitle(title);
    m_fullRefreshPending = true;
}

CQorDevice* CQorDeviceFormView::device() const
{
    return m_document ? m_document->device() : nullptr;
}

devlink::CConnection* CQorDeviceFormView::connection() const
{
    return m_document ? m_document->connection() : nullptr;
}

CChildFrame* CQorDeviceFormView::frame() const
{
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* f = qobject_cast<CChildFrame*>(w))
            return f;
    }
    return nullptr;
}

bool CQorDeviceFormView::serviceMode()
{
    return CNerevoApp::exists() && CNerevoApp::instance().serviceMode;
}

bool CQorDeviceFormView::expertMode()
{
    return CNerevoApp::exists() && CNerevoApp::instance().settings.expertMode;
}

void CQorDeviceFormView::onUserChange()
{
    if (m_updating)
        return;
    SetModified(true);
}

void CQorDeviceFormView::SetModified(bool modified)
{
    m_modified = modified;
    if (!modified)
        m_form.clearFlags();
}

bool CQorDeviceFormView::UpdateFromDevice(bool full)
{
    if (!full && m_loaded)
        return true;
    CUpdate guard(m_updating);
    m_port.setDevice(device());
    m_loaded = false;
    if (m_form.readAll() != devlink::BusCode::Ok)
        return false;
    m_loaded = true;
    SetModified(false);
    ShowValues();
    return true;
}

bool CQorDeviceFormView::WriteToDevice()
{
    // A page that was not completely read writes nothing: what it would send
    // is not what the device holds.
    if (!m_loaded) {
        m_fullRefreshPending = true;
        return false;
    }
    m_port.setDevice(device());
    if (m_form.writeChanged() != devlink::BusCode::Ok)
        return false;
    SetModified(false);
    ShowValues();
    return true;
}

bool CQorDeviceFormView::OnViewActivated()
{
    m_viewActive = true;
    devlink::CConnection* c = connection();
    if (c == nullptr || !CNerevoApp::exists() || CNerevoApp::instance().host() == nullptr)
        return true;
    CNavigationBarManager* bar = CNerevoApp::instance().host()->navigationBar();
    if (bar == nullptr)
        return true;
    // The page's item is the one with its key and sub-index: texts repeat
    // (channels without a description) and change (a renamed sensor).
    if (CNavTreeCtrl* tree = bar->ActivateConnectionPage(c->name))
        tree->SelectItemByKey(m_pageKey, m_subIndex);
    return true;
}

bool CQorDeviceFormView::OnViewDeactivated()
{
    m_viewActive = false;
    return true;
}

CQorDeviceDoc* CQorDeviceFormView::GetConnectedDoc()
{
    if (m_orphaned)
        return m_document;
    CQorDevice* d = device();
    return d != nullptr && d->isConnected() && d->bus() != nullptr ? m_document.data() : nullptr;
}

CQorDeviceDoc* CQorDeviceFormView::TrackActivation()
{
    QMdiArea* area = CNerevoApp::exists() ? CNerevoApp::instance().pageArea() : nullptr;
    const bool active = area != nullptr && frame() != nullptr && area->currentSubWindow() == frame();
    if (active != m_frameActive) {
        m_frameActive = active;
        if (active) {
            OnViewActivated();
            if (CNerevoApp::exists() && CNerevoApp::instance().host() != nullptr)
                CNerevoApp::instance().host()->updateRibbonContexts(this);
        } else {
            OnViewDeactivated();
        }
    }
    if (!m_noDevice && (connection() == nullptr || connection()->device == nullptr))
        m_orphaned = true;
    return m_orphaned ? m_document.data() : nullptr;
}

bool CQorDeviceFormView::QuerySaveChanges()
{
    if (m_modified) {
        const QString name = connection() != nullptr ? connection()->name : QString();
        platform::Message m;
        m.id = 670;
        m.text = tr("Änderungen in %1 speichern?").arg(name);
        m.icon = platform::Icon::Question;
        m.buttons = platform::Buttons::YesNoCancel;
        m.defaultAnswer = platform::Answer::Yes;
        m.title = frame() != nullptr ? frame()->windowTitle() : windowTitle();
        switch (platform::prompt().ask(m)) {
        case platform::Answer::Yes:
            // A write that failed keeps the page open and modified, and a
            // pending quit is given up: closing would lose the user's changes.
            if (!WriteToDevice()) {
                if (CNerevoApp::exists())
                    CNerevoApp::instance().quitRequested = false;
                return false;
            }
            break;
        case platform::Answer::No:
            DiscardChanges();
            SetModified(false);
            break;
        default:
            if (CNerevoApp::exists())
                CNerevoApp::instance().quitRequested = false;
            return false;
        }
    }
    m_closing = true;
    OnViewDeactivated();
    return true;
}

void CQorDeviceFormView::OnPollTick()
{
    if (m_closing)
        return;
    // Guards: a tick may close the document, which deletes this page later.
    QPointer<CQorDeviceFormView> self(this);
    TrackActivation();
    if (CNerevoApp::exists()) {
        const auto visible = CNerevoApp::instance().GetVisibleDeviceViews();
        m_visible = visible.contains(this);
    }

    if (m_writePending) {
        m_writePending = m_refreshPending = m_fullRefreshPending = false;
        WriteToDevice();
        return;
    }
    if (m_fullRefreshPending) {
        m_refreshPending = m_fullRefreshPending = false;
        UpdateFromDevice(true);
        return;
    }
    if (m_refreshPending) {
        m_refreshPending = false;
        UpdateFromDevice(false);
        return;
    }

    CQorDeviceDoc* doc = m_document;
    CQorDevice* d = device();
    if (doc != nullptr && d != nullptr && !doc->views().isEmpty() && doc->views().first() == this) {
        if (d->communicationError) {
            // The device has told the user; the document closes once this
            // handler has returned.
            if (CNerevoApp::exists())
                CNerevoApp::instance().queueDocumentClose(doc);
            return;
        }
        d->Poll();
        if (!self)
            return;
        playLightning();
    }
    if (self)
        GetConnectedDoc();
}

void CQorDeviceFormView::playLightning()
{
    if (!CNerevoApp::exists())
        return;
    CNerevoApp& app = CNerevoApp::instance();
    CQorDevice* d = device();
    if (d == nullptr || !app.settings.playFlashSound)
        return;
    // One count per device: the device counts its flashes in the status
    // word's high half; each tick plays one sound until the count is caught up.
    std::uint32_t& last = app.lightningCount(d);
    const std::uint32_t count = d->statusWord >> 16;
    const bool flashing = (d->statusWord & 2u) != 0;
    if (flashing && last != 0 && count > last) {
        ++last;
        static std::mt19937 random(static_cast<unsigned>(platform::clock().localNow().toSecsSinceEpoch()));
        if (app.playLightning)
            app.playLightning(static_cast<int>(random() % 8));
    } else if (!flashing || last == 0 || count < last) {
        last = count;
    }
}

double CQorDeviceFormView::RoundToDecimals(double value, int digits)
{
    const double scale = std::pow(10.0, digits);
    return std::round(value * scale) / scale;
}
