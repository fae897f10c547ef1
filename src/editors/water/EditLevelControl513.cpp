/*
 * Fills a dialog from one level-control entry and packs the controls back into the entry's flag
 * word, sensor byte, duration and texts. The entry is held by reference and stays unchanged until
 * store() runs, so it has to outlive the dialog. shownFor() decides from the mode and the "always
 * active" box which groups matter; UpdateControls() uses it to show them and store() to choose
 * which bits to replace, so both must keep asking the same function. Timers and sensors count from
 * 1 on screen and from 0 in the entry.
 */
#include "editors/water/EditLevelControl513.h"
#include "widgets/ClampingSpinBox.h"

#include "model/QorDevice.h"
#include "widgets/DurationEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>

namespace {

// The longest switching time the device takes.
constexpr int kLongestDuration = 8 * 3600;

// The box takes what its bits can hold; leaving it holds the number within
// what the device has.
QSpinBox* numberBox(int high, int value)
{
    auto* box = new CClampingSpinBox;
    // The range comes first, so that setValue() bounds a number read from the entry to 1..high.
    // The box has no parent yet; the layout it is added to provides one.
    box->setRange(1, high);
    box->setValue(value);
    return box;
}

// The groups a mode uses; the settings of the others are not in effect.
struct Shown
{
    bool topUp = false;      // "Immer aktiv" and the top-up group
    bool topUpTimer = false; // the top-up's timer
    bool sensor2 = false;
    bool waterChange = false;
};

// Modes 0, 4 and 7, and -1 for no selection, match none of the tests and leave all four off. Mode
// 5 without "always active" turns on all four; with it, the top-up timer drops out.
Shown shownFor(int mode, bool alwaysActive)
{
    Shown s;
    s.topUp = mode == 1 || mode == 2 || mode == 5 || mode == 6;
    s.topUpTimer = s.topUp && !alwaysActive;
    s.sensor2 = mode == 2 || mode == 3 || mode == 5 || mode == 6;
    s.waterChange = mode == 3 || mode == 5;
    return s;
}

} // namespace

CEditLevelControl513::CEditLevelControl513(QWidget* parent, CLevelControlEntry& entry, CQorDevice& device)
    : CEditorDialog(parent, tr("Niveau-Regelung")), m_entry(entry)
{
    // At least 1, so that a device reporting none still gives the valid range 1..1 for the limits
    // set at the end.
    const int timers = std::max(1, device.capacity.timers);
    const int sensors = std::max(1, device.capacity.levelInputs);

    auto* top = new QFormLayout;
    m_mode = new QComboBox;
    std::vector<int> modes;
    // The order here is the order in the box. Each item carries its mode number as data, because
    // index and mode differ: on a Vantorix 4, index 2 is mode 4. A family not listed gets an empty
    // box, which selectedMode() reports as -1.
    switch (device.family()) {
    case model::Family::Vantorix3:
    case model::Family::Vazu:
    case model::Family::Vantorix4:
        modes = {0, 1, 4, 7, 2, 3, 5, 6};
        break;
    case model::Family::Raror2:
    case model::Family::Raror3: // it shares the Raror 2's level page
        modes = {0, 1, 2, 3, 5, 6};
        break;
    default:
        break;
    }
    for (int mode : modes)
        m_mode->addItem(CLevelControlEntry::modeText(mode), mode);
    // A mode the family does not offer, such as 4 on a Raror 2, makes findData() return -1 and
    // clears the selection; store() then keeps the old mode bits.
    m_mode->setCurrentIndex(m_mode->findData(entry.mode()));
    top->addRow(tr("Betriebsmodus"), m_mode);
    m_duration = new widgets::DurationEdit;
    m_duration->setSecondsRange(0, kLongestDuration);
    // A longer time read from the device is shown as the longest the picker
    // offers, and kept as it is unless the user sets another.
    m_duration->setSeconds(std::min<int>(entry.maxDuration, kLongestDuration));
    // Read back from the picker, so that store() compares like with like. An entry of 30000 s is
    // shown as 28800; if the picker still says 28800 on OK, the 30000 stays.
    m_durationShown = m_duration->seconds();
    m_reset = new QCheckBox(tr("Fehler auto. rücksetzen"));
    m_reset->setChecked((entry.flags & 0x8000) != 0);
    auto* durationRow = new QHBoxLayout;
    durationRow->addWidget(m_duration);
    durationRow->addWidget(m_reset);
    durationRow->addStretch();
    top->addRow(tr("Maximale Schaltdauer"), durationRow);
    contentLayout()->addLayout(top);

    m_topUp = new QGroupBox(tr("Füllstandsregelung (ATO)"));
    auto* topUp = new QGridLayout(m_topUp);
    m_always = new QCheckBox(tr("Immer aktiv"));
    m_always->setChecked(!entry.timerOnly());
    m_topUpLabel = new QLabel(tr("Aktiviert durch Zeitschaltuhr"));
    // 32 is what the five-bit timer field in store() can hold, as 0..31.
    m_topUpTimer = numberBox(32, entry.topUpTimer());
    topUp->addWidget(m_always, 0, 0, 1, 2);
    topUp->addWidget(m_topUpLabel, 1, 0);
    topUp->addWidget(m_topUpTimer, 1, 1);
    topUp->setColumnStretch(2, 1);
    contentLayout()->addWidget(m_topUp);

    m_waterChange = new QGroupBox(tr("Automatischer Wasserwechsel (AWC)"));
    auto* water = new QGridLayout(m_waterChange);
    m_waterTimer = numberBox(32, entry.waterChangeTimer());
    water->addWidget(new QLabel(tr("Aktiviert durch Zeitschaltuhr")), 0, 0);
    water->addWidget(m_waterTimer, 0, 1);
    water->setColumnStretch(2, 1);
    contentLayout()->addWidget(m_waterChange);

    auto* used = new QGroupBox(tr("Verwendete Sensoren für diese Regelung"));
    auto* usedLayout = new QGridLayout(used);
    // Each sensor has four bits of one shared byte, hence 1..16.
    m_sensor1 = numberBox(16, entry.input1());
    m_sensor2 = numberBox(16, entry.input2());
    m_sensor2Label = new QLabel(tr("Sensor 2"));
    usedLayout->addWidget(new QLabel(tr("Sensor 1")), 0, 0);
    usedLayout->addWidget(m_sensor1, 0, 1);
    usedLayout->addWidget(m_sensor2Label, 1, 0);
    usedLayout->addWidget(m_sensor2, 1, 1);
    usedLayout->setColumnStretch(2, 1);
    contentLayout()->addWidget(used);

    auto* names = new QGroupBox(tr("Beschreibung"));
    auto* namesForm = new QFormLayout(names);
    m_description = new QLineEdit(entry.description);
    m_deviceDescription = new QLineEdit(entry.deviceDescription);
    // Text longer than 16 characters, including what was just loaded, is cut to fit.
    m_deviceDescription->setMaxLength(16);
    namesForm->addRow(tr("in Nerevo"), m_description);
    namesForm->addRow(tr("im Gerät"), m_deviceDescription);
    contentLayout()->addWidget(names);

    holdWithin(m_topUpTimer, 1, timers);
    holdWithin(m_waterTimer, 1, timers);
    // Sensor numbers beyond the device's inputs would address another input.
    holdWithin(m_sensor1, 1, sensors);
    holdWithin(m_sensor2, 1, sensors);
    // Connected only after the fill: adding and selecting modes above changes the index while the
    // groups are still null, and UpdateControls() would use them. The call below sets the first
    // state instead.
    connect(m_mode, &QComboBox::currentIndexChanged, this, [this] { UpdateControls(); });
    // clicked is not emitted by setChecked(), so a change made from code does not refresh the
    // groups.
    connect(m_always, &QCheckBox::clicked, this, [this] { UpdateControls(); });
    UpdateControls();
}

