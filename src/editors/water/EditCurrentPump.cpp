/*
 * Builds the dialog for one current pump and turns the pump's packed flag byte into controls and
 * back. The constructor fills the controls from the caller's record, and updateControls ties the
 * four feed pause boxes to the chosen behaviour. Nothing reaches the record until store gathers
 * the control values and writes them through the reference, so the record must outlive the dialog.
 * GetPumpStateText reads the same flag bits for lists and has to agree with the behaviour box.
 */
#include "editors/water/EditCurrentPump.h"
#include "widgets/ClampingSpinBox.h"

#include "link/util/MyString.h"
#include "model/QorDevice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>

// The feed pause bits are tested first, so bit 6 counts only once a pause is chosen: flags 0x40
// gives "unbeteiligt", 0x01 "auf Minimum" and 0x41 "aus".
QString GetPumpStateText(const CCurrentPumpPara& pump)
{
    if ((pump.flags & 0x0F) == 0)
        return CEditCurrentPump::tr("unbeteiligt");
    return (pump.flags & 0x40) != 0 ? CEditCurrentPump::tr("aus") : CEditCurrentPump::tr("auf Minimum");
}

namespace {

// The index is zero-based while the title counts from one, so index 0 is given the number 1.
QString pumpTitle(int index)
{
    devlink::CMyString title(CEditCurrentPump::tr("Pumpe"));
    title.SetTrailingNumber(index + 1);
    return title;
}

QSpinBox* percentBox(int value)
{
    auto* box = new CClampingSpinBox;
    box->setRange(0, 100);
    box->setSuffix(QStringLiteral(" %"));
    box->setValue(value);
    return box;
}

} // namespace

// Controls are created and filled first and connected last; updateControls touches the feed pause
// boxes and the device description, so its signal must not arrive before they exist.
CEditCurrentPump::CEditCurrentPump(QWidget* parent, CCurrentPumpPara& pump, int index, CQorDevice& device,
                                   bool deviceDescription)
    : CEditorDialog(parent, pumpTitle(index)), m_pump(pump),
      // There are four boxes, whatever the device reports.
      m_feedPauseCount(std::clamp(device.capacity.feedPauses, 0, 4)),
      m_hasDeviceDescription(deviceDescription)
{
    auto* power = new QFormLayout;
    m_minimum = percentBox(pump.minimum);
    m_maximum = percentBox(pump.maximum);
    m_night = percentBox(pump.night);
    m_thunderstorm = percentBox(pump.thunderstorm);
    power->addRow(tr("Minimum"), m_minimum);
    power->addRow(tr("Maximum"), m_maximum);
    power->addRow(tr("bei Nacht"), m_night);
    power->addRow(tr("bei Gewitter"), m_thunderstorm);
    contentLayout()->addLayout(power);

    m_off = new QCheckBox(tr("Pumpe komplett aus bei Inaktivität"));
    m_off->setChecked((pump.flags & 0x80) != 0);
    contentLayout()->addWidget(m_off);

    auto* feeding = new QFormLayout;
    m_behaviour = new QComboBox;
    m_behaviour->addItems({tr("unbeteiligt"), tr("auf Minimum"), tr("aus")});
    // Same decision as in GetPumpStateText, as the index of the items above: flags 0x41 selects 2,
    // 0x01 selects 1. store relies on this item order too.
    m_behaviour->setCurrentIndex((pump.flags & 0x0F) == 0 ? 0 : ((pump.flags & 0x40) != 0 ? 2 : 1));
    feeding->addRow(tr("Verhalten bei Fütterung"), m_behaviour);
    auto* boxes = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto* box = new QCheckBox(QString::number(i + 1));
        // Box i shows bit i, so flags 0x05 checks the boxes labelled 1 and 3.
        box->setChecked((pump.flags >> i) & 1U);
        box->setObjectName(QStringLiteral("feedPause%1").arg(i + 1));
        m_feedPauses[static_cast<std::size_t>(i)] = box;
        boxes->addWidget(box);
    }
    boxes->addStretch();
    feeding->addRow(tr("Reagiert auf Fütterung"), boxes);
    contentLayout()->addLayout(feeding);

    auto* names = new QGroupBox(tr("Beschreibung"));
    auto* namesForm = new QFormLayout(names);
    m_description = new QLineEdit(pump.description);
    m_deviceDescription = new QLineEdit;
    m_deviceDescription->setMaxLength(16);
    // Without a device description the field stays empty and disabled, and store leaves the
    // record's text alone.
    if (deviceDescription)
        m_deviceDescription->setText(pump.deviceDescription);
    namesForm->addRow(tr("in Nerevo"), m_description);
    namesForm->addRow(tr("in Vantorix"), m_deviceDescription);
    contentLayout()->addWidget(names);

    const std::pair<QWidget*, const char*> objectNames[] = {{m_minimum, "minimum"},
                                                            {m_maximum, "maximum"},
                                                            {m_night, "night"},
                                                            {m_thunderstorm, "thunderstorm"},
                                                            {m_off, "offWhenInactive"},
                                                            {m_behaviour, "behaviour"},
                                                            {m_description, "description"},
                                                            {m_deviceDescription, "deviceDescription"}};
    // The object names make the controls reachable through QObject::findChild.
    for (const auto& [w, name] : objectNames)
        w->setObjectName(QLatin1String(name));

    holdWithin(m_minimum, 0, 100);
    holdWithin(m_maximum, 0, 100);
    holdWithin(m_night, 0, 100);
    holdWithin(m_thunderstorm, 0, 100);
    // Leaving one of the pair moves the other so that minimum <= maximum.
    connect(m_maximum, &QSpinBox::editingFinished, this, [this] {
        if (m_minimum->value() > m_maximum->value())
            m_minimum->setValue(m_maximum->value());
    });
    // The field just left wins: with minimum 60 and maximum 40, leaving the minimum raises the
    // maximum to 60, while leaving the maximum lowers the minimum to 40.
    connect(m_minimum, &QSpinBox::editingFinished, this, [this] {
        if (m_maximum->value() < m_minimum->value())
            m_maximum->setValue(m_minimum->value());
    });
    connect(m_behaviour, &QComboBox::currentIndexChanged, this, [this] { updateControls(); });
    // The signal was connected after the index was set, so the first state has to be applied by
    // hand.
    updateControls();
}

