/*
 * Keeps a table of days of the year, each with a brightness and a duration, in step between the
 * device, a list and two charts. A read collects the points in m_staging, and UpdateFromDevice
 * copies them to m_points and m_pointsRead once the whole read has succeeded. Edits change
 * m_points and then call pointsChanged, which compares it with m_pointsRead to decide whether the
 * table needs writing. OnInitialUpdate must run before the first read or write, because it
 * registers readPoints and writePoints with the form. The device family decides, through
 * numbers(), whether there is a table at all.
 */
#include "lighting/seasonal/SeasonalLightingFormView.h"
#include "widgets/SectionTimeEdit.h"

#include "editors/lighting/EditSeasonalLightingPoint.h"
#include "lighting/illumination/Vantorix4IlluminationFormView.h"
#include "lighting/LightCurves.h"
#include "link/util/MyString.h"
#include "model/DeviceCalendar.h"
#include "model/IlluminationPara.h"
#include "model/QorDevice.h"
#include "platform/Language.h"
#include "platform/Prompt.h"
#include "shell/QorDeviceDoc.h"
#include "shell/Update.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/chart/CChartPrint.h"
#include "widgets/ClampingSpinBox.h"
#include "widgets/Pictures.h"
#include "widgets/WaitCursor.h"

#include <QComboBox>
#include <QCommandLinkButton>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using devlink::BusCode;
using lighting::SeasonalPoint;
using model::Family;
using model::Parameter;

// The device's numbers of the table: noon in minutes of the day, the count,
// and from `firstDay` on a pair per point - its day, then its value word
// (brightness in the low byte, duration in the high byte).
struct SeasonalNumbers
{
    // The key of the lookup in numbers(); the other three are parameter numbers of that family.
    Family family;
    std::uint16_t noon;
    std::uint16_t count;
    std::uint16_t firstDay;
};

namespace {

// A family without a row here has no table: numbers() returns null for it, and the page then
// neither reads nor writes. In each row the count follows directly on noon, and the first day lies
// four numbers after the count.
constexpr SeasonalNumbers kNumbers[] = {
    {Family::KelvraKV6, 857, 858, 862},    {Family::KelvraKV7, 857, 858, 862},
    {Family::Vantorix3, 6049, 6050, 6054}, {Family::Vazu, 871, 872, 876},
    {Family::Vantorix4, 1901, 1902, 1906},
};

constexpr QRgb kBrightnessColour = qRgb(200, 200, 0);
constexpr QRgb kDurationColour = qRgb(100, 250, 50);

QStringList monthNames()
{
    // The list starts with January at index 0, so a combo box index is one less than the month
    // number.
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names.append(platform::monthName(month));
    return names;
}

QComboBox* monthList(const char* name, int index)
{
    auto* box = new QComboBox;
    box->setObjectName(QLatin1String(name));
    box->addItems(monthNames());
    box->setCurrentIndex(index);
    return box;
}

CClampingSpinBox* numberBox(int low, int high, int value, const char* name, const QString& unit = {})
{
    // The limits are set before the value, so the starting value has to lie within low and high.
    auto* box = new CClampingSpinBox(low, high);
    box->setObjectName(QLatin1String(name));
    box->setValue(value);
    if (!unit.isEmpty())
        box->setSuffix(QLatin1Char(' ') + unit);
    return box;
}

// A flat button that shows only its drawing; the text stays for its mnemonic
// and for screen readers.
QToolButton* pictureButton(const QString& picture, const QString& text, const QString& tip, const char* name)
{
    auto* b = new QToolButton;
    b->setObjectName(QLatin1String(name));
    b->setIcon(Pictures::icon(picture));
    b->setIconSize({20, 20});
    b->setText(text);
    b->setToolTip(tip);
    // The tip serves as the accessible name because the text carries the ampersand of the mnemonic
    // and, on some buttons, trailing dots.
    b->setAccessibleName(tip);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QFormLayout* groupForm(QGroupBox* box)
{
    auto* form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    return form;
}

QHBoxLayout* dateRow(QWidget* day, QWidget* month)
{
    auto* row = new QHBoxLayout;
    row->addWidget(day);
    row->addWidget(month);
    row->addStretch();
    return row;
}

// "21. Juni": the day of the year in the words of the program's language.
QString dateText(int dayOfYear)
{
    // DayAndMonth counts months from 0, while the platform call counts them from 1, hence the
    // added one.
    const auto [day, month] = CEditSeasonalLightingPoint::DayAndMonth(dayOfYear);
    return platform::dayAndMonth(day, month + 1);
}

QString percentText(int value)
{
    return devlink::FormatNumber(value, 0, false) + QStringLiteral("%");
}

} // namespace

CSeasonalLightingFormView::CSeasonalLightingFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    buildControls();
}

