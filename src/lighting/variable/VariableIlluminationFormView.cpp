/*
 * Shows a grid with one row per variable illumination and one column per weekday, in which the
 * user picks one of 16 channels per cell. UpdateFromDevice fetches two 16-bit parameters per row,
 * joins them to a 32-bit word and spreads its nibbles over the days; WriteToDevice packs the cells
 * with word() and sends the halves back. Both get the parameter numbers from numbers(). The flag
 * m_loaded ties them together: it is set after a complete read, and without it nothing is written.
 */
#include "lighting/variable/VariableIlluminationFormView.h"

#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "shell/Update.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/WaitCursor.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <array>

using devlink::BusCode;
using model::Family;
using model::Parameter;

namespace {

constexpr int kDays = 7;
constexpr int kChannels = 16;

struct WordNumbers
{
    Family family;
    std::uint16_t low;
    std::uint16_t high;
};

// Parameter numbers of the first variable illumination for each family. The low parameter carries
// Monday to Thursday, the high one Friday to Sunday. A family without an entry here makes
// numbers() fail.
constexpr WordNumbers kNumbers[] = {
    {Family::Vantorix3, 911, 912},
    {Family::Vazu, 650, 651},
    {Family::Vantorix4, 848, 849},
};

} // namespace

// Indices 1, 2, 3, 4, 5, 6, 7 from Monday to Sunday give 0x07654321, which WriteToDevice splits
// into 0x4321 and 0x0765.
std::uint32_t CVariableIlluminationFormView::word(const std::array<int, 7>& channels)
{
    std::uint32_t w = 0;
    // The mask on each index keeps a value above 15 from spilling into the next day's nibble.
    for (int d = 0; d < kDays; ++d)
        w |= static_cast<std::uint32_t>(channels[static_cast<std::size_t>(d)] & 0x0F) << (4 * d);
    return w;
}

CVariableIlluminationFormView::CVariableIlluminationFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    auto* page = new QVBoxLayout(formWidget());
    auto* hint =
        new QLabel(tr("Bitte wählen Sie die Beleuchtung aus, die für die jeweilige variable Beleuchtung "
                      "genutzt werden soll."));
    hint->setWordWrap(true);
    page->addWidget(hint);
    m_grid = new widgets::CGridListCtrlEx;
    m_grid->setObjectName(QStringLiteral("assignments"));
    m_grid->setGridLines(true);
    m_grid->setEmptyText(tr("In dieser Ansicht sind keine Einträge zu sehen."));
    m_grid->setMinimumHeight(200);
    page->addWidget(m_grid, 1);
    // The row's label takes column 0, so day d is found in column d + 1 wherever cells are read or
    // set.
    m_grid->addColumn({tr("Variable Beleuchtung"), widgets::ColumnWidth::percent(9)});
    widgets::ChoiceEditor channels;
    // The user sees 1 to 16, while the cell holds 0 to 15, the number that goes into the nibble.
    for (int c = 0; c < kChannels; ++c)
        channels.items.push_back({QString::number(c + 1), c});
    const QString days[] = {tr("Montag"),  tr("Dienstag"), tr("Mittwoch"), tr("Donnerstag"),
                            tr("Freitag"), tr("Samstag"),  tr("Sonntag")};
    for (const QString& day : days)
        m_grid->addColumn({day, widgets::ColumnWidth::percent(12), channels});
    // The page is modified while an assignment differs from what was read;
    // choosing a row, or a channel again, changes nothing.
    watchOwnControl(m_grid);
    // Edits signalled before a complete read don't count as changes, because there is nothing
    // valid to compare them with.
    connect(m_grid, &widgets::CGridListCtrlEx::cellEdited, this, [this] {
        if (m_loaded)
            ownControlChanged();
    });
}

void CVariableIlluminationFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                                    const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    SetModified(false);
}

