/*
 * Shows and edits one timer of a controller: its switching mode, times, days, dosing values and
 * descriptions, with a day chart that follows the edits. readRecords() fetches the timer into
 * m_timer and m_timerRead and fills the controls; the edit handlers change m_timer or the dosing
 * members, and writeRecords() sends the parameter groups flagged in m_flags. The controls watched
 * in the constructor serve to tell whether the page is modified at all. Handlers that change the
 * times set their flags, then call recordsEdited(), FillList(), ShowValues() and DrawChart() in
 * that order, because the buttons depend on the filled list.
 */
#include "controllers/switching/Timers305FormView.h"
#include "widgets/ClampingSpinBox.h"

#include "controllers/switching/DescriptionList.h"
#include "controllers/switching/TimerChart.h"
#include "editors/lighting/EditSwitchingPoint.h"
#include "editors/switching/EditCycle.h"
#include "model/QorDevice.h"
#include "platform/Language.h"
#include "platform/Prompt.h"
#include "shell/Update.h"
#include "widgets/CEditEx.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/chart/CChartPrint.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTime>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

using model::Family;

namespace {

// Generic ids of the timer's parameters.
constexpr std::uint16_t kDeviceDate = 99;
// This id and those below it are used with the timer's own offset from offset(); the date above
// belongs to the whole device and is read without one.
constexpr std::uint16_t kModeWord = 272;
// The amount here and the flow rate below are held in tenths: 2.5 on the page is 25 in the device.
constexpr std::uint16_t kAmount = 273;
constexpr std::uint16_t kPhase = 274;
constexpr std::uint16_t kFlowRate = 275;
// Weekday bits or an interval in days, depending on the day mode in the mode word, so the two have
// to change together.
constexpr std::uint16_t kDayWord = 276;
// The times are interleaved: start and value of time k lie 2 * k beyond the timer's offset, so
// those of the fourth time (k = 3) are 6 further on than those of the first.
constexpr std::uint16_t kStart = 277;
constexpr std::uint16_t kValue = 278;
// The description of timer n in the device (a device number).
constexpr std::uint16_t kDeviceText = 18152;
constexpr int kDeviceTextLength = 16;
// The controllers keep eight switching times a timer unless they say otherwise.
constexpr int kDefaultMaxTimes = 8;
// Firmware from which flowLimits() and amountLimits() give the wider ranges.
constexpr int kWiderDosingSince = 622;
// Seconds, offered for all four waits of a new cycle.
constexpr int kCycleDefault = 60;

// Reads the number in the user's locale first and in the C locale second, so a decimal point still
// works where the locale writes a comma. Text such as "inf" or "nan" converts without an error,
// hence the check for a finite value; none is returned for it as for text that is no number.
std::optional<double> numberIn(const QLineEdit* edit)
{
    bool ok = false;
    double v = QLocale().toDouble(edit->text().trimmed(), &ok);
    if (!ok)
        v = QLocale::c().toDouble(edit->text().trimmed(), &ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// Whole values are shown without decimals, others with one, which matches the tenths the device
// keeps: 250 stays "250". Group separators are left out so that 1000 does not turn into a text
// with a separator in an edit field.
QString number(double v)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(v, 'f', v == std::floor(v) ? 0 : 1);
}

// Minute 1440 is the end of the day, and QTime(24, 0) would be invalid and give an empty text, so
// it is shown as midnight: 1439 is 23:59, 1440 is 0:00. The format follows the program's language.
QString timeOfDay(int minute)
{
    const QTime t = minute >= 1440 ? QTime(0, 0) : QTime(minute / 60, minute % 60);
    return platform::languageLocale().toString(t, QLocale::ShortFormat);
}

// Like timeOfDay(), but with the same 24-hour form in every language; FillList() uses it for event
// starts and feedings.
QString fixedTime(int minute)
{
    const QTime t = minute >= 1440 ? QTime(0, 0) : QTime(minute / 60, minute % 60);
    return t.toString(QStringLiteral("HH:mm"));
}

// The modes this version names; the mode field has room for one more.
bool known(SwitchingMode mode)
{
    return static_cast<int>(mode) <= static_cast<int>(SwitchingMode::Feeding);
}

// Halves go away from zero, so 22.5 tenths are written as 23; a plain cast would cut them to 22.
long roundHalfAway(double v)
{
    return std::lround(v);
}

} // namespace

// The controls must exist before they are connected and watched, so buildControls() comes first.
// The step ties reading and writing the timer to one flag, and each control watched below is
// registered under that same flag.
CTimers305FormView::CTimers305FormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    m_recordsStep = &form().step([this] { return readRecords(); }, [this] { return writeRecords(); });
    m_recordsChanged = form().newFlag();
    m_recordsStep->flaggedBy(m_recordsChanged);
    buildControls();
    connectControls();
    // The fields the timer is written from: a change made undone leaves
    // nothing to write.
    for (QCheckBox* box : m_weekdays)
        watchOwnControl(box, m_recordsChanged);
    // The mode and the switching times live in m_timer and not in a control; this object offers
    // them as one value that can be watched like a control's.
    m_recordsValue = new CTimerRecordsValue(m_timer, this);
    watchOwnControl(m_recordsValue, m_recordsChanged);
    for (QObject* control : std::initializer_list<QObject*>{m_interval, m_startOffset, m_flow, m_amount,
                                                            m_dosings, m_deviceText, m_programText})
        watchOwnControl(control, m_recordsChanged);
}

