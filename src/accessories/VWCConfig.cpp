#include "accessories/VWCConfig.h"
#include "widgets/ClampingSpinBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

CVWCConfig::CVWCConfig(QWidget* parent, int& channelIndex, int& address)
    : CEditorDialog(parent, tr("VWC konfigurieren")), m_channelIndex(channelIndex), m_addressOut(address)
{
    auto* form = new QFormLayout;
    m_channel = new QComboBox;
    m_channel->setObjectName(QStringLiteral("channel"));
    // Channel n of the 2.4 GHz band lies at 2405 + 5 (n - 11) MHz.
    for (int i = 0; i < kChannels; ++i)
        m_channel->addItem(QStringLiteral("%1 (%2 MHz)").arg(kFirstChannel + i).arg(2405 + 5 * i));
    // A channel the card reports outside the band shows none and goes back
    // as it was unless one is chosen.
    m_channel->setCurrentIndex(channelIndex >= 0 && channelIndex < kChannels ? channelIndex : -1);
    form->addRow(tr("Funkkanal"), m_channel);
    m_address = new CClampingSpinBox;
    m_address->setObjectName(QStringLiteral("address"));
    m_address->setRange(1, 31);
    m_address->setValue(std::clamp(address, 1, 31));
    // An address outside 1 to 31 goes back as it was unless it is edited.
    m_addressKept = address < 1 || address > 31;
    connect(m_address, &QSpinBox::valueChanged, this, [this] { m_addressKept = false; });
    form->addRow(tr("Adresse"), m_address);
    contentLayout()->addLayout(form);
    holdWithin(m_address, 1, 31);
}

void CVWCConfig::store()
{
    if (m_channel->currentIndex() >= 0)
        m_channelIndex = m_channel->currentIndex();
    if (!m_addressKept)
        m_addressOut = m_address->value();
}
