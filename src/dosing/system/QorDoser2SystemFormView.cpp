#include "dosing/system/QorDoser2SystemFormView.h"

#include "shell/UnavailableFormView.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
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
    m_network = unavailableButton(tr("W-LAN/ LAN Einstellungen..."));
    m_push = unavailableButton(tr("Push-Benachrichtigungen..."));
    m_firmware = unavailableButton(tr("&Firmware-Update ..."));
    deviceRow->addWidget(m_network);
    deviceRow->addWidget(m_push);
    deviceRow->addWidget(m_firmware);
    deviceRow->addStretch();
    page->addWidget(device);

    auto* bus = new QGroupBox(tr("Vantorix Aquatic Bus (QSB)"));
    auto* busRow = new QHBoxLayout(bus);
    m_assign = unavailableButton(tr("Geräte zuordnen..."));
    m_busReset = unavailableButton(tr("Systemreset"));
    busRow->addWidget(m_assign);
    busRow->addWidget(m_busReset);
    busRow->addStretch();
    page->addWidget(bus);
    auto* note = new QLabel(CUnavailableFormView::unavailableText());
    note->setWordWrap(true);
    page->addWidget(note);
    page->addStretch();
}

bool CQorDoser2SystemFormView::UpdateFromDevice(bool full)
{
    Q_UNUSED(full)
    m_loaded = true;
    m_updating = false;
    SetModified(false);
    return true;
}

bool CQorDoser2SystemFormView::WriteToDevice()
{
    SetModified(false);
    return true;
}

QList<QPushButton*> CQorDoser2SystemFormView::commandButtons() const
{
    return {m_network, m_push, m_firmware, m_assign, m_busReset};
}