void CSeasonalLightingFormView::buildControls()
{
    // The controls are created without a parent and get one when their layouts are put on the form
    // widget. The signals are connected at the very end, so setting the starting values runs no
    // handler and each handler finds its controls in place.
    auto* page = new QVBoxLayout(formWidget());

    auto* top = new QHBoxLayout;
    m_add = pictureButton(QStringLiteral("pictures/add.svg"), tr("&Neu..."), tr("Neu"), "add");
    m_edit =
        pictureButton(QStringLiteral("pictures/edit.svg"), tr("&Bearbeiten..."), tr("Bearbeiten"), "edit");
    m_delete = pictureButton(QStringLiteral("pictures/delete.svg"), tr("&Löschen"), tr("Löschen"), "delete");
    for (QToolButton* b : {m_add, m_edit, m_delete})
        top->addWidget(b);
    top->addStretch();
    top->addWidget(new QLabel(tr("Mittagszeit soll um diese Uhrzeit sein:")));
    m_noon = new widgets::SectionTimeEdit;
    m_noon->setObjectName(QStringLiteral("noon"));
    m_noon->setDisplayFormat(QStringLiteral("H:mm"));
    m_noon->setTime(QTime(0, 0));
    top->addWidget(m_noon);
    page->addLayout(top);

    m_list = new widgets::CGridListCtrlEx;
    m_list->setObjectName(QStringLiteral("points"));
    m_list->setGridLines(true);
    m_list->setStripes(true);
    m_list->setEmptyText(tr("In dieser Ansicht sind keine Einträge zu sehen."));
    for (const QString& title : {tr("Nummer"), tr("Datum"), tr("Helligkeit"), tr("Dauer")})
        m_list->addColumn({title, widgets::ColumnWidth::percent(24)});
    m_list->setMinimumHeight(160);
    page->addWidget(m_list, 1);

    auto* charts = new QHBoxLayout;
    m_brightnessChart = new widgets::CChartPrint;
    m_brightnessChart->setObjectName(QStringLiteral("brightnessChart"));
    m_durationChart = new widgets::CChartPrint;
    m_durationChart->setObjectName(QStringLiteral("durationChart"));
    for (widgets::CChartPrint* c : {m_brightnessChart, m_durationChart}) {
        c->setMinimumHeight(220);
        charts->addWidget(c, 1);
    }
    page->addLayout(charts, 2);
    auto* hint = new QLabel(tr("Punkte können in den Diagrammen mit der Maus verschoben werden. Auf einen "
                               "Punkt doppelklicken, um ihn zu bearbeiten."));
    hint->setWordWrap(true);
    page->addWidget(hint);

    auto* fill = new QGroupBox(tr("Tabelle füllen"));
    QFormLayout* fillForm = groupForm(fill);
    // The box allows 1 to 31 whatever the month; holdDay lowers the day when a shorter month is
    // chosen. The start is 21 June, since month index 5 is June.
    m_longestDay = numberBox(1, 31, 21, "longestDay");
    m_longestMonth = monthList("longestMonth", 5);
    fillForm->addRow(tr("Der längste und hellste Tag soll sein am:"), dateRow(m_longestDay, m_longestMonth));
    m_shortestBrightness = numberBox(0, 100, 80, "shortestBrightness", QStringLiteral("%"));
    m_shortestDuration = numberBox(0, 100, 80, "shortestDuration", QStringLiteral("%"));
    fillForm->addRow(tr("Helligkeit des kürzesten Tages (im Vergleich zum längsten Tag):"),
                     m_shortestBrightness);
    fillForm->addRow(tr("Dauer des kürzesten Tages (im Vergleich zum längsten Tag):"), m_shortestDuration);
    m_fill = new QCommandLinkButton(tr("Tabelle jetzt füllen"));
    m_fill->setObjectName(QStringLiteral("fill"));
    fillForm->addRow(m_fill);

    auto* simulate = new QGroupBox(tr("Simulieren"));
    QFormLayout* simulateForm = groupForm(simulate);
    m_simulationDay = numberBox(1, 31, 1, "simulationDay");
    m_simulationMonth = monthList("simulationMonth", 0);
    simulateForm->addRow(tr("Für diesen Tag simulieren:"), dateRow(m_simulationDay, m_simulationMonth));
    m_simulate = new QCommandLinkButton(tr("Jetzt simulieren"));
    m_simulate->setObjectName(QStringLiteral("simulate"));
    simulateForm->addRow(m_simulate);
    auto* note = new QLabel(
        tr("In allen derzeit geöffneten Beleuchtungskanälen wird der resultierende Verlauf eingeblendet."));
    note->setWordWrap(true);
    simulateForm->addRow(note);

    // One above the other: side by side their long labels are wider than the
    // window as it opens.
    page->addWidget(fill);
    page->addWidget(simulate);

    connect(m_add, &QToolButton::clicked, this, &CSeasonalLightingFormView::OnAddPoint);
    connect(m_edit, &QToolButton::clicked, this, &CSeasonalLightingFormView::OnEditPoint);
    connect(m_delete, &QToolButton::clicked, this, &CSeasonalLightingFormView::OnDeletePoint);
    connect(m_fill, &QCommandLinkButton::clicked, this, &CSeasonalLightingFormView::OnFillTable);
    connect(m_simulate, &QCommandLinkButton::clicked, this, &CSeasonalLightingFormView::OnSimulate);
    // Selecting a row changes no data, only which buttons can be used, so ShowValues is enough and
    // the list need not be rebuilt.
    connect(m_list, &widgets::CGridListCtrlEx::rowSelected, this, [this] { ShowValues(); });
    // The row's data, not its position, names the point: fillList stores the index into m_points
    // there.
    connect(m_list, &widgets::CGridListCtrlEx::cellDoubleClicked, this,
            [this](int row) { editPoint(m_list->rowData(row).toInt()); });
    for (widgets::CChartPrint* c : {m_brightnessChart, m_durationChart}) {
        // Marks the next change of a chart as a drag. OnChartChanged ignores changes without this
        // mark and clears it when it takes it.
        connect(c, &widgets::CChartPrint::pointDragged, this, [this] { m_chartDragged = true; });
        connect(c, &widgets::CChartPrint::doubleClicked, this, [this, c] {
            // Run 0 is the one that buildChart adds. It holds the points in table order, so the
            // point's number in the run is also its index in m_points; editPoint checks the range.
            if (c->doubleClickedRun() == 0)
                editPoint(c->doubleClickedPoint());
        });
    }
    connect(m_longestMonth, &QComboBox::currentIndexChanged, this,
            [this] { holdDay(m_longestDay, m_longestMonth); });
    connect(m_simulationMonth, &QComboBox::currentIndexChanged, this,
            [this] { holdDay(m_simulationDay, m_simulationMonth); });
}

