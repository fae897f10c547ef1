/*
 * Edits the settings of one measuring input, with a traits record deciding what the page of each
 * controller shows and writes. readSettings() collects the device's words in a copy that replaces
 * m_settings only after a complete read; edits then land in m_settings or, for set point, unit and
 * flags, in the device's shared sensor. mark() compares what each write step would send with the
 * snapshot m_read and flags the steps that differ, and SetModified(false) takes a new snapshot.
 * Live values run beside this: a visible page registers its input for polling and redraws from the
 * sensor.
 */
#include "controllers/sensors/Vantorix4SensorFormView.h"

#include "controllers/sensors/SensorGridRows.h"

#include "editors/sensors/AdjustTempDlg.h"
#include "editors/sensors/CalibrationWizard.h"
#include "editors/sensors/ChangeMeasurementRange.h"
#include "editors/sensors/EditTempCal.h"
#include "editors/sensors/SetOHM.h"
#include "editors/sensors/WriteRefusal.h"
#include "link/Connection.h"
#include "link/util/MyString.h"
#include "model/CalibrationRecord.h"
#include "model/DeviceCalendar.h"
#include "model/QorDevice.h"
#include "model/SensorKind.h"
#include "model/SensorText.h"
#include "platform/Prompt.h"
#include "shell/NerevoApp.h"
#include "shell/QorDeviceDoc.h"
#include "shell/Update.h"
#include "widgets/CEditEx.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/display/CIsiLcdDisplay.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

using devlink::BusCode;
using model::Parameter;

namespace {

// Offsets from the input's settings base.
constexpr int kCalibration1 = 10;
constexpr int kCalibration2 = 11;
constexpr int kRaw1 = 12;
constexpr int kRaw2 = 13;
constexpr int kAlarm = 14;
constexpr int kSetPoint = 15;
constexpr int kHysteresis = 16;
constexpr int kNightActive = 17;
constexpr int kNightAmount = 18;
constexpr int kNightStart = 19;
constexpr int kNightEnd = 20;
// Bit 0 is the active switch, bit 2 the dynamic set point and bits 3 to 5 its channel less one.
// The remaining bits are carried through unchanged.
constexpr int kFlagWord = 21;
constexpr int kSummerActive = 22;
constexpr int kFirst = 23;
constexpr int kDeviation = 24;
constexpr int kKind = 25;
constexpr int kSecond = 26;
// Bit 7 is the sensor's optionFlag, bits 0 to 6 its shownValue.
constexpr int kOptionByte = 27;
constexpr int kPulse = 28;
constexpr int kPause = 29;
// Bits 0 to 2 hold the controller mode and bit 3 the switch-off during a feed pause: mode 2 with
// the switch-off is 10.
constexpr int kMode = 30;
constexpr int kThird = 31;
constexpr int kFourth = 32;
// Holds one more than the list index the page keeps: index 0 is written as 1.
constexpr int kFilter = 33;
// From the input's live base: the operating hours in minutes.
constexpr int kOperatingMinutes = 10002;
// The description kept in the controller.
constexpr int kDeviceTextBase = 18000;
// The Vantorix 3 keeps copies of the second input's counts here.
constexpr int kRawCopy1 = 982;
constexpr int kRawCopy2 = 983;
// The calibration tool of the Vantorix 4 needs this firmware.
constexpr int kCalibrationWizardSince = 732;
// The Vantorix 3 models whose third input can change its conductivity range.
constexpr int kRangeTypes[] = {12, 14, 16, 17, 19};
constexpr int kVantorix3RangeInput = 2;
// The factory calibration of a digital temperature sensor.
constexpr double kRepairValue1 = 20.0;
constexpr double kRepairValue2 = 30.0;
// Both pairs lie at 16 counts per degree: 320 / 16 = 20 and 480 / 16 = 30. The four values belong
// together and are set together.
constexpr int kRepairRaw1 = 320;
constexpr int kRepairRaw2 = 480;

// The input's kind when the table does not know it: no units, no ranges.
const SensorKind kUnknownKind{};

} // namespace

CVantorix4SensorFormView::CVantorix4SensorFormView(QWidget* parent)
    : CVantorix4SensorFormView(kVantorix4SensorTraits, parent)
{}

CVantorix4SensorFormView::CVantorix4SensorFormView(const SensorPageTraits& traits, QWidget* parent)
    : CQorDeviceFormView(parent), m_traits(traits)
{
    // The position in each of these lists is the number kept in the settings, so the order of the
    // entries must not change: controller mode 4 is "aus" and filter index 0 is "1 (stark)".
    m_yesNo = {tr("Nein"), tr("Ja")};
    m_alarmModes = {tr("Nicht aktiv"), tr("Aktiv")};
    if (!m_traits.twoAlarmModes)
        m_alarmModes << tr("Aktiv, außer bei Wasserwechsel");
    m_controllerModes = {tr("Zweipunktregler"), tr("Puls/Pause fest"), tr("Puls variabel"),
                         tr("Pause variabel"), tr("aus")};
    for (int k = 0; k < 10; ++k) {
        const int n = k + 1;
        if (n == 1)
            m_filters << tr("%1 (stark)").arg(n);
        else if (n == 5)
            m_filters << tr("%1 (mittel)").arg(n);
        else if (n == 10)
            m_filters << tr("%1 (schwach)").arg(n);
        else
            m_filters << QString::number(n);
    }
    // The controls come first, because bindSteps() connects to m_deviceText. Both calls read
    // m_traits, which the initialiser list has set by then.
    buildControls();
    bindSteps();
}

