/*
 * Edits what a device's display shows: the elements that rotate, the backlight and two info lines.
 * Plain fields are tied to device parameters through the form binding, while the four check grids
 * use steps of their own. readFlags collects their state in m_staging, and UpdateFromDevice moves
 * it to m_read once the whole read has succeeded. m_read is the last known device state, against
 * which the grids are compared to find what has changed and what to write. The vectors in it
 * follow grid rows, so rows must be filled before a read and stay in place until the next one.
 */
#include "controllers/display/DisplayFormView.h"

#include "model/QorDevice.h"
#include "widgets/CEditEx.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/PageBoxes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

using devlink::BusCode;
using model::Parameter;

namespace {

constexpr int kInfoLine1 = 18200;
constexpr int kInfoLine2 = 18201;
constexpr int kInfoLength = 16;

// A free function has no tr(), so the class name is given as the context to keep these texts with
// the others of the view.
widgets::CGridListCtrlEx* checkGrid(const QString& name)
{
    auto* g = new widgets::CGridListCtrlEx;
    g->setObjectName(name);
    g->setCheckBoxes(true);
    g->addColumn({QCoreApplication::translate("CDisplayFormView", "Darstellbare Elemente"),
                  widgets::ColumnWidth::percent(96)});
    g->setEmptyText(
        QCoreApplication::translate("CDisplayFormView", "In dieser Ansicht sind keine Einträge zu sehen."));
    g->setMinimumSize(200, 200);
    return g;
}

} // namespace

CDisplayFormView::CDisplayFormView(const DisplayPageNumbers& numbers, QWidget* parent)
    : CQorDeviceFormView(parent), m_numbers(numbers)
{
    // The binding needs the finished widgets, so the controls are built first.
    buildControls();
    bindControls();
}

// Without a device this is 0, which the version checks below treat as a very old firmware.
int CDisplayFormView::firmware() const
{
    return device() != nullptr ? device()->firmware : 0;
}

bool CDisplayFormView::hasInfoTexts() const
{
    return firmware() >= m_numbers.infoTextsFrom;
}

void CDisplayFormView::buildControls()
{
    auto* page = new QVBoxLayout(formWidget());
    auto* rotating = new QGroupBox(tr("Rotierende Anzeige"));
    auto* grids = new QGridLayout(rotating);
    m_channels = checkGrid(QStringLiteral("channels"));
    m_sensors = checkGrid(QStringLiteral("sensors"));
    m_further = checkGrid(QStringLiteral("further"));
    m_pumps = checkGrid(QStringLiteral("pumps"));
    grids->addWidget(m_channels, 0, 0);
    grids->addWidget(m_sensors, 0, 1);
    grids->addWidget(m_further, 1, 0);
    grids->addWidget(m_pumps, 1, 1);
    auto* settings = new QFormLayout;
    settings->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_timeAndDate = new QComboBox;
    m_timeAndDate->setObjectName(QStringLiteral("timeAndDate"));
    m_timeAndDate->addItems({tr("Immer anzeigen"), tr("Rotieren"), tr("Nicht anzeigen")});
    // The doubled ampersand shows as one; a single one would mark a shortcut key.
    settings->addRow(tr("Zeit && Datum"), m_timeAndDate);
    m_duration = widgets::numberBox("duration", QStringLiteral(" s"));
    settings->addRow(tr("Anzeigendauer"), m_duration);
    grids->addLayout(settings, 2, 0, 1, 2);
    page->addWidget(rotating);

    // This box and the info box are kept as members because ShowValues hides and shows them as a
    // whole.
    m_backlight = new QGroupBox(tr("Displaybeleuchtung"));
    auto* light = new QFormLayout(m_backlight);
    light->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_bright = widgets::numberBox("bright", QStringLiteral(" %"));
    m_dark = widgets::numberBox("dark", QStringLiteral(" %"));
    m_darkStart = widgets::timeBox("darkStart");
    m_darkEnd = widgets::timeBox("darkEnd");
    light->addRow(tr("Hell"), m_bright);
    light->addRow(tr("Dunkel"), m_dark);
    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel(tr("von")));
    period->addWidget(m_darkStart);
    period->addWidget(new QLabel(tr("bis")));
    period->addWidget(m_darkEnd);
    period->addStretch();
    light->addRow(period);
    page->addWidget(m_backlight);

    m_info = new QGroupBox(tr("Infotext"));
    auto* info = new QFormLayout(m_info);
    m_line1 = new widgets::CEditEx;
    m_line1->setObjectName(QStringLiteral("line1"));
    m_line2 = new widgets::CEditEx;
    m_line2->setObjectName(QStringLiteral("line2"));
    info->addRow(tr("Zeile 1"), m_line1);
    info->addRow(tr("Zeile 2"), m_line2);
    page->addWidget(m_info);
    page->addStretch();
}