int CEditLevelControl513::selectedMode() const
{
    return m_mode->currentIndex() >= 0 ? m_mode->currentData().toInt() : -1;
}

void CEditLevelControl513::UpdateControls()
{
    // The top-up timer's label and box are switched apart from their group, because the group has
    // to stay visible while "always active" hides just these two.
    const Shown shown = shownFor(selectedMode(), m_always->isChecked());
    m_topUp->setVisible(shown.topUp);
    m_topUpLabel->setVisible(shown.topUpTimer);
    m_topUpTimer->setVisible(shown.topUpTimer);
    m_sensor2Label->setVisible(shown.sensor2);
    m_sensor2->setVisible(shown.sensor2);
    m_waterChange->setVisible(shown.waterChange);
    m_deviceDescription->setEnabled(m_entry.hasDeviceDescription);
}

void CEditLevelControl513::store()
{
    // What the selected mode does not show passes through as it was read, so
    // that OK without a change writes back the device's own bits.
    const Shown shown = shownFor(selectedMode(), m_always->isChecked());
    // The new flags are built in a copy: bits 0-2 mode, bit 3 timer-only, bits 4-8 top-up timer,
    // bits 9-13 water-change timer, bit 15 error reset. Each step clears its own bits before
    // setting them, and bit 14 keeps its value. Top-up timer 5 becomes (5 - 1) << 4 = 0x40.
    std::uint16_t f = m_entry.flags;
    if (shown.topUpTimer)
        f = static_cast<std::uint16_t>((f & ~(0x1F << 4)) | (((m_topUpTimer->value() - 1) & 0x1F) << 4));
    if (shown.waterChange)
        f = static_cast<std::uint16_t>((f & ~(0x1F << 9)) | (((m_waterTimer->value() - 1) & 0x1F) << 9));
    // The bit is the inverse of the box: it is set when the top-up depends on its timer.
    if (shown.topUp)
        f = static_cast<std::uint16_t>((f & ~0x08) | (m_always->isChecked() ? 0 : 0x08));
    // Without a mode in the list the mode stays as it was.
    if (const int mode = selectedMode(); mode >= 0)
        f = static_cast<std::uint16_t>((f & ~0x07) | (mode & 0x07));
    f = static_cast<std::uint16_t>((f & ~0x8000) | (m_reset->isChecked() ? 0x8000 : 0));
    m_entry.flags = f;
    if (m_duration->seconds() != m_durationShown)
        m_entry.maxDuration = static_cast<std::uint16_t>(m_duration->seconds());
    // Sensor 1 is the low half of the byte and is written in every mode; the high half is replaced
    // only if the mode uses sensor 2. Sensors 3 and 2 together give 0x12.
    std::uint8_t inputs =
        static_cast<std::uint8_t>((m_entry.inputs & 0xF0) | ((m_sensor1->value() - 1) & 0x0F));
    if (shown.sensor2)
        inputs = static_cast<std::uint8_t>((inputs & 0x0F) | (((m_sensor2->value() - 1) & 0x0F) << 4));
    m_entry.inputs = inputs;
    m_entry.description = m_description->text();
    if (m_entry.hasDeviceDescription)
        m_entry.deviceDescription = m_deviceDescription->text();
}