void CVantorix4SensorFormView::buildControls()
{
    auto* page = new QVBoxLayout(formWidget());

    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    m_display = new widgets::CIsiLcdDisplay;
    m_display->setMinimumSize(260, 72);
    // Its digits wait for the sensor's first live value.
    m_display->setEmpty(true);
    left->addWidget(m_display);
    m_virtual = new QLabel(tr("Virtueller Sensor"));
    m_virtual->setObjectName(QStringLiteral("virtual"));
    m_virtual->setAlignment(Qt::AlignCenter);
    // Shown once the read says that the input is virtual.
    m_virtual->setVisible(false);
    left->addWidget(m_virtual);
    m_active = new QCheckBox(tr("Sensor aktiv"));
    left->addWidget(m_active);
    left->addStretch();
    top->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* description = new QGroupBox(tr("Beschreibung"));
    auto* descriptionForm = new QFormLayout(description);
    m_programText = new widgets::CEditEx;
    descriptionForm->addRow(tr("In Nerevo"), m_programText);
    // Without this trait the field is not created, so later code has to test m_deviceText before
    // using it. The same holds for m_points and its trait.
    if (m_traits.deviceText) {
        m_deviceText = new widgets::CEditEx;
        m_deviceText->setMaxLength(16);
        descriptionForm->addRow(tr("in Vantorix"), m_deviceText);
    }
    right->addWidget(description);

    auto* hours = new QGroupBox(tr("Betriebsstundenzähler"));
    auto* hoursRow = new QHBoxLayout(hours);
    m_hours = new QLineEdit;
    m_hours->setReadOnly(true);
    m_hours->setMaximumWidth(110);
    hoursRow->addWidget(m_hours);
    hoursRow->addWidget(new QLabel(tr("h")));
    m_resetHours = new QPushButton(tr("Rücksetzen"));
    m_setHours = new QPushButton(tr("Setzen..."));
    hoursRow->addWidget(m_resetHours);
    hoursRow->addWidget(m_setHours);
    hoursRow->addStretch();
    right->addWidget(hours);
    top->addLayout(right, 1);
    page->addLayout(top);

    auto* tools = new QHBoxLayout;
    m_calibrate = new QPushButton(tr("Kalibrieren..."));
    m_adjust = new QPushButton(tr("Temperatur justieren..."));
    m_range = new QPushButton(tr("Messbereich ändern..."));
    m_repair = new QPushButton(tr("Problem dig. Temp.-Sensor beheben"));
    // The four tools start hidden. ShowValues() shows the ones that fit the input and leaves a
    // button it does not name for a kind as it is.
    for (QPushButton* b : {m_calibrate, m_adjust, m_range, m_repair}) {
        b->setVisible(false);
        tools->addWidget(b);
    }
    tools->addStretch();
    page->addLayout(tools);

    m_grid = new widgets::CMyPropertyGridCtrl;
    m_grid->setMinimumHeight(380);
    page->addWidget(m_grid, 1);

    if (m_traits.switchingPoints) {
        page->addWidget(new QLabel(
            tr("Anhand der obigen Einstellungen werden folgende Schaltpunkte automatisch berechnet:")));
        m_points = new widgets::CGridListCtrlEx;
        m_points->addColumn({QString(), widgets::ColumnWidth::percent(34)});
        m_points->addColumn({tr("Unterer Schaltpunkt"), widgets::ColumnWidth::percent(33)});
        m_points->addColumn({tr("Oberer Schaltpunkt"), widgets::ColumnWidth::percent(33)});
        m_points->setGridLines(true);
        m_points->setStripes(true);
        m_points->setEmptyText(tr("In dieser Ansicht sind keine Einträge zu sehen."));
        m_points->setMinimumHeight(140);
        m_points->setObjectName(QStringLiteral("switchingPoints"));
        page->addWidget(m_points);
    }

    m_display->setObjectName(QStringLiteral("display"));
    m_grid->setObjectName(QStringLiteral("grid"));

    connect(m_grid, &widgets::CMyPropertyGridCtrl::propertyChanged, this,
            &CVantorix4SensorFormView::OnPropertyChanged);
    // clicked() reports the user's click but not setChecked(), and textEdited() further down
    // likewise skips setText(). Filling the controls after a read therefore does not look like an
    // edit.
    connect(m_active, &QCheckBox::clicked, this, &CVantorix4SensorFormView::OnSensorActiveClicked);
    connect(m_resetHours, &QPushButton::clicked, this, &CVantorix4SensorFormView::OnResetOperatingHours);
    connect(m_setHours, &QPushButton::clicked, this, &CVantorix4SensorFormView::OnSetOperatingHours);
    connect(m_calibrate, &QPushButton::clicked, this, &CVantorix4SensorFormView::OnCalibrate);
    connect(m_adjust, &QPushButton::clicked, this, &CVantorix4SensorFormView::OnAdjustTemperature);
    connect(m_range, &QPushButton::clicked, this, &CVantorix4SensorFormView::OnChangeMeasuringRange);
    connect(m_repair, &QPushButton::clicked, this,
            &CVantorix4SensorFormView::OnRepairDigitalTemperatureSensor);
    // The description in the program is stored at every write; an edit only
    // makes the page modified.
    connect(m_programText, &QLineEdit::textEdited, this, &CVantorix4SensorFormView::ownControlChanged);
    watchOwnControl(m_programText);
}

// --- the steps -------------------------------------------------------------------------