// Finds the parameter numbers for the connected device, or null when there is no device or its
// family has no table. The result points into the constant array, so it stays valid and nobody has
// to free it.
const SeasonalNumbers* CSeasonalLightingFormView::numbers() const
{
    const CQorDevice* d = device();
    if (d == nullptr)
        return nullptr;
    const auto found = std::find_if(std::begin(kNumbers), std::end(kNumbers),
                                    [f = d->family()](const SeasonalNumbers& n) { return n.family == f; });
    return found != std::end(kNumbers) ? found : nullptr;
}

void CSeasonalLightingFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                                const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    // Noon first, then the table, in reading as in writing.
    if (const SeasonalNumbers* n = numbers(); n != nullptr && m_pointStep == nullptr) {
        // m_pointStep doubles as the mark that the form is already set up: a second call finds it
        // set and does not bind noon or register the table again.
        form().bind(m_noon, Parameter::device(n->noon), form::codec::MinuteOfDay());
        // This flag stands for unsaved changes of the table; pointsChanged sets or clears it, and
        // the step for the points is tied to it.
        m_pointsChanged = form().newFlag();
        m_pointStep = &form()
                           .step([this] { return readPoints(); }, [this] { return writePoints(); })
                           .flaggedBy(m_pointsChanged);
    }
    redraw();
}

