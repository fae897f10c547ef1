/*
 * Shows the device's logic gates in a list, one row per gate, and edits one at a time. readRecords
 * decodes four consecutive parameters per gate into m_gates, FillList turns them into cells,
 * OnEdit lets a dialog change a copy, and writeRecords sends the gates flagged as changed. The
 * flags come from recordEdited in the base, which compares m_gates with m_gatesRead, so an edit
 * must be stored before it is reported. The gate loops end at gateCount, which keeps them inside
 * the arrays.
 */
#include "controllers/switching/ProgLogicFormView.h"

#include "controllers/switching/DescriptionList.h"
#include "editors/switching/EditProgLogic.h"
#include "editors/switching/OutputFunctionNames.h"
#include "model/QorDevice.h"
#include "shell/Update.h"
#include "widgets/CGridListCtrlEx.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A gate's parameters from its element's base: the inputs, the function byte, the time.
constexpr int kInput1 = 0;
constexpr int kInput2 = 1;
constexpr int kFunction = 2;
// Has to stay the last of four offsets counted up from 0: reading and writing loop from kInput1 to
// kTime and use the same number as index into arrays of four.
constexpr int kTime = 3;

} // namespace

CProgLogicFormView::CProgLogicFormView(QWidget* parent) : CRecordListFormView(parent)
{
    gateList()->setObjectName(QStringLiteral("gates"));
    // Replaces the minimum of 280 set by the base constructor, which has already created the list.
    gateList()->setMinimumHeight(400);
}

void CProgLogicFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                         const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    CUpdate guard(m_updating);
    // The order fixes the cell numbers used in FillList: column 0 is the label given to appendRow,
    // 5 the description. The widths add up to 100 percent.
    const std::pair<QString, int> columns[] = {{tr("Gatter"), 10},
                                               {tr("Funktion"), 10},
                                               {switching::withTrailingNumber(tr("Eingang"), 1), 20},
                                               {switching::withTrailingNumber(tr("Eingang"), 2), 20},
                                               {tr("Zeit"), 20},
                                               {tr("Beschreibung in NRV"), 20}};
    for (const auto& [title2, width] : columns)
        gateList()->addColumn({title2, widgets::ColumnWidth::percent(width)});
    FillList();
    ShowValues();
}

int CProgLogicFormView::gateCount() const
{
    const CQorDevice* d = device();
    if (d == nullptr)
        return 0;
    // The smallest limit wins: a capacity of 32 with 16 elements in the block gives 16 gates.
    // kMaxGates keeps the index inside m_gates whatever the device reports.
    return std::min({d->capacity.progLogic, d->block(model::Block::ProgLogic).elementCount(), kMaxGates});
}

devlink::BusCode CProgLogicFormView::readRecords()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return devlink::BusCode::NoLink;
    // Decoding goes into a copy, so a failure at gate 5 returns with m_gates untouched although
    // gates 0 to 4 were already decoded.
    auto gates = m_gates;
    const std::uint16_t base = d->block(model::Block::ProgLogic).baseParameter;
    const QStringList& texts = d->descriptions(model::DescriptionKind::ProgLogic);
    for (int i = 0; i < gateCount(); ++i) {
        const auto offset = d->elementOffset(model::Block::ProgLogic, i);
        if (!offset)
            return devlink::BusCode::NotAvailable;
        std::array<std::uint16_t, 4> words{};
        for (int p = kInput1; p <= kTime; ++p) {
            const auto value = d->readValue(form::device(base + p, *offset));
            if (!value)
                return value.code;
            words[static_cast<std::size_t>(p)] = static_cast<std::uint16_t>(value.value);
        }
        CProgLogicPara& g = gates[static_cast<std::size_t>(i)];
        g.input1 = CProgLogicInput::fromDevice(words[kInput1]);
        g.input2 = CProgLogicInput::fromDevice(words[kInput2]);
        // The cast keeps the low byte of the word: 0x0141 is decoded as 0x41.
        g.function = CProgLogicPara::functionFromDevice(static_cast<std::uint8_t>(words[kFunction]));
        g.time = words[kTime];
        // The description comes from the device object's text list, not from a parameter read in
        // this loop.
        g.description = switching::descriptionAt(texts, i);
    }
    // m_gatesRead is not touched here; it follows in rememberRecords, when SetModified(false)
    // runs.
    m_gates = gates;
    FillList();
    return devlink::BusCode::Ok;
}