void CVantorix4SensorFormView::bindSteps()
{
    // Binds one read step for the whole page and a write step for each device value, or for a
    // group that must go out together. The pointers in m_steps let the handlers and the steps
    // themselves refer to a step later.
    form::CFormBinding& f = form();
    // Each step writes what its value says, and is flagged while that value
    // differs from what was read.
    using Value = std::function<QVariant(const Held&)>;
    // The value is computed from held() at the moment of writing, and the same function is kept in
    // m_stepValues, so mark() compares exactly what would go out. Because device words are
    // compared, a change below the resolution does not count: with one decimal, 25.0 and 25.04
    // both give 250.
    const auto writeOnly = [this, &f](Value value, std::function<BusCode(const QVariant&)> write) {
        const form::FlagId flag = f.newFlag();
        form::Field* field =
            &f.step({}, [this, value, write] { return write(value(held())); }).flaggedBy(flag);
        m_stepValues.push_back({field, flag, std::move(value)});
        return field;
    };
    // A step of one value at its offset.
    const auto single = [this, &writeOnly](int offset, Value value) {
        return writeOnly(std::move(value),
                         [this, offset](const QVariant& v) { return writeAt(offset, v.toDouble()); });
    };
    // A function and not a number, because the steps are bound in the constructor, before the page
    // has its input. The decimals are looked up each time a value is computed.
    const auto dec0 = [this] { return static_cast<int>(kind().decimals[0]); };

    // The only step that reads. The steps below have no read function, since readSettings()
    // fetches their values in one go.
    f.step([this] { return readSettings(); }, {});

    // The set point is edited in the device's sensor and not in m_settings; held() brings it in
    // from there.
    m_steps.setPoint = writeOnly(
        [dec0](const Held& h) { return sensors::toScaled(h.nominal, dec0()); },
        [this](const QVariant& v) { return sensor() ? writeAt(kSetPoint, v.toDouble()) : BusCode::NoLink; });
    m_steps.flags = writeOnly(
        [this](const Held& h) {
            // Starts from the bits the sensor holds and replaces only those the page edits: bit 0
            // and, with a dynamic set point, bits 2 to 5 (0x3C). An active input with dynamic set
            // point on channel 3 gives 1 + 4 + (2 << 3) = 21 plus the untouched bits. The clamp
            // keeps the channel within its three bits.
            std::uint8_t bits = h.flagBits;
            bits = static_cast<std::uint8_t>((bits & ~1U) | (h.settings.sensorActive ? 1U : 0U));
            if (m_traits.dynamicSetPoint) {
                bits = static_cast<std::uint8_t>((bits & ~0x3CU) | (h.settings.dynamicActive ? 4U : 0U) |
                                                 ((std::clamp(h.settings.dynamicChannel, 1, 8) - 1) << 3));
            }
            return static_cast<int>(bits);
        },
        [this](const QVariant& v) {
            CSensor* s = sensor();
            if (s == nullptr)
                return BusCode::NoLink;
            const auto bits = static_cast<std::uint8_t>(v.toInt());
            // The sensor takes the bits before the controller has answered. As the step returns Ok
            // in any case, a refusal is known only through noteUnconfirmed(), which
            // WriteToDevice() evaluates at the end.
            s->flagBits = bits;
            // The controller's answer to the flag word does not stop the others,
            // but the write is complete only when it took it.
            noteUnconfirmed(m_steps.flags, writeAt(kFlagWord, CSensor::packFlagWord(bits)));
            return BusCode::Ok;
        });
    m_steps.nightActive = single(kNightActive, [](const Held& h) { return h.settings.nightActive ? 1 : 0; });
    m_steps.nightAmount = single(
        kNightAmount, [dec0](const Held& h) { return sensors::toScaled(h.settings.nightAmount, dec0()); });
    m_steps.nightStart = single(kNightStart, [](const Held& h) { return h.settings.nightStart; });
    m_steps.nightEnd = single(kNightEnd, [](const Held& h) { return h.settings.nightEnd; });
    m_steps.hysteresis = single(kHysteresis, [this](const Held& h) {
        return sensors::toScaled(h.settings.hysteresis, kind().hysteresisDecimals);
    });
    m_steps.alarm = single(kAlarm, [](const Held& h) {
        return sensors::alarmWord(h.settings.alarmMode, h.settings.offOnAlarm);
    });
    m_steps.deviation = single(
        kDeviation, [dec0](const Held& h) { return sensors::toScaled(h.settings.maxDeviation, dec0()); });
    m_steps.summer = single(kSummerActive, [](const Held& h) { return h.settings.summerActive ? 1 : 0; });
    // A source number is one byte; readSettings() applies the same mask, so both sides compare
    // equal.
    m_steps.first = single(kFirst, [](const Held& h) { return h.settings.first & 0xFF; });
    // In tenths, 2.5 goes out as 25. readSettings() makes the same choice by the trait when it
    // scales back, and the two have to stay in step.
    m_steps.second = single(kSecond, [this, dec0](const Held& h) -> double {
        if (m_traits.secondValueByKind)
            return sensors::toScaled(h.settings.second, dec0());
        return static_cast<double>(model::nearest(h.settings.second * 10));
    });
    // Counts and reference values form one step, so a change to one of them sends all four. Their
    // positions in the list are fixed: the counts at 0 and 1, the reference values at 2 and 3.
    if (m_traits.writesCalibration) {
        m_steps.calibration = writeOnly(
            [dec0](const Held& h) {
                return QVariantList{h.settings.raw1, h.settings.raw2,
                                    sensors::toScaled(h.settings.calibration1, dec0()),
                                    sensors::toScaled(h.settings.calibration2, dec0())};
            },
            [this](const QVariant& v) {
                const QVariantList values = v.toList();
                // Each write runs only if the one before it succeeded, and the first error is
                // returned. Values sent before the failure are not taken back, but the step
                // reports it as a whole.
                BusCode c = writeAt(kRaw1, values.at(0).toDouble());
                if (c == BusCode::Ok)
                    c = writeAt(kRaw2, values.at(1).toDouble());
                // Index 1 is the second input. The copies lie at fixed device numbers and so
                // bypass writeAt(), which counts from the settings base.
                if (c == BusCode::Ok && m_traits.calibrationCopies && subIndex() == 1) {
                    c = device()->write(Parameter::device(kRawCopy1), values.at(0).toDouble());
                    if (c == BusCode::Ok)
                        c = device()->write(Parameter::device(kRawCopy2), values.at(1).toDouble());
                }
                if (c == BusCode::Ok)
                    c = writeAt(kCalibration1, values.at(2).toDouble());
                if (c == BusCode::Ok)
                    c = writeAt(kCalibration2, values.at(3).toDouble());
                return c;
            });
    }
    // A set flag with shownValue 1 gives 0x81, which is 129. mark() also flags this step whenever
    // another step has something to write.
    m_steps.option = writeOnly(
        [](const Held& h) { return static_cast<int>((h.optionFlag ? 0x80 : 0) + (h.shownValue & 0x7F)); },
        [this](const QVariant& v) {
            // Like the flag word, the option byte does not stop the others.
            if (sensor() != nullptr)
                noteUnconfirmed(m_steps.option, writeAt(kOptionByte, v.toDouble()));
            return BusCode::Ok;
        });
    m_steps.pulse = single(kPulse, [](const Held& h) { return h.settings.pulse; });
    m_steps.pause = single(kPause, [](const Held& h) { return h.settings.pause; });
    m_steps.mode = single(kMode, [](const Held& h) {
        return (h.settings.controllerMode & 7) | (h.settings.offDuringFeedPause ? 8 : 0);
    });
    m_steps.filter = single(kFilter, [](const Held& h) { return h.settings.filterIndex + 1; });
    // Kind 5 has a fourth value with four decimals, whatever its other decimals are: 0.0012 goes
    // out as 12.
    m_steps.fourth = single(kFourth, [this, dec0](const Held& h) -> double {
        if (kindId() == 5)
            return static_cast<double>(model::nearest(h.settings.fourth * 10000));
        return sensors::toScaled(h.settings.fourth, dec0());
    });
    // The description has its own device number, counted up by the input's index, and is sent as
    // text; therefore it uses neither the settings base nor writeAt().
    if (m_traits.deviceText) {
        m_steps.deviceText =
            writeOnly([](const Held& h) { return h.settings.deviceText; },
                      [this](const QVariant& v) {
                          return device()->writeText(
                              Parameter::device(static_cast<std::uint16_t>(kDeviceTextBase + subIndex())),
                              v.toString());
                      });
        connect(m_deviceText, &QLineEdit::textEdited, this, [this](const QString& text) {
            // mark() returns early during an update as well, but m_settings must not change then
            // either.
            if (isUpdating())
                return;
            m_settings.deviceText = text;
            mark(m_steps.deviceText);
        });
    }
    // The device shows no message for this write, but a failure ends the write
    // all the same; the page says why it stays modified.
    m_steps.third = writeOnly(
        [](const Held& h) { return h.settings.third & 0xFF; },
        [this](const QVariant& v) {
            const BusCode code = writeAt(kThird, v.toDouble(), true);
            if (code != BusCode::Ok && form().port() != nullptr && form().port()->reportsFailure(code))
                platform::tell(0, tr("Diese Einstellung wurde vom Gerät nicht übernommen."),
                               platform::Icon::Error);
            return code;
        });
}