// Ties each control to its device parameter and gives each grid a step and a flag. The flags are
// numbered 0 channels, 1 sensors, 2 pumps and 3 further elements; groupDiffers and the toggle
// handler use the same numbers, so they must change together.
void CDisplayFormView::bindControls()
{
    using namespace form;
    CFormBinding& f = form();
    const DisplayPageNumbers& n = m_numbers;
    // Declared in write order; the read order follows below.
    Field& duration = f.bind(m_duration, form::device(n.duration)).within(1, 60);
    for (form::FlagId& flag : m_groupFlags)
        flag = f.newFlag();
    // The empty first argument means that this step reads nothing. The flags of all four grids are
    // read by readFlags in the mask step, and so the three steps here are missing from readOrder.
    m_sensorStep = &f.step({}, [this] { return writeSensors(); }).flaggedBy(m_groupFlags[1]);
    m_channelStep = &f.step({}, [this] { return writeChannels(); }).flaggedBy(m_groupFlags[0]);
    m_pumpStep = &f.step({}, [this] { return writePumps(); }).flaggedBy(m_groupFlags[2]);
    Field& mode = f.bind(m_timeAndDate, form::device(n.timeAndDate));
    Field& bright = f.bind(m_bright, form::device(n.bright)).within(0, 100);
    Field& dark = f.bind(m_dark, form::device(n.dark)).within(0, 100);
    Field& start = f.bind(m_darkStart, form::device(n.darkStart), codec::MinuteOfDay());
    Field& end = f.bind(m_darkEnd, form::device(n.darkEnd), codec::MinuteOfDay());
    // The condition is a function and not a value, because no device is known yet while the
    // constructor binds the controls.
    Field& line1 =
        f.bindText(m_line1, form::device(kInfoLine1), kInfoLength).when([this] { return hasInfoTexts(); });
    Field& line2 =
        f.bindText(m_line2, form::device(kInfoLine2), kInfoLength).when([this] { return hasInfoTexts(); });
    m_maskStep =
        &f.step([this] { return readFlags(); }, [this] { return writeMask(); }).flaggedBy(m_groupFlags[3]);
    f.readOrder({&duration, &mode, &bright, &dark, &start, &end, m_maskStep, &line1, &line2});

    for (widgets::CGridListCtrlEx* g : {m_channels, m_sensors, m_pumps, m_further}) {
        // One handler serves all four grids. Ticks set by the program arrive here too and are
        // dropped by the isUpdating test.
        connect(g, &widgets::CGridListCtrlEx::checkToggled, this, [this, g] {
            if (isUpdating())
                return;
            // A group is written, and the page modified, while one of its
            // boxes differs from what was read: a box ticked and unticked
            // leaves nothing to write.
            const int k = g == m_channels ? 0 : g == m_sensors ? 1 : g == m_pumps ? 2 : 3;
            form().setFlag(m_groupFlags[static_cast<std::size_t>(k)], groupDiffers(k));
            ownControlChanged();
        });
    }
}

void CDisplayFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                       const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    {
        // Keeps the grids' signals from counting as user changes while rows are replaced; the
        // block ends before ShowValues.
        form::CFormBinding::Updating quiet(form());
        fillRows();
    }
    ShowValues();
    m_updating = true; // until the first read ends
}

