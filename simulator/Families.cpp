// The simulated devices as data. Each profile is a running aquarium device: a
// few sensors with their live readings, light channels with day curves, dosing
// pumps, accessories, and block layouts that spread over several banks.
#include "Families.h"

#include <QDate>
#include <QTime>

namespace families {

namespace {

using K = ParameterKind;

SingleSpec fixed(int number, qint64 value, int since = 0)
{
    return {number, value, K::Fixed, 0, 0xFFFFFFFF, since};
}
SingleSpec setting(int number, qint64 value, qint64 minimum = 0, qint64 maximum = 65535, int since = 0)
{
    return {number, value, K::Setting, minimum, maximum, since};
}
SingleSpec command(int number)
{
    return {number, 0, K::Command, -0x80000000LL, 0xFFFFFFFF};
}
SingleSpec block(int number)
{
    return {number, 0, K::Block, 0, 0};
}
SingleSpec live(int number, qint64 value, qint64 minimum, qint64 maximum, qint64 step = 0, int since = 0)
{
    return {number, value, K::Live, minimum, maximum, since, step ? Motion::Drift : Motion::None, step};
}

BlockSpec blk(const char* role, int base, int perBank, int banks, int stride, int since = 0,
              int until = INT_MAX)
{
    BlockSpec b;
    b.role = QString::fromLatin1(role);
    b.base = base;
    b.perBank = perBank;
    b.banks = banks;
    b.stride = stride;
    b.since = since;
    b.until = until;
    return b;
}

FieldSpec field(int slot, QList<qint64> perElement, qint64 value = 0, K kind = K::Setting, qint64 minimum = 0,
                qint64 maximum = 65535)
{
    FieldSpec f;
    f.slot = slot;
    f.perElement = std::move(perElement);
    f.value = value;
    f.kind = kind;
    f.minimum = minimum;
    f.maximum = maximum;
    return f;
}

FieldSpec drifting(int slot, QList<qint64> perElement, qint64 step, qint64 minimum, qint64 maximum)
{
    FieldSpec f = field(slot, std::move(perElement), 0, K::Live, minimum, maximum);
    f.motion = Motion::Drift;
    f.step = step;
    return f;
}

// What a controller's switch outputs need beside their function words: per
// bank the manual-control mask, the state mask and the currents (one 16-bit
// little-endian word of mA per output), and the outputs' descriptions.
void addSwitchOutputs(DeviceProfile& p, int banks, int perBank, const QList<qint64>& states)
{
    for (int b = 0; b < banks; ++b) {
        p.singles += {setting(10125 + 1000 * b, 0, 0, 0xFFFFFF),
                      setting(10126 + 1000 * b, states.value(b), 0, 0xFFFFFF)};
        QByteArray currents;
        for (int j = 0; j < perBank; ++j) {
            const int milliamps = b == 0 && j < 3 ? QList<int>{412, 0, 1280}.at(j) : 0;
            currents.append(static_cast<char>(milliamps & 0xFF));
            currents.append(static_cast<char>(milliamps >> 8));
        }
        p.byteBlocks.append({10128 + 1000 * b, currents});
    }
}

// The live output voltages of the 1-10 V interfaces, one signed byte of tenths a volt each.
void addOutputVoltages(DeviceProfile& p, int banks, int perBank)
{
    for (int b = 0; b < banks; ++b) {
        QByteArray volts;
        for (int j = 0; j < perBank; ++j)
            volts.append(static_cast<char>(b == 0 && j == 0 ? 85 : 0));
        p.byteBlocks.append({10210 + 1000 * b, volts});
    }
}

const QStringList kSocketTexts = {QStringLiteral("Heizer"), QStringLiteral("R\u00fcckf\u00f6rderpumpe"),
                                  QStringLiteral("Absch\u00e4umer")};

// A lamp's operating-hours counter, in minutes: some hundreds of hours a channel.
FieldSpec lampMinutes(int slot)
{
    return field(slot, {60 * 1250, 60 * 980, 60 * 2210, 60 * 15, 60 * 4020}, 0, K::Setting, 0, 0xFFFFFFFFLL);
}

// Stored light scenes: one brightness byte a channel (above 100: the channel
// takes no part) and a name each. `nameSlot` puts the names into the block.
void addLightScenes(BlockSpec& block, int channels, int nameSlot)
{
    const QStringList names = {QStringLiteral("Fotolicht"), QStringLiteral("Mondlicht"),
                               QStringLiteral("Wartung")};
    FieldSpec bytes = field(block.base, {}, 0, K::Block, 0, 0);
    FieldSpec name = field(nameSlot, {}, 0, K::Block, 0, 0);
    for (int j = 0; j < block.perBank * block.banks; ++j) {
        QByteArray scene;
        for (int c = 0; c < channels; ++c)
            scene.append(static_cast<char>(j == 0 ? 100 : j == 1 ? (c == 6 ? 5 : 255) : j == 2 ? 60 : 255));
        bytes.data.append(scene);
        // Every scene has a name, empty until the owner gives one.
        name.data.append(j < names.size() ? names.at(j).toLatin1() : QByteArray(""));
    }
    block.fields += bytes;
    if (nameSlot > 0)
        block.fields += name;
}

qint64 deviceDay();

// Reminders (due day, repeat, interval in days, text from the block's base
// on): the first not scheduled, the second a weekly one; the others unused.
void addReminders(BlockSpec& b)
{
    FieldSpec texts = field(b.base + 3, {}, 0, K::Block);
    texts.data = QList<QByteArray>(b.perBank * b.banks, QByteArray(""));
    b.fields = {field(b.base, {0xFFFF, 8990}, 0xFFFF), field(b.base + 1, {0, 1}, 0, K::Setting, 0, 1),
                field(b.base + 2, {30, 7}, 30, K::Setting, 0, 800), texts};
}

// A light acclimation that runs from two days ago for a fortnight, from 40 to 100 %.
void addAcclimation(DeviceProfile& p, int word, int start, int end)
{
    p.singles += {setting(word, 100 << 8 | 40), setting(start, deviceDay() - 2, 0, 0xFFFFFFFFLL),
                  setting(end, deviceDay() + 12, 0, 0xFFFFFFFFLL)};
}

// A light bar interface: its usage (1: light bars 1 and 2), which illumination
// channel drives each LED colour slot, the slots' power factors and the
// maximum output. Zero numbers are left out.
void addLightbarInterface(DeviceProfile& p, int usage, int assignment, int extension, int factors,
                          int factorExtension, int maximum, int since = 0)
{
    QByteArray slots;
    for (int k = 0; k < 16; ++k)
        slots.append(static_cast<char>(k % 8));
    if (usage)
        p.singles.append(setting(usage, 1, 0, 3, since));
    if (assignment)
        p.texts.append({assignment, {QString::fromLatin1(slots)}, 1});
    if (extension)
        p.texts.append({extension, {QString::fromLatin1(QByteArray("\x00\x01\x02\x03", 4))}, 1});
    if (factors)
        p.texts.append({factors, {QString::fromLatin1(QByteArray(16, 100))}, 1});
    if (factorExtension)
        p.texts.append({factorExtension, {QString::fromLatin1(QByteArray(4, 100))}, 1});
    if (maximum)
        p.singles.append(setting(maximum, 100, 0, 255, since));
}

// Today as the device counts days: from 1 January 2000, every fourth year a leap year.
qint64 deviceDay()
{
    const QDate today = QDate::currentDate();
    qint64 days = 0;
    for (int year = 2000; year < today.year(); ++year)
        days += (year - 2000) % 4 == 0 ? 366 : 365;
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30};
    for (int month = 1; month < today.month(); ++month)
        days += lengths[month - 1] + (month == 2 && (today.year() - 2000) % 4 == 0 ? 1 : 0);
    return days + today.day() - 1;
}

// What every device answers: firmware, production date, type, serial, the reset
// and boot commands, the settings-reset flag and the operating mode.
// The general settings of a controller's start page: clock, time zone,
// daylight saving, language, position, buzzer and logo lighting. The numbers
// come in the controller's own order: logo, time, autoTime, summer, days,
// language, longitude, latitude, buzzer mode, start, end, time zone.
QList<SingleSpec> generalSettings(const QList<int>& n)
{
    const QTime now = QTime::currentTime();
    return {setting(n[0], (1 << 8) | 204, 0, 0xFFFF),               // logo: mode 1, 80 %
            setting(n[1], now.hour() * 60 + now.minute(), 0, 1439), // the device's clock
            setting(n[2], 1, 0, 2),
            setting(n[3], 1, 0, 1),
            setting(n[4], 7, 0, 14),
            setting(n[5], 4, 0, 7), // German, key sound on
            setting(n[6], 134, -1800, 1800),
            setting(n[7], 525, -900, 900),
            setting(n[8], 2, 0, 2),
            setting(n[9], 8 * 60, 0, 1439),
            setting(n[10], 20 * 60, 0, 1439),
            setting(n[11], 1, -13, 14), // time zone: the start page's -12 to +14, the network's -13 to +13
            live(10090, 0, 0, 1)};
}

// The WLAN module's settings and status, for the families that carry one.
// `cloud` holds the cloud ID, security key and access mode; `push` the four
// push values (empty: none); `base` the first of the module's own run of
// numbers (10630 on most devices, the KV7 has its own).
struct WlanNumbers
{
    int cloudId{}, securityKey{}, cloudMode{}; // 0: the profile's own layout has other values there
    QList<int> push;
    bool kelvra = false;
};

QList<SingleSpec> wlanModule(const WlanNumbers& n)
{
    QList<SingleSpec> list;
    if (n.cloudId != 0)
        list += {setting(n.cloudId, 40112233, 0, 0xFFFFFFFFLL), live(n.securityKey, 918273, 0, 0xFFFFFFFFLL),
                 setting(n.cloudMode, 1, 0, 3)};
    for (int number : n.push)
        list.append(setting(number, 0, 0, 0xFFFFFFFFLL));
    // Mode, address mode, encryption, addresses, texts, access point, radio.
    const QList<int> numbers =
        n.kelvra ? QList<int>{1010, 1011, 1012, 1014, 1016, 1018, 1020, 1022, 1038,
                              1054, 1039, 1040, 1056, 1072, 1074, 1075, 1076, 1077}
                 : QList<int>{10630, 10631, 10632, 10633, 10634, 10635, 10636, 10637, 10638,
                              10639, 10640, 10641, 10642, 10643, 10644, 10645, 10646, 10647};
    list += {setting(numbers[0], 1, 0, 3),
             setting(numbers[1], 1, 0, 1),
             setting(numbers[2], 4, 0, 4),
             setting(numbers[3], 0xC0A8010AU, 0, 0xFFFFFFFFLL), // 192.168.1.10
             setting(numbers[4], 0xFFFFFF00U, 0, 0xFFFFFFFFLL),
             setting(numbers[5], 0xC0A80101U, 0, 0xFFFFFFFFLL),
             setting(numbers[6], 0xC0A80101U, 0, 0xFFFFFFFFLL),
             block(numbers[7]),
             block(numbers[8]),
             setting(numbers[9], 4, 0, 4),
             setting(numbers[10], 0, 0, 1),
             block(numbers[11]),
             block(numbers[12]),
             setting(numbers[13], 0xC0A80401U, 0, 0xFFFFFFFFLL),
             setting(numbers[14], 0xFFFFFF00U, 0, 0xFFFFFFFFLL),
             setting(numbers[15], 3, 1, 3),
             setting(numbers[16], 6, 1, 11),
             block(numbers[17])};
    if (n.kelvra) {
        list += {fixed(10112, 1), live(10114, 0xC0A8010AU, 0, 0xFFFFFFFFLL), fixed(10117, 0x0F),
                 live(10118, -62, -120, 0), command(10113)};
        return list;
    }
    list += {setting(10648, 0, 0, 0xFFFFFFFFLL),
             fixed(10622, 1),
             live(10624, 0xC0A8010AU, 0, 0xFFFFFFFFLL),
             fixed(10627, 0x8F),
             live(10628, -62, -120, 0),
             command(10623),
             setting(10650, 1, 0, 1),
             setting(10651, 1, 0, 1)};
    for (int number = 10652; number <= 10656; ++number)
        list.append(setting(number, 0, 0, 0xFFFFFFFFLL));
    list.append(live(10658, 0xC0A8010BU, 0, 0xFFFFFFFFLL));
    return list;
}

// The thunderstorm settings, in the family's own numbers: flash brightness,
// then the first of the fifteen that follow one another (intensity,
// darkening, thunderstorms per day, four pairs of start and duration, the
// weekday mask, the random duration and the minimum and maximum waiting time). Two
// planned storms on weekdays at 14:00 and 19:30; the commands for a storm
// started by hand (10406) and for test flashes (10400).
QList<SingleSpec> thunderstorm(int flash, int first)
{
    return {setting(flash, 80, 10, 100),
            setting(first, 10, 1, 20),
            setting(first + 1, 40, 0, 100),
            setting(first + 2, 2, 0, 4),
            setting(first + 3, 14 * 60, 0, 1439),
            setting(first + 4, 15, 1, 60),
            setting(first + 5, 19 * 60 + 30, 0, 1439),
            setting(first + 6, 10, 1, 60),
            setting(first + 7, 0, 0, 1439),
            setting(first + 8, 5, 1, 60),
            setting(first + 9, 0, 0, 1439),
            setting(first + 10, 5, 1, 60),
            setting(first + 11, 0x1F, 0, 0x7F),
            setting(first + 12, 10, 0, 60),
            setting(first + 13, 24, 0, 240),
            setting(first + 14, 72, 1, 240),
            command(10400)};
}

// Clouds, rain days and the moon, in the family's own numbers: cloud pause,
// least and most duration and darkening from `clouds`, the rain days'
// weekdays and darkening from `rain`, the moon's start and end, and - for the
// expanded moon - its mode and the six settings that follow it. The moon
// value (10402) and its place in the cycle (10407) move with the days.
QList<SingleSpec> moonAndClouds(int clouds, int rain, int moonStart, int moonEnd, int expanded = 0)
{
    QList<SingleSpec> s{setting(clouds, 30, 0, 100),
                        setting(clouds + 1, 3, 1, 10),
                        setting(clouds + 2, 40, 10, 100),
                        setting(clouds + 3, 50, 10, 95),
                        setting(rain, 0x41, 0, 0x7F),
                        setting(rain + 1, 30, 0, 100),
                        setting(moonStart, 21 * 60, 0, 1439),
                        setting(moonEnd, 6 * 60, 0, 1439),
                        live(10402, 62, 0, 100),
                        live(10407, 31, 0, 100)};
    if (expanded != 0)
        s += {setting(expanded, 1, 0, 3),
              setting(expanded + 1, 6930, 0, 0xFFFF),
              setting(expanded + 2, 29531, 8000, 65000),
              setting(expanded + 3, 0, 0, 1439),
              setting(expanded + 4, 0, 0, 100),
              setting(expanded + 5, 100, 0, 100),
              setting(expanded + 6, 12 * 60, 0, 1439)};
    return s;
}

// The temperature-dependent light reduction: least and most excess and the
// switch-off threshold in tenths of a degree, and where the controller has
// one, the deciding sensor.
QList<SingleSpec> lightReduction(int minimum, int maximum, int switchOff, int sensor = 0)
{
    QList<SingleSpec> s{setting(minimum, 20, 10, 100), setting(maximum, 50, 20, 100),
                        setting(switchOff, 30, 10, 100)};
    if (sensor != 0)
        s.append(setting(sensor, 0, 0, 31));
    return s;
}

// The seasonal light table from `noon` on: noon in minutes of the day, the
// count of points, three numbers unused, then 24 pairs of a point's day of the
// year (0 = 1 January, February of 28 days) and its value word (brightness
// percent in the low byte, duration percent in the high byte). Four points,
// from spring to winter.
QList<SingleSpec> seasonalTable(int noon)
{
    QList<SingleSpec> s{setting(noon, 13 * 60, 0, 1439), setting(noon + 1, 4, 0, 24)};
    const int days[] = {79, 171, 263, 354};
    const int percents[] = {90, 100, 90, 80};
    for (int i = 0; i < 24; ++i) {
        const int percent = i < 4 ? percents[i] : 100;
        s.append(setting(noon + 5 + 2 * i, i < 4 ? days[i] : 0, 0, 364));
        s.append(setting(noon + 6 + 2 * i, percent + 256 * percent, 0, 0xFFFF));
    }
    return s;
}

// The six touch keys: raw values (about 800 untouched), the start of a
// calibration, the calibration in use (0 standard, 1 own) and the stored
// calibration values; the KV6 up to firmware 1.12 also reports relative values.
QList<SingleSpec> touchKeys(int raw, int start, int inUse, int calibration, int relative = 0)
{
    QList<SingleSpec> s{command(start), setting(inUse, 1, 0, 1)};
    for (int i = 0; i < 6; ++i) {
        s.append(live(raw + i, 800 + 10 * i, 0, 4095));
        s.append(setting(calibration + i, 700 + i, 0, 4095));
        if (relative != 0)
            s.append(live(relative + i, 0, -500, 500));
    }
    return s;
}

// The Vantorix 4's current pumps: four pumps in four groups of up to thirteen
// programs each. A group's element holds its night reduction, mask and
// standard program at 584 to 593 and eleven numbers for each of twelve further
// programs from 595 on; the pumps' five settings lie at 727 to 731.
BlockSpec currentPumps()
{
    BlockSpec b = blk("current pumps", 732, 1, 4, 5);
    b.firstSlot = 727;
    b.fields = {field(727, {20, 30, 10, 40}), field(728, {80, 100, 70, 90}), field(729, {30, 40, 10, 50}),
                field(730, {50, 60, 20, 70}), field(731, {0x01, 0x43, 0x00, 0x80})};
    return b;
}

BlockSpec currentPumpLive()
{
    BlockSpec b = blk("current pump live values", 10080, 1, 4, 9);
    b.fields = {drifting(10080, {55, 70, 35, 0}, 1, 0, 100)};
    return b;
}

BlockSpec currentPumpGroups()
{
    BlockSpec b = blk("current pump groups", 584, 1, 4, 143);
    b.fields = {field(584, {1320, 1380, 0, 0}),          // night start
                field(585, {420, 360, 0, 0}),            // night end
                field(586, {0x0003, 0x0004, 0x0008, 0}), // pumps 1 and 2, 3, 4
                // Group 1 runs "Sequenz 1" alone, group 2 "Brandung 1" with two
                // further programs and the night reduction on.
                field(587, {0x0003, 0x0285, 0x0001, 0}), field(588, {1800, 900, 1800, 1800}),
                field(589, {3600, 2700, 1800, 1800}), field(590, {200, 150, 100, 100}),
                field(591, {0x0001, 0x0102, 0, 0}), field(592, {0x1400, 0x0A0A, 0, 0}),
                field(593, {1000, 800, 100, 100}),
                // Group 2: a program of timer 3 "Sequenz 1", then 08:00 to 12:00 "Permanent".
                field(597, {0, 2, 0, 0}), field(598, {0, 0x0013, 0, 0}), field(599, {1800, 600, 1800, 1800}),
                field(600, {1800, 1200, 1800, 1800}), field(601, {100, 100, 100, 100}),
                field(604, {100, 100, 100, 100}), field(595 + 11, {0, 480, 0, 0}),
                field(596 + 11, {0, 720, 0, 0}), field(598 + 11, {0, 0x0001, 0, 0}),
                field(599 + 11, {1800, 1800, 1800, 1800}), field(600 + 11, {1800, 1800, 1800, 1800}),
                field(601 + 11, {100, 100, 100, 100}), field(604 + 11, {100, 100, 100, 100})};
    return b;
}

// Each pump's information block is a text at the element's first number (see currentPumpTexts).
BlockSpec pumpInformation()
{
    BlockSpec b = blk("current pumps, further block", 10584, 1, 4, 10, 730);
    b.firstSlot = 10585;
    return b;
}

BlockSpec activePumpPrograms()
{
    BlockSpec b = blk("current pumps, further live block", 10078, 1, 4, 2, 732);
    b.fields = {field(10078, {255, 0, 255, 255}, 255, K::Live)};
    return b;
}

// Pump descriptions, group descriptions and program descriptions in the
// controller, and each pump's information block (byte 0 its model).
QList<TextSpec> currentPumpTexts()
{
    QList<TextSpec> texts = {
        {18236, {QStringLiteral("Links"), QStringLiteral("Rechts"), QStringLiteral("Hinten")}, 16},
        {18252, {QStringLiteral("Hauptbecken"), QStringLiteral("Riff")}, 4},
        {18264, {}, 52}};
    const char models[] = {1, 3, 4, 0};
    for (int n = 0; n < 4; ++n) {
        QString info(7, QChar(0));
        info[0] = QChar(models[n]);
        texts.append({10584 + n * 1000, {info}, 1});
    }
    return texts;
}

// Stirrers: settings word (speed 8, 12 cycles, by dosing pump), lead time,
// stirring duration and the activating index - 1.
BlockSpec stirrers(int base, int perBank = 2, int banks = 2, int stride = 13, int since = 0)
{
    BlockSpec b = blk("stirrers", base, perBank, banks, stride, since);
    b.fields = {field(base, {0x04C8, 0x0805, 0, 0}), field(base + 1, {30, 10, 0, 0}),
                field(base + 2, {60, 20, 10, 10}), field(base + 3, {0, 2, 0, 0})};
    return b;
}

// The Vantorix 3's maintenance programs, one a bank: sockets, 1-10 V
// interfaces and the longest duration at 790 to 816.
BlockSpec vantorix3Maintenance()
{
    BlockSpec b = blk("maintenance", 790, 1, 4, 27);
    b.fields = {field(790, {0x0001, 0, 0, 0}), field(816, {20, 0, 0, 0}, 0, K::Setting, 0, 240)};
    return b;
}

// The Vantorix 4's maintenance programs: sockets, 1-10 V interfaces, longest
// duration and power-failure settings from 218 on; the light-bar channels are
// blocks (see the profile).
BlockSpec maintenance()
{
    BlockSpec b = blk("maintenance", 218, 1, 4, 29);
    b.fields = {field(218, {0x0005, 0, 0, 0}),
                field(222, {0x0001, 0, 0, 0}),
                field(226, {0x0003, 0, 0, 0}),
                field(228, {0x5000, 0, 0, 0}),
                field(244, {30, 60, 0, 0}, 0, K::Setting, 0, 240),
                field(245, {0x2001, 0, 0, 0}),
                field(246, {15, 0, 0, 0})};
    return b;
}

// The Vantorix 4's feed pauses (duration, control word) and feeders (control
// word, capacity, alarm threshold; fill level and status flags live).
BlockSpec feedPauses()
{
    BlockSpec b = blk("feed pauses", 861, 1, 4, 2);
    b.fields = {field(861, {10, 15, 5, 0}, 0, K::Setting, 0, 120), field(862, {0x0001, 0x0106, 0, 0})};
    return b;
}

BlockSpec feeders()
{
    // Ends below the power-strip setting at 900.
    BlockSpec b = blk("feed pauses, further block", 890, 1, 4, 10, 740);
    b.fields = {field(890, {0, 0x0202, 0, 0}), field(891, {400, 200, 100, 100}, 100, K::Setting, 10, 10000),
                field(892, {40, 20, 10, 10}, 10, K::Setting, 0, 10000)};
    return b;
}

BlockSpec feederStatus()
{
    BlockSpec b = blk("feed pause live block", 10450, 1, 4, 4, 740);
    // The status flags (10451) follow each feeder's level and alarm threshold.
    b.fields = {field(10450, {300, 15, 100, 0}, 0, K::Setting, 0, 10000), field(10451, {}, 0, K::Live)};
    return b;
}

// The Vantorix 4's level controls: settings word in the device's bit order,
// inputs byte and longest switching time. Control 1 tops up, control 2
// changes water with inputs 3 and 4.
BlockSpec levelControls()
{
    BlockSpec b = blk("level controls", 800, 2, 2, 6);
    b.fields = {field(800, {0x2000, 0xA010, 0, 0}), field(801, {0x00, 0x32, 0, 0}),
                field(802, {600, 3725, 0, 0})};
    return b;
}

// The Vantorix 3's current pumps: a group's night reduction, mask and one
// program at 863 to 872, a pump's settings at 885 to 889.
BlockSpec vantorix3PumpGroups()
{
    BlockSpec b = blk("current pump groups", 865, 2, 2, 10);
    b.firstSlot = 863;
    b.fields = {field(863, {1320, 0, 0, 0}),
                field(864, {420, 0, 0, 0}),
                field(865, {0x0003, 0x0004, 0, 0}),
                field(866, {0x0083, 0x0001, 0, 0}),
                field(867, {1800, 1800, 1800, 1800}),
                field(868, {3600, 1800, 1800, 1800}),
                field(869, {200, 100, 100, 100}),
                field(870, {1, 0, 0, 0}),
                field(871, {20, 0, 0, 0}),
                field(872, {1000, 100, 100, 100})};
    return b;
}

BlockSpec vantorix3PumpBlock()
{
    BlockSpec b = blk("current pumps", 883, 1, 4, 29);
    b.fields = {field(885, {20, 30, 10, 40}), field(886, {80, 100, 70, 90}), field(887, {30, 40, 10, 50}),
                field(888, {50, 60, 20, 70}), field(889, {0x01, 0x43, 0x00, 0x80})};
    return b;
}

// The Vazu's current pumps: a group's night reduction, mask and flow setting
// at 980 to 989, a pump's settings at 1002 to 1006.
BlockSpec vazuPumpGroups()
{
    BlockSpec b = blk("current pump groups", 982, 2, 1, 10);
    b.firstSlot = 980;
    b.fields = {field(980, {1320, 0}),   field(981, {420, 0}),    field(982, {0x0001, 0x0002}),
                field(983, {0x0383, 5}), field(984, {1800, 600}), field(985, {3600, 1200}),
                field(986, {200, 100}),  field(987, {1, 0}),      field(988, {20, 0}),
                field(989, {1000, 100})};
    return b;
}

BlockSpec vazuPumpBlock()
{
    BlockSpec b = blk("current pumps", 1000, 2, 1, 22);
    b.fields = {field(1002, {20, 30}), field(1003, {80, 100}), field(1004, {30, 40}), field(1005, {50, 60}),
                field(1006, {0x01, 0x80})};
    return b;
}

QList<SingleSpec> identity(const DeviceProfile& p, int pin)
{
    // Parameter 5 is the bus address: a write of it moves the device there.
    return {fixed(0, p.firmware),
            fixed(1, p.productionDate),
            fixed(2, p.typeCode),
            fixed(6, p.serial),
            command(3),
            setting(5, 1, 1, 175),
            command(65001),
            setting(8, 0, 0, 1),
            setting(pin, 0, 0, 9999),
            setting(10097, 0, 0, 15)};
}

// Sensor settings and readings of a controller. `kinds` lists the sensors in use;
// `calibration` gives the first sensor's calibration and alarm word.
struct SensorSet
{
    QList<qint64> kinds, nominal, reading, second, third, calibration;
};

// Each sensor owns slots 10 to 33 of its element (24 numbers; the Vantorix 4
// adds its identifier at 34 and has 26): its calibration and alarm word at 10
// to 14, below the block's base at 25, then its settings. `stride` must leave
// room for them all, or a sensor's calibration would lie on its neighbour's
// settings.
BlockSpec sensorBlock(int perBank, int banks, int stride, const SensorSet& s, int identifierSince)
{
    BlockSpec b = blk("sensors", 25, perBank, banks, stride);
    b.firstSlot = 10;
    for (int slot = 10; slot <= 14; ++slot) {
        const qint64 first = s.calibration.value(slot - 10);
        b.fields.append(field(slot, {first}));
    }
    b.fields +=
        {field(25, s.kinds, 0, K::Setting, 0, 255), field(21, {}, 0, K::Setting, 0, 0x0F03),
         field(27, {1, 1, 0, 0, 1}, 0, K::Setting, 0, 255), field(32, {}, 0, K::Setting, -32768, 32767),
         field(15, s.nominal, 0, K::Setting, -32768, 32767),
         // Hysteresis, night change, deviation and the temperature offset are signed.
         field(16, {}, 0, K::Setting, -32768, 32767), field(18, {}, 0, K::Setting, -32768, 32767),
         field(24, {}, 0, K::Setting, -32768, 32767), field(31, {}, 0, K::Setting, -32768, 32767)};
    if (identifierSince > 0) {
        FieldSpec id = field(34, {4101, 4102, 4103, 4104, 4105}, 0xFFFF, K::Fixed, 0, 0xFFFF);
        id.since = identifierSince;
        b.fields.append(id);
    }
    return b;
}

BlockSpec sensorLiveBlock(int perBank, int banks, const SensorSet& s)
{
    BlockSpec b = blk("sensor live values", 10000, perBank, banks, 8);
    // The input's operating hours (10002) count minutes in 32 bits, as the lamps' do.
    b.fields = {drifting(10000, s.reading, 2, -32768, 32767), drifting(10005, s.second, 1, -32768, 32767),
                drifting(10006, s.third, 1, -32768, 32767), field(10007, {}, 0, K::Live, -32768, 32767),
                field(10002, {}, 0, K::Setting, 0, 0xFFFFFFFFLL)};
    return b;
}

// Each channel in use gets a day curve (see LightCurve).
void addLightProgram(DeviceProfile& p, const LightProgramSpec& item)
{
    p.lightPrograms.append(item);
}

// The eight pump names and a few channel descriptions a keeper would type in.
const QStringList kPumpNames = {QStringLiteral("Kalzium"),   QStringLiteral("KH"),
                                QStringLiteral("Magnesium"), QStringLiteral("Spuren A"),
                                QStringLiteral("Spuren B"),  QStringLiteral("Jod")};
const QStringList kChannelTexts = {QStringLiteral("Tageslicht"), QStringLiteral("Blau"),
                                   QStringLiteral("Royalblau"),  QStringLiteral("Rot"),
                                   QStringLiteral("Gr\u00fcn"),  QStringLiteral("UV"),
                                   QStringLiteral("Mondlicht"),  QStringLiteral("Sump")};

// The first sensor's calibration of the older controllers: two temperatures
// (tenths of a degree) and their converter counts, no alarm.
const QList<qint64> kFirstSensorCalibration = {250, 350, 1000, 2000, 0};

// The descriptions a keeper gives the probes in the controller.
const QStringList kSensorTexts = {QStringLiteral("pH Becken"), QStringLiteral("Becken"),
                                  QStringLiteral("Salz"), QStringLiteral("Redox"), QStringLiteral("Technik")};

QList<AccessoryRecord> controllerAccessories()
{
    // Plugrail 6E, KH Meterix, Qor Raror 2.2 EXT; serial model fields 118, 88, 150. The slave
    // pump sits at bus address 260, so its record holds the byte 0x04 (the end byte of a frame).
    return {{31118204, 2, 17, 112}, {88417, 3, 12, 131}, {150233, 260, 21, 151}};
}

// A dynamic set-point block: source, sensor kind, offset, source group, source
// index, then the flags and the file name in the family's order. Channel 1
// follows a file, channel 2 the second sensor of group 2.
BlockSpec setpointBlock(int base, int perBank, int stride, int since, int flags, int fileName)
{
    BlockSpec b = blk("dynamic set-points", base, perBank, 1, stride, since);
    b.fields = {field(base, {2, 1}, 0, K::Setting, 0, 3),
                field(base + 1, {1, 2}, 0, K::Setting, 0, 255),
                field(base + 2, {5, -50}, 0, K::Setting, -32768, 32767),
                field(base + 3, {0, 2}, 0, K::Setting, 0, 15),
                field(base + 4, {0, 1}, 0, K::Setting, 0, 31),
                field(flags, {3, 0}, 0, K::Setting, 0, 255),
                field(fileName, {}, 0, K::Block)};
    // Every channel's file name is a text, empty at first.
    b.fields.last().data = QList<QByteArray>(perBank, QByteArray(""));
    return b;
}

// The measurement memory: see MeasurementMemorySpec.
MeasurementMemorySpec measurementMemory(int datasetsSince, bool rowsBefore, int capacity, int period,
                                        int maximumSize, QList<quint16> sources, QList<quint8> kinds)
{
    MeasurementMemorySpec m;
    m.present = true;
    m.datasetsSince = datasetsSince;
    m.rowsBefore = rowsBefore;
    m.capacity = capacity;
    m.periodParameter = period;
    m.maximumSizeParameter = maximumSize;
    m.sources = std::move(sources);
    m.kinds = std::move(kinds);
    return m;
}

// Gives every text field of the block an empty text in each element, so that
// the elements answer as texts.
void holdTexts(BlockSpec& b)
{
    for (FieldSpec& f : b.fields) {
        if (f.kind == K::Block && f.data.isEmpty())
            f.data = QList<QByteArray>(b.perBank * b.banks, QByteArray(""));
    }
}

// The Vantorix 3 keeps each e-mail entry in one run of parameters: the
// recipient, two subject and eight text segments, the condition word, the
// minutes and the entry flag.
BlockSpec vantorix3EmailBlock()
{
    BlockSpec b = blk("device-side e-mail entries", 4050, 5, 1, 30);
    for (int slot = 4050; slot <= 4060; ++slot)
        b.fields.append(field(slot, {}, 0, K::Block, 0, 0));
    holdTexts(b);
    return b;
}

// The settings of a touch display module, reached on the controller once the
// module is the selected accessory: theme 2, beeps, the backlight at 100 and
// 50 % dimmed from 22:30 to 7:00, a measuring interval of 5 minutes, own
// colours, the plain background off and the chart ranges of the first sensors.
QList<SingleSpec> touchDisplay()
{
    QList<SingleSpec> s = {
        setting(60010, 2, 0, 7),   setting(60020, 1, 0, 1),       setting(60021, 63, 0, 63),
        setting(60022, 32, 0, 63), setting(60023, 1350, 0, 1439), setting(60024, 420, 0, 1439),
        setting(60025, 0, 0, 1),   setting(60030, 300, 0, 3600),  setting(60040, 1, 0, 1),
        setting(60052, 0, 0, 1),   setting(60053, 0x001F),        live(62003, 1234, 0, 0xFFFFFF)};
    const QList<qint64> colours = {0xFFFF, 0x07E0, 0x0000, 0xFFE0, 0x8410, 0xF800, 0xFFFF, 0x001F};
    for (int i = 0; i < colours.size(); ++i)
        s.append(setting(60041 + i, colours.at(i)));
    for (int sensor = 0; sensor < 10; ++sensor)
        s.append(setting(60060 + sensor, 25 * 256 + 75));
    return s;
}

// The Vantorix 4 interleaves its e-mail entries: the recipients of all slots
// first, then the first subject segments, and so on, 16 parameters apart;
// the condition word, the minutes and the entry flag follow at 4776.
BlockSpec vantorix4EmailBlock()
{
    BlockSpec b = blk("device-side e-mail entries", 4600, 4, 1, 3);
    b.fields = {field(4600, {}, 0, K::Block, 0, 0), field(4616, {}, 0, K::Block, 0, 0),
                field(4632, {}, 0, K::Block, 0, 0)};
    for (int k = 0; k < 8; ++k)
        b.fields.append(field(4648 + 16 * k, {}, 0, K::Block, 0, 0));
    b.fields += {field(4776, {}), field(4777, {}), field(4778, {}, 0, K::Setting, 0, 1)};
    b.firstSlot = 4776;
    holdTexts(b);
    return b;
}

DeviceProfile vantorix4()
{
    DeviceProfile p;
    p.name = QStringLiteral("vantorix4");
    p.description = QStringLiteral("Vantorix 4");
    p.typeCode = 23;
    p.firmware = 743;
    p.serial = 7119042;
    p.productionDate = 210419;
    p.hasAccessoryBus = true;
    p.hasStation34 = true;
    p.calibration = {10406, 10471, 10473, 10474, 10470};
    p.singles = identity(p, 904);
    p.singles += generalSettings({903, 905, 907, 908, 910, 911, 912, 913, 914, 915, 916, 961});
    // The push values.
    p.singles += {setting(4796, 0), setting(4797, 0), setting(4798, 0), setting(4799, 5, 0, 0xFFFFFFFF)};
    // The mail account for the e-mails the controller sends itself.
    p.singles += {block(10680),       setting(10681, 0, 0, 0xFFFFFFFF),
                  setting(10682, 25), block(10683),
                  block(10684),       block(10685),
                  block(10686),       command(10688)};
    p.singles += wlanModule({3910, 3912, 3914, {}});
    p.singles += thunderstorm(935, 920);
    p.singles += moonAndClouds(1966, 1964, 1970, 1971, 1972);
    p.singles += lightReduction(940, 941, 943, 942);
    p.singles += touchKeys(10181, 10180, 970, 971);
    p.singles += seasonalTable(1901);
    p.singles += {setting(906, deviceDay()),
                  setting(960, 1, 0, 0xFFFF),
                  fixed(10626, 210),
                  fixed(10089, 0x0003),
                  live(10283, 0, 0, 0xFFFF),
                  live(10281, 0, 0, 15),
                  live(10616, 0, 0, 1),
                  setting(10246, 0x0001, 0, 0xFFFF, 716),
                  command(10406),
                  setting(10479, 250, 0, 1000),
                  setting(10419, 0),
                  setting(10420, 0),
                  block(10435),
                  command(10455),
                  command(10456),
                  block(10391),
                  block(10342),
                  command(19010),
                  block(19014)};
    p.memory = {19010, 19012, 19014, 0x60000000u, 0x10000};
    // Capacity counts, in agreement with the blocks below.
    const QList<QPair<int, int>> counts = {
        {10500, 32}, {10501, 16}, {10502, 6}, {10503, 4},  {10504, 0}, {10505, 4},  {10506, 4},
        {10507, 4},  {10508, 4},  {10509, 2}, {10510, 32}, {10511, 8}, {10512, 24}, {10513, 12},
        {10514, 4},  {10515, 2},  {10516, 4}, {10517, 16}, {10518, 4}, {10519, 4},  {10600, 3}};
    for (const auto& [number, value] : counts)
        p.singles.append(fixed(number, value));
    // Two expansion cards: a LAN card and a pH and temperature card in the older numbering.
    p.singles +=
        {fixed(10129, 2), fixed(10137, 1), fixed(10138, 2), fixed(10139, 7), fixed(10154, 112),
         fixed(10155, 105), fixed(10156, 0), fixed(10157, 3), fixed(10158, 20), fixed(10159, 0),
         setting(2917, 0x0003), setting(9, 0, 0, 1), setting(977, 1, 0, 2), setting(978, 1, 0, 15),
         command(10802), setting(4, 0x0F05),
         // The rotating display and its backlight.
         setting(950, 10, 0, 255), setting(951, 0x1010), setting(952, 0x0101), setting(953, 1, 0, 2),
         setting(954, 80, 0, 100), setting(955, 20, 0, 100), setting(956, 1320, 0, 1439),
         setting(957, 420, 0, 1439),
         // The touch display's picture upload and its keep-alive.
         setting(62000, 0), setting(62001, 0, 0, 2), setting(62002, 0), block(63000), setting(10421, 0)};
    p.singles += touchDisplay();

    SensorSet s;
    s.kinds = {2, 1, 5, 3, 1};
    s.nominal = {820, 255, 530, 350, 250};
    s.reading = {815, 254, 528, 342, 247};
    s.second = {0, 777, 350, 0, 769};
    s.third = {0, 0, 10240, 0, 0};
    p.blocks = {
        blk("light scenes", 4858, 2, 4, 35), // bank 0 ends below the outputs' second words
        blk("timers", 304, 8, 3, 22),
        levelControls(),
        blk("level inputs", 812, 4, 1, 1),
        blk("level live states", 10070, 4, 1, 1),
        blk("level live states, second block", 10074, 4, 1, 1),
        sensorBlock(8, 4, 26, s, 707),
        sensorLiveBlock(8, 4, s),
        blk("sensor live block, second", 10250, 8, 4, 2),
        blk("illumination channels", 4000, 8, 4, 54),
        blk("illumination live values", 10350, 8, 4, 4),
        blk("digital inputs", 856, 1, 4, 5),
        blk("switch outputs", 779, 4, 4, 4),
        blk("switch outputs, second words", 4930, 4, 4, 4),
        blk("switch output states", 10284, 4, 4, 4),
        blk("1-10 V interfaces", 757, 2, 3, 11),
        blk("programmable logic", 816, 3, 4, 11),
        currentPumps(),
        currentPumpLive(),
        pumpInformation(),
        currentPumpGroups(),
        activePumpPrograms(),
        // Groups from the fifth on; this controller has four.
        blk("current pumps, further block", 8000, 1, 1, 143, 732),
        maintenance(),
        blk("maintenance live block", 10270, 2, 2, 5),
        blk("dynamic set-points", 4500, 4, 1, 25, 0, 723),
        setpointBlock(4820, 4, 9, 724, 4825, 4826),
        blk("variable illumination", 849, 1, 2, 7),
        blk("flow sensors", 795, 1, 2, 5),
        vantorix4EmailBlock(),
        feedPauses(),
        feeders(),
        feederStatus(),
        blk("reminders", 256, 4, 2, 12),
        blk("dosing pumps", 480, 4, 4, 26),
        blk("dosing pumps, further block", 8200, 4, 2, 20, 724),
        blk("dosing pump live values", 10311, 4, 4, 7),
        blk("dosing live block, second", 10392, 4, 4, 2, 724),
        stirrers(863),
        blk("stirrer live block", 10710, 2, 2, 5, 716),
        blk("expansion cards", 10602, 3, 1, 1),
    };
    for (BlockSpec& b : p.blocks) {
        if (b.base == 480) {
            // Word A: 6 doses a day, mode 1, alarm below minimum, speed selection 2.
            b.fields = {field(480, {0x061A, 0x041A, 0x0212, 0x0112}, 0),
                        field(501, {480, 350, 220, 90}, 0, K::Setting, 0, 65535),
                        field(502, {1000, 1000, 500, 250}, 0, K::Setting, 0, 65535),
                        field(505, {0x2000, 0x2000, 0x0080, 0}, 0)};
        } else if (b.base == 10311) {
            FieldSpec level = drifting(10311, {4800, 3500, 2200, 900}, 1, 0, 100000);
            b.fields = {level};
        } else if (b.base == 4000) {
            b.fields = {field(4000, {0xFF03, 0xFF03, 0xFF02, 0xFF00, 0xFF00, 0xFF08}, 0xFF00),
                        field(4004, {0xFFFF, 0x2B5E, 0x0937, 0xF8A2, 0x07E0, 0x781F, 0x18C6}, 0),
                        field(4005, {0x8123, 95, 0x8140, 80}, 0)};
        } else if (b.base == 10350) {
            FieldSpec value = field(10350, {}, 0, K::Live, 0, 1000);
            value.motion = Motion::Light;
            b.fields = {value, lampMinutes(10351)};
        } else if (b.base == 10602) {
            b.fields = {field(10602, {2, 20, 7}, 7, K::Fixed)};
        } else if (b.base == 757) {
            b.firstSlot = 755;
            b.fields = {field(755, {1000, 1000}, 1000), field(756, {10000, 10000}, 10000)};
        } else if (b.base == 10284) {
            b.fields = {field(10284, {7260, 120}, 0, K::Setting, 0, 0xFFFFFF)};
        } else if (b.base == 4858) {
            addLightScenes(b, 32, 0);
            // The scenes' time-out, 4922, lies in the second scene's stretch.
            b.fields += field(4887, {0, 120}, 0, K::Setting, 0, 720);
        } else if (b.base == 10270) {
            // The active scene's status, 10279, is the last number of the second
            // maintenance element (stride 5): no scene runs.
            b.fields += field(10274, {0, 255 << 16}, 0, K::Setting, 0, 0xFFFFFFFFLL);
        } else if (b.base == 256) {
            addReminders(b);
        }
    }
    p.singles.append(fixed(10705, 0x0002, 738));
    addLightProgram(p, {4000, 0, 4002, 4006, 4007, 1, 24, 4053});
    p.texts = {{18000, kSensorTexts, 32},
               {18032, kChannelTexts, 32},
               {18064, kSocketTexts, 16},
               {18148, {QStringLiteral("Filter"), QStringLiteral("Rückfluss")}, 4},
               {18152, {}, 24},
               {18184, kPumpNames, 16},
               {18220, {}, 16}};
    addSwitchOutputs(p, 4, 4, {0x5});
    addOutputVoltages(p, 3, 2);
    p.singles += {setting(900, 0, 0, 3), live(10091, 0x0001, 0, 0xFFFF)};
    p.texts += currentPumpTexts();
    p.texts += {{18128, {QStringLiteral("Nachfüllen"), QStringLiteral("Wasserwechsel")}, 12},
                {18140, {QStringLiteral("Morgens"), QStringLiteral("Abends")}, 4},
                {18144, {QStringLiteral("Scheiben putzen")}, 4},
                {18204, {QStringLiteral("Kalkreaktor")}, 16},
                {18344, {QStringLiteral("Flocken"), QStringLiteral("Granulat")}, 4}};
    p.feederStatusBase = 10450;
    p.feederBase = 890;
    p.maintenanceBase = 218;
    p.maintenanceDuration = 244;
    p.maintenanceLiveBase = 10270;
    for (int program = 0; program < 4; ++program) {
        // Light bars: channel 1 at 80 %, channel 3 at 0 %, the others not affected.
        QString bars(16, QChar(0xFF));
        bars[0] = QChar(80);
        bars[2] = QChar(0);
        p.texts += {{248 + 1000 * program, {bars}, 1},
                    {4810 + 1000 * program, {QString(4, QChar(0xFF))}, 1},
                    {4800 + 1000 * program, {QString(20, QChar(0xFF))}, 1}};
    }
    p.commandWord = 10406;
    p.levelStateBase = 10070;
    p.texts +=
        {{18256, {QStringLiteral("Fotolicht"), QStringLiteral("Mondlicht"), QStringLiteral("Wartung")}, 8}};
    // The light bars' assignment 1 at 2900, just above the feeders' third element.
    SingleSpec assignment = block(2900);
    QByteArray slots;
    for (int k = 0; k < 16; ++k)
        slots.append(static_cast<char>(k % 8));
    assignment.data = slots;
    p.singles += assignment;
    addLightbarInterface(p, 2916, 0, 1984, 2908, 1988, 2919);
    addAcclimation(p, 1960, 1961, 1962);
    addLightbarInterface(p, 2936, 2920, 1992, 2928, 0, 2939);
    p.texts += {{18200, {QStringLiteral("Riffbecken"), QStringLiteral("Wohnzimmer")}, 2}};
    p.accessories = controllerAccessories();
    p.measurements = measurementMemory(707, true, 2000, 3900, 3902, {4101, 4102, 4103}, {2, 1, 5});
    return p;
}

DeviceProfile vantorix3()
{
    DeviceProfile p;
    p.name = QStringLiteral("vantorix3");
    p.description = QStringLiteral("Vantorix 3 Plenor");
    p.typeCode = 12;
    p.firmware = 650;
    p.serial = 3052117;
    p.productionDate = 150312;
    p.hasAccessoryBus = true;
    p.hasStation34 = true;
    p.calibration = {10406, 10491, 10493, 10494, 10490};
    p.singles = identity(p, 820);
    p.singles += generalSettings({818, 821, 823, 824, 826, 827, 828, 829, 830, 831, 832, 1840});
    // A touch display module's settings and its picture upload, for when one is on the bus.
    p.singles += touchDisplay();
    p.singles +=
        {setting(62000, 0), setting(62001, 0, 0, 2), setting(62002, 0), block(63000), setting(10421, 0)};
    // The mail account for the e-mails the controller sends itself, and the server address in use.
    p.singles += {block(4030),       setting(4031, 0, 0, 0xFFFFFFFF),
                  setting(4032, 25), setting(4033, 0, 0, 4),
                  block(4034),       block(4035),
                  block(4036),       block(4037),
                  command(10454),    fixed(10457, 0xC0A80101)};
    // The flow meters' set points and option words lie apart from their block.
    p.singles += {setting(819, 0), setting(1819, 0), setting(6210, 0), setting(7210, 0)};
    // The special lamp: its kind and the first channels of its three groups.
    p.singles +=
        {setting(947, 0, 0, 255), setting(948, 1, 0, 31), setting(949, 0, 0, 31), setting(817, 0, 0, 31)};
    p.singles += thunderstorm(848, 833);
    p.singles += moonAndClouds(940, 938, 944, 945, 1940);
    p.singles += lightReduction(849, 850, 852, 851);
    p.singles += seasonalTable(6049);
    p.hasFilterPump35 = true;
    p.singles += {setting(822, deviceDay()),
                  setting(1826, 1, 0, 255),
                  fixed(10089, 0x0001),
                  live(10283, 0, 0, 0xFFFF, 0, 608),
                  live(10281, 0, 0, 15),
                  setting(781, 1, 0, 1),
                  live(10621, 0, 0, 1),
                  setting(782, 1, 0, 3),
                  setting(10246, 0, 0, 0xFFFF, 638),
                  command(10406),
                  setting(10419, 0),
                  setting(10420, 0),
                  command(10455),
                  block(10391),
                  block(10342)};
    const QList<QPair<int, int>> counts = {{10500, 32}, {10501, 16}, {10502, 6},  {10503, 4}, {10504, 0},
                                           {10505, 4},  {10506, 4},  {10507, 4},  {10508, 4}, {10510, 32},
                                           {10511, 4},  {10512, 24}, {10513, 12}, {10514, 4}, {10515, 2},
                                           {10516, 4},  {10517, 16}, {10518, 4},  {10519, 4}, {10600, 3}};
    for (const auto& [number, value] : counts)
        p.singles.append(fixed(number, value));
    // The web server: its address, and a file system with the device's own
    // pages, one hidden file and two files of the owner.
    p.singles +=
        {live(10449, 0xC0A8010BU, 0, 0xFFFFFFFFLL, 0, 611), setting(1827, 0xC0A8010BU, 0, 0xFFFFFFFFLL),
         setting(1828, 0xC0A80101U, 0, 0xFFFFFFFFLL), setting(1829, 0xFFFFFF00U, 0, 0xFFFFFFFFLL),
         setting(1830, 80),
         // The wired port: its MAC address (1825 is its first byte), DNS and time server.
         setting(1825, 0x00, 0, 255), setting(1824, 0x50, 0, 255), setting(1823, 0xC2, 0, 255),
         setting(1822, 0x1A, 0, 255), setting(1821, 0x2B, 0, 255), setting(1820, 0x0A, 0, 255),
         setting(4000, 0xC0A80101U, 0, 0xFFFFFFFFLL), setting(4002, 0, 0, 0xFFFFFFFFLL),
         setting(4003, 1440, 0, 30000), live(10456, 0xC0A80164U, 0, 0xFFFFFFFFLL), live(10458, 12, 0, 65535),
         // The settings blocks of LAN and WLAN cards, one a slot.
         block(10141), block(10142), block(10143)};
    p.texts += {{1831, {}, 2},
                {4001, {QStringLiteral("pool.ntp.org")}, 1},
                {4004, {QStringLiteral("riff.example.org")}, 1},
                {4040, {QStringLiteral("http://192.168.1.40/stream")}, 2}};
    p.webFiles = {10483,
                  10484,
                  10485,
                  10486,
                  10487,
                  10470,
                  10471,
                  10450,
                  262144,
                  {{"index.htm", 14890, 0x01},
                   {"qor.css", 2210, 0x01},
                   {"config.bin", 512, 0x05},
                   {"tank.jpg", 48122, 0x00},
                   {"dosing.dnv", 1230, 0x00}}};
    for (int slot = 0; slot < 3; ++slot)
        p.singles.append(fixed(10602 + slot, QList<qint64>{2, 21, 7}.at(slot), 602));
    // The front panel: the lamp lit, a key press parameter and the display memory.
    p.singles += {fixed(10132, 1), command(10150)};
    // The rotating display and its backlight.
    p.singles += {setting(853, 10, 0, 255),     setting(854, 0x1010),       setting(855, 0x0101),
                  setting(856, 1, 0, 2),        setting(1853, 80, 0, 100),  setting(1854, 20, 0, 100),
                  setting(1855, 1320, 0, 1439), setting(1856, 420, 0, 1439)};
    p.texts.append({18200, {QStringLiteral("Riffbecken"), QStringLiteral("Wohnzimmer")}, 2});
    QStringList display;
    for (int chunk = 0; chunk < 8; ++chunk) {
        QString bytes;
        for (int i = 0; i < 64; ++i) {
            const int row = chunk * 4 + i / 16;
            const int column = i % 16;
            // A frame around the display and a stripe in its middle.
            int value = row == 0 || row == 31 ? 0xFF : 0;
            if (column == 0)
                value |= 0x01;
            if (column == 15)
                value |= 0x80;
            if (row >= 14 && row <= 17 && column >= 4 && column <= 11)
                value = 0xFF;
            bytes.append(QChar(value));
        }
        display.append(bytes);
    }
    p.texts.append({10460, display, 8});
    // One WLAN card; a network module with its address, MAC address and cloud access, and the
    // power-failure monitoring (mode and input).
    p.singles += {setting(1938, 0, 0, 3), setting(1939, 1, 0, 16)};
    p.singles += {fixed(10129, 1),       fixed(10137, 1),     fixed(10154, 120),      fixed(10157, 2),
                  setting(2837, 0x0001), fixed(19000, 48213), setting(5000, 3, 0, 3), fixed(5001, 73920411),
                  command(10802),        setting(4, 0x0F05)};
    for (int n = 0; n < 16; ++n) // word B of each pump
        p.singles.append({3836 + n, n < 4 ? 0x2000 : 0, K::Setting, 0, 65535, 631});
    // Channel colours as COLORREF (0x00BBGGRR), one for each light of the
    // channel texts: daylight, blue, royal blue, red, green, UV (violet) and
    // moonlight, as the Vantorix 4 has them; the channels beyond are black.
    const QList<qint64> colours = {0xFFFFFF, 0xF66929, 0xBD2408, 0x1014FF, 0x00FF00, 0xFF007B, 0x311818};
    for (int c = 0; c < 32; ++c)
        p.singles.append({17900 + c, colours.value(c, 0), K::Setting, 0, 0xFFFFFF, 608});
    for (int n = 0; n < 32; ++n) // sensor identifiers
        p.singles.append({7960 + n, n < 4 ? 3101 + n : 0xFFFF, K::Fixed, 0, 0xFFFF, 643});

    SensorSet s;
    s.kinds = {2, 1, 5, 3};
    s.nominal = {810, 250, 525, 300};
    s.reading = {806, 249, 522, 296};
    s.second = {0, 768, 348, 0};
    s.third = {0, 0, 10236, 0};
    s.calibration = kFirstSensorCalibration;
    p.blocks = {
        blk("timers", 474, 6, 4, 28),
        blk("level controls", 927, 2, 2, 4),
        blk("level inputs", 783, 2, 2, 2),
        blk("level live states", 10070, 2, 1, 2),
        blk("level live states, second block", 10074, 2, 1, 2),
        sensorBlock(8, 4, 24, s, 0),
        sensorLiveBlock(8, 4, s),
        blk("sensor live block, second", 10250, 8, 4, 2),
        blk("illumination channels", 202, 8, 4, 28),
        blk("illumination live values", 10350, 8, 4, 4),
        blk("digital inputs", 919, 1, 4, 8),
        blk("switch outputs", 756, 8, 2, 3),
        blk("1-10 V interfaces", 728, 2, 3, 14),
        blk("programmable logic", 950, 3, 4, 12),
        vantorix3PumpBlock(),
        blk("current pump live values", 10080, 1, 4, 9),
        vantorix3PumpGroups(),
        vantorix3Maintenance(),
        blk("maintenance live block", 10270, 2, 2, 5),
        setpointBlock(4200, 4, 20, 0, 4206, 4205),
        blk("variable illumination", 912, 1, 2, 7),
        blk("flow sensors", 787, 1, 2, 3),
        vantorix3EmailBlock(),
        // Two words a pause, one pause a bank: the cloud and moon settings follow at 938.
        blk("feed pauses", 936, 1, 4, 2),
        blk("reminders", 426, 4, 1, 12),
        blk("dosing pumps", 642, 4, 4, 21, 608),
        blk("dosing pumps, second block", 988, 4, 4, 2, 608),
        blk("dosing pump live values", 10311, 4, 4, 7, 608),
        blk("stirrers", 6000, 2, 2, 10, 624),
        blk("stirrer live block", 10710, 2, 2, 5, 638),
        blk("dosing pumps, further block", 7300, 4, 2, 10, 644),
        blk("dosing live block, second", 10392, 4, 4, 2, 644),
    };
    for (BlockSpec& b : p.blocks) {
        if (b.base == 642) {
            b.fields = {field(642, {0x061A, 0x041A, 0x0212, 0x0112}, 0)};
        } else if (b.base == 988) {
            b.fields = {field(988, {410, 300, 180, 60}, 0, K::Setting, -32768, 32767),
                        field(989, {1000, 1000, 500, 250}, 0, K::Setting, -32768, 32767)};
        } else if (b.base == 10311) {
            b.fields = {drifting(10311, {4100, 3000, 1800, 600}, 1, 0, 100000)};
        } else if (b.base == 202) {
            b.fields = {field(202, {0x03, 0x03, 0x02, 0x00, 0x00, 0x08}, 0, K::Setting, 0, 255)};
        } else if (b.base == 10350) {
            FieldSpec value = field(10350, {}, 0, K::Live, 0, 1000);
            value.motion = Motion::Light;
            b.fields = {value, lampMinutes(10351)};
        }
    }
    addLightProgram(p, {202, 0, 204, 205, 206, 1, 12, 228});
    p.texts +=
        {{18000, kSensorTexts, 32}, {18032, kChannelTexts, 32},
         {18064, kSocketTexts, 16}, {18148, {QStringLiteral("Filter"), QStringLiteral("Rückfluss")}, 4},
         {18152, {}, 24},           {18184, kPumpNames, 16}};
    addSwitchOutputs(p, 2, 8, {0x5});
    addOutputVoltages(p, 3, 2);
    p.singles += {setting(780, 0, 0, 3), live(10091, 0x0001, 0, 0xFFFF)};
    // The due reminders' mask, one bit a reminder: the second is due.
    p.singles.append(fixed(10705, 0x0002, 650));
    for (BlockSpec& b : p.blocks) {
        if (b.base == 426)
            addReminders(b);
        if (b.base == 728) {
            b.firstSlot = 726;
            b.fields = {field(726, {1000, 1000}, 1000), field(727, {10000, 10000}, 10000)};
        }
    }
    p.texts += {{18140, {}, 4}, {18144, {}, 4}, {18128, {}, 12}, {18204, {}, 16}};
    for (int program = 0; program < 4; ++program) {
        // The light bars of each program: on the controller's ports and on the bus.
        p.texts += {{4046 + program, {QString(20, QChar(0xFF))}, 1},
                    {4042 + program, {QString(20, QChar(0xFF))}, 1}};
        p.singles += {setting(6200 + 1000 * program, 0), setting(6201 + 1000 * program, 0)};
    }
    addLightbarInterface(p, 2836, 2820, 0, 2840, 0, 2839);
    addAcclimation(p, 1833, 1834, 1835);
    addLightbarInterface(p, 6836, 6820, 0, 6840, 0, 6839);
    p.measurements = measurementMemory(643, true, 2000, 857, 859, {3101, 3102, 3103}, {2, 1, 5});
    p.accessories = controllerAccessories();
    return p;
}

// The Vazu family: one light controller with sensors; the Halvaro edition is a
// four-channel light controller without network module.
DeviceProfile vazuFamily(bool halvaro)
{
    DeviceProfile p;
    p.name = halvaro ? QStringLiteral("halvaro") : QStringLiteral("vazu");
    p.description =
        halvaro ? QStringLiteral("Halvaro Zephra LED Control") : QStringLiteral("Vantorix Vazu WiFi");
    p.typeCode = halvaro ? 32 : 24;
    p.firmware = halvaro ? 106 : 120;
    p.serial = halvaro ? 9168311 : 9127045;
    p.productionDate = halvaro ? 10918 : 300620;
    const int channels = halvaro ? 4 : 16;
    const int second = halvaro ? 0 : 4; // channels of the second block
    p.singles = identity(p, 820);
    if (!halvaro)
        p.singles += thunderstorm(720, 705) + moonAndClouds(723, 721, 703, 704, 690) +
                     lightReduction(740, 741, 742) + seasonalTable(871);
    else
        p.singles += {setting(703, 21 * 60, 0, 1439), setting(704, 6 * 60, 0, 1439), live(10402, 62, 0, 100),
                      live(10407, 31, 0, 100)};
    // The general page: clock, clock change, language, display and backlight.
    p.singles += {setting(821, QTime::currentTime().hour() * 60 + QTime::currentTime().minute(), 0, 1439),
                  setting(826, 7, 0, 14),
                  setting(827, 0, 0, 3),
                  setting(853, 5, 1, 60),
                  setting(856, 1, 0, 2),
                  setting(857, 80, 0, 100),
                  setting(858, 10, 0, 100),
                  setting(859, 22 * 60, 0, 1439),
                  setting(860, 7 * 60, 0, 1439)};
    if (!halvaro) {
        // NTP with the clock change at UTC+1, the buzzer from 8:00 to 20:00, the
        // display showing the first current-pump group and the moon, and - on
        // firmware before the feed pauses had their own page - one feed pause
        // of 15 minutes on timer 4 that stops the filter and is started by it.
        p.singles += {setting(823, 2, 0, 2), setting(824, 1, 0, 1),         setting(840, 1, -12, 14),
                      setting(830, 2, 0, 2), setting(831, 8 * 60, 0, 1439), setting(832, 20 * 60, 0, 1439),
                      setting(855, 0x0101),  live(10090, 0, 0, 0xFFFF)};
        SingleSpec feedDuration = setting(750, 15, 0, 120);
        SingleSpec feedWord = setting(751, 0x0303);
        feedDuration.until = feedWord.until = 118;
        p.singles += {feedDuration, feedWord};
    }
    p.singles +=
        {setting(822, deviceDay()), live(10283, 0, 0, 0xFFFF), command(10406), command(10455), block(10391)};
    // The one maintenance program: sockets, their states, 1-10 V interfaces and
    // their percentages, the longest duration; remaining minutes and state.
    p.singles +=
        {setting(680, 0x0003), setting(681, 0x0001),     setting(682, 0x0001), setting(683, 0x3200),
         setting(684, 0),      setting(685, 45, 0, 240), setting(10270, 0),    setting(10271, 0, 0, 1)};
    if (!halvaro) {
        p.singles += {fixed(10626, 118), fixed(10503, 2, 115), fixed(10508, 2, 115)};
        // The cloud and push values lie in this profile's current pump block.
        p.singles += wlanModule({0, 0, 0, {}});
    }
    const QList<QPair<int, int>> counts = {{10500, halvaro ? 1 : 2},
                                           {10501, 8},
                                           {10502, 2},
                                           {10510, channels + second},
                                           {10511, 4},
                                           {10512, 8},
                                           {10514, 2},
                                           {10516, 2},
                                           {10515, 1},
                                           {10506, 2},
                                           {10507, 2}};
    for (const auto& [number, value] : counts)
        p.singles.append(fixed(number, value));
    for (int c = 0; c < channels + second; ++c) { // lamp data from firmware 118
        p.singles.append({1382 + 2 * c, QList<qint64>{0xFFFF, 0x2B5E, 0x0937, 0xF8A2}.value(c % 4),
                          K::Setting, 0, 65535, 118});
        p.singles.append({1383 + 2 * c, 90, K::Setting, 0, 65535, 118});
    }
    // The lamps of the second block count their hours 158 parameters further on.
    for (int c = 0; c < second; ++c)
        p.singles.append({10469 + 4 * c, 60 * 310 * (c + 1), K::Setting, 0, 0xFFFFFFFFLL, 118});

    SensorSet s;
    s.kinds = halvaro ? QList<qint64>{1} : QList<qint64>{1, 2};
    s.nominal = {255, 820};
    s.reading = {253, 817};
    s.second = {774, 0};
    s.third = {};
    s.calibration = kFirstSensorCalibration;
    BlockSpec sensors = sensorBlock(2, 1, 24, s, 0);
    BlockSpec sensorLive = sensorLiveBlock(2, 1, s);
    BlockSpec light = blk("illumination channels", 58, channels, 1, 28);
    light.fields = {field(58, {0xFF03, 0xFF03, 0xFF02, 0xFF00}, 0xFF00)};
    BlockSpec lightLive = blk("illumination live values", 10310, halvaro ? 4 : 10, halvaro ? 1 : 2, 4);
    FieldSpec lightValue = field(10310, {}, 0, K::Live, 0, 1000);
    lightValue.motion = Motion::Light;
    lightLive.fields = {lightValue, lampMinutes(10311)};
    // Each variable illumination's weekday channels, low word first.
    BlockSpec variableIllumination = blk("variable illumination", 651, 1, 2, 7);
    variableIllumination.fields = {field(650, {0x1100, 0x3333}, 0), field(651, {0x0011, 0x0333}, 0)};
    p.blocks = {blk("timers", 554, 4, 2, 21),
                sensors,
                sensorLive,
                blk("sensor live block, second", 10250, 2, 1, 2),
                light,
                lightLive,
                blk("switch outputs", 760, 4, 2, 5),
                blk("1-10 V interfaces", 640, 2, 1, 5),
                vazuPumpBlock(),
                blk("current pump live values", 10080, 2, 1, 4),
                vazuPumpGroups(),
                variableIllumination,
                blk("reminders", 506, 4, 1, 12)};
    if (!halvaro) {
        BlockSpec light2 = blk("illumination channels, second block", 1158, second, 1, 28, 118);
        light2.fields = {field(1158, {0xFF01, 0xFF01, 0xFF00, 0xFF00}, 0xFF00)};
        p.blocks += {light2,
                     blk("level controls", 1044, 2, 1, 5, 115),
                     blk("level inputs", 1055, 2, 1, 1, 115),
                     blk("level live states", 10070, 2, 1, 2, 115),
                     blk("level live states, second block", 10074, 2, 1, 2, 115),
                     blk("feed pause live block", 10450, 2, 1, 2, 119),
                     blk("feed pauses, further block", 686, 1, 2, 4, 119), // the expanded moon follows at 690
                     blk("feed pauses", 750, 2, 1, 5, 119)};
        addLightProgram(p, {1158, channels, 1160, 1161, 1162, 10, 12, 1184});
    }
    addSwitchOutputs(p, 1, 8, {0x5});
    addOutputVoltages(p, 1, 2);
    for (BlockSpec& b : p.blocks) {
        if (b.base == 506)
            addReminders(b);
        if (b.base == 640) {
            b.firstSlot = 638;
            b.fields = {field(638, {1000, 1000}, 1000), field(639, {10000, 10000}, 10000)};
        }
    }
    if (!halvaro)
        p.measurements = measurementMemory(113, false, 250, 1039, 0, {1, 2}, {1, 2});
    // Point values travel in tenths of a percent from firmware 102.
    addLightProgram(p, {58, 0, 60, 61, 62, 10, 12, 84});
    // The maintenance program's light bars; the level controls' texts.
    p.texts += {{956, {QString(20, QChar(0xFF))}, 1}, {1059, {}, 1}, {1067, {}, 1}};
    p.singles.append(live(10281, 0, 0, 3));
    // The due reminders' mask, one bit a reminder: the second is due.
    p.singles.append(fixed(10705, 0x0002, 117));
    if (!halvaro) {
        addLightbarInterface(p, 808, 790, 810, 940, 0, 807);
        addAcclimation(p, 700, 701, 702);
    }
    return p;
}

// Kelvra lights: nine channels, fixed at base 10 with 54 parameters each on the
// KV6; the KV7 spreads them over three banks and reports its own layout.
DeviceProfile kelvra(bool kv7)
{
    DeviceProfile p;
    p.name = kv7 ? QStringLiteral("kv7") : QStringLiteral("kv6");
    p.description = kv7 ? QStringLiteral("Kelvra KV 7006") : QStringLiteral("Kelvra KV 6000");
    p.typeCode = kv7 ? 104 : 100;
    p.firmware = kv7 ? 119 : 122;
    p.serial = kv7 ? 8104220 : 8100731;
    p.productionDate = kv7 ? 120521 : 40217;
    p.singles = identity(p, 4);
    p.singles += thunderstorm(832, 833);
    p.singles += moonAndClouds(940, 938, 950, 951);
    p.singles += touchKeys(10500, 10131, 529, 530, kv7 ? 0 : 10506);
    p.singles += seasonalTable(857);
    p.singles += {setting(944, 0, -45, 45)};
    p.singles += {setting(822, deviceDay()), live(10403, 0, 0, 0xFFFF, 0, kv7 ? 0 : 117), command(10406),
                  block(10399), block(10435)};
    // The general settings: clock, language, position (east and north negative),
    // display and keys, and the radio link (channel 15, address 1, standalone).
    const QTime now = QTime::currentTime();
    p.singles += {setting(821, now.hour() * 60 + now.minute(), 0, 1439),
                  setting(515, 0, 0, 1),
                  setting(828, -134, -1800, 1800),
                  setting(829, -525, -900, 900),
                  setting(510, 100, 0, 100),
                  setting(511, 20, 0, 100),
                  setting(512, 22 * 60, 0, 1439),
                  setting(513, 6 * 60, 0, 1439),
                  setting(520, (15 << 8) | 1, 0, 0xFFFF),
                  setting(522, 0, 0, 2),
                  setting(499, 0, -60, 60),
                  setting(516, 0, 0, 1, 107)};
    // Energy options: mode, output, temperature and fan limits, and what the
    // light measures (tenths of a degree, fan percent).
    p.singles += {setting(500, 0, 0, 2),     setting(501, 90, 10, 100),     setting(502, 60, 55, 72),
                  setting(503, 80, 30, 100), live(10200, 452, 300, 700, 3), live(10201, 55, 0, 100, 2)};
    if (kv7) {
        SingleSpec factors = block(960);
        factors.data = QByteArray::fromHex("64646e5a6478646464");
        p.singles += {factors, setting(504, 40000, 0, 65535, 106), setting(505, 0, 0, 1, 109)};
    }
    if (kv7)
        p.singles += wlanModule({1000, 1002, 1004, {}, true});
    if (kv7)
        p.singles += {fixed(10116, 105),
                      command(10120),
                      setting(10066, 0, 0, 1000, 114),
                      setting(823, 2, 0, 2, 115),
                      setting(824, 1, 0, 1, 115),
                      setting(830, 1, -12, 14, 115),
                      setting(920, 30, 0, 240, 109),
                      setting(921, 30, 0, 240, 109),
                      setting(922, 0, 0, 240, 109),
                      setting(923, 60, 0, 240, 109),
                      live(10280, 1, 0, 15, 0, 109)};
    // The KV6, and the KV7 before firmware 109, have one fixed layout and report no descriptors.
    // The KV7's channels stay in their first bank: its WLAN module's settings follow from 1000.
    BlockSpec channels =
        kv7 ? blk("illumination channels", 10, 9, 1, 54, 109) : blk("illumination channels", 10, 9, 1, 54);
    // Maintenance levels at + 60 (programs 1, 2) and + 61 (3, 4): low byte first, 255 not involved.
    channels.fields = {field(10, {0x03, 0x03, 0x02, 0x00}, 0, K::Setting, 0, 255),
                       field(60, {0x3214, 0x0000, 0x3214}, 0xFFFF, K::Setting, 0, 0xFFFF),
                       field(61, {0xFFFF, 0x6464}, 0xFFFF, K::Setting, 0, 0xFFFF)};
    BlockSpec fixedChannels = blk("illumination channels", 10, 9, 1, 54, 0, 108);
    fixedChannels.fields = channels.fields;
    BlockSpec live = blk("illumination live values", 10350, 9, 1, 4);
    FieldSpec value = field(10350, {}, 0, K::Live, 0, 1000);
    value.motion = Motion::Light;
    live.fields = {value};
    if (kv7)
        live.fields +=
            {field(10352, {12, 7, 3, 255}, 255, K::Setting, 0, 255), field(10353, {0x8123, 95, 0x8140}, 0)};
    p.blocks = {channels, live};
    // The minutes left of each maintenance program.
    BlockSpec maintenanceLive = blk("maintenance live block", 10270, 3, 1, 3);
    maintenanceLive.fields = {field(10270, {12, 0, 0}, 0, K::Live, 0, 240)};
    if (kv7)
        p.blocks += {fixedChannels, maintenanceLive, blk("light scenes", 1200, 4, 2, 10)};
    if (kv7) {
        addLightScenes(p.blocks.last(), 9, 1208);
        p.singles += {setting(1328, 120, 0, 720), setting(10279, 255 << 16, 0, 0xFFFFFFFFLL)};
    }
    addLightProgram(p, {10, 0, 11, 12, 13, 10, 24, 59});
    addAcclimation(p, 850, 851, 852);
    return p;
}

// Raror dosing pumps: four pumps over two banks, level sensing, timers, and one
// slave pump on the accessory bus.
DeviceProfile raror(bool third)
{
    DeviceProfile p;
    p.name = third ? QStringLiteral("raror3") : QStringLiteral("raror2");
    p.description =
        third ? QStringLiteral("Qor Raror 3 Standalone") : QStringLiteral("Qor Raror 2.2 Standalone");
    p.typeCode = third ? 59 : 52;
    p.firmware = third ? 100 : 154;
    p.serial = third ? 6173018 : 5151402;
    p.productionDate = third ? 110323 : 170815;
    p.hasAccessoryBus = true;
    p.singles = identity(p, 4);
    p.singles += {setting(third ? 1158 : 822, deviceDay()),
                  setting(third ? 1159 : 823, 1, 0, 255, third ? 0 : 110),
                  setting(third ? 1100 : 768, 0),
                  command(10499),
                  command(10802), // the accessory bus's reset
                  command(10455),
                  block(10435),
                  fixed(10131, 1, third ? 0 : 135),
                  fixed(10626, 118, third ? 0 : 135),
                  fixed(10517, 4),
                  fixed(10503, 2),
                  fixed(10508, 2),
                  fixed(10512, third ? 8 : 4)};
    p.singles += third ? wlanModule({1164, 1165, 1166, {1167, 1168, 1169, 1170}})
                       : wlanModule({845, 847, 849, {912, 913, 914, 915}});
    if (!third)
        p.singles.append(setting(10232, 0, 0, 0xFFFF, 120)); // the stirrers' manual run mask
    if (!third)
        p.singles += {setting(582, 0x0001, 0, 0x0F03, 135), setting(583, 0x01, 0, 255, 135), command(10004)};
    // The LAN and WLAN settings: the WLAN module as a client of a WPA2 network
    // by DHCP, and the networks its search finds (the first one a WPA network,
    // so that a test that takes the WPA2 one has to pick it).
    p.singles += {setting(851, 1, 0, 1),  setting(897, 1, 0, 1), setting(854, 0, 0, 1), setting(898, 3, 0, 3),
                  setting(899, 3, 0, 4),  setting(957, 3, 0, 3), setting(958, 4, 0, 4), setting(852, 3, 0, 4),
                  setting(853, 0, 0, 11), setting(956, 0, 0, 1), command(10007),        setting(10008, 0)};
    p.texts += {{900, {QStringLiteral("192.168.1.60")}, 1},
                {916, {QStringLiteral("192.168.1.1")}, 1},
                {908, {QStringLiteral("255.255.255.0")}, 1},
                {855, {QStringLiteral("Riff")}, 1},
                {865, {QStringLiteral("riffkey-2019")}, 1},
                {881, {}, 1},
                {924, {QStringLiteral("doser-access-key")}, 1},
                {940, {}, 1},
                {959, {QStringLiteral("admin")}, 1},
                {10530, {}, 8}};
    p.wlanScan = {10007, 10008, 10530,
                  QByteArrayLiteral("Scan result\r\n"
                                    "No,SSID,Channel,Security,Signal\r\n"
                                    "--,----,--,--------,--\r\n"
                                    "1,Nachbar,11,WPAPSK/TKIP,-71\r\n"
                                    "2,Home,6,WPA2PSK/TKIPAES,-48\r\n"
                                    "3,Cafe Ost,1,NONE,-80\r\n")};
    // Pump slots: word A, value 1, value 2, mode byte, word B.
    const int a = 10, v1 = third ? 39 : 31, v2 = third ? 40 : 32, mode = third ? 43 : 35, b = third ? 44 : 36;
    BlockSpec pumps = blk("dosing pumps", 10, 2, 2, third ? 35 : 27);
    pumps.fields = {field(a, {0x061A, 0x041A, 0x0212, 0x0112}, 0), field(v1, {450, 320, 150, 70}, 0),
                    field(v2, {1000, 1000, 500, 250}, 0),
                    field(mode, {0x81, 0x01, 0x01, 0x00}, 0, K::Setting, 0, 255),
                    field(b, {0x2000, 0x2000, 0, 0}, 0)};
    BlockSpec pumpLive = blk("dosing pump live values", 10311, 2, 2, 2);
    pumpLive.fields = {drifting(10311, {4500, 3200, 1500, 700}, 1, 0, 100000)};
    p.blocks = {pumps,
                pumpLive,
                blk("level controls", third ? 828 : 588, 2, 1, 6, third ? 0 : 109),
                blk("level inputs", third ? 826 : 584, 2, 1, third ? 1 : 2, third ? 0 : 109),
                blk("level live states", 10070, 2, 1, 2, third ? 0 : 109),
                blk("level live states, second block", 10074, 2, 1, 2, third ? 0 : 109),
                third ? blk("timers", 682, 4, 2, 12) : blk("timers", 458, 4, 1, 10, 109),
                stirrers(third ? 742 : 500, 2, 1, 5, third ? 0 : 116),
                blk("stirrer live block", 10200, 2, 1, 4, third ? 0 : 120)};
    p.measurements = measurementMemory(third ? 0 : 135, false, 250, third ? 823 : 581, 0, {0}, {1});
    // A slave pump of the same generation.
    p.accessories = {third ? AccessoryRecord{174052, 2, 39, 103} : AccessoryRecord{150981, 2, 21, 151}};
    return p;
}

SingleSpec text(int number, const char* value)
{
    SingleSpec t = block(number);
    t.data = QByteArray(value);
    return t;
}

} // namespace

