#include "AquariumProfile.h"

#include <QDate>

#include <functional>

namespace aquarium {

namespace {

// Switch output functions as the controllers store them: code in bits 11-15,
// index in bits 6-10, blackout delay in minutes in bits 1-5, invert in bit 0.
constexpr qint64 output(int code, int index = 0, int blackoutMinutes = 0)
{
    return code << 11 | index << 6 | blackoutMinutes << 1;
}
enum Code
{
    Light = 0,
    Timer = 1,
    Cooling = 2,
    Heating = 3,
    FillWater = 6,
    CurrentPump = 7,
    AlwaysOn = 29,
    AlwaysOff = 30
};
// The 1-10 V interfaces keep code and index in the same bits; 1 is a current pump, 31 off.
constexpr qint64 oneToTen(int code, int index = 0)
{
    return code << 11 | index << 6;
}
// An IPv4 address with its first octet in the top byte.
constexpr qint64 ip(int a, int b, int c, int d)
{
    return static_cast<qint64>(a) << 24 | b << 16 | c << 8 | d;
}

// The owner's settings, put into the built table.
class Settings
{
public:
    Settings(const DeviceProfile& profile, CParameterTable& table) : m_profile(profile), m_table(table) {}

    // The parameter of `slot` (a number of the block's first element) in element `element`.
    int at(int base, int element, int slot)
    {
        for (const BlockSpec& b : m_profile.blocks) {
            if (b.base == base && m_profile.firmware >= b.since && m_profile.firmware <= b.until &&
                b.perBank > 0 && element < b.perBank * b.banks)
                return slot + (element % b.perBank) * b.stride + (element / b.perBank) * 1000;
        }
        fail(QStringLiteral("has no element %1 of the block at %2").arg(element).arg(base));
        return -1;
    }

    Parameter* find(int number)
    {
        Parameter* p = number >= 0 ? m_table.find(number) : nullptr;
        if (p == nullptr && number >= 0)
            fail(QStringLiteral("has no parameter %1").arg(number));
        return p;
    }

    void set(int number, qint64 value)
    {
        if (Parameter* p = find(number)) {
            if (p->kind == ParameterKind::Block) {
                fail(QStringLiteral("keeps a text at %1").arg(number));
                return;
            }
            p->value = p->centre = value;
            p->maximum = qMax(p->maximum, value);
            p->minimum = qMin(p->minimum, value);
        }
    }

    // A live reading that wanders by at most `step` a read about `centre`.
    void drift(int number, qint64 centre, qint64 step)
    {
        set(number, centre);
        if (Parameter* p = find(number)) {
            p->motion = step > 0 ? Motion::Drift : Motion::None;
            p->step = step;
        }
    }

    void text(int number, const QString& value)
    {
        if (Parameter* p = find(number)) {
            if (p->kind != ParameterKind::Block) {
                fail(QStringLiteral("keeps a number at %1").arg(number));
                return;
            }
            p->data = value.toLatin1();
        }
    }

    void texts(int first, const QStringList& values)
    {
        for (int i = 0; i < values.size(); ++i)
            text(first + i, values.at(i));
    }

    const DeviceProfile& profile() const { return m_profile; }
    const QString& error() const { return m_error; }

private:
    void fail(const QString& reason)
    {
        if (m_error.isEmpty())
            m_error = QStringLiteral("the aquarium profile of %1 names what the device lacks: it ")
                          .arg(m_profile.name) +
                      reason;
    }