// --- reading and writing --------------------------------------------------------------

bool CSeasonalLightingFormView::UpdateFromDevice(bool full)
{
    // A partial update of a loaded page ends here, so edits that are not yet saved are kept.
    if (!full && m_loaded)
        return true;
    widgets::WaitCursor wait;
    // Families without the table have nothing to read.
    if (numbers() == nullptr) {
        // Counts as loaded although nothing was read, so that the update succeeds. The table's
        // controls stay disabled, because ShowValues asks for numbers() as well.
        m_loaded = true;
        redraw();
        return true;
    }
    // Runs the registered steps, among them readPoints. If it fails, m_points and m_pointsRead
    // keep their earlier contents.
    if (!CQorDeviceFormView::UpdateFromDevice(full))
        return false;
    // The table and its reference copy start out equal, so an edit is measured against exactly
    // what was just read.
    m_points = m_staging;
    m_pointsRead = m_points;
    // The selected row may belong to a different point after the read. Clearing it before redraw
    // lets ShowValues disable editing and deleting.
    m_list->clearSelectedRow();
    redraw();
    return true;
}

// Reads the count, then two parameters per point, into a local vector. The first failed read
// returns its code and leaves m_staging as it was.
BusCode CSeasonalLightingFormView::readPoints()
{
    CQorDevice* d = device();
    const SeasonalNumbers* n = numbers();
    if (d == nullptr || n == nullptr)
        return BusCode::NotAvailable;
    const auto count = d->readSigned(Parameter::device(n->count));
    if (!count)
        return count.code;
    // The count comes from the device and is held within the table's size before it drives the
    // loop: -1 becomes 0 and reads no points, and a count that is too large stops at
    // kMaxSeasonalPoints.
    const int points = std::clamp(static_cast<int>(count.value), 0, lighting::kMaxSeasonalPoints);
    std::vector<SeasonalPoint> read;
    for (int i = 0; i < points; ++i) {
        // Each point takes two numbers. For Vantorix4 the point with index 3 has its day at 1906 +
        // 6 = 1912 and its value word at 1913.
        const auto dayNumber = static_cast<std::uint16_t>(n->firstDay + 2 * i);
        const auto day = d->readValue(Parameter::device(dayNumber));
        if (!day)
            return day.code;
        const auto value = d->readValue(Parameter::device(static_cast<std::uint16_t>(dayNumber + 1)));
        if (!value)
            return value.code;
        // Brightness is the low byte and duration the high byte: 23120 is 90 * 256 + 80, so
        // brightness 80 and duration 90. The bytes are not limited to 100, so a larger value from
        // the device is kept as it is.
        const auto word = static_cast<std::uint32_t>(value.value);
        read.push_back({static_cast<std::uint16_t>(static_cast<std::uint32_t>(day.value) & 0xFFFF),
                        static_cast<std::uint8_t>(word & 0xFF),
                        static_cast<std::uint8_t>((word >> 8) & 0xFF)});
    }
    // Reached only when every point was read, so m_staging holds a complete table.
    m_staging = std::move(read);
    return BusCode::Ok;
}

bool CSeasonalLightingFormView::WriteToDevice()
{
    // Without a table no step was registered, so there is nothing to write. The page drops its
    // modified state and reports success.
    if (numbers() == nullptr) {
        SetModified(false);
        return true;
    }
    return CQorDeviceFormView::WriteToDevice();
}

