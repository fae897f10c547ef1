/*
 * Lists the functions the device has room for and writes the chosen one, with the description, to
 * the caller's entry. Each item carries its code with the nibbles swapped; the constructor looks
 * up the current code in that form and store swaps it back, so the three places must stay in step.
 * The entry is held by reference and changed only in store.
 */
#include "editors/switching/EditDigitalInput.h"

#include "editors/switching/OutputFunctionNames.h"
#include "model/QorDevice.h"
#include "widgets/CEditEx.h"

#include <QComboBox>
#include <QFormLayout>

#include <algorithm>

namespace {

constexpr int kWaterChanges = 4;
// An instance is one nibble.
constexpr int kMaxInstances = 16;

} // namespace

CEditDigitalInput::CEditDigitalInput(QWidget* parent, const CQorDevice& device, DigitalInputEntry& entry)
    : CEditorDialog(parent, tr("Digitaler Eingang")), m_entry(entry)
{
    auto* form = new QFormLayout;
    m_function = new QComboBox(this);
    m_function->setObjectName(QStringLiteral("function"));
    m_function->setMinimumContentsLength(20);
    // The second feed pause has code 0x21: its name is looked up with 0x21, while the item's data
    // is 0x12.
    const auto add = [this](std::uint8_t code) {
        m_function->addItem(switching::GetDigitalInputFunctionName(code),
                            static_cast<int>(DigitalInputEntry::swapNibbles(code)));
    };
    for (int i = 0; i < kWaterChanges; ++i)
        add(static_cast<std::uint8_t>(0x00 + i));
    // Without the cap, i = 16 would turn 0x10 + i into 0x20, the code of the first feed pause.
    for (int i = 0; i < std::min(device.capacity.maintenance, kMaxInstances); ++i)
        add(static_cast<std::uint8_t>(0x10 + i));
    for (int i = 0; i < std::min(device.capacity.feedPauses, kMaxInstances); ++i)
        add(static_cast<std::uint8_t>(0x20 + i));
    add(0x30);
    add(0xF0);
    // findData gives -1 for a code not in the list, such as an instance beyond the device's
    // capacity. The box then shows no selection, which store recognises.
    m_function->setCurrentIndex(
        m_function->findData(static_cast<int>(DigitalInputEntry::swapNibbles(entry.code))));
    form->addRow(tr("Funktion"), m_function);
    m_description = new widgets::CEditEx(this);
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setText(entry.description);
    form->addRow(tr("Beschreibung"), m_description);
    contentLayout()->addLayout(form);
    setMinimumWidth(420);
}

void CEditDigitalInput::store()
{
    m_entry.description = m_description->text();
    // A function the list does not offer stays as it is unless the user picks another.
    if (m_function->currentIndex() >= 0)
        m_entry.code =
            DigitalInputEntry::swapNibbles(static_cast<std::uint8_t>(m_function->currentData().toInt()));
}