void CTimers305FormView::buildControls()
{
    auto* page = new QVBoxLayout(formWidget());
    auto* top = new QHBoxLayout;

    auto* left = new QVBoxLayout;
    auto* buttons = new QHBoxLayout;
    m_add = new QPushButton(tr("Neu"));
    m_add->setToolTip(tr("Neu"));
    m_edit = new QPushButton(tr("Bearbeiten"));
    m_edit->setToolTip(tr("Bearbeiten"));
    m_delete = new QPushButton(tr("Löschen"));
    m_delete->setToolTip(tr("Löschen"));
    for (QPushButton* b : {m_add, m_edit, m_delete})
        buttons->addWidget(b);
    buttons->addStretch();
    left->addLayout(buttons);
    m_list = new widgets::CGridListCtrlEx;
    m_list->setObjectName(QStringLiteral("times"));
    m_list->setGridLines(true);
    m_list->setStripes(true);
    m_list->setEmptyText(tr("In dieser Ansicht sind keine Einträge zu sehen."));
    m_list->setMinimumSize(360, 220);
    left->addWidget(m_list, 1);
    top->addLayout(left, 1);

    auto* modeBox = new QGroupBox(tr("Schaltmodus"));
    auto* modeLayout = new QVBoxLayout(modeBox);
    m_modes = new QButtonGroup(this);
    const QStringList modeNames{tr("Normal"),          tr("Kurzzeit"),      tr("Auto. Dosierung"),
                                tr("Manu. Dosierung"), tr("Ereignisstart"), tr("Zyklisch"),
                                tr("Füttern")};
    // The button id is the number of the SwitchingMode, and the names above stand in that order.
    // readRecords(), ShowValues() and onModeClicked() all use the number as an index or cast it,
    // so a new mode has to keep the two in step.
    for (int i = 0; i < 7; ++i) {
        auto* radio = new QRadioButton(modeNames.at(i));
        radio->setObjectName(QStringLiteral("mode%1").arg(i));
        m_modes->addButton(radio, i);
        m_modeButtons[static_cast<std::size_t>(i)] = radio;
        modeLayout->addWidget(radio);
    }
    modeLayout->addStretch();
    top->addWidget(modeBox);
    page->addLayout(top);

    m_chart = new widgets::CChartPrint;
    m_chart->setMinimumHeight(170);
    m_chart->xMin = 0;
    m_chart->xMax = 1440;
    m_chart->xDivisions = 12;
    m_chart->xLabel = widgets::AxisLabel::MinuteOfDay;
    m_chart->yMin = 0;
    m_chart->yMax = 1;
    m_chart->yDivisions = 1;
    m_chart->baseFontHeight = 13;
    m_chart->flags = widgets::chartflag::Fill | widgets::chartflag::FixedLayout;
    page->addWidget(m_chart);

    auto* bottom = new QHBoxLayout;
    auto* texts = new QGroupBox(tr("Beschreibung"));
    auto* textForm = new QFormLayout(texts);
    m_programText = new widgets::CEditEx;
    m_programText->setObjectName(QStringLiteral("programDescription"));
    textForm->addRow(tr("in Nerevo"), m_programText);
    m_deviceText = new widgets::CEditEx;
    m_deviceText->setObjectName(QStringLiteral("deviceDescription"));
    m_deviceText->setMaxLength(kDeviceTextLength);
    m_deviceTextLabel = new QLabel(tr("im Gerät"));
    textForm->addRow(m_deviceTextLabel, m_deviceText);
    bottom->addWidget(texts, 1, Qt::AlignTop);

    auto* days = new QGroupBox(tr("Tagemodus"));
    auto* daysLayout = new QVBoxLayout(days);
    m_dayModes = new QButtonGroup(this);
    m_dayModeButtons[0] = new QRadioButton(tr("an speziellen Wochentagen"));
    m_dayModeButtons[1] = new QRadioButton(tr("in Tage-Intervallen"));
    for (int i = 0; i < 2; ++i) {
        m_dayModeButtons[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("dayMode%1").arg(i));
        m_dayModes->addButton(m_dayModeButtons[static_cast<std::size_t>(i)], i);
    }
    daysLayout->addWidget(m_dayModeButtons[0]);
    auto* weekdays = new QGroupBox(tr("Wochentag"));
    auto* weekdayGrid = new QGridLayout(weekdays);
    const QStringList dayNames{tr("Montag"),  tr("Dienstag"), tr("Mittwoch"), tr("Donnerstag"),
                               tr("Freitag"), tr("Samstag"),  tr("Sonntag")};
    // Box d stands for bit d of the day byte, Monday being bit 0: Monday and Wednesday give 1 + 4
    // = 5. The grid fills downwards, four days in the first column and three in the second.
    for (int d = 0; d < 7; ++d) {
        auto* box = new QCheckBox(dayNames.at(d));
        box->setObjectName(QStringLiteral("day%1").arg(d));
        m_weekdays[static_cast<std::size_t>(d)] = box;
        weekdayGrid->addWidget(box, d % 4, d / 4);
    }
    daysLayout->addWidget(weekdays);
    daysLayout->addWidget(m_dayModeButtons[1]);
    auto* intervalRow = new QHBoxLayout;
    m_interval = new CClampingSpinBox;
    m_interval->setObjectName(QStringLiteral("interval"));
    m_interval->setRange(-9999, 9999); // held to 1 to 200 when the field is left
    m_startOffset = new CClampingSpinBox;
    m_startOffset->setObjectName(QStringLiteral("startOffset"));
    m_startOffset->setRange(-9999, 9999); // held to 0 to 199 when the field is left
    intervalRow->addWidget(new QLabel(tr("Wiederholung alle")));
    intervalRow->addWidget(m_interval);
    intervalRow->addWidget(new QLabel(tr("Tage")));
    intervalRow->addWidget(new QLabel(tr("beginnend in")));
    intervalRow->addWidget(m_startOffset);
    intervalRow->addWidget(new QLabel(tr("Tagen")));
    intervalRow->addStretch();
    daysLayout->addLayout(intervalRow);
    bottom->addWidget(days, 1);
    page->addLayout(bottom);

    m_dosingGroup = new QGroupBox(tr("Einstellungen für Dosierung"));
    auto* dosingForm = new QGridLayout(m_dosingGroup);
    m_flow = new widgets::CEditEx;
    m_flow->setObjectName(QStringLiteral("flowRate"));
    m_amount = new widgets::CEditEx;
    m_amount->setObjectName(QStringLiteral("amount"));
    m_dosings = new CClampingSpinBox;
    m_dosings->setObjectName(QStringLiteral("dosings"));
    m_dosings->setRange(-99, 99); // held to 0 to 24 when the field is left
    dosingForm->addWidget(new QLabel(tr("Durchflussmenge der Pumpe")), 0, 0);
    dosingForm->addWidget(m_flow, 0, 1);
    dosingForm->addWidget(new QLabel(tr("mL/Minute")), 0, 2);
    m_amountLabel = new QLabel(tr("Menge pro Dosierung"));
    m_amountUnit = new QLabel(tr("mL"));
    dosingForm->addWidget(m_amountLabel, 1, 0);
    dosingForm->addWidget(m_amount, 1, 1);
    dosingForm->addWidget(m_amountUnit, 1, 2);
    m_dosingsLabel = new QLabel(tr("Dosierungen pro Tag"));
    dosingForm->addWidget(m_dosingsLabel, 2, 0);
    dosingForm->addWidget(m_dosings, 2, 1);
    dosingForm->setColumnStretch(3, 1);
    page->addWidget(m_dosingGroup);
    page->addStretch();
}