// Adds the offset the device gives for element v to the family's base numbers: Vazu with an offset
// of 10 yields 660 and 661. On false, low and high are left as they were.
bool CVariableIlluminationFormView::numbers(int v, std::uint16_t& low, std::uint16_t& high) const
{
    const CQorDevice* d = device();
    if (!d)
        return false;
    const auto offset = d->elementOffset(model::Block::VariableIllumination, v);
    if (!offset)
        return false;
    for (const WordNumbers& n : kNumbers) {
        if (n.family == d->family()) {
            low = static_cast<std::uint16_t>(*offset + n.low);
            high = static_cast<std::uint16_t>(*offset + n.high);
            return true;
        }
    }
    return false;
}

bool CVariableIlluminationFormView::UpdateFromDevice(bool full)
{
    // A refresh that isn't full keeps a loaded grid, and with it the user's unsaved edits, and
    // causes no device traffic.
    if (!full && m_loaded)
        return true;
    CQorDevice* d = device();
    if (!d)
        return false;
    widgets::WaitCursor wait;
    CUpdate guard(m_updating);
    // Cleared before the rows go, and set again after the last row. When a read fails halfway, the
    // flag stays false and the incomplete grid can't be written.
    m_loaded = false;
    m_grid->removeAllRows();
    const int count = d->capacity.variableIllumination;
    for (int v = 0; v < count; ++v) {
        std::uint16_t lowNumber = 0;
        std::uint16_t highNumber = 0;
        // A program whose place the device did not report is not asked for; the user learns why, once.
        if (!numbers(v, lowNumber, highNumber)) {
            return TellUnreadable(tr("Die variable Beleuchtung ist nicht lesbar: die Steuerung hat ihre Lage "
                                     "nicht gemeldet."));
        }
        const auto low = d->readValue(Parameter::device(lowNumber));
        if (!low)
            return false;
        const auto high = d->readValue(Parameter::device(highNumber));
        if (!high)
            return false;
        // Each half is cut to 16 bits before joining, so that extra bits of the low value can't
        // reach Friday's nibble.
        const auto w = (static_cast<std::uint32_t>(low.value) & 0xFFFF) |
                       (static_cast<std::uint32_t>(high.value) & 0xFFFF) << 16;
        // The element number is stored with the row; WriteToDevice looks up the parameters by it
        // and not by the row's position.
        const int row = m_grid->appendRow(QString::number(v + 1), v);
        for (int day = 0; day < kDays; ++day)
            m_grid->setCellValue(row, day + 1, static_cast<int>((w >> (4 * day)) & 0x0F));
    }
    m_loaded = true;
    SetModified(false);
    ShowValues();
    return true;
}

bool CVariableIlluminationFormView::WriteToDevice()
{
    // Without a complete read the cells don't mirror the device, so a refresh is requested in
    // place of the write.
    if (!m_loaded) {
        RequestFullRefresh();
        return false;
    }
    CQorDevice* d = device();
    if (!d)
        return false;
    // Rows are sent one after another and the first failure ends the loop. Rows before it have
    // already reached the device by then; the next attempt sends every row again.
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        std::array<int, kDays> channels{};
        for (int day = 0; day < kDays; ++day)
            channels[static_cast<std::size_t>(day)] = m_grid->cellValue(row, day + 1).toInt();
        std::uint16_t lowNumber = 0;
        std::uint16_t highNumber = 0;
        if (!numbers(m_grid->rowData(row).toInt(), lowNumber, highNumber))
            return false;
        const std::uint32_t w = word(channels);
        // The high half follows only when the low half was accepted, so code holds the first
        // failure of the pair.
        BusCode code = d->write(Parameter::device(lowNumber), w & 0xFFFF);
        if (code == BusCode::Ok)
            code = d->write(Parameter::device(highNumber), w >> 16);
        if (code != BusCode::Ok) {
            // A bus error the device has told; a refusal is told here. The page stays modified.
            TellRefused(code);
            return false;
        }
    }
    SetModified(false);
    ShowValues();
    return true;
}
