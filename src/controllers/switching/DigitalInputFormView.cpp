/*
 * Lists the digital inputs with their function and description and shows their live states as
 * check boxes. readRecords takes the function codes from the device and the texts from the device
 * object's description list, OnEdit changes one record through a dialog, and writeRecords sends
 * back the records that differ. The live states come separately, through GetConnectedDoc into
 * m_states, and are neither edited nor saved.
 */
#include "controllers/switching/DigitalInputFormView.h"

#include "controllers/switching/DescriptionList.h"
#include "editors/switching/EditDigitalInput.h"
#include "editors/switching/OutputFunctionNames.h"
#include "model/QorDevice.h"
#include "shell/Update.h"
#include "widgets/CGridListCtrlEx.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The present states of all inputs, bit i for input i.
constexpr std::uint16_t kStates = 10091;

} // namespace

CDigitalInputFormView::CDigitalInputFormView(QWidget* parent) : CRecordListFormView(parent)
{
    inputList()->setObjectName(QStringLiteral("inputs"));
    // A user's click does change a box for a moment. The handler below puts the states from
    // m_states back.
    inputList()->setCheckBoxes(true);
    // The boxes show the inputs; the user does not set them.
    connect(inputList(), &widgets::CGridListCtrlEx::checkToggled, this, [this] { showStates(); });
}

void CDigitalInputFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                            const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    CUpdate guard(m_updating);
    inputList()->addColumn({tr("Digitaler Eingang"), widgets::ColumnWidth::percent(15)});
    inputList()->addColumn({tr("Funktion"), widgets::ColumnWidth::percent(30)});
    inputList()->addColumn({tr("Beschreibung in NRV"), widgets::ColumnWidth::percent(30)});
    FillList();
    ShowValues();
}

// The smallest of the device's capacity, its block size and kMaxInputs, so loops over it stay
// inside m_entries. It is 0 without a device.
int CDigitalInputFormView::inputCount() const
{
    const CQorDevice* d = device();
    if (d == nullptr)
        return 0;
    return std::min(
        {d->capacity.digitalInputs, d->block(model::Block::DigitalInputs).elementCount(), kMaxInputs});
}

devlink::BusCode CDigitalInputFormView::readRecords()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return devlink::BusCode::NoLink;
    // Filled as a copy and taken over only when every input was read, so an error leaves the old
    // records in place.
    auto entries = m_entries;
    const std::uint16_t base = d->block(model::Block::DigitalInputs).baseParameter;
    const QStringList& texts = d->descriptions(model::DescriptionKind::DigitalInputs);
    for (int i = 0; i < inputCount(); ++i) {
        const auto offset = d->elementOffset(model::Block::DigitalInputs, i);
        if (!offset)
            return devlink::BusCode::NotAvailable;
        const auto byte = d->readValue(form::device(base, *offset));
        if (!byte)
            return byte.code;
        // The nibbles are swapped on the way in and again in writeRecords on the way out.
        // m_entries thus always holds the code in the form that the editor and the function names
        // use.
        entries[static_cast<std::size_t>(i)].code =
            DigitalInputEntry::swapNibbles(static_cast<std::uint8_t>(static_cast<int>(byte.value) & 0xFF));
        entries[static_cast<std::size_t>(i)].description = switching::descriptionAt(texts, i);
    }
    m_entries = entries;
    FillList();
    return devlink::BusCode::Ok;
}

// Writes changed inputs in order and ends at the first error; inputs before it are already written
// by then.
devlink::BusCode CDigitalInputFormView::writeRecords()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return devlink::BusCode::NoLink;
    const std::uint16_t base = d->block(model::Block::DigitalInputs).baseParameter;
    QStringList& texts = d->descriptions(model::DescriptionKind::DigitalInputs);
    for (int i = 0; i < inputCount(); ++i) {
        if (!isChanged(i))
            continue;
        const auto offset = d->elementOffset(model::Block::DigitalInputs, i);
        if (!offset)
            return devlink::BusCode::NotAvailable;
        const DigitalInputEntry& e = m_entries[static_cast<std::size_t>(i)];
        if (const auto c = d->write(form::device(base, *offset), DigitalInputEntry::swapNibbles(e.code));
            c != devlink::BusCode::Ok)
            return c;
        // The text enters the device object's list only after the code was written, so a failed
        // write leaves that input's old text there.
        switching::setDescriptionAt(texts, i, e.description);
    }
    return devlink::BusCode::Ok;
}

void CDigitalInputFormView::FillList()
{
    // Removing the rows loses the selection, so it is remembered and set again if that row still
    // exists.
    const int selected = inputList()->selectedRow();
    inputList()->removeAllRows();
    for (int i = 0; i < inputCount(); ++i) {
        const DigitalInputEntry& e = m_entries[static_cast<std::size_t>(i)];
        const int row = inputList()->appendRow(QString::number(i + 1), i);
        inputList()->setCell(row, 1, switching::GetDigitalInputFunctionName(e.code));
        inputList()->setCell(row, 2, e.description);
    }
    if (selected >= 0 && selected < inputList()->rowCount())
        inputList()->selectRow(selected);
    showStates();
}

void CDigitalInputFormView::showStates()
{
    // checkToggled is connected to this function. Blocking the list's signals keeps setChecked
    // from calling it again.
    const QSignalBlocker blocker(inputList());
    // Bit k belongs to row k: with m_states at 0x0005, the first and third inputs are ticked.
    for (int k = 0; k < inputList()->rowCount() && k < kMaxInputs; ++k)
        inputList()->setChecked(k, ((m_states >> k) & 1U) != 0);
}

void CDigitalInputFormView::OnEdit()
{
    const int i = selectedRecord(inputCount());
    if (i < 0)
        return;
    // The dialog works on a copy, so cancelling leaves the record untouched.
    DigitalInputEntry copy = m_entries[static_cast<std::size_t>(i)];
    CEditDigitalInput editor(this, *device(), copy);
    if (editor.exec() != QDialog::Accepted)
        return;
    m_entries[static_cast<std::size_t>(i)] = copy;
    recordEdited(i);
}

CQorDeviceDoc* CDigitalInputFormView::GetConnectedDoc()
{
    CQorDevice* d = device();
    // The states are read only while the tab is visible. If the read fails, the boxes keep the
    // last known states.
    if (d != nullptr && isVisibleTab()) {
        if (const auto states = d->readValue(form::device(kStates))) {
            m_states = static_cast<std::uint16_t>(states.value);
            showStates();
        }
    }
    return CQorDeviceFormView::GetConnectedDoc();
}