void CTimers305FormView::connectControls()
{
    connect(m_add, &QPushButton::clicked, this, &CTimers305FormView::onAdd);
    connect(m_edit, &QPushButton::clicked, this, &CTimers305FormView::onEdit);
    connect(m_list, &widgets::CGridListCtrlEx::cellDoubleClicked, this, [this] { onEdit(); });
    connect(m_delete, &QPushButton::clicked, this, &CTimers305FormView::onDelete);
    // Whether a time can be edited or deleted depends on the selected row, so the buttons are set
    // again with each selection.
    connect(m_list, &widgets::CGridListCtrlEx::rowSelected, this, [this] { ShowValues(); });
    connect(m_modes, &QButtonGroup::idClicked, this, &CTimers305FormView::onModeClicked);
    connect(m_dayModes, &QButtonGroup::idClicked, this, &CTimers305FormView::onDayModeClicked);
    // clicked comes from the user's hand and not from setChecked(), so filling the boxes in
    // readRecords() marks nothing.
    for (QCheckBox* box : m_weekdays)
        connect(box, &QCheckBox::clicked, this, [this] { mark(DaysChanged); });
    // valueChanged also comes from setValue() in the code; mark() therefore ignores it while the
    // page updates itself.
    for (QSpinBox* spin : {m_interval, m_startOffset})
        connect(spin, &QSpinBox::valueChanged, this, [this] { mark(DaysChanged); });
    // The limits apply when the field is left, not while typing. At least 1 keeps the interval
    // usable as a divisor for the phase, and at most 200 lets it fit the 8 bits of
    // CTimerPara::days.
    connect(m_interval, &QSpinBox::editingFinished, this,
            [this] { m_interval->setValue(std::clamp(m_interval->value(), 1, 200)); });
    connect(m_startOffset, &QSpinBox::editingFinished, this,
            [this] { m_startOffset->setValue(std::clamp(m_startOffset->value(), 0, 199)); });
    // The value is taken as typed, without limits, so that "0" on the way to "0.5" is not replaced
    // under the user's fingers. Unreadable text keeps the last value for the chart but still marks
    // the field; holdLimits() settles it when the field is left.
    connect(m_flow, &QLineEdit::textEdited, this, [this] {
        if (const auto v = numberIn(m_flow))
            m_flowRate = *v;
        mark(FlowChanged);
        DrawChart();
    });
    connect(m_amount, &QLineEdit::textEdited, this, [this] {
        if (const auto v = numberIn(m_amount))
            m_amountValue = *v;
        mark(AmountChanged);
        DrawChart();
    });
    // The number of dosings has no parameter of its own: with automatic dosing it travels as the
    // count in the mode word, so that word is what gets flagged. While the page fills itself the
    // handler leaves m_dosingsPerDay alone, and the filling code sets it directly.
    connect(m_dosings, &QSpinBox::valueChanged, this, [this](int v) {
        if (isUpdating())
            return;
        m_dosingsPerDay = v;
        mark(ModeWordChanged);
        DrawChart();
    });
    // Leaving a field may change its value to the nearest limit, so the chart is drawn once more.
    for (QLineEdit* e : {m_flow, m_amount})
        connect(e, &QLineEdit::editingFinished, this, [this] {
            holdLimits();
            DrawChart();
        });
    connect(m_dosings, &QSpinBox::editingFinished, this, [this] {
        holdLimits();
        DrawChart();
    });
    // No flag is needed for this text: writeRecords() hands it to the device's list at the end of
    // each complete write.
    connect(m_programText, &QLineEdit::textEdited, this, &CTimers305FormView::ownControlChanged);
    connect(m_deviceText, &QLineEdit::textEdited, this, [this] { mark(DeviceTextChanged); });
}

// Finds out which parts of the page this family and firmware offer, then draws the page in its
// first state. Without a device the family is None, and dosing, device text and feeding all stay
// off.
void CTimers305FormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                         const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    const CQorDevice* d = device();
    const Family family = d != nullptr ? d->family() : Family::None;
    const int fw = d != nullptr ? d->firmware : 0;
    m_dosing = family == Family::Vantorix3 || family == Family::Vantorix4;
    m_deviceTextOffered = (family == Family::Vantorix3 && fw >= 608) || family == Family::Vantorix4;
    // The comparisons are strict: a Vazu offers feeding from 119 on, a Vantorix 4 from 740 on.
    m_feeding = (family == Family::Vazu && fw > 118) || (family == Family::Vantorix4 && fw > 739);
    // Keeps the first fill from counting as an edit, since mark() does nothing while the page is
    // updating.
    CUpdate guard(m_updating);
    FillList();
    ShowValues();
    DrawChart();
}

// A capacity of 0, or no device, means the default of eight. readRecords() cuts the count it reads
// to this number, and onAdd() and ShowValues() stop adding at it.
int CTimers305FormView::maxTimes() const
{
    const CQorDevice* d = device();
    const int max = d != nullptr ? d->capacity.maxSwitchingTimes : 0;
    return std::clamp(max > 0 ? max : kDefaultMaxTimes, 0, 31);
}

// Where this timer's parameters begin. None without a device or when the device gives no offset
// for the timer; readRecords() and writeRecords() then end without touching the bus.
std::optional<std::uint16_t> CTimers305FormView::offset() const
{
    const CQorDevice* d = device();
    return d != nullptr ? d->elementOffset(model::Block::Timers, timerIndex()) : std::nullopt;
}