// Writes the count first and then each point's day and value word, stopping at the first error.
// Old pairs beyond the new count stay in the device, but readPoints does not look past the count.
// An empty table writes just the count 0.
BusCode CSeasonalLightingFormView::writePoints()
{
    CQorDevice* d = device();
    const SeasonalNumbers* n = numbers();
    if (d == nullptr || n == nullptr)
        return BusCode::NotAvailable;
    BusCode code = d->write(Parameter::device(n->count), static_cast<double>(m_points.size()));
    for (std::size_t i = 0; i < m_points.size() && code == BusCode::Ok; ++i) {
        const SeasonalPoint& p = m_points[i];
        const auto dayNumber = static_cast<std::uint16_t>(n->firstDay + 2 * i);
        code = d->write(Parameter::device(dayNumber), p.day);
        // The counterpart of the unpacking in readPoints: brightness 80 and duration 90 give 80 +
        // 256 * 90 = 23120. Two full bytes give at most 65535, so the word fits 16 bits.
        if (code == BusCode::Ok)
            code = d->write(Parameter::device(static_cast<std::uint16_t>(dayNumber + 1)),
                            p.brightness + 256 * p.duration);
    }
    // The reference copy moves on only after a complete write. After a failure part way through it
    // keeps the earlier table, so later comparisons do not take the new one as stored.
    if (code == BusCode::Ok)
        m_pointsRead = m_points;
    return code;
}

// --- showing ----------------------------------------------------------------------------

void CSeasonalLightingFormView::OnUpdate(CQorDeviceFormView* sender, std::uint32_t hint,
                                         std::optional<std::uint32_t> channelMask)
{
    // An update limited to certain channels counts only if its hint has the bit 4 set: hint 5
    // passes, hint 3 does not. An update without a mask passes once the page is loaded. Either way
    // the page is redrawn from m_points without reading the device.
    Q_UNUSED(sender)
    if ((channelMask && (hint & 4) == 0) || !m_loaded)
        return;
    redraw();
}

void CSeasonalLightingFormView::ShowValues()
{
    // Everything that changes the table needs a completed load and a family that has one. Adding
    // also needs a free place; editing and deleting need a selected row.
    const bool table = m_loaded && numbers() != nullptr;
    const bool selected = m_list->selectedRow() >= 0;
    m_add->setEnabled(table && static_cast<int>(m_points.size()) < lighting::kMaxSeasonalPoints);
    m_edit->setEnabled(table && selected);
    m_delete->setEnabled(table && selected);
    m_fill->setEnabled(table);
    m_noon->setEnabled(table);
}

void CSeasonalLightingFormView::redraw()
{
    // ShowValues comes last because it looks at the list's selection, which has to be that of the
    // rebuilt list.
    fillList();
    buildChart(*m_brightnessChart, true);
    buildChart(*m_durationChart, false);
    ShowValues();
}

void CSeasonalLightingFormView::fillList()
{
    // The guard lives until the method returns and so covers both the removal of the old rows and
    // the filling with new ones.
    CUpdate guard(m_updating);
    m_list->removeAllRows();
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const SeasonalPoint& p = m_points[i];
        // The user sees numbers from 1, while the row's data keeps the index from 0. Edit, delete
        // and double click find their point through that index.
        const int row = m_list->appendRow(QString::number(i + 1), static_cast<int>(i));
        m_list->setCell(row, 1, dateText(p.day), p.day);
        m_list->setCell(row, 2, percentText(p.brightness), p.brightness);
        m_list->setCell(row, 3, percentText(p.duration), p.duration);
    }
}

void CSeasonalLightingFormView::buildChart(widgets::CChartPrint& chart, bool brightness)
{
    // The run is built anew from m_points each time, so nothing of an earlier table or drag
    // remains in the chart.
    chart.runs.clear();
    chart.title = brightness ? tr("Helligkeit") : tr("Dauer");
    lighting::setYearAxes(chart);
    chart.baseFontHeight = 13;
    chart.flags |= widgets::chartflag::FixedLayout | widgets::chartflag::Closed | widgets::chartflag::Fill;
    widgets::CChartPrintDataRun run;
    run.flags = widgets::runflag::Markers | widgets::runflag::DragX | widgets::runflag::DragY;
    run.colour = QColor(brightness ? kBrightnessColour : kDurationColour);
    // A single point makes no curve over the year.
    if (m_points.size() >= 2) {
        // The chart works with fractions, so 80 % goes in as 0.8; OnChartChanged multiplies by 100
        // on the way back. Points are added in table order, which lets both sides use the same
        // index.
        for (const SeasonalPoint& p : m_points)
            run.add(p.day, (brightness ? p.brightness : p.duration) / 100.0);
    }
    // The run is added even when it is empty, so the chart has a first run in every case.
    chart.runs.push_back(run);
    chart.update();
}