void CEditCurrentPump::updateControls()
{
    const bool involved = m_behaviour->currentIndex() != 0;
    for (QCheckBox* box : m_feedPauses) {
        box->setEnabled(involved);
        // Clearing the boxes makes store write no feed pause bit, which is how "unbeteiligt" is
        // recorded. Choosing another behaviour later does not bring the checks back.
        if (!involved)
            box->setChecked(false);
    }
    m_deviceDescription->setEnabled(m_hasDeviceDescription);
}

void CEditCurrentPump::store()
{
    // The pair as the focus loss would have left it.
    if (m_maximum->value() < m_minimum->value())
        m_maximum->setValue(m_minimum->value());
    // Built up from zero, so an unchecked box clears its bit. Behaviour "aus" with pauses 1 and 2
    // gives 0x43, and 0xC3 if the pump is also off when inactive.
    std::uint8_t flags = 0;
    if (m_behaviour->currentIndex() == 2)
        flags |= 0x40;
    // Boxes past the device's feed pauses are not read: with two pauses, bits 2 and 3 end up
    // clear.
    for (int i = 0; i < m_feedPauseCount; ++i) {
        if (m_feedPauses[static_cast<std::size_t>(i)]->isChecked())
            flags |= static_cast<std::uint8_t>(1U << i);
    }
    if (m_off->isChecked())
        flags |= 0x80;
    m_pump.flags = flags;
    // The boxes range from 0 to 100, so the values fit in eight bits.
    m_pump.maximum = static_cast<std::uint8_t>(m_maximum->value());
    m_pump.minimum = static_cast<std::uint8_t>(m_minimum->value());
    m_pump.night = static_cast<std::uint8_t>(m_night->value());
    m_pump.thunderstorm = static_cast<std::uint8_t>(m_thunderstorm->value());
    m_pump.description = m_description->text();
    if (m_hasDeviceDescription)
        m_pump.deviceDescription = m_deviceDescription->text();
}