// Lowest and highest flow rate in mL per minute. Firmware 621 still gets 1 to 250, firmware 622
// gets 0.1 to 1000, as does a page without a device.
std::pair<double, double> CTimers305FormView::flowLimits() const
{
    const CQorDevice* d = device();
    return d != nullptr && d->firmware < kWiderDosingSince ? std::pair{1.0, 250.0} : std::pair{0.1, 1000.0};
}

// The same for the amount in mL per dosing, with the same firmware border.
std::pair<double, double> CTimers305FormView::amountLimits() const
{
    const CQorDevice* d = device();
    return d != nullptr && d->firmware < kWiderDosingSince ? std::pair{1.0, 1000.0} : std::pair{0.1, 3000.0};
}

// Notes that a group of parameters was edited by the user and lets the page check whether it is
// modified. Changes the page makes itself under a CUpdate guard are passed over, or reading the
// device would flag its own values for writing.
void CTimers305FormView::mark(Flag flag)
{
    if (isUpdating())
        return;
    m_flags[flag] = true;
    ownControlChanged();
}

// A page that is no longer modified has nothing left to send, so the flags go with it. Nothing
// else here clears them: after a failed write they still name the groups to send again.
void CTimers305FormView::SetModified(bool modified)
{
    CQorDeviceFormView::SetModified(modified);
    if (!modified)
        m_flags.fill(false);
}

// The mode followed by start and second of each time, in the order the timer holds them: two times
// give a list of five numbers. Two states of the timer are equal when these lists are equal.
QVariant CTimerRecordsValue::value() const
{
    QVariantList v{m_timer.mode};
    for (const CSwitchtime& t : m_timer.switchTimes)
        v << t.start << t.second;
    return v;
}

void CTimers305FormView::recordsEdited()
{
    // The page is modified while the times or the mode word differ from what was read.
    ownControlChanged();
}

// Brings the numeric fields and the members behind them within their limits. The guard keeps the
// corrections from being flagged, so a value the device itself holds out of range is not written
// back merely because it was corrected here.
void CTimers305FormView::holdLimits()
{
    CUpdate guard(m_updating);
    // Text that is no number keeps the value the page holds.
    const auto [flowLow, flowHigh] = flowLimits();
    m_flowRate = std::clamp(numberIn(m_flow).value_or(m_flowRate), flowLow, flowHigh);
    m_flow->setText(number(m_flowRate));
    const auto [amountLow, amountHigh] = amountLimits();
    m_amountValue = std::clamp(numberIn(m_amount).value_or(m_amountValue), amountLow, amountHigh);
    m_amount->setText(number(m_amountValue));
    // Set directly, because the valueChanged handler of the field returns early under the guard.
    m_dosingsPerDay = std::clamp(m_dosings->value(), 0, 24);
    m_dosings->setValue(m_dosingsPerDay);
    m_interval->setValue(std::clamp(m_interval->value(), 1, 200));
    m_startOffset->setValue(std::clamp(m_startOffset->value(), 0, 199));
}

// Reads the whole timer into local values first and takes them over only when each read has
// succeeded. A failed read returns its code with m_timer, m_timerRead and the controls still as
// they were.
devlink::BusCode CTimers305FormView::readRecords()
{
    CQorDevice* d = device();
    const auto off = offset();
    if (d == nullptr)
        return devlink::BusCode::NoLink;
    if (!off)
        return devlink::BusCode::NotAvailable;
    // The device's date is needed to turn the stored phase into "beginning in n days", and
    // writeRecords() uses the same date for the way back.
    const auto date = d->readValue(form::generic(kDeviceDate));
    if (!date)
        return date.code;
    const auto modeWord = d->readValue(form::generic(kModeWord, *off));
    if (!modeWord)
        return modeWord.code;
    CTimerPara timer;
    timer.setFromDeviceModeWord(static_cast<std::uint16_t>(modeWord.value));
    const SwitchingMode mode = timer.switchingMode();
    // In both dosing modes the count is the number of dosings per day; in the others the field is
    // set to 0.
    const int dosings =
        mode == SwitchingMode::AutoDosing || mode == SwitchingMode::ManualDosing ? timer.count() : 0;
    const auto dayWord = d->readValue(form::generic(kDayWord, *off));
    if (!dayWord)
        return dayWord.code;
    timer.days = static_cast<std::uint8_t>(dayWord.value);
    // On a family without dosing the values the page already has are kept, so taking them over
    // below changes nothing.
    double amount = m_amountValue;
    double flow = m_flowRate;
    if (m_dosing) {
        const auto a = d->readValue(form::generic(kAmount, *off));
        if (!a)
            return a.code;
        const auto f = d->readValue(form::generic(kFlowRate, *off));
        if (!f)
            return f.code;
        amount = a.value / 10.0;
        flow = f.value / 10.0;
    }
    int interval = 1;
    int startOffset = 0;
    if (timer.dayMode() == 1) {
        interval = timer.days;
        const auto phase = d->readValue(form::generic(kPhase, *off));
        if (!phase)
            return phase.code;
        // The phase is today's remainder plus the days still to wait. With day number 100, an
        // interval of 7 and a phase of 5, 100 % 7 is 2 and the timer begins in 3 days; a day later
        // 101 % 7 is 3 and it begins in 2. An interval of 0 would divide by zero and gives 0
        // instead.
        const int today = static_cast<int>(date.value);
        // Worked out wide: a phase near the int limits must not overflow.
        const std::int64_t offset =
            interval >= 1 ? std::int64_t{static_cast<int>(phase.value)} - today % interval : 0;
        startOffset = static_cast<int>(std::clamp<std::int64_t>(offset, std::numeric_limits<int>::min(),
                                                                std::numeric_limits<int>::max()));
    }
    if (mode != SwitchingMode::AutoDosing) {
        // More times than a timer holds would be the next timer's parameters;
        // a cyclic timer keeps whole pairs only.
        int count = std::min(timer.count(), maxTimes());
        // A count of 5 becomes 4, so the last switch-on without its switch-off is left out.
        if (mode == SwitchingMode::Cyclic)
            count -= count % 2;
        // The count is set to what is really read, so that it matches the number of entries in
        // switchTimes.
        timer.setCount(count);
        for (int k = 0; k < count; ++k) {
            const auto start = d->readValue(form::generic(kStart, *off + 2 * k));
            if (!start)
                return start.code;
            const auto value = d->readValue(form::generic(kValue, *off + 2 * k));
            if (!value)
                return value.code;
            timer.switchTimes.push_back(
                {static_cast<std::uint16_t>(start.value), static_cast<std::uint16_t>(value.value)});
        }
    } else {
        timer.switchTimes.clear();
    }
    QString deviceText;
    if (m_deviceTextOffered) {
        const auto text = d->readText(form::device(kDeviceText + timerIndex()));
        if (!text)
            return text.code;
        deviceText = text.value;
    }

    // From here on nothing can fail. m_timerRead keeps the device's state, which onModeClicked()
    // needs to bring the times back when the user returns to the mode that was read.
    m_timer = m_timerRead = timer;
    // m_timer is plain data and sends no signal when it is replaced, so the change is announced
    // here.
    Q_EMIT m_recordsValue->valueChanged();
    m_deviceDate = static_cast<int>(date.value);
    m_dosingsPerDay = dosings;
    m_amountValue = amount;
    m_flowRate = flow;
    m_programText->setText(
        switching::descriptionAt(d->descriptions(model::DescriptionKind::Timers), timerIndex()));
    m_deviceText->setText(deviceText);
    // A mode this version does not know checks no button; the word goes back unchanged.
    const auto checkOnly = [](QButtonGroup* group, auto& buttons, std::size_t index) {
        // An exclusive group does not let its checked button be unchecked. Without lifting that
        // for the moment, a mode without a button would leave the previous timer's mode checked.
        group->setExclusive(false);
        for (std::size_t i = 0; i < buttons.size(); ++i)
            buttons[i]->setChecked(i == index);
        group->setExclusive(true);
    };
    checkOnly(m_modes, m_modeButtons, static_cast<std::size_t>(mode));
    checkOnly(m_dayModes, m_dayModeButtons, static_cast<std::size_t>(timer.dayMode()));
    // With an interval the same byte holds a number of days and not bits: an interval of 7 would
    // otherwise check Monday, Tuesday and Wednesday.
    for (int day = 0; day < 7; ++day)
        m_weekdays[static_cast<std::size_t>(day)]->setChecked(timer.dayMode() == 0 &&
                                                              ((timer.days >> day) & 1U));
    m_interval->setValue(interval);
    m_startOffset->setValue(startOffset);
    m_flow->setText(number(m_flowRate));
    m_amount->setText(number(m_amountValue));
    m_dosings->setValue(m_dosingsPerDay);
    FillList();
    DrawChart();
    return devlink::BusCode::Ok;
}

