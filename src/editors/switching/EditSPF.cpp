/*
 * Edits a switch function word, either for a switch channel or, with kLogicInput, for a gate
 * input. The constructor unpacks the word into widgets and leaves type and index to a
 * CFunctionChooser, which runs the two lists. Only a channel gets the controls from
 * buildChannelControls(); for a gate input their pointers stay null, and store() has to respect
 * that. store() packs everything back into the record, which the caller owns and must keep alive.
 */
#include "editors/switching/EditSPF.h"
#include "widgets/ClampingSpinBox.h"

#include "editors/switching/FunctionChooser.h"
#include "editors/switching/OutputFunctionNames.h"
#include "editors/switching/SwitchFunctionWord.h"
#include "model/QorDevice.h"
#include "widgets/CEditEx.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The Vantorix 4 switches channels off during feed pauses from this firmware on.
constexpr int kFeedPauseSwitchSince = 739;
// Also fits the five bits that store() reserves for the delay, which end at 31.
constexpr int kMaxDelay = 30;

} // namespace

// Channel numbers count from 0 and are shown from 1, so channel 0 has the title number 1.
CEditSPF::CEditSPF(QWidget* parent, CSPFPara& record, int channel, const CQorDevice& device)
    : CEditorDialog(parent, channel == kLogicInput
                                ? tr("Programmierbare Logik")
                                : switching::withTrailingNumber(tr("Schaltkanal"), channel + 1)),
      m_record(record), m_channel(channel)
{
    auto* group = new QGroupBox(channel == kLogicInput ? tr("Eingang") : tr("Funktion"), this);
    auto* row = new QHBoxLayout(group);
    m_functions = new QComboBox(group);
    m_functions->setObjectName(QStringLiteral("function"));
    m_functions->setMinimumContentsLength(24);
    m_second = new QComboBox(group);
    m_second->setObjectName(QStringLiteral("instance"));
    m_second->setMinimumContentsLength(12);
    row->addWidget(m_functions, 2);
    row->addWidget(m_second, 1);
    contentLayout()->addWidget(group);
    // The chooser fills both lists and selects the stored function; it is a child of the dialog
    // and goes away with it.
    m_chooser = new switching::CFunctionChooser(switching::ChooserUse::SwitchFunction, device, m_functions,
                                                m_second, switching::functionType(record.function),
                                                switching::functionIndex(record.function), this);

    m_invert = new QCheckBox(tr("Invertieren"), this);
    m_invert->setObjectName(QStringLiteral("invert"));
    m_invert->setChecked(switching::isInverted(record.function));
    if (channel == kLogicInput)
        contentLayout()->addWidget(m_invert);
    else
        buildChannelControls(device);
    setMinimumWidth(460);
}

// Needs m_invert to exist already, since it moves the box into its own group. It must run only for
// a real channel.
void CEditSPF::buildChannelControls(const CQorDevice& device)
{
    auto* texts = new QGroupBox(tr("Beschreibung"), this);
    auto* textForm = new QFormLayout(texts);
    m_programText = new widgets::CEditEx(texts);
    m_programText->setObjectName(QStringLiteral("programDescription"));
    m_programText->setText(m_record.programDescription);
    textForm->addRow(tr("in Nerevo"), m_programText);
    m_deviceText = new widgets::CEditEx(texts);
    m_deviceText->setObjectName(QStringLiteral("deviceDescription"));
    m_deviceText->setMaxLength(kDeviceDescriptionLength);
    // The field cuts a longer text to kDeviceDescriptionLength, and store() then writes the
    // shortened text.
    m_deviceText->setText(m_record.deviceDescription);
    textForm->addRow(tr("in Vantorix"), m_deviceText);
    // The Vazu keeps no descriptions of its own.
    if (device.family() == model::Family::Vazu)
        textForm->setRowVisible(m_deviceText, false);
    contentLayout()->addWidget(texts);

    auto* behaviour = new QGroupBox(tr("Schaltverhalten"), this);
    auto* behaviourLayout = new QVBoxLayout(behaviour);
    // Adding the box to this layout makes the group its parent in place of the dialog.
    behaviourLayout->addWidget(m_invert);
    auto* delayRow = new QHBoxLayout;
    delayRow->addWidget(new QLabel(tr("Blackout-Verzögerung"), behaviour));
    m_delay = new CClampingSpinBox(behaviour);
    m_delay->setObjectName(QStringLiteral("delay"));
    // Typing is not restricted; leaving the field holds the delay within 0 to 30.
    m_delay->setRange(0, 99);
    m_delay->setValue(switching::blackoutDelay(m_record.function));
    holdWithin(m_delay, 0, kMaxDelay);
    delayRow->addWidget(m_delay);
    delayRow->addWidget(new QLabel(tr("Minuten"), behaviour));
    delayRow->addStretch();
    behaviourLayout->addLayout(delayRow);
    contentLayout()->addWidget(behaviour);

    const bool feedPauseSwitch =
        device.family() == model::Family::Vantorix4 && device.firmware >= kFeedPauseSwitchSince;
    auto* special = new QGroupBox(tr("Sonderfunktionen"), this);
    auto* specialRow = new QHBoxLayout(special);
    specialRow->addWidget(new QLabel(tr("Abschalten beim Füttern"), special));
    for (int i = 0; i < 4; ++i) {
        auto* box = new QCheckBox(QString::number(i + 1), special);
        box->setObjectName(QStringLiteral("feedPause%1").arg(i + 1));
        // Bit i of the second word belongs to feed pause i + 1. The state is loaded even for boxes
        // that stay hidden, so store() writes their bits back unchanged.
        box->setChecked((m_record.second >> i) & 1U);
        box->setVisible(feedPauseSwitch && i < device.capacity.feedPauses);
        m_feedPause[static_cast<std::size_t>(i)] = box;
        specialRow->addWidget(box);
    }
    specialRow->addStretch();
    special->setVisible(feedPauseSwitch);
    contentLayout()->addWidget(special);
}

void CEditSPF::store()
{
    // A gate input has no delay field, so the delay already in the word is carried over.
    const int delay = m_delay ? m_delay->value() : switching::blackoutDelay(m_record.function);
    // Bits 0 to 4 hold the type, 5 to 9 the index, 10 to 14 the delay and 15 the invert flag. Type
    // 6, index 1, 10 minutes, inverted gives 6 + 32 + 10240 + 32768 = 0xA826.
    auto word = static_cast<std::uint16_t>((m_chooser->type() & 0x1F) | ((m_chooser->index() & 0x1F) << 5) |
                                           ((delay & 0x1F) << 10) | (m_invert->isChecked() ? 0x8000 : 0));
    m_record.function = word;
    // Only the four feed pause bits are rebuilt; the upper twelve bits pass through as they were.
    // The loop below must stay inside the channel check, because the box pointers are null for a
    // gate input.
    std::uint16_t second = m_record.second & ~0x000Fu;
    if (m_channel != kLogicInput) {
        for (int i = 0; i < 4; ++i)
            if (m_feedPause[static_cast<std::size_t>(i)]->isChecked())
                second |= static_cast<std::uint16_t>(1U << i);
        m_record.programDescription = m_programText->text();
        m_record.deviceDescription = m_deviceText->text();
    }
    m_record.second = second;
}
