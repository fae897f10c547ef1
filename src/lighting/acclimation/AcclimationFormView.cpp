#include "lighting/acclimation/AcclimationFormView.h"
#include "widgets/ClampingSpinBox.h"
#include "widgets/SectionDateEdit.h"

#include "model/DeviceCalendar.h"
#include "model/QorDevice.h"
#include "platform/Clock.h"
#include "platform/Language.h"
#include "shell/Update.h"
#include "widgets/chart/CChartPrint.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

using devlink::BusCode;
using model::Family;
using model::Parameter;

namespace {

constexpr std::uint32_t kDayNotSet = 0xFFFF;

struct FamilyNumbers
{
    Family family;
    AcclimationNumbers numbers;
};

constexpr FamilyNumbers kNumbers[] = {
    {Family::KelvraKV6, {850, 851, 852}},    {Family::KelvraKV7, {850, 851, 852}},
    {Family::Vantorix3, {1833, 1834, 1835}}, {Family::Vazu, {700, 701, 702}},
    {Family::Vantorix4, {1960, 1961, 1962}},
};

QDate today()
{
    return platform::clock().localNow().date();
}

} // namespace

double CAcclimationFormView::chartDay(int deviceDay)
{
    return static_cast<double>(QDate(1899, 12, 30).daysTo(model::DeviceDayToDate(deviceDay)));
}

CAcclimationFormView::CAcclimationFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    auto* page = new QVBoxLayout(formWidget());
    auto* grid = new QGridLayout;
    m_activeBox = new QCheckBox(tr("Aktiv"));
    m_activeBox->setObjectName(QStringLiteral("active"));
    grid->addWidget(m_activeBox, 0, 0, 1, 3);
    m_startLabel = new QLabel(tr("Start"));
    m_endLabel = new QLabel(tr("Ende"));
    const auto dateEdit = [](const char* name) {
        auto* e = new widgets::SectionDateEdit;
        e->setObjectName(QLatin1String(name));
        e->setCalendarPopup(true);
        e->setLocale(platform::languageLocale());
        e->setDisplayFormat(platform::dateFormat());
        e->setDateRange(model::FirstDeviceDate(), model::LastDeviceDate());
        return e;
    };
    const auto percentEdit = [](const char* name) {
        auto* e = new CClampingSpinBox;
        e->setObjectName(QLatin1String(name));
        e->setRange(-1000, 1000);
        e->setKeyboardTracking(false);
        return e;
    };
    m_startEdit = dateEdit("start");
    m_endEdit = dateEdit("end");
    m_startPercentEdit = percentEdit("startPercent");
    m_endPercentEdit = percentEdit("endPercent");
    grid->addWidget(m_startLabel, 1, 0);
    grid->addWidget(m_startEdit, 1, 1);
    grid->addWidget(m_startPercentEdit, 1, 2);
    grid->addWidget(new QLabel(tr("%")), 1, 3);
    grid->addWidget(m_endLabel, 2, 0);
    grid->addWidget(m_endEdit, 2, 1);
    grid->addWidget(m_endPercentEdit, 2, 2);
    grid->addWidget(new QLabel(tr("%")), 2, 3);
    grid->setColumnStretch(4, 1);
    page->addLayout(grid);
    m_chart = new widgets::CChartPrint;
    m_chart->setObjectName(QStringLiteral("chart"));
    m_chart->setMinimumHeight(260);
    m_chart->referenceSize = 1100;
    page->addWidget(m_chart, 1);

    connect(m_startEdit, &QDateEdit::dateChanged, this, [this] { change(StartChanged); });
    connect(m_endEdit, &QDateEdit::dateChanged, this, [this] { change(EndChanged); });
    for (QSpinBox* e : {m_startPercentEdit, m_endPercentEdit}) {
        connect(e, &QSpinBox::valueChanged, this, [this, e] {
            if (isUpdating() || !m_loaded)
                return;
            if (e->value() < 0 || e->value() > 100) {
                // What was typed is the user's change before it is held:
                // the held value is not taken for what the device holds.
                change(PercentsChanged);
                CUpdate guard(m_updating);
                e->setValue(std::clamp(e->value(), 0, 100));
            }
            change(PercentsChanged);
        });
    }
    connect(m_activeBox, &QCheckBox::clicked, this, &CAcclimationFormView::onActive);
    // Every field of the page is the user's: a change made undone leaves
    // nothing to write.
    for (QObject* control : std::initializer_list<QObject*>{m_activeBox, m_startEdit, m_endEdit,
                                                            m_startPercentEdit, m_endPercentEdit})
        watchOwnControl(control);
}

void CAcclimationFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                           const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    if (const CQorDevice* d = device()) {
        for (const FamilyNumbers& f : kNumbers) {
            if (f.family == d->family())
                m_numbers = &f.numbers;
        }
    }
    m_chart->flags |= widgets::chartflag::Fill;
    m_start = m_end = today();
    ShowValues();
}

bool CAcclimationFormView::UpdateFromDevice(bool full)
{
    if (!full && m_loaded)
        return true;
    CQorDevice* d = device();
    if (!d)
        return false;
    CUpdate guard(m_updating);
    m_loaded = false;
    m_active = false;
    if (m_numbers) {
        const auto start = d->readValue(Parameter::device(m_numbers->start));
        if (!start)
            return false;
        const auto end = d->readValue(Parameter::device(m_numbers->end));
        if (!end)
            return false;
        const auto word = d->readValue(Parameter::device(m_numbers->word));
        if (!word)
            return false;
        const auto startDay = static_cast<std::uint32_t>(static_cast<std::int64_t>(start.value)) & 0xFFFF;
        const auto endDay = static_cast<std::uint32_t>(static_cast<std::int64_t>(end.value)) & 0xFFFF;
        const auto w = static_cast<std::uint32_t>(static_cast<std::int64_t>(word.value));
        m_start = model::DeviceDayToDate(static_cast<int>(startDay));
        m_end = model::DeviceDayToDate(static_cast<int>(endDay));
        m_startPercent = static_cast<int>(w & 0xFF);
        m_endPercent = static_cast<int>((w >> 8) & 0xFF);
        m_active =
            startDay != kDayNotSet && endDay != kDayNotSet && m_startPercent <= 100 && m_endPercent <= 100;
    }
    m_activeRead = m_active;
    m_activeBox->setChecked(m_active);
    showRead();
    m_loaded = true;
    ShowValues();
    BuildChart();
    SetModified(false);
    ShowValues();
    return true;
}

void CAcclimationFormView::showRead()
{
    CUpdate guard(m_updating);
    m_startEdit->setDate(m_start);
    m_endEdit->setDate(m_end);
    m_startPercentEdit->setValue(m_startPercent);
    m_endPercentEdit->setValue(m_endPercent);
}

void CAcclimationFormView::showDefaults()
{
    CUpdate guard(m_updating);
    m_startEdit->setDate(today());
    m_endEdit->setDate(model::DeviceDayToDate(model::DateToDeviceDay(today()) + 7));
    m_startPercentEdit->setValue(50);
    m_endPercentEdit->setValue(100);
}

void CAcclimationFormView::ShowValues()
{
    const bool on = m_active && m_loaded;
    for (QWidget* w : {static_cast<QWidget*>(m_startEdit), static_cast<QWidget*>(m_endEdit),
                       static_cast<QWidget*>(m_startPercentEdit), static_cast<QWidget*>(m_endPercentEdit),
                       static_cast<QWidget*>(m_startLabel), static_cast<QWidget*>(m_endLabel)})
        w->setEnabled(on);
    m_activeBox->setEnabled(m_loaded && m_numbers);
    if (!m_active)
        showDefaults();
}

void CAcclimationFormView::change(std::uint8_t what)
{
    if (isUpdating() || !m_loaded)
        return;
    m_changes |= what;
    // Modified while a field differs from what was read.
    ownControlChanged();
    if (!isModified())
        m_changes = 0;
    BuildChart();
}

