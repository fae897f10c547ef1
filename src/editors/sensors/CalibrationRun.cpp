/*
 * Leads a two-point calibration as a state machine that the caller drives: start sends the start
 * command, then each tick carries out the current m_step. Steps 2 and 4 ask the user to prepare
 * the probe and tell the device to go on, steps 3 and 5 poll the status while the device measures,
 * and step 6 asks whether to store. m_step is 0 before the start and -1 after the end. Failed
 * exchanges go through fail, while refusals by the user and unexpected statuses go through abort;
 * both end the run as Cancelled and send the stop command.
 */
#include "editors/sensors/CalibrationRun.h"

#include "model/DeviceCalendar.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

using devlink::BusCode;
using model::Parameter;

namespace {

constexpr std::uint8_t kCalibrationGroup = 4;
constexpr int kActionStop = 0;
constexpr int kActionStart = 1;
constexpr int kActionNext = 2;
// Generic numbers of the calibration's status values.
constexpr std::uint16_t kGenericRemaining = 35;
constexpr std::uint16_t kGenericStatus = 36;
constexpr std::uint16_t kGenericConverter = 38;
constexpr std::uint16_t kGenericDeviation = 39;
constexpr std::uint16_t kGenericFluidTemperature = 234;
// The tester's electrode reports its deviation in sixteenths.
constexpr int kTesterElectrode = 128;

// Looks the texts up in the translation context CCalibrationWizard. Another name here would no
// longer find translations filed under that context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CCalibrationWizard)
};

} // namespace

CCalibrationRun::CCalibrationRun(CQorDevice& device, const CCalibrationRecord& record)
    : m_device(device), m_record(record)
{}

// start sends the tolerance to the device, and progressFrom uses the same value for the bar, so it
// has to be set before start.
void CCalibrationRun::setTolerance(int tolerance)
{
    m_tolerance = std::clamp(tolerance, 2, 5);
}

// Decides whether start sends the fluid's temperature for this kind of sensor.
bool CCalibrationRun::usesTemperature() const
{
    const int k = m_record.sensorKind;
    return k == 4 || k == 5 || k == 9 || k == 11;
}

QString CCalibrationRun::reference(int point) const
{
    QString text;
    (void)m_record.FormatReference(point, text);
    return text;
}

QString CCalibrationRun::stepLine(int point, bool done) const
{
    const QString title =
        point == 0 ? Texts::tr("Kalibrierung Schritt 1:") : Texts::tr("Kalibrierung Schritt 2:");
    return title + QLatin1Char(' ') + Texts::tr("Messung bei %1").arg(reference(point)) +
           QStringLiteral(" ... ") + (done ? Texts::tr("fertig!") : Texts::tr("bitte warten ..."));
}

BusCode CCalibrationRun::command(int action, int argument)
{
    return m_device.SendCommand(kCalibrationGroup, static_cast<std::uint8_t>(action),
                                static_cast<std::uint8_t>(m_record.sensorIndex & 0xFF),
                                static_cast<std::uint8_t>(argument & 0xFF));
}

// A failed read keeps its bus code, which tick passes on to fail.
model::Read<int> CCalibrationRun::status()
{
    const auto r = m_device.readValue(Parameter::genericId(kGenericStatus));
    if (!r)
        return model::Read<int>::failure(r.code);
    return model::Read<int>::success(static_cast<int>(r.value));
}

// Works once per object: after a failure or an end m_step is -1, so a new calibration needs a new
// object.
bool CCalibrationRun::start()
{
    if (m_step != 0 || m_end != End::Running)
        return false;
    if (const BusCode code = command(kActionStart, m_tolerance); code != BusCode::Ok) {
        fail(code);
        return false;
    }
    // A device that cannot resolve this value is calibrated without it. The temperature goes out
    // in tenths, so 25.0 is written as 250.
    if (usesTemperature() && m_device.resolve(Parameter::genericId(kGenericFluidTemperature))) {
        const auto tenths = static_cast<double>(model::nearest(m_temperature * 10));
        if (const BusCode code = m_device.write(Parameter::genericId(kGenericFluidTemperature), tenths);
            code != BusCode::Ok) {
            fail(code);
            return false;
        }
    }
    m_step = 1;
    return true;
}

