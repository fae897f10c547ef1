/*
 * Lists the 1-10V interfaces with function, voltage limits, present voltage and description.
 * OnInitialUpdate picks a set of traits by device family, and the labels, column widths, button
 * rules and voltage layout follow from it. readRecords and writeRecords move the function word and
 * the two limits between device and m_records, converting units on the way. The present voltages
 * take their own path: GetConnectedDoc polls them into m_voltages, and ShowVoltages writes them
 * into their column.
 */
#include "controllers/switching/OneToTenInterfaceFormView.h"

#include "controllers/switching/DescriptionList.h"
#include "editors/switching/EditOneToTenVInt.h"
#include "editors/switching/OutputFunctionNames.h"
#include "editors/switching/SwitchFunctionWord.h"
#include "model/QorDevice.h"
#include "shell/Update.h"
#include "widgets/CGridListCtrlEx.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using model::Family;

namespace {

// From the interface's function word: U min and U max lie two and one below it.
constexpr int kUMin = -2;
constexpr int kUMax = -1;
// Address of the first bank of voltages; each further bank lies kBankStep higher, so the second is
// at 11210.
constexpr std::uint16_t kVoltages = 10210;
constexpr int kBankStep = 1000;

constexpr OneToTenPageTraits kControllerInterfaces{false, true, 0, "L %1", false};
constexpr OneToTenPageTraits kVazuInterfaces{true, false, 116, "L%1", true};

// Uses the locale's decimal sign and one decimal: 2.54 shows as 2.5 V, or 2,5 V in German. The
// stored value keeps its full precision.
QString volts(double v)
{
    return QLocale().toString(v, 'f', 1) + QStringLiteral(" V");
}

} // namespace

COneToTenInterfaceFormView::COneToTenInterfaceFormView(QWidget* parent) : CRecordListFormView(parent)
{
    interfaceList()->setObjectName(QStringLiteral("interfaces"));
    m_programming = new QGroupBox(tr("Geräte an 1-10V-Schnittstellen programmieren"));
    auto* buttons = new QGridLayout(m_programming);
    m_vtc = new QPushButton(tr("&VTC ..."));
    const QString texts[] = {tr("&Vantorix-Nocturo (-L) ..."), tr("&Kelvra-Nocturo-Driver ..."),
                             tr("Dim&vane4Active ..."), tr("Dim&vane4Passive ..."), tr("Dim&vane4 V2 ...")};
    // The counter places the buttons three to a row. The five from the list take places 0 to 4,
    // and the VTC button gets place 5, the last in the second row.
    int at = 0;
    for (const QString& t : texts) {
        auto* b = new QPushButton(t);
        // The programming dialogs of these accessories are not part of this version.
        b->setEnabled(false);
        b->setToolTip(tr("Diese Version kann dieses Gerät noch nicht programmieren."));
        buttons->addWidget(b, at / 3, at % 3);
        ++at;
    }
    m_vtc->setEnabled(false);
    m_vtc->setToolTip(tr("Diese Version kann dieses Gerät noch nicht programmieren."));
    buttons->addWidget(m_vtc, at / 3, at % 3);
    pageLayout()->addWidget(m_programming);
}

void COneToTenInterfaceFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                                 const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    const CQorDevice* d = device();
    // m_traits points to one of two constants in this file, so nothing has to be freed. It must be
    // set before the columns are added and FillList runs, as both use it.
    m_traits = d != nullptr && d->family() == Family::Vazu ? &kVazuInterfaces : &kControllerInterfaces;
    CUpdate guard(m_updating);
    const QString titles[] = {tr("Schnittstelle"), tr("Funktion"),          tr("U min."),
                              tr("U max."),        tr("Aktuelle Spannung"), tr("Beschreibung in NRV")};
    const int percent[] = {10, 20, 10, 10, 14, 26};
    // The first column is wide enough for its heading.
    const int pixels[] = {95, 160, 70, 70, 130, 220};
    for (int c = 0; c < 6; ++c)
        interfaceList()->addColumn({titles[c], m_traits->pixelColumns
                                                   ? widgets::ColumnWidth::pixels(pixels[c])
                                                   : widgets::ColumnWidth::percent(percent[c])});
    FillList();
    ShowValues();
}