void CAcclimationFormView::onActive()
{
    if (isUpdating() || !m_loaded)
        return;
    m_active = m_activeBox->isChecked();
    if (m_active) {
        // Switched back on, the ramp the device holds comes back, not the
        // defaults shown while it was off.
        if (m_activeRead)
            showRead();
        m_changes |= StartChanged | EndChanged | PercentsChanged;
    }
    change(ActiveChanged);
    ShowValues();
    BuildChart();
}

void CAcclimationFormView::SetModified(bool modified)
{
    CQorDeviceFormView::SetModified(modified);
    if (!modified)
        m_changes = 0;
}

void CAcclimationFormView::BuildChart()
{
    widgets::CChartPrint& c = *m_chart;
    c.runs.clear();
    c.flags |= widgets::chartflag::FixedLayout;
    c.baseFontHeight = 13;
    const int S = model::DateToDeviceDay(m_startEdit->date());
    const int E = model::DateToDeviceDay(m_endEdit->date());
    const int h = (E - S) / 2;
    const double start = std::clamp(m_startPercentEdit->value(), 0, 100) / 100.0;
    const double end = std::clamp(m_endPercentEdit->value(), 0, 100) / 100.0;
    c.xMin = chartDay(S - h);
    c.xMax = chartDay(E + h);
    if (c.xMax <= c.xMin)
        c.xMax = c.xMin + 1;
    c.yMin = 0;
    c.yMax = 1;
    c.xDivisions = 10;
    c.yDivisions = 4;
    c.xLabel = widgets::AxisLabel::Date;
    c.yLabel = widgets::AxisLabel::Percent;
    widgets::CChartPrintDataRun run;
    run.colour = QColor(254, 178, 68);
    run.penWidth = 2;
    run.add(chartDay(S - h), start);
    run.add(chartDay(S), start);
    run.add(chartDay(E), end);
    run.add(chartDay(E + h), end);
    c.runs.push_back(run);
    c.update();
}

bool CAcclimationFormView::WriteToDevice()
{
    // Digits the user is still typing count, held within the fields' limits.
    for (QDateEdit* e : {m_startEdit, m_endEdit})
        static_cast<widgets::SectionDateEdit*>(e)->takeTyped();
    if (!m_loaded) {
        RequestFullRefresh();
        return false;
    }
    CQorDevice* d = device();
    if (!d)
        return false;
    if (m_numbers) {
        const auto put = [&](std::uint16_t p, double v) {
            const BusCode code = d->write(Parameter::device(p), v);
            if (code == BusCode::Ok)
                return true;
            // A failed exchange the device has told the user; a write it did
            // not take is told here. The page keeps its changes.
            TellRefused(code);
            return false;
        };
        if (!(m_changes & ActiveChanged) || m_active) {
            const int start = std::clamp(m_startPercentEdit->value(), 0, 100);
            const int end = std::clamp(m_endPercentEdit->value(), 0, 100);
            if ((m_changes & StartChanged) &&
                !put(m_numbers->start, model::DateToDeviceDay(m_startEdit->date())))
                return false;
            if ((m_changes & EndChanged) && !put(m_numbers->end, model::DateToDeviceDay(m_endEdit->date())))
                return false;
            if ((m_changes & PercentsChanged) && !put(m_numbers->word, end << 8 | start))
                return false;
        } else if (!put(m_numbers->start, kNotSet) || !put(m_numbers->end, kNotSet)) {
            return false;
        }
    }
    // What the device holds now is what switching on again gives back.
    m_activeRead = m_active;
    if (m_active) {
        m_start = m_startEdit->date();
        m_end = m_endEdit->date();
        m_startPercent = std::clamp(m_startPercentEdit->value(), 0, 100);
        m_endPercent = std::clamp(m_endPercentEdit->value(), 0, 100);
    }
    SetModified(false);
    ShowValues();
    return true;
}