// Rebuilds the rows from what the device has. Each row carries the element's index or mask bit as
// its data, since row numbers and indices can differ: with sensors 0 and 2 present and 1 missing,
// rows 0 and 1 hold 0 and 2. Reading and writing must therefore go through rowData.
void CDisplayFormView::fillRows()
{
    CQorDevice* d = device();
    for (widgets::CGridListCtrlEx* g : {m_channels, m_sensors, m_further, m_pumps})
        g->removeAllRows();
    if (d == nullptr)
        return;
    for (std::size_t c = 0; c < d->channels.size(); ++c)
        m_channels->appendRow(tr("Beleuchtung") + QStringLiteral(" %1").arg(c + 1), static_cast<int>(c));
    // The capacity comes from the device, so it is capped at kSensors before it is used as an
    // index.
    for (int s = 0; s < std::min(d->capacity.sensors, CQorDevice::kSensors); ++s) {
        if (d->sensors[s].sensorKind == 0)
            continue;
        const QString described = d->descriptions(model::DescriptionKind::Sensors).value(s);
        // A description entered for the sensor wins over its default name.
        m_sensors->appendRow(described.isEmpty() ? d->sensors[s].defaultName : described, s);
    }
    for (int p = 0; p < std::min(d->capacity.dosingPumps, CQorDevice::kPumps); ++p)
        m_pumps->appendRow(tr("Dosierpumpe") + QStringLiteral(" %1").arg(p + 1), p);

    // Collects the mask bits that have a row. shownMask leaves the other bits as the device had
    // them, so a row added without this lambda would lose that link.
    m_rowBits = 0;
    auto further = [this](const QString& text, std::uint32_t bit) {
        m_further->appendRow(text, static_cast<qulonglong>(bit));
        m_rowBits |= bit;
    };
    further(tr("Niveau-Eingänge"), 16);
    // Either of the two device numbers is enough for the row.
    if (d->FindQSBDevice(12) >= 0 || d->FindQSBDevice(32) >= 0)
        further(tr("KH Meterix"), 4096);
    // The comparison is strict: a firmware equal to ionsAbove gets no ion rows. The five ions take
    // bits 26 to 30; K, with k = 2, is 0x10000000.
    if (firmware() > m_numbers.ionsAbove && (d->FindQSBDevice(18) >= 0 || d->FindQSBDevice(33) >= 0)) {
        const char* ions[] = {"Ca", "Mg", "K", "Na", "NO3"};
        for (int k = 0; k < 5; ++k)
            further(tr("ION Meterix") + QStringLiteral(":") + QLatin1String(ions[k]), 0x4000000U << k);
    }
    const int flow = std::min(d->block(model::Block::FlowSensors).elementCount(), 16);
    for (int j = 1; j <= flow; ++j)
        further(tr("Durchfluss-Sensor") + QStringLiteral(" %1").arg(j), 1U << (j - 1));
    further(tr("Pumpen 1 & 2"), 0x10000);
    further(tr("Pumpen 3 & 4"), 0x20000);
    further(tr("Mondhelligkeit"), 0x1000000);
    further(tr("Eheim"), 0x2000000);
}