// Returns true when the times are invalid, after telling the user which of the two problems was
// found. Automatic answers to the message change nothing, because its result is not used.
bool CTimers305FormView::warnIfInvalid()
{
    const SwitchtimeProblem problem = ValidateSwitchtimes(m_timer);
    if (problem == SwitchtimeProblem::None)
        return false;
    platform::Message m;
    m.icon = platform::Icon::Error;
    if (problem == SwitchtimeProblem::BeyondTwoDays) {
        m.id = 450;
        m.text = tr("Die 24-Stunden Grenze wird überschritten\nKontrollieren Sie Startzeit und Dauer aller "
                    "Schaltpunkte");
    } else {
        m.id = 449;
        m.text =
            tr("Es treten Überschneidungen auf.\nDie Startzeit eines Schaltpunktes liegt vor dem\n"
               "Endzeitpunkt des vorhergehenden Schaltpunktes.\nKontrollieren Sie Startzeit und Dauer aller "
               "Schaltpunkte.");
    }
    platform::prompt().ask(m);
    return true;
}

// A save can come while the cursor is still in a field, before editingFinished has been sent, so
// the limits are applied here once more. The times are checked only if they were edited; invalid
// times read from the device do not keep the user from saving a description.
bool CTimers305FormView::WriteToDevice()
{
    if (m_loaded) {
        holdLimits();
        // Invalid switching times are told and nothing is written.
        if (m_flags[TimesChanged] && warnIfInvalid())
            return false;
    }
    return CQorDeviceFormView::WriteToDevice();
}

