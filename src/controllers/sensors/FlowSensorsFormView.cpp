/*
 * Shows up to four flow meters as rows of an editable table and keeps them in step with the
 * controller. OnInitialUpdate first settles from family and firmware which columns and parameters
 * exist, and the reading, writing and drawing code follows that choice. Edits from cells and
 * dialogs go into m_sensors, are compared by markChanged with m_sensorsRead, and are then redrawn
 * by FillList. The form step moves all meters at once through readAll and writeAll. Flows stay in
 * litres per hour throughout; gallons exist only in the text shown and typed. Live flows come
 * separately, one meter per GetConnectedDoc call.
 */
#include "controllers/sensors/FlowSensorsFormView.h"

#include "editors/EditAlarm.h"
#include "editors/sensors/CalcFlowCal.h"
#include "link/util/MyString.h"
#include "model/DeviceCalendar.h"
#include "model/QorDevice.h"
#include "shell/Update.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/NumberText.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using devlink::BusCode;
using model::Parameter;

namespace {

constexpr int kLiveFlow = 10084; // + 1000 n
constexpr int kDescription = 18148;
constexpr int kDescriptionLength = 16;
// The Vantorix 3 got the set point with 611 and the unit with 636; the Vantorix 4 its unit with 714.
constexpr int kVantorix3NewLayoutSince = 611;
constexpr int kVantorix3UnitsSince = 636;
constexpr int kVantorix4UnitsSince = 714;
constexpr std::uint16_t kGallonsBit = 0x8000;

// Offsets from a flow meter's element offset.
constexpr struct
{
    int levelInput, alarmThreshold, setPoint, calibration, options;
} kVantorix3{787, 788, 819, 789, 6210}, kVantorix4{795, 796, 798, 797, 799};

// Columns of the new layout.
enum Column : int
{
    Number = 0,
    Live = 1,
    Alarm = 2,
    SetPoint = 3,
    Calibration = 4,
    Level = 5,
    Description = 6,
    Unit = 7
};

// Drops the fraction towards zero, so a leading 12.7 gives 12; text without a leading number gives
// 0.
double wholeNumber(const QString& text)
{
    const auto v = widgets::readLeadingNumber(text);
    return v ? std::trunc(*v) : 0;
}

} // namespace

// Turns the number shown to the user into the zero-based value the entry stores: 5 gives 4, 40
// gives 15, -3 gives 0. It never returns 255, so the caller has to handle "not active" itself.
std::uint8_t flow::levelInputFromNumber(int k)
{
    if (k <= 0)
        return 0;
    return static_cast<std::uint8_t>(std::min(k, 16) - 1);
}

CFlowSensorsFormView::CFlowSensorsFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    auto* page = new QVBoxLayout(formWidget());
    m_list = new widgets::CGridListCtrlEx;
    m_list->setObjectName(QStringLiteral("flowSensors"));
    m_list->setGridLines(true);
    m_list->setStripes(true);
    m_list->setEmptyText(tr("In dieser Ansicht sind keine Einträge zu sehen."));
    m_list->setMinimumHeight(180);
    page->addWidget(m_list);
    auto* buttons = new QHBoxLayout;
    m_calculator = new QPushButton(tr("Kalibrierung ermitteln ..."));
    m_alarm = new QPushButton(tr("&Alarm- Abschaltung ..."));
    buttons->addWidget(m_calculator);
    buttons->addWidget(m_alarm);
    buttons->addStretch();
    page->addLayout(buttons);
    auto* note =
        new QLabel(tr("Setzen Sie die Alarmschwelle auf 0 L/h um die Alarmüberwachung abzuschalten."));
    note->setWordWrap(true);
    page->addWidget(note);
    page->addStretch();

    // The flag links the step to markChanged, which sets it when a meter differs and clears it
    // when all match again.
    m_changedFlag = form().newFlag();
    m_changed =
        &form().step([this] { return readAll(); }, [this] { return writeAll(); }).flaggedBy(m_changedFlag);
    connect(m_list, &widgets::CGridListCtrlEx::cellEdited, this, &CFlowSensorsFormView::OnEndCellEdit);
    // The buttons act on the selected row, so ShowValues has to run again whenever the selection
    // changes.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { ShowValues(); });
    connect(m_calculator, &QPushButton::clicked, this, &CFlowSensorsFormView::OnCalibrationCalculator);
    connect(m_alarm, &QPushButton::clicked, this, &CFlowSensorsFormView::OnAlarmSuppression);
}