// Reads both mask words and then one flag for each channel, sensor and pump row. Everything goes
// into a local first, so an error on the way returns its code and leaves m_staging as it was.
BusCode CDisplayFormView::readFlags()
{
    CQorDevice* d = device();
    Flags r;
    const auto low = d->readValue(Parameter::device(static_cast<std::uint16_t>(m_numbers.maskLow)));
    if (!low)
        return low.code;
    const auto high = d->readValue(Parameter::device(static_cast<std::uint16_t>(m_numbers.maskHigh)));
    if (!high)
        return high.code;
    // Cuts each value to its 16 bits before the two are joined into one mask.
    r.low = static_cast<std::uint16_t>(static_cast<std::uint32_t>(low.value) & 0xFFFF);
    r.high = static_cast<std::uint16_t>(static_cast<std::uint32_t>(high.value) & 0xFFFF);
    // Each channel, sensor and pump row shows the flag the device holds now.
    for (int row = 0; row < m_channels->rowCount(); ++row) {
        // The channel list may have become shorter since the rows were filled, so the index is
        // checked before use.
        const int c = m_channels->rowData(row).toInt();
        const auto flag = c < static_cast<int>(d->channels.size())
                              ? d->channels[c].ReadDisplayFlag()
                              : model::Read<bool>::failure(BusCode::NotAvailable);
        if (!flag)
            return flag.code;
        // Added in row order, so that entry n belongs to grid row n and not to channel n.
        r.channels.push_back(flag.value);
    }
    for (int row = 0; row < m_sensors->rowCount(); ++row) {
        const auto flag = d->sensors[m_sensors->rowData(row).toInt()].ReadDisplayFlag();
        if (!flag)
            return flag.code;
        r.sensors.push_back(flag.value);
    }
    for (int row = 0; row < m_pumps->rowCount(); ++row) {
        const auto flag = d->dosingPumps[m_pumps->rowData(row).toInt()].ReadDisplayFlag();
        if (!flag)
            return flag.code;
        r.pumps.push_back(flag.value);
    }
    m_staging = r;
    return BusCode::Ok;
}

// A call that is not full does nothing once the page is loaded, which keeps the user's unsaved
// ticks.
bool CDisplayFormView::UpdateFromDevice(bool full)
{
    if (!full && m_loaded)
        return true;
    if (!CQorDeviceFormView::UpdateFromDevice(full))
        return false;
    // Reached only after a successful read; a failed one leaves m_read, and with it the comparison
    // for changes, untouched.
    m_read = m_staging;
    showChecks();
    return true;
}

// Sets the ticks from m_read, under the guard that stops the toggle handler from taking them for
// user input. A row without a flag that was read is shown unticked.
void CDisplayFormView::showChecks()
{
    form::CFormBinding::Updating quiet(form());
    for (int row = 0; row < m_channels->rowCount(); ++row)
        m_channels->setChecked(row, row < static_cast<int>(m_read.channels.size()) && m_read.channels[row]);
    for (int row = 0; row < m_sensors->rowCount(); ++row)
        m_sensors->setChecked(row, row < static_cast<int>(m_read.sensors.size()) && m_read.sensors[row]);
    for (int row = 0; row < m_pumps->rowCount(); ++row)
        m_pumps->setChecked(row, row < static_cast<int>(m_read.pumps.size()) && m_read.pumps[row]);
    // maskHigh supplies bits 16 to 31: a high word of 0x0002 gives 0x00020000 and ticks "Pumpen 3
    // & 4".
    const std::uint32_t mask = m_read.low | static_cast<std::uint32_t>(m_read.high) << 16;
    for (int row = 0; row < m_further->rowCount(); ++row)
        m_further->setChecked(row, (mask & m_further->rowData(row).toULongLong()) != 0);
}

// Writes changed rows one by one and stops at the first error.
BusCode CDisplayFormView::writeSensors()
{
    CQorDevice* d = device();
    // Only the rows the user changed: each write reads the device's word first.
    for (int row = 0; row < m_sensors->rowCount(); ++row) {
        const bool shown = m_sensors->isChecked(row);
        if (row < static_cast<int>(m_read.sensors.size()) && m_read.sensors[row] == shown)
            continue;
        if (const BusCode code = d->sensors[m_sensors->rowData(row).toInt()].WriteDisplayFlag(shown);
            code != BusCode::Ok)
            return code;
        // Recorded after each successful write, so that a retry after an error skips the rows
        // already done.
        if (row < static_cast<int>(m_read.sensors.size()))
            m_read.sensors[row] = shown;
    }
    return BusCode::Ok;
}