// Sends the flagged groups one after the other and stops at the first error. What was sent before
// the error stays in the device, but m_timerRead is not moved on, so it keeps the state of the
// last complete read or write.
devlink::BusCode CTimers305FormView::writeRecords()
{
    CQorDevice* d = device();
    const auto off = offset();
    if (d == nullptr)
        return devlink::BusCode::NoLink;
    if (!off)
        return devlink::BusCode::NotAvailable;
    const SwitchingMode mode = m_timer.switchingMode();
    // Mode, day mode and count share this one word, so a change to one of them sends all three.
    // The day mode and the number of dosings are put into m_timer first, since the word is made
    // from it.
    if (m_flags[ModeWordChanged]) {
        m_timer.setDayMode(m_dayModes->checkedId() == 1 ? 1 : 0);
        if (mode == SwitchingMode::AutoDosing)
            m_timer.setCount(m_dosingsPerDay);
        if (const auto c = d->write(form::generic(kModeWord, *off), m_timer.deviceModeWord());
            c != devlink::BusCode::Ok)
            return c;
    }
    // The same byte is filled in two ways: the checked weekdays as bits, or the interval as a
    // number. Monday and Sunday checked give 1 + 64 = 65.
    if (m_flags[DaysChanged]) {
        int days = 0;
        if (m_timer.dayMode() == 0) {
            for (int day = 0; day < 7; ++day)
                if (m_weekdays[static_cast<std::size_t>(day)]->isChecked())
                    days |= 1 << day;
        } else {
            days = m_interval->value();
        }
        if (const auto c = d->write(form::generic(kDayWord, *off), days); c != devlink::BusCode::Ok)
            return c;
        m_timer.days = static_cast<std::uint8_t>(days);
        // The reverse of the reckoning in readRecords(): with day number 100, an interval of 7 and
        // a start in 3 days, 100 % 7 is 2 and the phase is 5. With weekdays the interval counts as
        // 1, the remainder is 0 and the phase is the offset alone.
        const int interval = m_timer.dayMode() == 1 ? m_interval->value() : 1;
        const int phase = interval >= 1 ? m_deviceDate % interval + m_startOffset->value() : 0;
        if (const auto c = d->write(form::generic(kPhase, *off), phase); c != devlink::BusCode::Ok)
            return c;
    }
    if (m_dosing) {
        // The members were brought within the limits by holdLimits() in WriteToDevice(); here they
        // are just turned into tenths, 0.1 mL being 1.
        if (m_flags[AmountChanged]) {
            if (const auto c = d->write(form::generic(kAmount, *off),
                                        static_cast<double>(roundHalfAway(m_amountValue * 10)));
                c != devlink::BusCode::Ok)
                return c;
        }
        if (m_flags[FlowChanged]) {
            if (const auto c = d->write(form::generic(kFlowRate, *off),
                                        static_cast<double>(roundHalfAway(m_flowRate * 10)));
                c != devlink::BusCode::Ok)
                return c;
        }
    }
    // All times are sent again, since sorting can move more than the one that was edited. After a
    // deletion from five to four, times 0 to 3 are sent and the fifth stays in the device unread,
    // because the count in the mode word ends the list.
    if (m_flags[TimesChanged] && mode != SwitchingMode::AutoDosing) {
        for (int k = 0; k < m_timer.count() && k < static_cast<int>(m_timer.switchTimes.size()); ++k) {
            const CSwitchtime& t = m_timer.switchTimes[static_cast<std::size_t>(k)];
            if (const auto c = d->write(form::generic(kStart, *off + 2 * k), t.start);
                c != devlink::BusCode::Ok)
                return c;
            if (const auto c = d->write(form::generic(kValue, *off + 2 * k), t.second);
                c != devlink::BusCode::Ok)
                return c;
        }
    }
    if (m_flags[DeviceTextChanged] && m_deviceTextOffered) {
        if (const auto c = d->writeText(form::device(kDeviceText + timerIndex()), m_deviceText->text());
            c != devlink::BusCode::Ok)
            return c;
    }
    // The description goes into the device's list with a complete write only, so
    // that invalid times or a failed write leave nothing behind that a discard keeps.
    (void)d->SetTimerDescription(static_cast<std::uint8_t>(timerIndex()), m_programText->text());
    // The written state is now what the device holds, and a return to this mode restores these
    // times and not the older ones.
    m_timerRead = m_timer;
    return devlink::BusCode::Ok;
}

// Shows, hides and enables controls to suit the mode, the day mode and the device; it sets no
// values. Where the list changes, FillList() has to run first, because the number of rows and the
// selection decide about the buttons.
void CTimers305FormView::ShowValues()
{
    const SwitchingMode mode = m_timer.switchingMode();
    m_modeButtons[6]->setVisible(m_feeding);
    m_modeButtons[2]->setEnabled(m_dosing);
    m_modeButtons[3]->setEnabled(m_dosing);
    m_deviceText->setVisible(m_deviceTextOffered);
    m_deviceTextLabel->setVisible(m_deviceTextOffered);
    const bool weekdays = m_timer.dayMode() == 0;
    for (QCheckBox* box : m_weekdays)
        box->setEnabled(weekdays);
    // Weekdays and interval exclude each other, as they share one byte; the fields of the other
    // day mode stay visible but cannot be used.
    m_interval->setEnabled(!weekdays);
    m_startOffset->setEnabled(!weekdays);
    const bool auto2 = mode == SwitchingMode::AutoDosing;
    const bool manual3 = mode == SwitchingMode::ManualDosing;
    // The flow rate serves both dosing modes, because it turns an amount into a running time.
    // Amount and number of dosings are for automatic dosing: with manual dosing each switching
    // time brings its own amount, and the number of times is the number of dosings.
    m_dosingGroup->setVisible(auto2 || manual3);
    m_amount->setVisible(auto2);
    m_amountLabel->setVisible(auto2);
    m_amountUnit->setVisible(auto2);
    m_dosings->setVisible(auto2);
    m_dosingsLabel->setVisible(auto2);
    m_list->setEnabled(!auto2);
    // Without times (automatic dosing) or in a mode this version does not know,
    // the list offers nothing to add, edit or delete.
    const bool editable = !auto2 && known(mode);
    const bool selected = m_list->selectedRow() >= 0;
    m_edit->setEnabled(selected && editable);
    m_delete->setEnabled(selected && editable);
    m_add->setEnabled(m_list->rowCount() < maxTimes() && editable);
}