// Picks the offsets for the device's family. Anything that is not a Vantorix 3, including no
// device at all, gets the Vantorix 4 set. Both sets are static, so the returned reference stays
// valid.
const CFlowSensorsFormView::Numbers& CFlowSensorsFormView::numbers() const
{
    static const Numbers v3{kVantorix3.levelInput, kVantorix3.alarmThreshold, kVantorix3.setPoint,
                            kVantorix3.calibration, kVantorix3.options};
    static const Numbers v4{kVantorix4.levelInput, kVantorix4.alarmThreshold, kVantorix4.setPoint,
                            kVantorix4.calibration, kVantorix4.options};
    const CQorDevice* d = device();
    return d != nullptr && d->family() == model::Family::Vantorix3 ? v3 : v4;
}

bool CFlowSensorsFormView::hasSetPoint() const
{
    return m_newLayout;
}

// Translates a column of the new layout into its position in the current one. In the old layout
// Calibration goes from 4 to 3 and Unit from 7 to 6, while SetPoint gives -1, which must not be
// used as a cell position.
int CFlowSensorsFormView::column(int newColumn) const
{
    // The old layout has no set point column.
    if (m_newLayout || newColumn < SetPoint)
        return newColumn;
    return newColumn == SetPoint ? -1 : newColumn - 1;
}

void CFlowSensorsFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                           const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    const CQorDevice* d = device();
    const bool v3 = d != nullptr && d->family() == model::Family::Vantorix3;
    const int firmware = d != nullptr ? d->firmware : 0;
    // These members must be set before insertColumns and FillList, which read them. A Vantorix 3
    // with firmware 610 has neither set point nor units, with 611 it has the set point, and with
    // 636 both. Any other family has the set point regardless of firmware and units from 714.
    m_newLayout = !v3 || firmware >= kVantorix3NewLayoutSince;
    m_units = v3 ? firmware >= kVantorix3UnitsSince : firmware >= kVantorix4UnitsSince;
    // Stays 0 without a device or a valid block, which leaves the table empty and makes the loops
    // over meters do nothing. The cap keeps n inside the fixed arrays.
    m_count = 0;
    if (d != nullptr && d->block(model::Block::FlowSensors).valid)
        m_count = std::min<int>(kMaximumSensors, d->block(model::Block::FlowSensors).elementCount());
    form::CFormBinding::Updating quiet(form());
    insertColumns();
    FillList();
}

void CFlowSensorsFormView::insertColumns()
{
    using widgets::ColumnWidth;
    // The order in which columns are added must match the enum and column(), because cells are
    // later addressed by those positions.
    m_list->removeAllColumns();
    // Shares of the width in which every heading fits.
    m_list->addColumn({tr("Durchfluss-Sensor"), ColumnWidth::percent(12)});
    m_list->addColumn({tr("Aktueller Durchfluss"), ColumnWidth::percent(13)});
    m_list->addColumn({tr("Alarmschwelle"), ColumnWidth::percent(11), widgets::TextEditor{}});
    if (m_newLayout)
        m_list->addColumn({tr("Sollwert"), ColumnWidth::percent(9), widgets::TextEditor{}});
    m_list->addColumn({tr("Kalibrierung"), ColumnWidth::percent(11), widgets::TextEditor{}});
    widgets::ChoiceEditor levels;
    const CQorDevice* d = device();
    const std::uint16_t mask = d != nullptr ? d->flowSensorBits : 0;
    // Offers only the inputs whose bit is set in the device's mask, numbered from 1: a mask of
    // binary 101 offers "1" and "3".
    for (int bit = 0; bit < 16; ++bit) {
        if ((mask >> bit) & 1U)
            levels.items.push_back({QString::number(bit + 1), QString::number(bit + 1)});
    }
    levels.items.push_back({tr("Nicht aktiv"), tr("Nicht aktiv")});
    m_list->addColumn({tr("Anschluss an Niveau-Sensor"), ColumnWidth::percent(18), levels});
    // Without the set point column the description takes over its 9 percent, 18 + 9 = 27, so the
    // shares again add up to 100 when the unit is shown.
    m_list->addColumn({tr("Beschreibung in Vantorix"), ColumnWidth::percent(m_newLayout ? 18 : 27),
                       widgets::TextEditor{kDescriptionLength, false}});
    // Comes last, so leaving it out does not shift the other columns.
    if (m_units) {
        m_list->addColumn({tr("Einheit"), ColumnWidth::percent(8),
                           widgets::ChoiceEditor{{{QStringLiteral("L/h"), QStringLiteral("L/h")},
                                                  {QStringLiteral("g/h"), QStringLiteral("g/h")}}}});
    }
}