// The smallest of capacity, block size and kMaxInterfaces, which keeps loops inside m_records.
// Without a device it is 0.
int COneToTenInterfaceFormView::interfaceCount() const
{
    const CQorDevice* d = device();
    if (d == nullptr)
        return 0;
    return std::min({d->capacity.oneToTen, d->block(model::Block::OneToTen).elementCount(), kMaxInterfaces});
}

devlink::BusCode COneToTenInterfaceFormView::readRecords()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return devlink::BusCode::NoLink;
    // A copy is filled first, so a failed read of any interface leaves all shown records
    // unchanged.
    auto records = m_records;
    const std::uint16_t base = d->block(model::Block::OneToTen).baseParameter;
    const QStringList& texts = d->descriptions(model::DescriptionKind::OneToTen);
    for (int i = 0; i < interfaceCount(); ++i) {
        const auto offset = d->elementOffset(model::Block::OneToTen, i);
        if (!offset)
            return devlink::BusCode::NotAvailable;
        const auto word = d->readValue(form::device(base, *offset));
        if (!word)
            return word.code;
        // The limits share the element offset of the function word; only the base moves, by -2 and
        // -1.
        const auto uMin = d->readValue(form::device(base + kUMin, *offset));
        if (!uMin)
            return uMin.code;
        const auto uMax = d->readValue(form::device(base + kUMax, *offset));
        if (!uMax)
            return uMax.code;
        COneToTenVInterfacePara& r = records[static_cast<std::size_t>(i)];
        r.function = switching::inputWordFromDevice(static_cast<std::uint16_t>(word.value));
        // The device holds thousandths of a volt, the record volts: 1500 becomes 1.5.
        r.uMin = uMin.value / 1000.0;
        r.uMax = uMax.value / 1000.0;
        r.description = switching::descriptionAt(texts, i);
    }
    m_records = records;
    FillList();
    return devlink::BusCode::Ok;
}

// Writes three values for each changed interface and stops at the first failure, when some values
// may already be on the device.
devlink::BusCode COneToTenInterfaceFormView::writeRecords()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return devlink::BusCode::NoLink;
    const std::uint16_t base = d->block(model::Block::OneToTen).baseParameter;
    for (int i = 0; i < interfaceCount(); ++i) {
        if (!isChanged(i))
            continue;
        const auto offset = d->elementOffset(model::Block::OneToTen, i);
        if (!offset)
            return devlink::BusCode::NotAvailable;
        const COneToTenVInterfacePara& r = m_records[static_cast<std::size_t>(i)];
        // The function word and both limits go back through the reverse conversions of
        // readRecords. Rounding gives the device whole thousandths, so 1.5 V goes out as 1500.
        const std::pair<int, double> writes[] = {{0, double(switching::inputWordToDevice(r.function))},
                                                 {kUMin, std::round(r.uMin * 1000)},
                                                 {kUMax, std::round(r.uMax * 1000)}};
        for (const auto& [at, value] : writes)
            if (const auto c = d->write(form::device(base + at, *offset), value); c != devlink::BusCode::Ok)
                return c;
    }
    // Reached only when every write succeeded, so a failed save leaves the description list as it
    // was. All texts are copied, which changes nothing for unedited ones.
    QStringList& texts = d->descriptions(model::DescriptionKind::OneToTen);
    for (int i = 0; i < interfaceCount(); ++i)
        switching::setDescriptionAt(texts, i, m_records[static_cast<std::size_t>(i)].description);
    return devlink::BusCode::Ok;
}

void COneToTenInterfaceFormView::ShowValues()
{
    CRecordListFormView::ShowValues();
    const CQorDevice* d = device();
    // The traits are still null until OnInitialUpdate has chosen them, and there is nothing to
    // decide before that.
    if (m_traits == nullptr)
        return;
    // One kind of page shows the button group in expert mode, with the VTC button; the other shows
    // it from a certain firmware on, without that button.
    if (m_traits->expertButtons) {
        m_programming->setVisible(expertMode());
        m_vtc->setVisible(true);
    } else {
        m_programming->setVisible(d != nullptr && d->firmware >= m_traits->buttonsSince);
        m_vtc->setVisible(false);
    }
}