// Joins the two places where an edit can land: m_settings and the members of the shared sensor
// that the page changes directly. The result is a copy, so a snapshot does not follow later edits.
// Without a sensor those members keep the defaults of Held.
CVantorix4SensorFormView::Held CVantorix4SensorFormView::held() const
{
    Held h;
    h.settings = m_settings;
    if (const CSensor* s = sensor()) {
        h.nominal = s->nominalValue;
        h.flagBits = s->flagBits;
        h.optionFlag = s->optionFlag;
        h.shownValue = s->shownValue;
    }
    return h;
}

void CVantorix4SensorFormView::SetModified(bool modified)
{
    CQorDeviceFormView::SetModified(modified);
    // Unmodified after a read or a write: the page holds what the device holds.
    if (!modified) {
        // Every comparison in mark() is made against this snapshot. Since the list of refused
        // steps is emptied here too, WriteToDevice() fills it only after the base class has
        // finished its write.
        m_read = held();
        m_unconfirmedKept.clear();
    }
}

// For steps that return Ok although the device refused them. Each refused step is listed, but only
// the first error code is kept for the message.
void CVantorix4SensorFormView::noteUnconfirmed(form::Field* field, BusCode code)
{
    if (code == BusCode::Ok)
        return;
    m_unconfirmed.push_back(field);
    if (m_unconfirmedCode == BusCode::Ok)
        m_unconfirmedCode = code;
}

void CVantorix4SensorFormView::mark(form::Field* field)
{
    // The step named by the caller is not needed, because all steps are compared anew. An edit
    // that reaches several of them through the shared sensor is found that way too.
    Q_UNUSED(field)
    if (isUpdating())
        return;
    // A step is written, and the page modified, while what it writes differs
    // from what was read; every change of the grid also writes the display
    // unit. A value changed back leaves nothing to write.
    const Held now = held();
    bool any = false;
    const StepValue* option = nullptr;
    for (const StepValue& v : m_stepValues) {
        // A refused flag word or option byte may already equal the snapshot, so the comparison
        // alone would lose it. The second test keeps it flagged until a later write or read has
        // settled it.
        const bool differs =
            v.value(now) != v.value(m_read) ||
            std::find(m_unconfirmedKept.begin(), m_unconfirmedKept.end(), v.step) != m_unconfirmedKept.end();
        form().setFlag(v.flag, differs);
        if (v.step == m_steps.option)
            option = &v;
        else
            any = any || differs;
    }
    // The option step does not count towards "any", as it would otherwise only confirm itself. A
    // changed set point alone thus sends two words: the set point and the option byte.
    if (any && option != nullptr)
        form().setFlag(option->flag);
    ownControlChanged();
}

// Null without a device or with an index outside its inputs, so callers have to test the result.
// The pointer leads to the sensor that other pages use as well; what is changed through it is
// visible to them before anything is written.
CSensor* CVantorix4SensorFormView::sensor() const
{
    CQorDevice* d = device();
    if (d == nullptr || subIndex() < 0 || subIndex() >= CQorDevice::kSensors)
        return nullptr;
    return &d->sensors[static_cast<std::size_t>(subIndex())];
}

// Falls back to kUnknownKind when the input or its kind record is missing, so callers can read
// decimals and keys without a test. kindId() answers 0 when there is no sensor.
const SensorKind& CVantorix4SensorFormView::kind() const
{
    const CSensor* s = sensor();
    return s != nullptr && s->kindRecord != nullptr ? *s->kindRecord : kUnknownKind;
}

int CVantorix4SensorFormView::kindId() const
{
    const CSensor* s = sensor();
    return s != nullptr ? s->sensorKind : 0;
}

// Empty without a device or when the device gives no offset for this input. A base that is present
// therefore also proves that device() is not null, which writeAt() relies on.
std::optional<std::uint16_t> CVantorix4SensorFormView::settingsBase() const
{
    CQorDevice* d = device();
    return d != nullptr ? d->elementOffset(model::Block::Sensors, subIndex()) : std::nullopt;
}

std::optional<std::uint16_t> CVantorix4SensorFormView::liveBase() const
{
    CQorDevice* d = device();
    return d != nullptr ? d->elementOffset(model::Block::SensorLive, subIndex()) : std::nullopt;
}

// The offset is one of the constants above, counted from the input's settings base: with a base of
// 200 the set point goes to 215. Without a base nothing is sent and the caller gets NotAvailable.
BusCode CVantorix4SensorFormView::writeAt(int offset, double value, bool silent)
{
    const auto base = settingsBase();
    if (!base)
        return BusCode::NotAvailable;
    model::Access access;
    access.silent = silent;
    return device()->write(Parameter::device(static_cast<std::uint16_t>(*base + offset)), value, access);
}

bool CVantorix4SensorFormView::connected() const
{
    CQorDevice* d = device();
    return d != nullptr && d->isConnected() && d->bus() != nullptr;
}

// Goes by the unit in m_settings and not by the one in the sensor, as do the text functions below,
// so the page shows a newly chosen unit before it has been written.
bool CVantorix4SensorFormView::fahrenheit() const
{
    return SensorShowsFahrenheit(kindId(), m_settings.unitIndex);
}

int CVantorix4SensorFormView::displayDecimals() const
{
    return SensorUnitDecimals(kindId(), m_settings.unitIndex);
}

SensorTextStyle CVantorix4SensorFormView::textStyle() const
{
    return {.fahrenheitExtraDecimals = m_traits.fahrenheitExtraDecimal ? 1 : 0};
}

QString CVantorix4SensorFormView::levelText(double value) const
{
    return FormatSensorLevel(kindId(), m_settings.unitIndex, value, textStyle());
}

QString CVantorix4SensorFormView::differenceText(double value) const
{
    return FormatSensorDifference(kindId(), m_settings.unitIndex, value, textStyle());
}

QString CVantorix4SensorFormView::hysteresisText(double value) const
{
    return FormatSensorHysteresis(kindId(), m_settings.unitIndex, value, textStyle());
}

// Without the trait a large count is an ordinary count and says nothing about a virtual input.
bool CVantorix4SensorFormView::isVirtualInput() const
{
    return m_traits.virtualTest && sensors::isVirtual(m_settings.raw1);
}

// --- reading ----------------------------------------------------------------------------