// Builds the list anew from m_timer, columns included, since the second number of a time is an
// end, a duration, an amount, a wait or a number of portions depending on the mode.
void CTimers305FormView::FillList()
{
    m_list->removeAllRows();
    m_list->removeAllColumns();
    const SwitchingMode mode = m_timer.switchingMode();
    QStringList columns;
    switch (mode) {
    case SwitchingMode::Normal:
        columns = {tr("Nummer"), tr("Start"), tr("Ende")};
        break;
    case SwitchingMode::ShortTime:
        columns = {tr("Nummer"), tr("Start"), tr("Dauer")};
        break;
    case SwitchingMode::AutoDosing:
        break;
    case SwitchingMode::ManualDosing:
        columns = {tr("Nummer"), tr("Start"), tr("Menge/Dosierung [mL]")};
        break;
    case SwitchingMode::EventStart:
        columns = {tr("Nummer"), tr("Start")};
        break;
    case SwitchingMode::Cyclic:
        columns = {tr("Aktion"), tr("Min. Wartezeit"), tr("Max. Wartezeit")};
        break;
    case SwitchingMode::Feeding:
        columns = {tr("Nummer"), tr("Start"), tr("Futterportionen")};
        break;
    }
    // Two columns take 2 * 49 = 98 percent and three take 3 * 33 = 99, so the columns stay within
    // the width of the list.
    for (const QString& c : columns)
        m_list->addColumn({c, widgets::ColumnWidth::percent(columns.size() == 2 ? 49 : 33)});
    if (mode == SwitchingMode::AutoDosing || !known(mode))
        return;
    // Bounded by both the count and the entries really there, so a count that is too high does not
    // read past the end of the vector.
    for (int k = 0; k < m_timer.count() && k < static_cast<int>(m_timer.switchTimes.size()); ++k) {
        const CSwitchtime& t = m_timer.switchTimes[static_cast<std::size_t>(k)];
        // Even entries are the switch-on waits and odd ones the switch-off waits of the same
        // cycle: entries 2 and 3 are shown as "Einschalten 2 nach" and "Ausschalten 2 nach".
        if (mode == SwitchingMode::Cyclic) {
            const int row = m_list->appendRow((k % 2 == 0 ? tr("Einschalten") : tr("Ausschalten")) +
                                                  QStringLiteral(" %1 ").arg(k / 2 + 1) + tr("nach"),
                                              k);
            m_list->setCell(row, 1, QString::number(t.start) + QStringLiteral("s"));
            m_list->setCell(row, 2, QString::number(t.second) + QStringLiteral("s"));
            continue;
        }
        // The number shown starts at 1, while the row keeps the index k from 0 as its data;
        // onEdit() and onDelete() find the time by that index and not by the row's position.
        const int row = m_list->appendRow(QString::number(k + 1), k);
        const bool fixed = mode == SwitchingMode::EventStart || mode == SwitchingMode::Feeding;
        m_list->setCell(row, 1, fixed ? fixedTime(t.start) : timeOfDay(t.start));
        switch (mode) {
        case SwitchingMode::Normal:
            m_list->setCell(row, 2, timeOfDay(t.second));
            break;
        case SwitchingMode::ShortTime:
            m_list->setCell(row, 2, QString::number(t.second) + QStringLiteral("s"));
            break;
        case SwitchingMode::ManualDosing:
        case SwitchingMode::Feeding:
            m_list->setCell(row, 2, QString::number(t.second));
            break;
        default:
            break;
        }
    }
}

// Draws the day chart from the page's present values, saved or not, which is why the edit handlers
// call it after each change.
void CTimers305FormView::DrawChart()
{
    m_chart->runs.clear();
    if (!m_programText->text().isEmpty())
        m_chart->title = m_programText->text();
    widgets::CChartPrintDataRun run;
    run.colour = QColor(0, 255, 0);
    run.flags = widgets::runflag::Bars;
    const SwitchingMode mode = m_timer.switchingMode();
    if (mode == SwitchingMode::EventStart || mode == SwitchingMode::Feeding)
        run.flags |= widgets::runflag::BarLabels;
    // With automatic dosing, 25 mL at 50 mL per minute run for 30 seconds, a bar half a minute
    // wide; four dosings a day lie six hours apart. The bars reach 0.8 on an axis from 0 to 1,
    // which leaves room above them.
    for (const switching::TimerBar& bar :
         switching::timerBars(m_timer, {m_flowRate, m_amountValue, m_dosingsPerDay}, timerIndex()))
        widgets::CChartPrint::AddBar(run, bar.from, 0, bar.to, 0.8, bar.label);
    m_chart->runs.push_back(run);
    m_chart->update();
}

// Adds one switching time, or one on-and-off pair in cyclic mode. Cancelling the dialog returns
// before m_timer or a flag is touched.
void CTimers305FormView::onAdd()
{
    const SwitchingMode mode = m_timer.switchingMode();
    if (!m_loaded || mode == SwitchingMode::AutoDosing || !known(mode))
        return;
    if (mode == SwitchingMode::Cyclic) {
        // A cycle takes two entries, so two must be free: with a maximum of 8, a count of 6 passes
        // and 7 does not.
        if (m_timer.count() >= maxTimes() - 1)
            return;
        int onMin = kCycleDefault, onMax = kCycleDefault, offMin = kCycleDefault, offMax = kCycleDefault;
        CEditCycle editor(this, onMin, onMax, offMin, offMax, false);
        if (editor.exec() != QDialog::Accepted)
            return;
        // The list is brought to the length the count states, so that the new entries land right
        // behind the last valid one: with a count of 4 they become entries 4 and 5, and the count
        // becomes 6.
        m_timer.switchTimes.resize(static_cast<std::size_t>(m_timer.count()));
        m_timer.switchTimes.push_back({static_cast<std::uint16_t>(onMin), static_cast<std::uint16_t>(onMax)});
        m_timer.switchTimes.push_back(
            {static_cast<std::uint16_t>(offMin), static_cast<std::uint16_t>(offMax)});
        m_timer.setCount(m_timer.count() + 2);
    } else {
        if (m_timer.count() >= maxTimes())
            return;
        CSwitchtime time;
        CEditSwitchingPoint editor(this, &time, static_cast<std::uint8_t>(mode), false);
        if (editor.exec() != QDialog::Accepted)
            return;
        m_timer.switchTimes.resize(static_cast<std::size_t>(m_timer.count()));
        m_timer.switchTimes.push_back(time);
        m_timer.setCount(m_timer.count() + 1);
        // The new time was put at the end; sorting moves it to its place among the others. Cycles
        // are not sorted, since their order is the sequence in which they run.
        SortSwitchtimes(m_timer);
        if (mode == SwitchingMode::ManualDosing) {
            m_dosingsPerDay = m_timer.count();
            // Not as the page's own fill: the dosings shown are a change.
            m_dosings->setValue(m_dosingsPerDay);
        }
    }
    m_flags[TimesChanged] = m_flags[ModeWordChanged] = true;
    recordsEdited();
    FillList();
    ShowValues();
    DrawChart();
}