void COneToTenInterfaceFormView::FillList()
{
    const CQorDevice* d = device();
    const int selected = interfaceList()->selectedRow();
    interfaceList()->removeAllRows();
    if (d == nullptr)
        return;
    for (int i = 0; i < interfaceCount(); ++i) {
        const COneToTenVInterfacePara& r = m_records[static_cast<std::size_t>(i)];
        // The row label comes from the traits: the first interface reads "L 1" on a controller and
        // "L1" on a Vazu.
        const int row = interfaceList()->appendRow(QString::fromLatin1(m_traits->rowLabel).arg(i + 1), i);
        interfaceList()->setCell(row, 1, switching::GetOneToTenFunctionText(r.function, *d));
        interfaceList()->setCell(row, 2, volts(r.uMin));
        interfaceList()->setCell(row, 3, volts(r.uMax));
        interfaceList()->setCell(row, 5, r.description);
    }
    if (selected >= 0 && selected < interfaceList()->rowCount())
        interfaceList()->selectRow(selected);
    // Column 4 was left out above and is filled here from the last polled voltages, so rebuilding
    // the list does not blank them.
    ShowVoltages();
}

// Touches only the voltage column, so a poll can refresh it without rebuilding rows or losing the
// selection.
void COneToTenInterfaceFormView::ShowVoltages()
{
    for (int i = 0; i < interfaceList()->rowCount() && i < kMaxInterfaces; ++i)
        interfaceList()->setCell(i, 4, volts(m_voltages[static_cast<std::size_t>(i)]));
}

void COneToTenInterfaceFormView::OnEdit()
{
    const int i = selectedRecord(interfaceCount());
    if (i < 0)
        return;
    // The editor gets a copy, which replaces the record only when the dialog is accepted.
    COneToTenVInterfacePara copy = m_records[static_cast<std::size_t>(i)];
    CEditOneToTenVInt editor(this, copy, i, *device());
    if (editor.exec() != QDialog::Accepted)
        return;
    m_records[static_cast<std::size_t>(i)] = copy;
    recordEdited(i);
}

void COneToTenInterfaceFormView::pollVoltages()
{
    CQorDevice* d = device();
    const int count = interfaceCount();
    // A count of 0 also covers a missing device, so d can be used below.
    if (count == 0)
        return;
    const BlockDescriptor& block = d->block(model::Block::OneToTen);
    // At least 1 per bank, because the next line divides by it.
    const int perBank = m_traits->oneVoltageBlock ? kMaxInterfaces : std::max<int>(1, block.perBank);
    // Rounds up so that a partly filled bank is read too: 10 interfaces at 4 per bank give (10 +
    // 3) / 4 = 3 banks.
    const int banks = m_traits->oneVoltageBlock ? 1 : (count + perBank - 1) / perBank;
    bool changed = false;
    for (int b = 0; b < banks; ++b) {
        // A bank that cannot be read is skipped and keeps its old voltages, while the remaining
        // banks are still tried.
        const auto bytes = d->readBytes(form::device(kVoltages + kBankStep * b));
        if (!bytes)
            continue;
        // A short answer gives the interfaces it has; the others keep their voltage.
        for (int j = 0; j < perBank && j < bytes.value.size(); ++j) {
            // Position j in bank b as a running number: with 4 per bank, byte 2 of the second bank
            // belongs to interface index 6.
            const int i = perBank * b + j;
            if (i >= count || i >= kMaxInterfaces)
                break;
            // Each byte is a signed number of tenths of a volt: 0x64 gives 10.0 V and 0xFB gives
            // -0.5 V. Without the signed cast, the latter could read as 25.1 V.
            const double v = static_cast<std::int8_t>(bytes.value.at(j)) / 10.0;
            // Equal bytes give exactly equal doubles, so a plain comparison is enough to redraw
            // only when a voltage changed.
            if (v != m_voltages[static_cast<std::size_t>(i)]) {
                m_voltages[static_cast<std::size_t>(i)] = v;
                changed = true;
            }
        }
    }
    if (changed)
        ShowVoltages();
}

CQorDeviceDoc* COneToTenInterfaceFormView::GetConnectedDoc()
{
    // Polls only after the page has loaded and while its tab is visible, so a hidden page causes
    // no bus traffic here.
    if (device() != nullptr && m_loaded && isVisibleTab())
        pollVoltages();
    return CQorDeviceFormView::GetConnectedDoc();
}