BusCode CVantorix4SensorFormView::readSettings()
{
    // Reads in three stages: the sensor itself, the words at the settings base, and last the
    // operating hours and the descriptions. An early return leaves m_settings as it was.
    CQorDevice* d = device();
    CSensor* s = sensor();
    const auto base = settingsBase();
    const auto live = liveBase();
    if (d == nullptr || s == nullptr)
        return BusCode::NoLink;
    // The device did not describe where this input's settings lie: nothing
    // can be asked, and the user is told so once.
    if (!base || !live)
        return BusCode::NotAvailable;
    if (!s->Read(true))
        return BusCode::ShortAnswer; // the device has told the user
    // Looked up after Read(), so the words below are scaled with the decimals of the kind the
    // sensor has now.
    const SensorKind& k = kind();
    const int dec0 = k.decimals[0];

    // Everything is read into a copy; the page takes it only when all was read.
    SensorSettings n = m_settings;
    // A unit the kind does not have (a pH input set to its second) shows the first.
    n.unitIndex = SensorShownUnit(*s);
    n.sensorActive = (s->flagBits & 1U) != 0;
    n.dynamicActive = (s->flagBits & 4U) != 0;
    n.dynamicChannel = static_cast<int>((s->flagBits >> 3) & 7U) + 1;

    BusCode code = BusCode::Ok;
    auto at = [&](int offset) { return Parameter::device(static_cast<std::uint16_t>(*base + offset)); };
    // After the first failure code keeps that error, and each later call returns false without
    // asking the device, so the long run of reads below needs just one test at its end. The output
    // changes only on success, and a setting is not computed from the word of the field before it.
    auto read = [&](Parameter p, double& out) {
        if (code != BusCode::Ok)
            return false;
        const auto r = d->readValue(p);
        if (!r) {
            code = r.code;
            return false;
        }
        out = r.value;
        return true;
    };
    double v = 0;
    // Kept in a local until everything has been read, because the sensor is shared and must not
    // take a set point from a read that fails further down.
    double setPoint = s->nominalValue;
    if (read(at(kSetPoint), v))
        setPoint = sensors::fromScaled(v, dec0);
    if (read(at(kHysteresis), v))
        n.hysteresis = sensors::fromScaled(v, k.hysteresisDecimals);
    if (read(at(kAlarm), v))
        sensors::alarmFromWord(static_cast<int>(v), n.alarmMode, n.offOnAlarm);
    if (read(at(kDeviation), v))
        n.maxDeviation = sensors::fromScaled(v, dec0);
    if (read(at(kPulse), v))
        n.pulse = static_cast<int>(v) & 0xFFFF;
    if (read(at(kPause), v))
        n.pause = static_cast<int>(v) & 0xFFFF;
    if (read(at(kMode), v)) {
        n.controllerMode = static_cast<int>(v) & 7;
        n.offDuringFeedPause = (static_cast<int>(v) & 8) != 0;
    }
    // A device value of 10 gives index 9. The range is tested on the double, since casting a value
    // that does not fit an int is undefined; a NaN fails both comparisons and ends as -1 too.
    if (read(at(kFilter), v)) {
        // A filter number that gives no int index selects none.
        const double index = v - 1;
        const bool fits =
            index >= std::numeric_limits<int>::min() && index <= std::numeric_limits<int>::max();
        n.filterIndex = fits ? static_cast<int>(index) : -1;
    }
    // Settings the kind does not have are not asked for. They keep the values copied from
    // m_settings at the start, so the read does not alter them.
    if (k.hasNightChange()) {
        if (read(at(kNightActive), v))
            n.nightActive = v != 0;
        if (read(at(kNightAmount), v))
            n.nightAmount = sensors::fromScaled(v, dec0);
        if (read(at(kNightStart), v))
            n.nightStart = sensors::minuteFromDevice(static_cast<int>(v));
        if (read(at(kNightEnd), v))
            n.nightEnd = sensors::minuteFromDevice(static_cast<int>(v));
    }
    // An empty key means that the kind has no such setting. The second, third and fourth value are
    // guarded in the same way, each by its own key.
    if (*k.key1 != '\0') {
        if (read(at(kFirst), v))
            n.first = static_cast<int>(v) & 0xFF;
        if (read(at(kSummerActive), v))
            n.summerActive = v != 0;
    }
    if (*k.key2 != '\0' && read(at(kSecond), v))
        n.second = m_traits.secondValueByKind ? sensors::fromScaled(v, dec0) : v / 10.0;
    if (*k.key3 != '\0' && read(at(kThird), v))
        n.third = static_cast<int>(v) & 0xFF;
    // The reverse of the write step: for kind 5 a word of 12 becomes 0.0012. fromScaled() with
    // zero decimals is called there just for the sign.
    if (*k.key4 != '\0' && read(at(kFourth), v))
        n.fourth = s->sensorKind == 5 ? sensors::fromScaled(v, 0) / 10000.0 : sensors::fromScaled(v, dec0);
    if (read(at(kCalibration1), v))
        n.calibration1 = sensors::fromScaled(v, dec0);
    // The count is not cut to 16 bits like the scaled words, because bits 16 to 19 belong to the
    // mark of a virtual input.
    if (read(at(kRaw1), v))
        n.raw1 = static_cast<int>(v);
    if (read(at(kCalibration2), v))
        n.calibration2 = sensors::fromScaled(v, dec0);
    if (read(at(kRaw2), v))
        n.raw2 = static_cast<int>(v);
    if (code != BusCode::Ok)
        return code;
    // The operating hours are counted from the live base; the settings base would lead to another
    // number.
    if (!read(Parameter::device(static_cast<std::uint16_t>(*live + kOperatingMinutes)), v))
        return code;
    n.operatingHours = sensors::hoursFromMinutes(v);
    if (m_traits.deviceText) {
        const auto text =
            d->readText(Parameter::device(static_cast<std::uint16_t>(kDeviceTextBase + subIndex())));
        if (!text)
            return text.code;
        n.deviceText = text.value;
    }
    // The description in the program comes from the device object and costs no request. If the
    // list is shorter than the input's index, the former text stays.
    const QStringList& descriptions = d->descriptions(model::DescriptionKind::Sensors);
    if (subIndex() < descriptions.size())
        n.programText = descriptions.at(subIndex());

    // Nothing can fail from here on, so the shared sensor and the page take the new values
    // together.
    s->nominalValue = setPoint;
    m_settings = n;
    return BusCode::Ok;
}

bool CVantorix4SensorFormView::UpdateFromDevice(bool full)
{
    if (!connected())
        return false;
    // A partial update of a loaded page reads nothing, which also leaves unsaved edits alone.
    if (!full && m_loaded)
        return true;
    if (!CQorDeviceFormView::UpdateFromDevice(full))
        return false;
    {
        // Filling the controls must not count as editing. While the guard holds, mark() and the
        // handlers that test isUpdating() return at once.
        CUpdate guard(m_updating);
        m_active->setChecked(m_settings.sensorActive);
        m_programText->setText(m_settings.programText);
        if (m_deviceText != nullptr)
            m_deviceText->setText(m_settings.deviceText);
        showHours();
        ShowSwitchingPoints();
        ConfigureLiveDisplay();
    }
    m_updating = false;
    return true;
}