// Takes litres whatever the unit. Gallons need both firmware with units and the entry's bit:
// 37.85411784 litres are then shown as 10 g/h.
QString CFlowSensorsFormView::flowText(double litres, std::uint16_t options) const
{
    const bool gallons = m_units && (options & kGallonsBit) != 0;
    return devlink::FormatNumber(gallons ? litres / flow::kGallon : litres, 0, false) + QLatin1Char(' ') +
           (gallons ? QStringLiteral("g/h") : QStringLiteral("L/h"));
}

void CFlowSensorsFormView::FillList()
{
    // Taken before the rows are removed and put back at the end, so an edit does not lose the
    // user's selection.
    const int selected = m_list->selectedRow();
    CUpdate guard(m_updating);
    m_list->removeAllRows();
    for (int n = 0; n < m_count; ++n) {
        const FlowSensorEntry& e = m_sensors[static_cast<std::size_t>(n)];
        // Rows are added in meter order, so row n is meter n. The edit handler, both dialogs and
        // the live display use the row as an index into m_sensors on that basis.
        const int row = m_list->appendRow(QString::number(n + 1), n);
        m_list->setCell(row, Live, flowText(e.liveFlow, e.options));
        m_list->setCell(row, Alarm, flowText(e.alarmThreshold, e.options));
        if (m_newLayout)
            m_list->setCell(row, SetPoint, flowText(e.setPoint, e.options));
        m_list->setCell(row, column(Calibration),
                        devlink::FormatNumber(e.calibration, 2, false) + QLatin1Char(' ') + tr("mL/Puls"));
        // Stored from 0, shown from 1: 0 appears as "1" and 15 as "16", while 255 stands for no
        // input.
        m_list->setCell(row, column(Level),
                        e.levelInput == 255 ? tr("Nicht aktiv") : QString::number(e.levelInput + 1));
        m_list->setCell(row, column(Description), e.description);
        if (m_units)
            m_list->setCell(row, column(Unit),
                            (e.options & kGallonsBit) != 0 ? QStringLiteral("g/h") : QStringLiteral("L/h"));
    }
    if (selected >= 0 && selected < m_list->rowCount())
        m_list->selectRow(selected);
    m_updating = false;
}

BusCode CFlowSensorsFormView::readAll()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return BusCode::NoLink;
    const Numbers& k = numbers();
    // Reading fills a copy, so a failure at any meter leaves the page's entries untouched. The
    // copy starts from m_sensors to keep what is not read here, such as the live flow, or the set
    // point and options on firmware without them.
    std::array<FlowSensorEntry, kMaximumSensors> read = m_sensors;
    for (int n = 0; n < m_count; ++n) {
        const auto offset = d->elementOffset(model::Block::FlowSensors, n);
        if (!offset)
            return BusCode::NotAvailable;
        const auto at = [&](int number) {
            return Parameter::device(static_cast<std::uint16_t>(*offset + number));
        };
        FlowSensorEntry& e = read[static_cast<std::size_t>(n)];
        const auto level = d->readValue(at(k.levelInput));
        if (!level)
            return level.code;
        e.levelInput = static_cast<std::uint8_t>(static_cast<int>(level.value) & 0xFF);
        const auto alarm = d->readValue(at(k.alarmThreshold));
        if (!alarm)
            return alarm.code;
        e.alarmThreshold = alarm.value;
        if (hasSetPoint()) {
            const auto set = d->readValue(at(k.setPoint));
            if (!set)
                return set.code;
            e.setPoint = set.value;
        }
        const auto calibration = d->readValue(at(k.calibration));
        if (!calibration)
            return calibration.code;
        // The device holds hundredths in a signed 16-bit number: 1250 becomes 12.5, and 65535
        // becomes -0.01. The mask keeps the low 16 bits before the sign is applied.
        e.calibration = static_cast<std::int16_t>(static_cast<std::uint16_t>(
                            static_cast<std::int64_t>(calibration.value) & 0xFFFF)) /
                        100.0;
        // Descriptions are not part of the meter's element; they follow one another from
        // kDescription, one number per meter.
        const auto text = d->readText(Parameter::device(static_cast<std::uint16_t>(kDescription + n)));
        if (!text)
            return text.code;
        e.description = text.value;
        if (m_units) {
            const auto options = d->readValue(at(k.options));
            if (!options)
                return options.code;
            e.options = static_cast<std::uint16_t>(static_cast<int>(options.value) & 0xFFFF);
        }
    }
    m_sensors = read;
    // Both copies are now equal, so markChanged compares later edits with this reading.
    m_sensorsRead = m_sensors;
    return BusCode::Ok;
}