// --- editing ----------------------------------------------------------------------------

void CSeasonalLightingFormView::pointsChanged()
{
    // Modified while the table differs from what the device holds: a point
    // confirmed as it was, or changed and changed back, leaves nothing to write.
    if (m_pointStep == nullptr)
        return;
    // The comparison covers the number of points and their order. Adding and editing therefore
    // sort the table before they call this.
    form().setFlag(m_pointsChanged, m_points != m_pointsRead);
    ownControlChanged();
}

void CSeasonalLightingFormView::OnChartChanged(widgets::CChartPrint* chart)
{
    // The mark is taken and cleared before any of the checks can return; otherwise a drag that was
    // turned down would make a later, unrelated change look like a drag.
    const bool dragged = m_chartDragged;
    m_chartDragged = false;
    const bool brightness = chart == m_brightnessChart;
    if (!dragged || (!brightness && chart != m_durationChart) || !m_loaded || chart->runs.empty())
        return;
    // The chart holds the table only from two points on; what it lacks stays.
    const widgets::CChartPrintDataRun& run = chart->runs.front();
    // The smallest of the three sizes keeps the index inside both the run and the table. With
    // fewer than two points the run is empty, and a single point in the table must not be
    // overwritten from it.
    const int n = std::min({run.size(), static_cast<int>(m_points.size()), lighting::kMaxSeasonalPoints});
    if (n < 2)
        return;
    // The dragged point is held within the year and 0 to 100 % by the chart;
    // the others come back as they went in, values the device may hold beyond
    // those included.
    for (int i = 0; i < n; ++i) {
        const widgets::CChartPrintDataPoint& at = run.points[static_cast<std::size_t>(i)];
        SeasonalPoint& p = m_points[static_cast<std::size_t>(i)];
        // Rounding is needed because a fraction times 100 can fall just short: 0.29 * 100 gives
        // 28.999..., which a plain cast would turn into 28. The limit of 255 makes the result fit
        // the byte, and a value such as 120 read from the device survives.
        const auto percent =
            static_cast<std::uint8_t>(std::clamp(RoundToDecimals(at.y * 100.0, 0), 0.0, 255.0));
        (brightness ? p.brightness : p.duration) = percent;
        // The day belongs to both charts, so dragging sideways in either one moves the point in
        // both. The fraction of a day is cut off.
        p.day = static_cast<std::uint16_t>(std::clamp(static_cast<int>(at.x), 0, 0xFFFF));
    }
    // Only the other chart is rebuilt, to take over the changed days; the dragged one already
    // shows its new state.
    buildChart(brightness ? *m_durationChart : *m_brightnessChart, !brightness);
    pointsChanged();
    fillList();
    ShowValues();
}

void CSeasonalLightingFormView::OnAddPoint()
{
    if (!m_loaded || numbers() == nullptr ||
        static_cast<int>(m_points.size()) >= lighting::kMaxSeasonalPoints)
        return;
    SeasonalPoint p;
    // The editor gets pointers to the fields of a local point, which joins the table only when the
    // dialog is accepted.
    CEditSeasonalLightingPoint editor(this, &p.day, &p.brightness, &p.duration);
    if (editor.exec() == QDialog::Accepted) {
        m_points.push_back(p);
        // The new point is appended at the end and has to be put in its place before pointsChanged
        // compares the order.
        lighting::SortSeasonalPoints(m_points);
        pointsChanged();
    }
    redraw();
}

void CSeasonalLightingFormView::OnEditPoint()
{
    const int row = m_list->selectedRow();
    if (row >= 0)
        editPoint(m_list->rowData(row).toInt());
}

void CSeasonalLightingFormView::editPoint(int index)
{
    // The index comes from the list or from a double click in a chart, so its range is checked
    // here for both.
    if (!m_loaded || index < 0 || index >= static_cast<int>(m_points.size()))
        return;
    // The editor works on a copy, so cancelling leaves the table untouched.
    SeasonalPoint copy = m_points[static_cast<std::size_t>(index)];
    CEditSeasonalLightingPoint editor(this, &copy.day, &copy.brightness, &copy.duration);
    if (editor.exec() == QDialog::Accepted) {
        m_points[static_cast<std::size_t>(index)] = copy;
        // A changed day can move the point to another place, so the index no longer identifies it
        // after this line.
        lighting::SortSeasonalPoints(m_points);
        pointsChanged();
    }
    redraw();
}