devlink::BusCode CProgLogicFormView::writeRecords()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return devlink::BusCode::NoLink;
    const std::uint16_t base = d->block(model::Block::ProgLogic).baseParameter;
    for (int i = 0; i < gateCount(); ++i) {
        if (!isChanged(i))
            continue;
        const auto offset = d->elementOffset(model::Block::ProgLogic, i);
        if (!offset)
            return devlink::BusCode::NotAvailable;
        const CProgLogicPara& g = m_gates[static_cast<std::size_t>(i)];
        // The order must match kInput1 to kTime, since p picks both the parameter and the value.
        const double values[] = {double(g.input1.toDevice()), double(g.input2.toDevice()),
                                 double(CProgLogicPara::functionToDevice(g.function)), double(g.time)};
        for (int p = kInput1; p <= kTime; ++p)
            if (const auto c = d->write(form::device(base + p, *offset), values[p]);
                c != devlink::BusCode::Ok)
                return c;
    }
    // Reached only when no device write failed. The texts of all gates are stored, changed or not,
    // because they cost no parameter write here.
    QStringList& texts = d->descriptions(model::DescriptionKind::ProgLogic);
    for (int i = 0; i < gateCount(); ++i)
        switching::setDescriptionAt(texts, i, m_gates[static_cast<std::size_t>(i)].description);
    return devlink::BusCode::Ok;
}

void CProgLogicFormView::FillList()
{
    const CQorDevice* d = device();
    // Taken before the rows go, so that the selection can be put back after refilling.
    const int selected = gateList()->selectedRow();
    gateList()->removeAllRows();
    if (d == nullptr)
        return;
    const QString none = QStringLiteral("---");
    for (int i = 0; i < gateCount(); ++i) {
        const CProgLogicPara& g = m_gates[static_cast<std::size_t>(i)];
        const int f = g.logicFunction();
        const int row = gateList()->appendRow(QStringLiteral("G%1").arg(i + 1), i);
        gateList()->setCell(row, 1, switching::GetProgLogicFunctionText(f));
        // Bit 0x40 of the function byte marks input 1 as inverted, bit 0x80 input 2. With 0x41
        // only the first input is shown inverted.
        gateList()->setCell(
            row, 2,
            switching::GetOutputFunctionText(g.input1.type, g.input1.index, (g.function & 0x40) != 0, *d));
        // Function 4 and the functions that take a time show no second input, whatever input2
        // still holds.
        gateList()->setCell(row, 3,
                            f == 4 || CProgLogicPara::takesTime(f)
                                ? none
                                : switching::GetOutputFunctionText(g.input2.type, g.input2.index,
                                                                   (g.function & 0x80) != 0, *d));
        gateList()->setCell(
            row, 4, CProgLogicPara::takesTime(f) ? QString::number(g.time) + QStringLiteral("s") : none);
        gateList()->setCell(row, 5, g.description);
    }
    if (selected >= 0 && selected < gateList()->rowCount())
        gateList()->selectRow(selected);
}

void CProgLogicFormView::OnEdit()
{
    // A result of 0 or more also means that the page is loaded and has a device, so device() can
    // be dereferenced below.
    const int i = selectedRecord(gateCount());
    if (i < 0)
        return;
    // The dialog works on a copy, so cancelling leaves the gate as it was.
    CProgLogicPara copy = m_gates[static_cast<std::size_t>(i)];
    CEditProgLogic editor(this, copy, *device());
    if (editor.exec() != QDialog::Accepted)
        return;
    m_gates[static_cast<std::size_t>(i)] = copy;
    recordEdited(i);
}