QList<SingleSpec> smsModule(int v, int s, int connection)
{
    // Firmware 3.01, ready, a full battery, inputs 1 and 3 set and three messages sent today.
    QList<SingleSpec> list = {fixed(v + 0, 301),
                              fixed(v + 2, 10),
                              fixed(v + 6, 4120512),
                              setting(v + 8, 10000, 0, 10000),
                              command(v + 9),
                              setting(v + 10, connection, 0, 1),
                              setting(v + 11, 0, 0, 1),
                              setting(v + 86, 1, 0, 1),
                              setting(v + 89, 10, 1, 2000),
                              text(s + 90, "+491710760000"),
                              setting(v + 2050, 0x05, 0, 15),
                              setting(v + 2051, 0, 0, 1),
                              command(v + 2056),
                              command(v + 2057),
                              setting(v + 2058, 395, 0, 1000),
                              setting(v + 2059, 2, 0, 255),
                              setting(v + 2060, 12 * 60, 0, 1439),
                              setting(v + 2061, 3, 0, 2000),
                              setting(v + 2100, 1, 0, 1)};
    // Thirty messages; the first two are in use: an alarm as it comes, with a
    // status report, and a power failure every 1:30.
    struct Entry
    {
        const char* phone;
        const char* message;
        qint64 condition, minutes, report;
    };
    const Entry used[] = {{"+4915112345678", "Alarm!", 4, 0, 1},
                          {"+4915187654321", "Stromausfall", 9 + 256 * 2, 90, 0}};
    for (int i = 0; i < 30; ++i) {
        const Entry e = i < 2 ? used[i] : Entry{"", "", 0, 0, 0};
        const int o = 30 * i;
        list += {text(s + 100 + o, e.phone),
                 text(s + 110 + o, e.message),
                 setting(v + 120 + o, e.condition, 0, 0xFFFF),
                 setting(v + 121 + o, e.minutes, 0, 1439),
                 setting(v + 122 + o, 1, 1, 30),
                 setting(v + 123 + o, e.report, 0, 1),
                 setting(v + 124 + o, 5, 1, 10),
                 text(s + 128 + o, "")};
    }
    return list;
}

QStringList deviceNames()
{
    return {QStringLiteral("vantorix3"), QStringLiteral("vantorix4"), QStringLiteral("vazu"),
            QStringLiteral("halvaro"),   QStringLiteral("kv6"),       QStringLiteral("kv7"),
            QStringLiteral("raror2"),    QStringLiteral("raror3")};
}

std::optional<DeviceProfile> profile(const QString& device)
{
    if (device == QLatin1String("vantorix4"))
        return vantorix4();
    if (device == QLatin1String("vantorix3"))
        return vantorix3();
    if (device == QLatin1String("vazu"))
        return vazuFamily(false);
    if (device == QLatin1String("halvaro"))
        return vazuFamily(true);
    if (device == QLatin1String("kv6"))
        return kelvra(false);
    if (device == QLatin1String("kv7"))
        return kelvra(true);
    if (device == QLatin1String("raror2"))
        return raror(false);
    if (device == QLatin1String("raror3"))
        return raror(true);
    return std::nullopt;
}

} // namespace families