// --- writing ----------------------------------------------------------------------------

bool CVantorix4SensorFormView::WriteToDevice()
{
    if (!connected())
        return false;
    // Typing in this field only makes the page modified, so the text is fetched here, before the
    // write.
    m_settings.programText = m_programText->text();
    // Emptied before the steps run, because they add to the list during the call of the base
    // class. Leftovers from an earlier attempt would make a complete write look refused.
    m_unconfirmed.clear();
    m_unconfirmedCode = BusCode::Ok;
    if (!CQorDeviceFormView::WriteToDevice())
        return false;
    if (!m_unconfirmed.empty()) {
        // The later groups went out; the flag word or option byte did not:
        // those stay marked, and the page stays modified, whatever they hold.
        m_unconfirmedKept = m_unconfirmed;
        for (const StepValue& v : m_stepValues) {
            if (std::find(m_unconfirmedKept.begin(), m_unconfirmedKept.end(), v.step) !=
                m_unconfirmedKept.end())
                form().setFlag(v.flag);
        }
        // With true, SetModified() touches neither the snapshot nor the list just filled, so a
        // later mark() still finds the refused steps.
        SetModified(true);
        (void)sensors::tookWrite(m_unconfirmedCode);
        // Counts as a failed write for callers such as OnAdjustTemperature(). The program's
        // description is not stored in this case; that happens below, once the device has taken
        // everything.
        return false;
    }
    if (CQorDevice* d = device())
        d->SetSensorDescription(static_cast<std::uint8_t>(subIndex()), m_settings.programText);
    return true;
}

void CVantorix4SensorFormView::DiscardChanges()
{
    // The set point, unit and flags were edited in the device's sensor: read
    // them again, so that no other page sees what the user dropped.
    if (CSensor* s = sensor(); s != nullptr && connected())
        (void)s->Read(true);
}

// --- showing ---------------------------------------------------------------------------

void CVantorix4SensorFormView::ShowValues()
{
    // Decides by controller, kind, firmware and expert mode which tools are shown, then rebuilds
    // the grid from the current settings.
    const int k = kindId();
    const bool expert = expertMode();
    const bool isVirtualSensor = isVirtualInput();
    CQorDevice* d = device();
    const int firmware = d != nullptr ? d->firmware : 0;
    switch (m_traits.buttons) {
    case SensorButtons::Vantorix4:
        // Kind 1 is temperature: a virtual input is offered no adjustment, while the repair
        // depends on expert mode alone.
        if (k == 1) {
            m_adjust->setVisible(!isVirtualSensor);
            m_repair->setVisible(expert);
        } else if ((k >= 2 && k <= 5) || k == 11) {
            if (!isVirtualSensor) {
                // Offered on the first four inputs; changeRangeWithDialog() tests the same limits
                // again before it does anything.
                m_range->setVisible(subIndex() >= 0 && subIndex() <= 3);
                // Firmware 731 hides the button, 732 shows it. Without a device the firmware
                // counts as 0, so it stays hidden then as well.
                m_calibrate->setVisible(firmware >= kCalibrationWizardSince);
            }
        }
        break;
    case SensorButtons::Vantorix3: {
        if (k == 1) {
            m_adjust->setVisible(expert && !isVirtualSensor);
            m_calibrate->setVisible(expert);
            m_repair->setVisible(expert);
        } else if (k == 4 || k == 5) {
            // Without a device the type is 0, which is not in the list, so the range button is
            // hidden.
            const int type = d != nullptr ? d->typeCode : 0;
            const bool model =
                std::find(std::begin(kRangeTypes), std::end(kRangeTypes), type) != std::end(kRangeTypes);
            m_range->setVisible(model && subIndex() == kVantorix3RangeInput);
        }
        break;
    }
    case SensorButtons::None:
        break;
    }
    m_virtual->setVisible(isVirtualSensor);
    BuildPropertyGrid();
}

void CVantorix4SensorFormView::showHours()
{
    m_hours->setText(devlink::FormatNumber(m_settings.operatingHours, 2, true));
}

// The last argument matters for units with a shifted zero: 10 °C as a level is 50 °F, but a
// difference of 10 °C is 18 °F.
QString CVantorix4SensorFormView::FormatSensorValue(double value, int decimals, bool difference) const
{
    return FormatSensorSetting(kindId(), m_settings.unitIndex, value, decimals,
                               difference ? SensorQuantity::Difference : SensorQuantity::Level, textStyle());
}

void CVantorix4SensorFormView::ShowSwitchingPoints()
{
    // Pages whose traits leave out the switching points have no table to fill.
    if (m_points == nullptr)
        return;
    m_points->removeAllRows();
    const CSensor* s = sensor();
    if (s == nullptr || s->sensorKind == 0)
        return;
    // Combines the sensor's set point with m_settings, so edits that have not been written yet are
    // included. The points come in the kind's first unit and levelText() converts them for the
    // unit chosen on the page.
    for (const sensors::SwitchingPoint& p :
         sensors::switchingPoints(s->sensorKind, s->nominalValue, m_settings)) {
        QString label;
        switch (p.row) {
        case sensors::SwitchingRow::Heating:
            label = tr("Heizung");
            break;
        case sensors::SwitchingRow::FloorHeating:
            label = tr("Bodenheizung");
            break;
        case sensors::SwitchingRow::Cooling:
            label = tr("Kühlung");
            break;
        case sensors::SwitchingRow::Alarm:
            label = tr("Alarm");
            break;
        case sensors::SwitchingRow::Raise:
            label = tr("Aufwärts regeln (heben)");
            break;
        case sensors::SwitchingRow::Lower:
            label = tr("Abwärts regeln (senken)");
            break;
        }
        const int row = m_points->appendRow(label);
        m_points->setCell(row, 1, levelText(p.lower));
        m_points->setCell(row, 2, levelText(p.upper));
    }
}

void CVantorix4SensorFormView::ConfigureLiveDisplay()
{
    const int k = kindId();
    // The kind's first number of decimals applies unless the chosen unit needs another: three for
    // kind 5 in its third unit and two for kind 9 in its second.
    int decimals = kind().decimals[0];
    if (k == 5 && m_settings.unitIndex == 2)
        decimals = 3;
    if (k == 9 && m_settings.unitIndex == 1)
        decimals = 2;
    m_display->setDigits(5);
    m_display->setDecimals(decimals);
    m_display->setUnit(GetSensorKindUnit(k, m_settings.unitIndex));
    // The program's display settings are used only while an application object exists; otherwise,
    // and on pages without the trait, the display gets fixed green digits.
    if (m_traits.programDisplayLook && CNerevoApp::exists()) {
        ApplyDisplaySettings(*m_display);
    } else {
        m_display->setOnColour(QColor(0, 255, 0));
        m_display->setOffColour(QColor(0, 20, 0));
        m_display->setGlowColour(QColor(255, 255, 255));
    }
    m_display->update();
}