void CSeasonalLightingFormView::OnDeletePoint()
{
    const int row = m_list->selectedRow();
    // The row's data is read while the list still matches the table; without a selection the index
    // is -1 and the check below ends the call.
    const int index = row >= 0 ? m_list->rowData(row).toInt() : -1;
    if (!m_loaded || index < 0 || index >= static_cast<int>(m_points.size()))
        return;
    m_points.erase(m_points.begin() + index);
    pointsChanged();
    // The points behind the deleted one move up by one index. Without clearing, the selection
    // could pass to a neighbour, and a second click would delete that one.
    m_list->clearSelectedRow();
    redraw();
}

void CSeasonalLightingFormView::holdDay(CClampingSpinBox* day, const QComboBox* month)
{
    // The day is lowered but never raised: 31 becomes 30 when June is chosen, and stays 30 when
    // the month then changes to July. The combo box index goes in as it is, counted from 0.
    day->setValue(std::min(day->value(), CEditSeasonalLightingPoint::MonthLength(month->currentIndex())));
}

void CSeasonalLightingFormView::OnFillTable()
{
    if (!m_loaded || numbers() == nullptr)
        return;
    // The click takes what is typed, as leaving the field would: text that is
    // no number is refused, and nothing is filled from the number it replaced.
    for (CClampingSpinBox* box : {m_longestDay, m_shortestBrightness, m_shortestDuration}) {
        // All three boxes are checked before any of them takes over its text, so one refusal ends
        // the call with the table as it was.
        if (box->refuseNoNumber(true))
            return;
    }
    for (CClampingSpinBox* box : {m_longestDay, m_shortestBrightness, m_shortestDuration})
        box->interpretText();
    // The combo box counts months from 0 and DayOfYear from 1, so index 5 is passed as 6 for June.
    const int longest = model::DayOfYear(m_longestDay->value(), m_longestMonth->currentIndex() + 1);
    // Replaces the whole table, including points entered by hand. The device keeps its old table
    // until the page is saved.
    m_points =
        lighting::FillSeasonalYear(longest, m_shortestBrightness->value(), m_shortestDuration->value());
    m_list->clearSelectedRow();
    pointsChanged();
    redraw();
}

void CSeasonalLightingFormView::OnSimulate()
{
    if (m_simulationDay->refuseNoNumber(true))
        return;
    m_simulationDay->interpretText();
    const int day = model::DayOfYear(m_simulationDay->value(), m_simulationMonth->currentIndex() + 1);
    // Uses the table as it stands in the page, so edits can be tried out before they are saved.
    // Nothing here changes m_points or calls pointsChanged.
    const lighting::SeasonalFactors factors = lighting::SeasonalFactorsFor(m_points, day);
    CScaledIlluminationPara scaled;
    // Noon is taken from the control, saved or not, as minutes of the day: 13:15 gives 13 * 60 +
    // 15 = 795.
    scaled.anchorMinute = static_cast<std::uint16_t>(m_noon->time().hour() * 60 + m_noon->time().minute());
    scaled.valueFactor = factors.brightness;
    scaled.timeFactor = factors.duration;
    CQorDeviceDoc* doc = document();
    if (doc == nullptr)
        return;
    // Only the light program pages show the preview; it is not one of their edits.
    int shown = 0;
    for (CQorDeviceFormView* v : doc->views()) {
        // The cast gives null for views of any other kind, and those are skipped, as are light
        // program pages that are about to close. Only pages that receive the preview are counted,
        // which decides whether the message below appears.
        if (auto* light = qobject_cast<CVantorix4IlluminationFormView*>(v);
            light != nullptr && !v->isClosing()) {
            light->ShowIlluminationPara(scaled);
            ++shown;
        }
    }
    // The page itself shows nothing of the preview: without a light program
    // page the click would go unseen.
    if (shown == 0)
        platform::tell(
            0,
            tr("Öffnen Sie zuerst einen Beleuchtungskanal: Der Verlauf des gewählten Tages wird in "
               "den geöffneten Beleuchtungskanälen eingeblendet."),
            platform::Icon::Information);
}
