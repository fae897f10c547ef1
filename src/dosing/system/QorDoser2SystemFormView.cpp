/*
 * Builds the page's five buttons in two group boxes and keeps their enabled state in step with the
 * connection. UpdateFromDevice marks the page as loaded and, on its first call, decides from the
 * firmware number whether the network dialog should open unasked. It only sets a flag;
 * GetConnectedDoc acts on it later, when the page is visible and has a bus. The page holds no
 * values of its own, so reading and writing report success without touching the device.
 */
#include "dosing/system/QorDoser2SystemFormView.h"

#include "accessories/AccessoryBusReset.h"
#include "model/QorDevice.h"
#include "settings/network/QorDoser2LanProperties.h"
#include "shell/NerevoApp.h"
#include "shell/UnavailableFormView.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* unavailableButton(const QString& text)
{
    auto* b = new QPushButton(text);
    CUnavailableFormView::markUnavailable(b);
    return b;
}

} // namespace

CQorDoser2SystemFormView::CQorDoser2SystemFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    auto* page = new QVBoxLayout(formWidget());

    auto* device = new QGroupBox(tr("Gerät"));
    auto* deviceRow = new QHBoxLayout(device);
    m_network = new QPushButton(tr("W-LAN/ LAN Einstellungen..."));
    // Which of the doser's settings hold its notification choices is not part of this version.
    m_push = unavailableButton(tr("Push-Benachrichtigungen..."));
    m_firmware = new QPushButton(tr("&Firmware-Update ..."));
    deviceRow->addWidget(m_network);
    deviceRow->addWidget(m_push);
    deviceRow->addWidget(m_firmware);
    deviceRow->addStretch();
    page->addWidget(device);

    auto* bus = new QGroupBox(tr("Vantorix Aquatic Bus (QSB)"));
    auto* busRow = new QHBoxLayout(bus);
    // The assignment of bus devices is not part of this version.
    m_assign = unavailableButton(tr("Geräte zuordnen..."));
    m_busReset = new QPushButton(tr("Systemreset"));
    busRow->addWidget(m_assign);
    busRow->addWidget(m_busReset);
    busRow->addStretch();
    page->addWidget(bus);
    page->addStretch();

    connect(m_network, &QPushButton::clicked, this, [this] { onNetwork(); });
    connect(m_firmware, &QPushButton::clicked, this, [this] { onFirmwareUpdate(); });
    connect(m_busReset, &QPushButton::clicked, this, [this] { onBusReset(); });
    // All buttons must exist by now, because ShowValues uses their pointers unchecked.
    ShowValues();
}

bool CQorDoser2SystemFormView::UpdateFromDevice(bool full)
{
    Q_UNUSED(full)
    m_loaded = true;
    m_updating = false;
    SetModified(false);
    ShowValues();
    // Decided once per page object, so a later update cannot arm the dialog again. Firmware 102
    // still arms it, 103 does not, and a missing device counts as no.
    if (!m_shownOnce) {
        m_shownOnce = true;
        const CQorDevice* d = device();
        m_networkFirst = d != nullptr && d->firmware <= kNetworkFirstUpTo;
    }
    return true;
}

CQorDeviceDoc* CQorDoser2SystemFormView::GetConnectedDoc()
{
    // The flag is cleared before the dialog opens: its nested event loop can lead back into this
    // method, which would otherwise open a second dialog.
    if (m_networkFirst && m_loaded && isVisibleTab() && HasBus()) {
        // Once the page shows, between two exchanges with the device.
        m_networkFirst = false;
        // The page may be destroyed while the dialog runs. After that no member may be used, so
        // the guarded pointer is tested before going on to the base class.
        QPointer<CQorDoser2SystemFormView> self(this);
        onNetwork();
        if (!self)
            return nullptr;
    }
    return CQorDeviceFormView::GetConnectedDoc();
}

bool CQorDoser2SystemFormView::WriteToDevice()
{
    SetModified(false);
    return true;
}

void CQorDoser2SystemFormView::ShowValues()
{
    m_network->setEnabled(HasBus());
    m_busReset->setEnabled(HasBus());
    // exists() has to come first, as instance() is only asked for once an application object is
    // known to be there.
    if (CNerevoApp::exists() && CNerevoApp::instance().runFirmwareUpdate) {
        m_firmware->setEnabled(CanUpdateFirmware());
        m_firmware->setToolTip(QString());
    } else {
        CUnavailableFormView::markUnavailable(m_firmware);
    }
}

void CQorDoser2SystemFormView::onNetwork()
{
    // Checked here as well as in ShowValues, because the next step dereferences device() and
    // GetConnectedDoc also calls this without a click.
    if (!HasBus())
        return;
    // The dialog reads when it opens, writes on "Speichern" and reports its own failures.
    CQorDoser2LanProperties dialog(this, *device());
    dialog.exec();
}

void CQorDoser2SystemFormView::onFirmwareUpdate()
{
    // The doser itself: the page has no list of bus devices to choose from.
    OnExtrasFirmwareUpdate();
}

void CQorDoser2SystemFormView::onBusReset()
{
    accessories::ResetAccessoryBus(*this);
}

QList<QPushButton*> CQorDoser2SystemFormView::commandButtons() const
{
    return {m_network, m_push, m_firmware, m_assign, m_busReset};
}