void CVantorix4SensorFormView::ApplyDisplayStyle()
{
    // A page with fixed colours has nothing to take over from the program's settings.
    if (m_traits.programDisplayLook)
        ConfigureLiveDisplay();
}

void CVantorix4SensorFormView::ShowLiveValue()
{
    const CSensor* s = sensor();
    if (s == nullptr)
        return;
    // Until the live values were read the display shows no number of its own.
    m_display->setEmpty(!s->liveRead);
    // The sensor carries a ready value for each of three units. The page's unit, passed through
    // SensorShownUnit(), picks one of them, so no conversion takes place here.
    const double values[] = {s->liveValue1, s->liveValue2, s->liveValue3};
    m_display->SetValue(values[SensorShownUnit(kindId(), static_cast<std::uint32_t>(m_settings.unitIndex))]);
    if (!m_traits.programDisplayLook)
        ConfigureLiveDisplay();
    // The grid has this row only in some states; a negative id means that it is missing now.
    const widgets::PropertyId current = m_grid->find(sensors::DynamicValue);
    if (current >= 0) {
        // For kind 5 outside its first unit the fourth live value is printed as it stands.
        // Otherwise it is a level in the first unit, which levelText() converts.
        if (kindId() == 5 && m_settings.unitIndex != 0)
            m_grid->setValue(current, devlink::FormatNumber(s->liveValue4, displayDecimals(), false));
        else
            m_grid->setValue(current, levelText(s->liveValue4));
    }
}

// --- live values --------------------------------------------------------------------------

void CVantorix4SensorFormView::register_(bool on)
{
    CQorDevice* d = device();
    CSensor* s = sensor();
    // m_registered lets the page count at most once in the sensor's useCount, so a repeated call
    // changes nothing. Without a device there is no list to leave and only the page's own mark is
    // reset.
    if (on == m_registered || s == nullptr || d == nullptr) {
        if (d == nullptr)
            m_registered = false;
        return;
    }
    m_registered = on;
    if (on) {
        ++s->useCount;
        d->addLiveRefresh(s);
    } else {
        // The overview page counts in the same useCount. With both pages registered it is 2, and
        // the input leaves the refresh list only when the second one lets go.
        s->useCount = std::max(0, s->useCount - 1);
        if (s->useCount == 0)
            d->removeLiveRefresh(s);
    }
}

CQorDeviceDoc* CVantorix4SensorFormView::GetConnectedDoc()
{
    CQorDeviceDoc* doc = CQorDeviceFormView::GetConnectedDoc();
    // A closing page stops here, so it cannot register again after QuerySaveChanges() has released
    // its input.
    if (!connected() || isClosing())
        return doc;
    // Reacts to the change and not to the state: coming to the front registers once, going behind
    // another tab releases once. The live value is redrawn on every call while the page is
    // visible.
    if (isVisibleTab() != m_wasVisible) {
        m_wasVisible = isVisibleTab();
        register_(m_wasVisible);
    }
    if (isVisibleTab())
        ShowLiveValue();
    return doc;
}

bool CVantorix4SensorFormView::QuerySaveChanges()
{
    if (!CQorDeviceFormView::QuerySaveChanges())
        return false;
    // Released only after the base has agreed to close; after a cancelled question the page keeps
    // its live values.
    register_(false);
    return true;
}

platform::Answer CVantorix4SensorFormView::askSave() const
{
    platform::Message m;
    m.id = 670;
    // Without a connection the question is asked with an empty name.
    m.text = tr("Änderungen in %1 speichern?").arg(connection() != nullptr ? connection()->name : QString());
    m.icon = platform::Icon::Question;
    m.buttons = platform::Buttons::YesNoCancel;
    m.defaultAnswer = platform::Answer::Yes;
    return platform::prompt().ask(m);
}

void CVantorix4SensorFormView::Refresh()
{
    if (isModified()) {
        // Cancel leaves the page as it is. Yes requests the write first; any other answer goes
        // straight on to showing the values.
        const platform::Answer a = askSave();
        if (a == platform::Answer::Cancel)
            return;
        if (a == platform::Answer::Yes)
            RequestWrite();
    }
    ShowValues();
}

void CVantorix4SensorFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                               const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    // The page counts as hidden at first, so the first GetConnectedDoc() that finds it visible
    // registers the input.
    m_wasVisible = false;
    ConfigureLiveDisplay();
}

// --- the controls ---------------------------------------------------------------------------

void CVantorix4SensorFormView::OnSensorActiveClicked()
{
    if (isUpdating())
        return;
    m_settings.sensorActive = m_active->isChecked();
    // Redraws the tools and the grid with the new state before the flag step is compared.
    ShowValues();
    mark(m_steps.flags);
}

void CVantorix4SensorFormView::OnResetOperatingHours()
{
    const auto live = liveBase();
    if (!connected() || !live)
        return;
    // The operating hours bypass the write steps: they are written at once after this question, so
    // the page does not become modified and dropping its changes does not bring the old count
    // back.
    platform::Message m;
    m.id = 126;
    m.text = tr("Möchten Sie wirklich diesen Betriebsstundenzähler zurücksetzen?");
    m.icon = platform::Icon::Warning;
    m.buttons = platform::Buttons::YesNo;
    m.defaultAnswer = platform::Answer::No;
    if (platform::prompt().ask(m) != platform::Answer::Yes)
        return;
    // The shown hours change only after the device has taken the new count.
    if (!sensors::tookWrite(
            device()->write(Parameter::device(static_cast<std::uint16_t>(*live + kOperatingMinutes)), 0)))
        return;
    m_settings.operatingHours = 0;
    showHours();
}

void CVantorix4SensorFormView::OnSetOperatingHours()
{
    const auto live = liveBase();
    if (!connected() || !live)
        return;
    // The dialog works with a local value rounded to hundredths of an hour, so cancelling leaves
    // the settings alone. The device counts minutes: 1.5 hours are written as 90.
    double hours = std::round(m_settings.operatingHours * 100) / 100;
    CSetOHM dialog(this, hours);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const double minutes = hours * 60;
    if (!sensors::tookWrite(device()->write(
            Parameter::device(static_cast<std::uint16_t>(*live + kOperatingMinutes)), minutes)))
        return;
    m_settings.operatingHours = hours;
    showHours();
}