// Works like writeSensors, with one more check, because the number of channels can change.
BusCode CDisplayFormView::writeChannels()
{
    CQorDevice* d = device();
    for (int row = 0; row < m_channels->rowCount(); ++row) {
        const bool shown = m_channels->isChecked(row);
        // A row beyond the flags that were read has no known state and is written in any case.
        if (row < static_cast<int>(m_read.channels.size()) && m_read.channels[row] == shown)
            continue;
        const int c = m_channels->rowData(row).toInt();
        if (c >= static_cast<int>(d->channels.size()))
            return BusCode::NotAvailable;
        if (const BusCode code = d->channels[c].WriteDisplayFlag(shown); code != BusCode::Ok)
            return code;
        if (row < static_cast<int>(m_read.channels.size()))
            m_read.channels[row] = shown;
    }
    return BusCode::Ok;
}

// Same scheme as writeSensors: compare with m_read, write, then record the new state for a retry.
BusCode CDisplayFormView::writePumps()
{
    CQorDevice* d = device();
    for (int row = 0; row < m_pumps->rowCount(); ++row) {
        const bool shown = m_pumps->isChecked(row);
        if (row < static_cast<int>(m_read.pumps.size()) && m_read.pumps[row] == shown)
            continue;
        if (const BusCode code = d->dosingPumps[m_pumps->rowData(row).toInt()].WriteDisplayFlag(shown);
            code != BusCode::Ok)
            return code;
        if (row < static_cast<int>(m_read.pumps.size()))
            m_read.pumps[row] = shown;
    }
    return BusCode::Ok;
}

// Builds the 32-bit mask to be written from the ticks of the further grid. With 0x80020000 on the
// device and "Pumpen 3 & 4" unticked, the result is 0x80000000: bit 31 has no row and survives.
std::uint32_t CDisplayFormView::shownMask() const
{
    // Bits that no row shows keep what the device had.
    std::uint32_t mask = (m_read.low | static_cast<std::uint32_t>(m_read.high) << 16) & ~m_rowBits;
    for (int row = 0; row < m_further->rowCount(); ++row) {
        if (m_further->isChecked(row))
            mask |= static_cast<std::uint32_t>(m_further->rowData(row).toULongLong());
    }
    return mask;
}

// Compares group k with the last read. The mask group compares whole masks, the others go row by
// row, and a row without a flag that was read counts as different.
bool CDisplayFormView::groupDiffers(int k) const
{
    if (k == 3)
        return shownMask() != (m_read.low | static_cast<std::uint32_t>(m_read.high) << 16);
    const widgets::CGridListCtrlEx* g = k == 0 ? m_channels : k == 1 ? m_sensors : m_pumps;
    const std::vector<bool>& read = k == 0 ? m_read.channels : k == 1 ? m_read.sensors : m_read.pumps;
    for (int row = 0; row < g->rowCount(); ++row) {
        if (row >= static_cast<int>(read.size()) || read[static_cast<std::size_t>(row)] != g->isChecked(row))
            return true;
    }
    return false;
}

// Sends the mask as two 16-bit values, low word first: 0x01020000 goes out as 0x0000 and 0x0102.
// m_read changes only when both writes succeed, so after an error the group still differs and a
// retry sends both words again.
BusCode CDisplayFormView::writeMask()
{
    const std::uint32_t mask = shownMask();
    CQorDevice* d = device();
    BusCode code = d->write(Parameter::device(static_cast<std::uint16_t>(m_numbers.maskLow)), mask & 0xFFFF);
    if (code != BusCode::Ok)
        return code;
    code = d->write(Parameter::device(static_cast<std::uint16_t>(m_numbers.maskHigh)), mask >> 16);
    if (code == BusCode::Ok) {
        m_read.low = static_cast<std::uint16_t>(mask & 0xFFFF);
        m_read.high = static_cast<std::uint16_t>(mask >> 16);
    }
    return code;
}

// Only sets visibility. The backlight box needs expert mode, and the info box also needs a
// firmware that has the texts, the same condition under which its two fields are bound.
void CDisplayFormView::ShowValues()
{
    const bool expert = expertMode();
    m_backlight->setVisible(expert);
    m_info->setVisible(expert && hasInfoTexts());
}