    const DeviceProfile& m_profile;
    CParameterTable& m_table;
    QString m_error;
};

// One sensor of a controller as the owner set it up, in the device's units
// (set points scaled by the kind's decimals).
struct Sensor
{
    int kind = 0;
    qint64 setPoint = 0, hysteresis = 0, deviation = 0;
    qint64 alarm = 1;     // alarm on
    qint64 flags = 1;     // bit 0 active, bit 1 recorded in the measurement memory
    qint64 option = 0x80; // unit 0, shown in the rotating display
    QList<qint64> night;  // on, amount, start, end (kinds with a night change)
    qint64 summer = 0, first = 0, second = 0, fourth = 0;
    QList<qint64> calibration; // value 1, value 2, converter 1, converter 2
    qint64 reading = 0, readingStep = 1, secondValue = 0, thirdValue = 0;
    qint64 hoursMinutes = 0;
};

const Sensor kPh{2,   820, 10, 30, 1,        3, 0x80, {0, 0, 1320, 420}, 0, 0, 0, 0, {400, 700, 101, 506},
                 820, 1,   0,  0,  60 * 2150};
const Sensor kWater{
    1,   255, 20,  10, 1,        3, 0x80, {0, -10, 1320, 420}, 0, 20, 10, 20, {200, 300, 677, 319},
    255, 1,   779, 0,  60 * 8110};
const Sensor kSalt{5,   530, 5,   25,    1,        3, 0x80, {}, 0, 1, 250, 0, {0, 500, 10, 512},
                   530, 1,   350, 10245, 60 * 2150};
const Sensor kRedox{3, 340, 20, 100, 1, 1, 0x80, {}, 0, 0, 0, 0, {0, 220, 531, 648}, 340, 2, 0, 0, 60 * 2150};
const Sensor kCabinet{
    1,   260, 50,  30, 0,        1, 0x00, {0, -10, 1320, 420}, 0, 20, 10, 20, {200, 300, 677, 319},
    252, 1,   774, 0,  60 * 3300};

// A sensor's settings: the settings block at 25 (slots 10 to 33), the live
// block at 10000.
void sensor(Settings& s, int i, const Sensor& x, bool secondaryValues = true)
{
    auto slot = [&](int k) { return s.at(25, i, k); };
    s.set(slot(25), x.kind);
    s.set(slot(21), x.flags);
    s.set(slot(27), x.option);
    s.set(slot(15), x.setPoint);
    s.set(slot(16), x.hysteresis);
    s.set(slot(14), x.alarm);
    s.set(slot(24), x.deviation);
    s.set(slot(28), 60);
    s.set(slot(29), 60);
    s.set(slot(30), 0); // two-point control
    s.set(slot(33), 5); // signal filter "5 (mittel)"
    if (!x.night.isEmpty()) {
        for (int k = 0; k < 4; ++k)
            s.set(slot(17 + k), x.night.at(k));
    }
    s.set(slot(22), x.summer);
    s.set(slot(23), x.first);
    s.set(slot(26), x.second);
    s.set(slot(31), 0);
    s.set(slot(32), x.fourth);
    for (int k = 0; k < 4; ++k)
        s.set(slot(10 + k), x.calibration.at(k));
    auto live = [&](int k) { return s.at(10000, i, 10000 + k); };
    s.drift(live(0), x.reading, x.readingStep);
    if (secondaryValues) {
        s.drift(live(5), x.secondValue, x.secondValue != 0 ? 1 : 0);
        s.drift(live(6), x.thirdValue, x.thirdValue != 0 ? 1 : 0);
        s.set(live(2), x.hoursMinutes);
    }
}

// What the two controller generations share, in their own numbers.
struct ControllerNumbers
{
    int sockets, socketSlot, socketStride; // function words: block, first slot
    int oneToTen, oneToTenWord, oneToTenMin, oneToTenMax;
    int inputs, logic, timers;
    int timerMode, timerDays, timerStart, timerValue;
    int feedPauses;
    int lightReduction;
    int flows, flowAlarm, flowSetPoint, flowCalibration; // the flow meters' block and slots
    int reminders;                                       // due day, repeat, interval, text from here on
    int flowInput; // the level input (0 = input 1) that the level controls leave free
};

const QStringList kSocketNames = {
    QStringLiteral("Heizer"),           QStringLiteral("R\u00fcckf\u00f6rderpumpe"),
    QStringLiteral("Absch\u00e4umer"),  QStringLiteral("LED Tageslicht"),
    QStringLiteral("LED Blau"),         QStringLiteral("Mondlicht"),
    QStringLiteral("Refugium"),         QStringLiteral("Futterautomat"),
    QStringLiteral("Str\u00f6mung 1"),  QStringLiteral("Str\u00f6mung 2"),
    QStringLiteral("Nachf\u00fcllung"), QStringLiteral("UV-Kl\u00e4rer"),
    QStringLiteral("L\u00fcfter")};

// The sockets' functions in the order of kSocketNames, then three unused.
const QList<qint64> kSocketFunctions = {output(Heating, 1), // the water temperature sensor is sensor 1
                                        output(AlwaysOn),     output(AlwaysOn, 0, 5), output(Light, 0),
                                        output(Light, 1),     output(Light, 6),       output(Light, 7),
                                        output(Timer, 1),     output(CurrentPump, 0), output(CurrentPump, 1),
                                        output(FillWater, 0), output(Timer, 0),       output(Cooling, 1),
                                        output(AlwaysOff),    output(AlwaysOff),      output(AlwaysOff)};

// The UV lamp's hours, which timer 1 gives it.
constexpr int kUvOn = 8 * 60;
constexpr int kUvOff = 20 * 60;

// What each socket draws while it is on, in the order of kSocketNames (mA).
const QList<int> kSocketMilliamps = {1090, 260, 150, 700, 450, 20, 110, 30, 90, 90, 40, 110, 60};

// What drives the sockets and the 1-10 V interfaces, as their functions say:
// the heater and the fan the water temperature, the lights their day curves,
// the UV lamp its timer; the others keep what is stored (always on, always
// off, the feeder's few seconds, the refill that is not running).
void liveOutputs(Settings& s, const ControllerNumbers& n, LiveOutputsSpec& live)
{
    using Kind = OutputDriver::Kind;
    const int water = 1; // the water temperature sensor
    auto thermostat = [&](Kind kind, int offset) {
        OutputDriver d;
        d.kind = kind;
        d.reading = s.at(10000, water, 10000);
        d.setPoint = s.at(25, water, 15);
        d.offset = offset;
        return d;
    };
    auto light = [](int channel) {
        OutputDriver d;
        d.kind = Kind::Light;
        d.channel = channel;
        return d;
    };
    OutputDriver uv;
    uv.kind = Kind::Window;
    uv.from = kUvOn;
    uv.to = kUvOff;
    // The fan starts above the cooling switch point: set point, cooling difference and half the hysteresis.
    live.sockets = {
        thermostat(Kind::Below, 0), {}, {}, light(0), light(1), light(6), light(7), {}, {}, {}, {}, uv,
        thermostat(Kind::Above, 11)};
    for (int k = 0; k < live.sockets.size(); ++k)
        live.sockets[k].milliamps = kSocketMilliamps.value(k);
    while (live.sockets.size() < 16)
        live.sockets.append(OutputDriver{});
    live.socketsPerBank = s.profile().name == QLatin1String("vantorix3") ? 8 : 4;
    // Lights 1 to 3 on the first three interfaces; the current pumps keep their voltages.
    live.interfacesPerBank = 2;
    live.interfaces.clear();
    for (int k = 0; k < 3; ++k) {
        OutputDriver d = light(k);
        d.lowest = s.at(n.oneToTen, k, n.oneToTenMin);
        d.highest = s.at(n.oneToTen, k, n.oneToTenMax);
        live.interfaces.append(d);
    }
}

void controller(Settings& s, const ControllerNumbers& n)
{
    const QList<const Sensor*> sensors = {&kPh, &kWater, &kSalt, &kRedox, &kCabinet};
    const int sensorCount = s.profile().name == QLatin1String("vantorix3") ? 4 : 5;
    for (int i = 0; i < sensorCount; ++i)
        sensor(s, i, *sensors.at(i));
    const QStringList sensorNames = {QStringLiteral("pH Becken"), QStringLiteral("Becken"),
                                     QStringLiteral("Salz"), QStringLiteral("Redox"),
                                     QStringLiteral("Technik")};
    s.texts(18000, sensorNames.mid(0, sensorCount));

    for (int k = 0; k < kSocketFunctions.size(); ++k)
        s.set(s.at(n.sockets, k, n.socketSlot), kSocketFunctions.at(k));
    QStringList names = kSocketNames;
    while (names.size() < 16)
        names.append(QString());
    s.texts(18064, names);
    // Which sockets are on: heater, pumps, the lights of the day, the UV lamp.
    const QList<qint64> masks = s.profile().name == QLatin1String("vantorix3")
                                    ? QList<qint64>{0x5F, 0x0B}
                                    : QList<qint64>{0x0F, 0x05, 0x0B, 0};
    for (int b = 0; b < masks.size(); ++b)
        s.set(10126 + 1000 * b, masks.at(b));

    // Lights 1 to 3 and the two current pumps on the 1-10 V interfaces.
    const QList<qint64> functions = {oneToTen(0, 0), oneToTen(0, 1), oneToTen(0, 2),
                                     oneToTen(1, 0), oneToTen(1, 1), oneToTen(31)};
    for (int k = 0; k < functions.size(); ++k) {
        s.set(s.at(n.oneToTen, k, n.oneToTenWord), functions.at(k));
        s.set(s.at(n.oneToTen, k, n.oneToTenMin), 1000);
        s.set(s.at(n.oneToTen, k, n.oneToTenMax), 10000);
    }

    // Digital inputs: a key for the second feed pause, the power failure
    // watch's input (the system page's, so no function here), a key for maintenance 1.
    const QList<qint64> inputs = {0x12, 0x0F, 0x01, 0x0F};
    for (int k = 0; k < inputs.size(); ++k)
        s.set(s.at(n.inputs, k, n.inputs), inputs.at(k));
    s.set(10091, 0);

    // Logic: gate 1 switches on half an hour after light 1; the others are unused.
    for (int g = 0; g < 12; ++g) {
        const int in1 = s.at(n.logic, g, n.logic);
        s.set(in1, g == 0 ? output(Light, 0) : output(AlwaysOff));
        s.set(in1 + 1, output(AlwaysOff));
        s.set(in1 + 2, g == 0 ? 8 << 2 : 0); // "Verzögert ein", else AND
        s.set(in1 + 3, g == 0 ? 1800 : 0);
    }

    // Timer 1 runs the UV lamp from 8:00 to 20:00; timer 2 feeds twice a day.
    auto timer = [&](int t, int slot) { return s.at(n.timers, t, slot); };
    s.set(timer(0, n.timerMode), 1 << 11);
    s.set(timer(0, n.timerDays), 0x7F);
    s.set(timer(0, n.timerStart), kUvOn);
    s.set(timer(0, n.timerValue), kUvOff);
    s.set(timer(1, n.timerDays), 0x7F);
    s.set(timer(1, n.timerStart), 9 * 60);
    s.set(timer(1, n.timerStart + 2), 17 * 60 + 30);
    s.texts(18152, {QStringLiteral("UV-Kl\u00e4rer"), QStringLiteral("F\u00fctterung")});

    // Feed pause 1 comes with the feeding timer and stops the filter; feed pause 2 by hand.
    const QList<QPair<qint64, qint64>> pauses = {{10, 0x0103}, {15, 0x0001}, {10, 0}, {10, 0}};
    for (int k = 0; k < pauses.size(); ++k) {
        s.set(s.at(n.feedPauses, k, n.feedPauses), pauses.at(k).first);
        s.set(s.at(n.feedPauses, k, n.feedPauses + 1), pauses.at(k).second);
    }
    s.texts(18140, {QStringLiteral("F\u00fctterung"), QStringLiteral("Manuell"), QString(), QString()});

    s.set(n.lightReduction, 1); // the water temperature decides

    // The moonlight, not the UV light, follows the phase of the moon. The
    // channels' options (bit 3 the moon) sit in the first word of their block,
    // the Vantorix 4 keeps the light source in its high byte.
    const bool v3 = s.profile().name == QLatin1String("vantorix3");
    const int lamps = v3 ? 202 : 4000;
    const qint64 source = v3 ? 0 : 0xFF00;
    s.set(s.at(lamps, 5, lamps), source);
    s.set(s.at(lamps, 6, lamps), source | 0x08);

    // Reminder 2: the filter fleece is changed every week, next today (the
    // device reports it due); the device counts days from 1 January 2000. A
    // reminder holds 16 characters.
    const int today = static_cast<int>(QDate(2000, 1, 1).daysTo(QDate::currentDate()));
    s.set(s.at(n.reminders, 1, n.reminders), today);
    s.text(s.at(n.reminders, 1, n.reminders + 3), QStringLiteral("Vlies wechseln"));

    // One flow meter, on the filter's line (L/h): the filter runs all day, so
    // its flow is there, with an alarm well below it; 2.22 mL a pulse. It is
    // wired to the level input that no level control uses (`flowInput`); the
    // second meter is not fitted: no input, no alarm, no flow.
    s.set(s.at(n.flows, 0, n.flows), n.flowInput);
    s.set(s.at(n.flows, 0, n.flowSetPoint), 1150);
    s.set(s.at(n.flows, 0, n.flowAlarm), 600);
    s.set(s.at(n.flows, 0, n.flowCalibration), 222);
    s.drift(10084, 1150, 8);
    s.set(s.at(n.flows, 1, n.flows), 255);
    s.set(s.at(n.flows, 1, n.flowSetPoint), 0);
    s.set(s.at(n.flows, 1, n.flowAlarm), 0);
    s.set(s.at(n.flows, 1, n.flowCalibration), 222);
    s.drift(11084, 0, 0);
}

// The stirrers: the first keeps the lime water in the refill container mixed
// and runs with the refill's socket (11), four short cycles a day; the
// others are not attached. Word: speed in bits 0-3, cycles a day in bits
// 4-9, bit 11 a switch channel starts it; then lead time, duration, index - 1.
void stirrers(Settings& s, int base)
{
    const int refill = 11;
    for (int e = 0; e < 4; ++e) {
        const bool used = e == 0;
        s.set(s.at(base, e, base), used ? 8 | 4 << 4 | 1 << 11 : 0);
        s.set(s.at(base, e, base + 1), used ? 30 : 0);
        s.set(s.at(base, e, base + 2), used ? 60 : 10);
        s.set(s.at(base, e, base + 3), used ? refill - 1 : 0);
    }
    s.texts(18204, {QStringLiteral("Kalkwasser"), QString(), QString(), QString()});
}

// Maintenance 1, "Scheiben putzen": while the glass is cleaned the skimmer and
// the two current pumps (sockets 3, 9 and 10, and the pumps' 1-10 V
// interfaces 4 and 5) are off and the daylight (interface 1) at 80 %; the
// other programs hold nothing. `first` is the program's first parameter
// (affected sockets), its states four on, the 1-10 V interfaces eight on.
void maintenance(Settings& s, int first)
{
    for (int p = 0; p < 4; ++p) {
        const int c = s.at(first, p, first);
        const bool used = p == 0;
        s.set(c, used ? (1 << 2 | 1 << 8 | 1 << 9) : 0);
        s.set(c + 4, 0);
        s.set(c + 8, used ? (1 << 0 | 1 << 3 | 1 << 4) : 0);
        s.set(c + 10, used ? 80 << 8 : 0);
        s.set(c + 11, 0);
        s.set(c + 12, 0);
    }
    s.texts(18144, {QStringLiteral("Scheiben putzen"), QString(), QString(), QString()});
}

// What both controllers of the tank are set up with, at their own numbers:
// sensors, sockets and outputs with the live values that follow them, the
// stirrers at `stirrerBase` and the maintenance programs from `maintenanceFirst`.
void tank(Settings& s, const ControllerNumbers& n, LiveOutputsSpec& live, int stirrerBase,
          int maintenanceFirst)
{
    controller(s, n);
    liveOutputs(s, n, live);
    stirrers(s, stirrerBase);
    maintenance(s, maintenanceFirst);
}

void vantorix4(Settings& s, LiveOutputsSpec& live)
{
    const ControllerNumbers numbers = {
        779, 779, 4, 757, 757, 755, 756, 856, 816, 304, 304, 309, 310, 311, 861, 942, 795, 796, 798, 797, 256,
        // Level control 1 tops up with input 1, control 2 changes water with 3 and 4.
        1};
    tank(s, numbers, live, 863, 218);
    // Of the light bars' colour channels maintenance 1 keeps the daylight
    // white (channel 4) at 80 % and the royal blue (channel 8) off; the others hold none.
    for (int p = 0; p < 4; ++p) {
        QString bars(16, QChar(0xFF));
        if (p == 0) {
            bars[3] = QChar(80);
            bars[7] = QChar(0);
        }
        s.text(248 + 1000 * p, bars);
    }
    s.set(10246, 0); // no stirrer runs: the refill is not running
    // The glass cleaning is started by hand only, not by a power failure.
    s.set(245, 0);
    // The sockets' operating hours (minutes): the tank has run for most of a year.
    const QList<qint64> hours = {3650, 8110, 8020, 2960, 2960, 3240, 2700, 12, 8110, 8110, 95, 4050, 140};
    for (int k = 0; k < hours.size(); ++k)
        s.set(s.at(10284, k, 10284), hours.at(k) * 60);
    // The return pump and the skimmer stop during feed pause 1 (device bit 12 of the second word).
    s.set(s.at(4930, 1, 4930), 0x1000);
    s.set(s.at(4930, 2, 4930), 0x1000);
    // Timer 2 in the feeding mode: two times, 2 and 1 portions.
    s.set(s.at(304, 1, 304), 2 << 11 | 6 << 7);
    s.set(s.at(304, 1, 311), 2);
    s.set(s.at(304, 1, 313), 1);
    // Level control 2 changes water when timer 5 says: Sundays at ten.
    s.set(s.at(304, 4, 304), 1 << 11);
    s.set(s.at(304, 4, 309), 0x40);
    s.set(s.at(304, 4, 310), 10 * 60);
    s.set(s.at(304, 4, 311), 10 * 60 + 30);
    s.text(18156, QStringLiteral("Wasserwechsel"));
    // Feeder 1, the only one attached, follows the feeding timer; it holds
    // 300 of 400 portions. The others are unused: no timer, no container, no alarm.
    for (int f = 0; f < 4; ++f) {
        s.set(s.at(890, f, 890), f == 0 ? 0x0102 : 0);
        s.set(s.at(890, f, 891), f == 0 ? 400 : 0);
        s.set(s.at(890, f, 892), f == 0 ? 40 : 0);
        s.set(s.at(10450, f, 10450), f == 0 ? 300 : 0);
        s.set(s.at(10450, f, 10451), 0);
    }
    s.texts(18344, {QStringLiteral("Granulat"), QStringLiteral("nicht benutzt"),
                    QStringLiteral("nicht benutzt"), QStringLiteral("nicht benutzt")});
    s.set(10281, 0); // no feed pause runs
    s.set(961, 1);   // UTC+1

    // The WLAN module (firmware 7.512) is a client of the home network by DHCP,
    // the LAN port is on by DHCP, myQor may read.
    s.set(10626, 7512);
    s.set(10630, 1);
    s.set(10631, 1);
    s.set(10632, 4);
    const QList<qint64> client = {ip(192, 168, 1, 10), ip(255, 255, 255, 0), ip(192, 168, 1, 1),
                                  ip(192, 168, 1, 1)};
    for (int k = 0; k < client.size(); ++k)
        s.set(10633 + k, client.at(k));
    s.text(10637, QStringLiteral("Riff-WLAN"));
    s.text(10638, QStringLiteral("korallen2024"));
    s.set(10639, 4);
    s.set(10640, 0);
    s.text(10641, QStringLiteral("Vantorix4-7119042"));
    s.text(10642, QStringLiteral("qor-ap-7119042"));
    s.set(10645, 3);
    s.set(10646, 6);
    s.text(10647, QStringLiteral("Kelpbird"));
    s.set(10648, ip(192, 168, 1, 1));
    s.set(10650, 1);
    s.set(10651, 1);
    const QList<qint64> lan = {ip(192, 168, 1, 11), ip(255, 255, 255, 0), ip(192, 168, 1, 1),
                               ip(192, 168, 1, 1), ip(192, 168, 1, 1)};
    for (int k = 0; k < lan.size(); ++k)
        s.set(10652 + k, lan.at(k));
    s.set(10622, 1);
    s.set(10624, ip(192, 168, 1, 10));
    s.set(10658, ip(192, 168, 1, 11));
    s.set(10627, 0x8D); // client connected, myQor, file system, a LAN port
    s.drift(10628, -58, 2);
    s.set(3914, 1);
}

void vantorix3(Settings& s, LiveOutputsSpec& live)
{
    const ControllerNumbers numbers = {756, 756, 3, 728, 728, 726, 727, 919, 950, 474, 474, 478, 479, 480,
                                       936, 851, 787, 788, 819, 789, 426,
                                       // No level control is in use; the meters may go on input 1 alone.
                                       0};
    tank(s, numbers, live, 6000, 790);
    // Timer 2 gives the feeder ten seconds of power at each time.
    s.set(s.at(474, 1, 474), 2 << 11 | 1 << 7);
    s.set(s.at(474, 1, 480), 10);
    s.set(s.at(474, 1, 482), 10);
    s.set(10281, 0);
    s.set(1840, 1);
}

// The sensors of the Vazu family: the first active and in degrees Celsius.
void vazu(Settings& s)
{
    const bool halvaro = s.profile().name == QLatin1String("halvaro");
    s.set(s.at(25, 0, 21), 3);
    s.set(s.at(25, 0, 27), 0x80);
    s.set(s.at(25, 0, 15), 255);
    s.drift(s.at(10000, 0, 10000), 255, 1);
    if (!halvaro) {
        s.set(s.at(25, 1, 21), 3);
        s.set(s.at(25, 1, 27), 0x80);
        s.drift(s.at(10000, 1, 10000), 820, 1);
    }
}

} // namespace

void shape(DeviceProfile& p)
{
    const bool v4 = p.name == QLatin1String("vantorix4");
    const bool v3 = p.name == QLatin1String("vantorix3");
    // The owner has one feeder, on the Vantorix 4.
    if (v4)
        p.feedersAttached = 1;
    if (v4 || v3) {
        p.clock = v4 ? ClockSpec{905, 906, 961} : ClockSpec{821, 822, 1840};
        // The SMS module's own clock runs too.
        p.stationClock = 2060;
        // Three days of pH, water temperature and conductivity, every half hour.
        MeasurementMemorySpec& m = p.measurements;
        m.periodMinutes = 30;
        m.stored = 3 * 48 * static_cast<int>(m.sources.size());
        m.centres = {820, 255, 530};
        m.swings = {8, 2, 3};
        // The 1-10 V interfaces drive lights 1 to 3 and the two current pumps at
        // their present levels (tenths of a volt); the sixth is unused.
        const QList<int> volts = {85, 72, 60, 65, 55, 0};
        for (auto& [number, bytes] : p.byteBlocks) {
            const int bank = (number - 10210) / 1000;
            if (number < 10210 || number % 1000 != 210 || bank > 2)
                continue;
            for (int j = 0; j < bytes.size() && bank * bytes.size() + j < volts.size(); ++j)
                bytes[j] = static_cast<char>(volts.at(bank * bytes.size() + j));
        }
    }
    if (v3) {
        QList<int> readings;
        for (int i = 0; i < 4; ++i)
            readings.append(10000 + 8 * i); // the live block: eight a bank, stride 8
        p.panel = {10460, readings, 10150};
    }
    if (p.name == QLatin1String("vazu"))
        p.clock = {821, 822, 840};
    if (p.name == QLatin1String("halvaro") || p.name == QLatin1String("kv6"))
        p.clock = {821, 822, 0};
    if (p.name == QLatin1String("kv7"))
        p.clock = {821, 822, 830};
    if (p.name == QLatin1String("raror2"))
        p.clock = {0, 822, 0};
    if (p.name == QLatin1String("raror3"))
        p.clock = {0, 1158, 0};
}

QString settle(DeviceProfile& profile, CParameterTable& table)
{
    Settings s(profile, table);
    if (profile.name == QLatin1String("vantorix4"))
        vantorix4(s, profile.liveOutputs);
    else if (profile.name == QLatin1String("vantorix3"))
        vantorix3(s, profile.liveOutputs);
    else if (profile.name == QLatin1String("vazu") || profile.name == QLatin1String("halvaro"))
        vazu(s);
    return s.error();
}

} // namespace aquarium