BusCode CFlowSensorsFormView::writeAll()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return BusCode::NoLink;
    const Numbers& k = numbers();
    for (int n = 0; n < m_count; ++n) {
        const auto offset = d->elementOffset(model::Block::FlowSensors, n);
        if (!offset)
            return BusCode::NotAvailable;
        const auto at = [&](int number) {
            return Parameter::device(static_cast<std::uint16_t>(*offset + number));
        };
        const FlowSensorEntry& e = m_sensors[static_cast<std::size_t>(n)];
        // Each further write runs only if the one before succeeded. The first failure ends the
        // whole run with its code, while the values already sent stay in the device.
        BusCode c = d->write(at(k.levelInput), e.levelInput);
        // A threshold typed in gallons is rarely a whole number of litres: 10 g/h is held as
        // 37.854 and written as 38.
        if (c == BusCode::Ok)
            c = d->write(at(k.alarmThreshold), std::round(e.alarmThreshold));
        if (c == BusCode::Ok && hasSetPoint())
            c = d->write(at(k.setPoint), std::round(e.setPoint));
        if (c == BusCode::Ok) {
            // Still millilitres per pulse at this point; the factor 100 follows in the write.
            // After the limits of 0.1 and 100 the number sent lies between 10 and 10000, so 12.5
            // goes out as 1250.
            const double hundredths =
                std::clamp(e.calibration, flow::kMinimumCalibration, flow::kMaximumCalibration);
            c = d->write(at(k.calibration), static_cast<double>(model::nearest(hundredths * 100)));
        }
        if (c == BusCode::Ok)
            c = d->writeText(Parameter::device(static_cast<std::uint16_t>(kDescription + n)), e.description);
        if (c == BusCode::Ok && m_units)
            c = d->write(at(k.options), e.options);
        if (c != BusCode::Ok)
            return c;
    }
    // Reached only when every meter was written; after a failure the edits still count as
    // differing from the last complete state.
    m_sensorsRead = m_sensors;
    return BusCode::Ok;
}

void CFlowSensorsFormView::markChanged()
{
    if (isUpdating())
        return;
    // Written, and the page modified, while a meter differs from what was
    // read: a cell or a dialog confirmed as it was leaves nothing to write.
    const auto same = [](const FlowSensorEntry& a, const FlowSensorEntry& b) {
        // The live flow is left out on purpose of the comparison: polling changes it in m_sensors,
        // and that must not mark the page as modified.
        return a.levelInput == b.levelInput && a.alarmThreshold == b.alarmThreshold &&
               a.setPoint == b.setPoint && a.calibration == b.calibration && a.options == b.options &&
               a.description == b.description;
    };
    bool differs = false;
    for (int n = 0; n < m_count; ++n)
        differs = differs ||
                  !same(m_sensors[static_cast<std::size_t>(n)], m_sensorsRead[static_cast<std::size_t>(n)]);
    // Also clears the flag: a threshold changed from 100 to 120 and back to 100 leaves nothing to
    // write.
    form().setFlag(m_changedFlag, differs);
    ownControlChanged();
}

bool CFlowSensorsFormView::UpdateFromDevice(bool full)
{
    // The table is refilled only after the base class reports success; otherwise the rows stay as
    // they were.
    if (!CQorDeviceFormView::UpdateFromDevice(full))
        return false;
    FillList();
    return true;
}

void CFlowSensorsFormView::ShowValues()
{
    const bool selected = m_list->selectedRow() >= 0;
    m_calculator->setEnabled(selected);
    // The alarm dialog edits the options word, which is read and written only on firmware with
    // units.
    m_alarm->setEnabled(selected && m_units);
}