void CVantorix4SensorFormView::OnCalibrate()
{
    CQorDevice* d = device();
    const auto base = settingsBase();
    if (!connected() || !base)
        return;
    const int k = kindId();
    // For kind 1 the counts themselves are edited and wait on the page for the next write. The
    // other kinds run the wizard, which works with the device, and read back what it left there.
    if (k == 1) {
        int raw1 = m_settings.raw1;
        int raw2 = m_settings.raw2;
        CEditTempCal dialog(this, raw1, raw2);
        if (dialog.exec() != QDialog::Accepted)
            return;
        m_settings.raw1 = raw1;
        m_settings.raw2 = raw2;
        mark(m_steps.calibration);
        ShowValues();
        return;
    }
    if (!((k >= 2 && k <= 5) || k == 11))
        return;
    CCalibrationRecord record;
    record.sensorKind = static_cast<std::uint8_t>(k);
    record.sensorIndex = subIndex();
    // The wizard starts from the reference values on the page, including ones that have not been
    // written yet.
    record.reference1 = m_settings.calibration1;
    record.reference2 = m_settings.calibration2;
    CCalibrationWizard wizard(this, *d, record);
    if (wizard.exec() != QDialog::Accepted)
        return;
    // The device computed the new calibration; its counts are what changed.
    // Both are taken or neither: a failed read leaves the grid as it was.
    const auto raw1 = d->readValue(Parameter::device(static_cast<std::uint16_t>(*base + kRaw1)));
    if (!raw1)
        return;
    const auto raw2 = d->readValue(Parameter::device(static_cast<std::uint16_t>(*base + kRaw2)));
    if (!raw2)
        return;
    m_settings.raw1 = static_cast<int>(raw1.value);
    m_settings.raw2 = static_cast<int>(raw2.value);
    // What the device computed is what it holds: no change to write.
    m_read.settings.raw1 = m_settings.raw1;
    // Only the two counts of the snapshot move. Other unsaved edits still differ from it and stay
    // marked.
    m_read.settings.raw2 = m_settings.raw2;
    BuildPropertyGrid();
}

void CVantorix4SensorFormView::OnAdjustTemperature()
{
    if (!connected())
        return;
    // The adjustment ends with a full read, which would replace what the
    // user changed on the page: that is saved or dropped first.
    if (isModified()) {
        switch (askSave()) {
        case platform::Answer::Yes:
            // Written directly instead of through RequestWrite(), because the result is needed
            // before the dialog opens. An incomplete write, even if only the flag word was
            // refused, ends the adjustment here.
            if (!WriteToDevice())
                return;
            break;
        case platform::Answer::No:
            // The order matters: the sensor is read again first, so the snapshot taken by
            // SetModified(false) holds its restored values. The edits left in m_settings go with
            // the full refresh requested next.
            DiscardChanges();
            SetModified(false);
            RequestFullRefresh();
            break;
        default:
            return;
        }
    }
    CAdjustTempDlg dialog(*device(), subIndex(), this);
    if (dialog.exec() == QDialog::Accepted)
        RequestFullRefresh();
}

void CVantorix4SensorFormView::OnChangeMeasuringRange()
{
    // Testing the base here lets changeRangeWithQuestion() use its own copy without asking again.
    if (!connected() || !settingsBase())
        return;
    if (m_traits.buttons == SensorButtons::Vantorix3)
        changeRangeWithQuestion();
    else
        changeRangeWithDialog();
}

void CVantorix4SensorFormView::changeRangeWithDialog()
{
    if (subIndex() < 0 || subIndex() > 3)
        return;
    const int k = kindId();
    std::uint8_t mask = 0;
    if (k == 2 || k == 3 || k == 101)
        mask = 12;
    else if (k == 4 || k == 5)
        mask = 3;
    // Starts as the present kind. What the dialog leaves here is written after it was accepted,
    // even if the kind is the same as before.
    int chosen = k;
    CChangeMeasurementRange dialog(this, mask, chosen);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The controller takes a new kind only after it was connected again.
    if (!sensors::tookWrite(writeAt(kKind, chosen)))
        return;
    // The close is queued, because this code still runs inside a page of that document.
    if (CNerevoApp::exists() && document() != nullptr)
        CNerevoApp::instance().queueDocumentClose(document());
}

void CVantorix4SensorFormView::changeRangeWithQuestion()
{
    const auto base = settingsBase();
    // The decision rests on the kind the device reports now and not on the one the page has
    // loaded. Kinds other than 4 and 5 end here without a question.
    const auto current = device()->readValue(Parameter::device(static_cast<std::uint16_t>(*base + kKind)));
    if (!current)
        return;
    const int k = static_cast<int>(current.value);
    if (k != 4 && k != 5)
        return;
    platform::Message m;
    m.icon = platform::Icon::Warning;
    m.buttons = platform::Buttons::YesNo;
    m.defaultAnswer = platform::Answer::No;
    // The question names the range that would be switched to: kind 4 changes to seawater (5), kind
    // 5 to fresh water (4).
    if (k == 4) {
        m.id = 447;
        m.text =
            tr("Möchten Sie den Messbereich jetzt wirklich auf Leitwert Seewasser umstellen?\nAlle jetzigen "
               "Leitwert-Einstellungen werden damit verworfen! Dann \"Ja\" anklicken.");
    } else {
        m.id = 448;
        m.text =
            tr("Möchten Sie den Messbereich jetzt wirklich auf Leitwert Süßwasser umstellen?\nAlle jetzigen "
               "Leitwert-Einstellungen werden damit verworfen! Dann \"Ja\" anklicken.");
    }
    if (platform::prompt().ask(m) != platform::Answer::Yes)
        return;
    if (!sensors::tookWrite(writeAt(kKind, k == 4 ? 5 : 4)))
        return;
    if (CNerevoApp::exists() && document() != nullptr)
        CNerevoApp::instance().queueDocumentClose(document());
}

void CVantorix4SensorFormView::OnRepairDigitalTemperatureSensor()
{
    platform::Message m;
    m.id = 802;
    m.text =
        tr("Diese Funktion NUR ausführen, wenn der angezeigte Wert dieses digitalen (nicht analogen!) "
           "T-Sensors nicht korrekt ist! Sonst jetzt NEIN klicken! Sollen jetzt die Kalibrierdaten dieses "
           "Sensors überschrieben werden?");
    m.icon = platform::Icon::Question;
    m.buttons = platform::Buttons::YesNo;
    m.defaultAnswer = platform::Answer::No;
    if (platform::prompt().ask(m) != platform::Answer::Yes)
        return;
    // Only the page changes here. The four values reach the device with the next write, and until
    // then they can be dropped like any other edit.
    m_settings.calibration1 = kRepairValue1;
    m_settings.calibration2 = kRepairValue2;
    m_settings.raw1 = kRepairRaw1;
    m_settings.raw2 = kRepairRaw2;
    mark(m_steps.calibration);
    BuildPropertyGrid();
}