// Ends the run without a message. The outcome is fixed before the stop command goes out and does
// not depend on its result.
void CCalibrationRun::abort()
{
    m_step = -1;
    m_end = End::Cancelled;
    (void)command(kActionStop, 0);
}

void CCalibrationRun::fail(BusCode code)
{
    // A lost link or a garbled answer the device has shown already; a command
    // it did not take, or one this device does not have, is told here.
    if (code == BusCode::Refused || code == BusCode::NotAvailable) {
        platform::Message m;
        m.text =
            Texts::tr("Die Kalibrierung wurde abgebrochen, weil das Gerät den Befehl nicht angenommen hat.");
        m.icon = platform::Icon::Error;
        platform::prompt().ask(m);
    }
    m_step = -1;
    m_end = End::Cancelled;
    (void)m_device.SendCommand(kCalibrationGroup, kActionStop,
                               static_cast<std::uint8_t>(m_record.sensorIndex & 0xFF), 0);
}

// Does nothing once the run has ended, so a stored calibration is not followed by a stop command.
void CCalibrationRun::cancel()
{
    if (m_end != End::Running)
        return;
    abort();
}

// Any answer other than Ok counts as a refusal, and tick then aborts.
bool CCalibrationRun::promptOk(int id, const QString& text)
{
    platform::Message m;
    m.id = id;
    m.text = text;
    m.icon = platform::Icon::None;
    m.buttons = platform::Buttons::OkCancel;
    m.defaultAnswer = platform::Answer::Ok;
    m.title = Texts::tr("Kalibrierung");
    return platform::prompt().ask(m) == platform::Answer::Ok;
}

// 100 once the deviation is no larger than the tolerance, less above it: tolerance 2 and deviation
// 8 give sqrt(2 / 8) = 0.5, thus 50. A negative deviation becomes a large unsigned number and
// shows next to no progress.
int CCalibrationRun::progressFrom(int deviation, int tolerance, int sensorIndex)
{
    unsigned v = static_cast<std::uint16_t>(deviation);
    if (sensorIndex == kTesterElectrode)
        v >>= 4;
    // Avoids a division by zero. For the tester's electrode, raw values below 16 also end up here
    // after the shift.
    if (v == 0)
        return 100;
    const double p = std::sqrt(static_cast<double>(tolerance) / v) * 100;
    return static_cast<int>(std::clamp(p, 0.0, 100.0));
}

void CCalibrationRun::showMeasurement()
{
    // A value the device did not answer is not shown; the status decides the rest.
    const auto c = m_device.readValue(Parameter::genericId(kGenericConverter));
    m_converter = c ? std::optional<int>(static_cast<int>(c.value)) : std::nullopt;
    const auto v = m_device.readValue(Parameter::genericId(kGenericDeviation));
    m_deviation = v ? std::optional<int>(static_cast<int>(v.value)) : std::nullopt;
    // Without a new deviation the bar keeps its last position.
    if (m_deviation)
        m_progress = progressFrom(*m_deviation, m_tolerance, m_record.sensorIndex);
    const auto r = m_device.readValue(Parameter::genericId(kGenericRemaining));
    m_remaining = r ? std::optional<int>(static_cast<int>(r.value)) : std::nullopt;
}