void CFlowSensorsFormView::OnEndCellEdit(int row, int col)
{
    if (row < 0 || row >= std::min(m_count, kMaximumSensors))
        return;
    FlowSensorEntry& e = m_sensors[static_cast<std::size_t>(row)];
    const QString text = m_list->cellValue(row, col).toString();
    // The unit in force before this edit, which is the one the typed flow was shown in.
    const bool gallons = m_units && (e.options & kGallonsBit) != 0;
    const auto flowFrom = [&](const QString& t) {
        // The limit applies after conversion and so is 65000 litres in either unit. Typing 10 in a
        // g/h row stores 37.854, 20000 there would be about 75708 and is cut to 65000, and a
        // negative number becomes 0.
        return std::clamp(wholeNumber(t) * (gallons ? flow::kGallon : 1.0), 0.0, flow::kMaximumFlow);
    };
    if (col == Alarm) {
        e.alarmThreshold = flowFrom(text);
    } else if (m_newLayout && col == SetPoint) {
        // The layout has to be tested too, because in the old layout column 3 is the calibration.
        e.setPoint = flowFrom(text);
    } else if (col == column(Calibration)) {
        const auto v = widgets::readLeadingNumber(text);
        // Text without a number counts as 0 and is raised to the minimum of 0.1.
        e.calibration = std::clamp(v ? *v : 0.0, flow::kMinimumCalibration, flow::kMaximumCalibration);
    } else if (col == column(Level)) {
        // The inactive text is compared first, because text without a number would end up as input
        // 0, the first one.
        e.levelInput =
            text == tr("Nicht aktiv") ? 255 : flow::levelInputFromNumber(static_cast<int>(wholeNumber(text)));
    } else if (col == column(Description)) {
        e.description = text.left(kDescriptionLength);
    } else if (m_units && col == column(Unit)) {
        // Only the top bit changes. The stored litres stay as they are, so the same flow is shown
        // in the other unit.
        e.options = static_cast<std::uint16_t>((e.options & ~kGallonsBit) |
                                               (text == QStringLiteral("g/h") ? kGallonsBit : 0));
    } else {
        // The number and live flow columns are not editable values, so nothing is marked or
        // redrawn.
        return;
    }
    markChanged();
    // Redrawn from the entry, so the cells show the limited and converted value instead of the
    // typed text, and a new unit reaches the other flows of the row.
    FillList();
}

void CFlowSensorsFormView::OnCalibrationCalculator()
{
    const int row = m_list->selectedRow();
    if (row < 0 || row >= m_count)
        return;
    FlowSensorEntry& e = m_sensors[static_cast<std::size_t>(row)];
    // The dialog is given a local value; the entry changes only once it is accepted, so cancelling
    // leaves the calibration alone.
    double result = e.calibration;
    CCalcFlowCal dialog(this, result);
    if (dialog.exec() != QDialog::Accepted)
        return;
    e.calibration = result;
    markChanged();
    FillList();
}

void CFlowSensorsFormView::OnAlarmSuppression()
{
    const int row = m_list->selectedRow();
    if (row < 0 || row >= m_count || !m_units)
        return;
    FlowSensorEntry& e = m_sensors[static_cast<std::size_t>(row)];
    // The dialog handles just the low byte. The high byte, with the unit bit in it, is put back
    // afterwards: options 0x8012 with a new low byte of 0x31 become 0x8031.
    auto low = static_cast<std::uint8_t>(e.options & 0xFF);
    CEditAlarm dialog(this, low);
    if (dialog.exec() != QDialog::Accepted)
        return;
    e.options = static_cast<std::uint16_t>((e.options & 0xFF00) | low);
    markChanged();
    FillList();
}

void CFlowSensorsFormView::ShowLiveFlow()
{
    CQorDevice* d = device();
    // Without meters the remainder below would divide by zero.
    if (d == nullptr || m_count == 0)
        return;
    const model::Family f = d->family();
    if (f != model::Family::Vantorix3 && f != model::Family::Vantorix4)
        return;
    // One meter per call keeps each poll down to a single read. The cursor starts at -1, so three
    // meters are visited as 0, 1, 2, 0.
    m_liveCursor = (m_liveCursor + 1) % m_count;
    const int n = m_liveCursor;
    const auto live = d->readValue(Parameter::device(static_cast<std::uint16_t>(kLiveFlow + 1000 * n)));
    if (!live)
        return;
    FlowSensorEntry& e = m_sensors[static_cast<std::size_t>(n)];
    // An unchanged flow needs no redraw. Entries start at -1, so even a first reading of 0 differs
    // and replaces the starting text.
    if (live.value == e.liveFlow)
        return;
    e.liveFlow = live.value;
    // Only this one cell is set; a full FillList on every poll would rebuild the rows under the
    // user's hands.
    if (n < m_list->rowCount())
        m_list->setCell(n, Live, flowText(e.liveFlow, e.options));
}

CQorDeviceDoc* CFlowSensorsFormView::GetConnectedDoc()
{
    CQorDeviceDoc* doc = CQorDeviceFormView::GetConnectedDoc();
    // Live values are polled only for a loaded page that is visible and not closing, and only when
    // the base class returned a document.
    if (doc != nullptr && isVisibleTab() && m_loaded && !isClosing())
        ShowLiveFlow();
    return doc;
}