// Removes time k and flags the change; drawing the page again is left to the caller. In cyclic
// mode the whole pair goes, because a switch-on without its switch-off would shift the meaning of
// each entry behind it.
void CTimers305FormView::removeTime(int k)
{
    const bool pair = m_timer.switchingMode() == SwitchingMode::Cyclic;
    // Either row of a pair leads to its first entry: k = 2 and k = 3 both give 2, and entries 2
    // and 3 are erased.
    const int first = pair ? k - k % 2 : k;
    const int n = pair ? 2 : 1;
    if (first < 0 || first + n > static_cast<int>(m_timer.switchTimes.size()))
        return;
    m_timer.switchTimes.erase(m_timer.switchTimes.begin() + first, m_timer.switchTimes.begin() + first + n);
    m_timer.setCount(static_cast<int>(m_timer.switchTimes.size()));
    // With manual dosing each time is one dosing, so the number of dosings follows the count.
    if (m_timer.switchingMode() == SwitchingMode::ManualDosing) {
        m_dosingsPerDay = m_timer.count();
        m_dosings->setValue(m_dosingsPerDay);
    }
    // The count has changed too, and it is part of the mode word; both groups must go out or the
    // device would go on reading the old number of times.
    m_flags[TimesChanged] = m_flags[ModeWordChanged] = true;
    recordsEdited();
}

// Opens the editor for the selected time, or for the pair it belongs to, and takes over the
// result. The dialog can also ask for the time to be deleted, which then goes the way of
// onDelete().
void CTimers305FormView::onEdit()
{
    const int row = m_list->selectedRow();
    const SwitchingMode mode = m_timer.switchingMode();
    if (row < 0 || mode == SwitchingMode::AutoDosing || !known(mode))
        return;
    const int k = m_list->rowData(row).toInt();
    if (k < 0 || k >= static_cast<int>(m_timer.switchTimes.size()))
        return;
    // Kept to tell a real change from a dialog that was confirmed without one.
    const std::vector<CSwitchtime> before = m_timer.switchTimes;
    int result = QDialog::Rejected;
    if (mode == SwitchingMode::Cyclic) {
        const int first = k - k % 2;
        // Both halves of the pair must be there, or the switch-off entry would be read past the
        // end of the list.
        if (first + 1 >= static_cast<int>(m_timer.switchTimes.size()))
            return;
        CSwitchtime& on = m_timer.switchTimes[static_cast<std::size_t>(first)];
        CSwitchtime& off = m_timer.switchTimes[static_cast<std::size_t>(first) + 1];
        int onMin = on.start, onMax = on.second, offMin = off.start, offMax = off.second;
        CEditCycle editor(this, onMin, onMax, offMin, offMax, true);
        result = editor.exec();
        if (result == QDialog::Accepted) {
            on = {static_cast<std::uint16_t>(onMin), static_cast<std::uint16_t>(onMax)};
            off = {static_cast<std::uint16_t>(offMin), static_cast<std::uint16_t>(offMax)};
        }
    } else {
        // The dialog works on a copy, so cancelling leaves the timer's own time untouched.
        CSwitchtime copy = m_timer.switchTimes[static_cast<std::size_t>(k)];
        CEditSwitchingPoint editor(this, &copy, static_cast<std::uint8_t>(mode), true);
        result = editor.exec();
        if (result == QDialog::Accepted) {
            m_timer.switchTimes[static_cast<std::size_t>(k)] = copy;
            SortSwitchtimes(m_timer);
        }
    }
    if (result == QDialog::Accepted) {
        // Confirmed as it was, the time is no change.
        if (m_timer.switchTimes == before)
            return;
        // The number of times is the same as before, so the mode word need not be sent.
        m_flags[TimesChanged] = true;
        recordsEdited();
    } else if (result == CEditCycle::kDelete) {
        removeTime(k);
    } else {
        return;
    }
    FillList();
    ShowValues();
    DrawChart();
}

// Deletes without a question; nothing reaches the device until the page is saved.
void CTimers305FormView::onDelete()
{
    const int row = m_list->selectedRow();
    if (row < 0 || m_timer.switchingMode() == SwitchingMode::AutoDosing || !known(m_timer.switchingMode()))
        return;
    removeTime(m_list->rowData(row).toInt());
    FillList();
    ShowValues();
    DrawChart();
}

// Changes the timer's mode when the user picks another one. Programmatic changes of the buttons do
// not come here, because idClicked is sent for clicks alone.
void CTimers305FormView::onModeClicked(int mode)
{
    // Only a real change of mode drops the switching times.
    if (isUpdating() || mode == static_cast<int>(m_timer.switchingMode()))
        return;
    m_timer.setSwitchingMode(static_cast<SwitchingMode>(mode));
    if (mode == static_cast<int>(m_timerRead.switchingMode())) {
        // Back in the mode the device holds, its times come back with it.
        m_timer.setCount(m_timerRead.count());
        m_timer.switchTimes = m_timerRead.switchTimes;
    } else {
        // The numbers of a time mean something else in each mode, so they cannot be carried over:
        // 600 is 10:00 as the end of a normal time but ten minutes as a duration in seconds.
        m_timer.setCount(0);
        m_timer.switchTimes.clear();
    }
    m_flags[TimesChanged] = m_flags[ModeWordChanged] = true;
    recordsEdited();
    FillList();
    ShowValues();
    DrawChart();
}

// Switches between weekdays and an interval, and starts the new choice with no day checked, an
// interval of 1 and a start today.
void CTimers305FormView::onDayModeClicked(int mode)
{
    if (isUpdating() || mode == m_timer.dayMode())
        return;
    m_timer.setDayMode(mode);
    // The days start afresh; what they showed before stays what was read.
    for (QCheckBox* box : m_weekdays)
        box->setChecked(false);
    m_startOffset->setValue(0);
    m_interval->setValue(1);
    // Day byte and mode word are flagged together. If the day mode alone were sent, the device's
    // old byte would be read the other way: an interval of 3 would become Monday and Tuesday.
    m_flags[DaysChanged] = m_flags[ModeWordChanged] = true;
    recordsEdited();
    ShowValues();
}

// Returning false reports that the page was not left cleanly. A page that is closing skips the
// check and goes straight on to the base class, as does one whose times were not edited.
bool CTimers305FormView::OnViewDeactivated()
{
    // Leaving the page with invalid switching times says so; the changes stay pending.
    if (m_flags[TimesChanged] && !isClosing() && ValidateSwitchtimes(m_timer) != SwitchtimeProblem::None) {
        (void)warnIfInvalid();
        return false;
    }
    return CQorDeviceFormView::OnViewDeactivated();
}