// Carries out at most one step per call and moves m_step on only when that step has succeeded.
// Before start and after the end it does nothing.
void CCalibrationRun::tick()
{
    if (m_end != End::Running)
        return;
    const int kind = m_record.sensorKind;
    switch (m_step) {
    case 1: {
        const auto s = status();
        if (!s)
            return fail(s.code);
        if (s.value != static_cast<int>(Status::Started))
            return abort();
        // Kind 9 with air calibration skips the first point, so its first line stays empty and
        // only the second is measured.
        m_step = kind == 9 && m_air ? 4 : 2;
        if (m_step == 4)
            m_line2 = stepLine(1, false);
        break;
    }
    case 2: {
        m_line1 = stepLine(0, false);
        bool ok = false;
        switch (kind) {
        // Kind 1 is not calibrated here: the run ends before any prompt.
        case 1:
            return abort();
        case 2:
            ok = promptOk(784,
                          Texts::tr("Sensor jetzt in Kalibrierflüssigkeit %1 tauchen!").arg(reference(0)));
            break;
        case 3:
            ok = promptOk(902, Texts::tr("Nullstecker jetzt auf Sensoreingang stecken!"));
            break;
        case 4:
        case 5:
        case 11:
            ok = promptOk(903, Texts::tr("Sensor jetzt in Luft halten!"));
            break;
        case 9:
            ok = promptOk(904, Texts::tr("Sensorstecker jetzt abziehen!"));
            break;
        default:
            ok = promptOk(783, Texts::tr("Messung bei %1").arg(reference(0)));
            break;
        }
        if (!ok)
            return abort();
        // Sent only after the user's Ok, so the device does not go on before the probe is ready.
        if (const BusCode code = command(kActionNext, 0); code != BusCode::Ok)
            return fail(code);
        m_step = 3;
        break;
    }
    case 3: {
        const auto s = status();
        if (!s)
            return fail(s.code);
        // While the first point is being measured the step stays the same, and the next tick asks
        // again. A status other than measuring or done ends the run, even one that belongs to
        // another step.
        if (s.value == static_cast<int>(Status::MeasuringFirst)) {
            showMeasurement();
        } else if (s.value == static_cast<int>(Status::FirstDone)) {
            m_progress = 100;
            m_line1 = stepLine(0, true);
            m_line2 = stepLine(1, false);
            // One bit for each measured point: 1 for the first, 2 for the second. Step 6 sends the
            // sum to the device.
            m_pointsDone |= 1;
            // Kind 9 without air calibration needs only the first point and goes straight to the
            // question about storing.
            m_step = kind == 9 && !m_air ? 6 : 4;
        } else {
            return abort();
        }
        break;
    }
    case 4: {
        const bool ok =
            kind == 9
                ? promptOk(905, Texts::tr("Sensor über Wasseroberfläche halten!"))
                : promptOk(784,
                           Texts::tr("Sensor jetzt in Kalibrierflüssigkeit %1 tauchen!").arg(reference(1)));
        if (!ok)
            return abort();
        if (const BusCode code = command(kActionNext, 0); code != BusCode::Ok)
            return fail(code);
        // The bar still stands at 100 from the first point and starts again for the second.
        m_progress = 0;
        m_step = 5;
        break;
    }
    case 5: {
        const auto s = status();
        if (!s)
            return fail(s.code);
        if (s.value == static_cast<int>(Status::MeasuringSecond)) {
            showMeasurement();
        } else if (s.value == static_cast<int>(Status::SecondDone)) {
            m_progress = 100;
            m_line2 = stepLine(1, true);
            m_pointsDone |= 2;
            m_step = 6;
        } else {
            return abort();
        }
        break;
    }
    case 6: {
        platform::Message m;
        m.id = 785;
        m.text = Texts::tr("Kalibrierung jetzt speichern?");
        m.icon = platform::Icon::None;
        m.buttons = platform::Buttons::YesNo;
        m.defaultAnswer = platform::Answer::Yes;
        m.title = Texts::tr("Kalibrierung");
        if (platform::prompt().ask(m) != platform::Answer::Yes)
            return abort();
        // The argument tells the device which points were measured: 3 after both, 1 for kind 9
        // without air calibration, 2 with it.
        if (const BusCode code = command(kActionNext, m_pointsDone); code != BusCode::Ok)
            return fail(code);
        // Reached only after the store command returned Ok; a failure above ends the run as
        // Cancelled instead.
        m_step = -1;
        m_end = End::Stored;
        break;
    }
    default:
        break;
    }
}
