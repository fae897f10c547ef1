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
void addSwitchOutputs(DeviceProfile& p, int banks, int perBank, QList<qint64> states)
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
            setting(n[11], 1, -12, 14),
            live(10090, 0, 0, 1)};
}

// The WLAN module's settings and status, for the families that carry one.
// `cloud` holds the cloud ID, security key and access mode; `push` the four
// push values (empty: none); `base` the first of the module's own run of
// numbers (10630 on most devices, the KV7 has its own).
struct WlanNumbers
{
    int cloudId, securityKey, cloudMode; // 0: the profile's own layout has other values there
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

// Sensor settings and readings of a controller. `kinds` lists the sensors in use.
struct SensorSet
{
    QList<qint64> kinds, nominal, reading, second, third;
};

BlockSpec sensorBlock(int perBank, int banks, int stride, const SensorSet& s, int identifierSince)
{
    BlockSpec b = blk("sensors", 25, perBank, banks, stride);
    b.firstSlot = 15;
    b.fields = {field(25, s.kinds, 0, K::Setting, 0, 255), field(21, {}, 0, K::Setting, 0, 0x0F03),
                field(27, {1, 1, 0, 0, 1}, 0, K::Setting, 0, 255),
                field(32, {}, 0, K::Setting, -32768, 32767),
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
    b.fields = {drifting(10000, s.reading, 2, -32768, 32767), drifting(10005, s.second, 1, -32768, 32767),
                drifting(10006, s.third, 1, -32768, 32767), field(10007, {}, 0, K::Live, -32768, 32767)};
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

// The first sensor's calibration and alarm word, below the sensor block's first slot.
QList<SingleSpec> firstSensorCalibration()
{
    return {setting(10, 250), setting(11, 350), setting(12, 1000), setting(13, 2000), setting(14, 0)};
}

// The descriptions a keeper gives the probes in the controller.
const QStringList kSensorTexts = {QStringLiteral("pH Becken"), QStringLiteral("Becken"),
                                  QStringLiteral("Salz"), QStringLiteral("Redox"), QStringLiteral("Technik")};

QList<AccessoryRecord> controllerAccessories()
{
    // Plugrail 6E, KH Meterix, Qor Raror 2.2 EXT; serial model fields 118, 88, 150. The slave
    // pump sits at bus address 260, so its record holds the byte 0x04 (the end byte of a frame).
    return {{31118204, 2, 17, 112}, {88417, 3, 12, 131}, {150233, 260, 21, 151}};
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
    // The push values (4796-4799) lie in this profile's e-mail block.
    p.singles += wlanModule({3910, 3912, 3914, {}});
    p.singles += {setting(906, deviceDay()), setting(960, 1, 0, 255), fixed(10626, 210), fixed(10089, 0x0003),
                  live(10283, 0, 0, 0xFFFF), command(10406), setting(10419, 0), setting(10420, 0),
                  block(10435), command(10455), command(10456), block(10391), block(10342),
                  // The first sensor's calibration, below the sensor block's first slot.
                  setting(10, 0), setting(11, 0), setting(12, 0), setting(13, 0), setting(14, 0),
                  command(19010), block(19014)};
    p.memory = {19010, 19012, 19014, 0x60000000u, 0x10000};
    // Capacity counts, in agreement with the blocks below.
    const QList<QPair<int, int>> counts = {
        {10500, 32}, {10501, 16}, {10502, 6}, {10503, 4},  {10504, 0}, {10505, 4},  {10506, 4},
        {10507, 4},  {10508, 4},  {10509, 2}, {10510, 32}, {10511, 8}, {10512, 24}, {10513, 12},
        {10514, 4},  {10515, 2},  {10516, 4}, {10517, 16}, {10518, 4}, {10519, 4},  {10600, 3}};
    for (const auto& [number, value] : counts)
        p.singles.append(fixed(number, value));

    SensorSet s;
    s.kinds = {2, 1, 5, 3, 1};
    s.nominal = {820, 255, 530, 350, 250};
    s.reading = {815, 254, 528, 342, 247};
    s.second = {0, 777, 350, 0, 769};
    s.third = {0, 0, 10240, 0, 0};
    p.blocks = {
        blk("light scenes", 4858, 2, 4, 35), // bank 0 ends below the outputs' second words
        blk("timers", 304, 8, 3, 22),
        blk("level controls", 800, 2, 2, 6),
        blk("level inputs", 812, 4, 1, 1),
        blk("level live states", 10070, 4, 1, 1),
        blk("level live states, second block", 10074, 4, 1, 1),
        sensorBlock(8, 4, 20, s, 707),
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
        blk("current pumps", 732, 1, 4, 23), // ends below the 1-10 V voltages at 755
        blk("current pump live values", 10080, 1, 4, 9),
        blk("current pumps, further block", 10584, 1, 4, 10, 730),
        blk("current pump groups", 584, 2, 2, 37),
        blk("current pumps, further live block", 10078, 1, 4, 2, 732),
        blk("current pumps, further block", 8000, 4, 1, 50, 732),
        blk("maintenance", 218, 2, 2, 16),
        blk("maintenance live block", 10270, 2, 2, 6),
        blk("dynamic set-points", 4500, 4, 1, 25, 0, 723),
        blk("dynamic set-points", 4820, 4, 1, 9, 724),
        blk("variable illumination", 849, 1, 2, 7),
        blk("flow sensors", 795, 1, 2, 5),
        blk("device-side e-mail entries", 4600, 4, 1, 50),
        blk("feed pauses", 861, 1, 4, 2),
        blk("feed pauses, further block", 890, 1, 4, 10, 740), // ends below the power-strip setting
        blk("feed pause live block", 10450, 1, 4, 4, 740),
        blk("reminders", 256, 4, 2, 12),
        blk("dosing pumps", 480, 4, 4, 26),
        blk("dosing pumps, further block", 8200, 4, 2, 20, 724),
        blk("dosing pump live values", 10311, 4, 4, 7),
        blk("dosing live block, second", 10392, 4, 4, 2, 724),
        blk("stirrers", 863, 2, 2, 13),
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
            b.fields = {value};
        } else if (b.base == 10602) {
            b.fields = {field(10602, {2, 20, 7}, 7, K::Fixed)};
        } else if (b.base == 757) {
            b.firstSlot = 755;
            b.fields = {field(755, {1000, 1000}, 1000), field(756, {10000, 10000}, 10000)};
        } else if (b.base == 10284) {
            b.fields = {field(10284, {7260, 120}, 0, K::Setting, 0, 0xFFFFFF)};
        }
    }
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
    p.accessories = controllerAccessories();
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
    p.singles += firstSensorCalibration();
    // The flow meters' set points and option words lie apart from their block.
    p.singles += {setting(819, 0), setting(1819, 0), setting(6210, 0), setting(7210, 0)};
    p.singles += {setting(822, deviceDay()),
                  setting(1826, 1, 0, 255),
                  fixed(10089, 0x0001),
                  live(10283, 0, 0, 0xFFFF, 0, 608),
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
    for (int n = 0; n < 16; ++n) // word B of each pump
        p.singles.append({3836 + n, n < 4 ? 0x2000 : 0, K::Setting, 0, 65535, 631});
    for (int c = 0; c < 32; ++c) // channel colours as COLORREF
        p.singles.append({17900 + c, QList<qint64>{0xF0F0FF, 0xD26E20, 0xA02506, 0x1129FF}.value(c % 4),
                          K::Setting, 0, 0xFFFFFF, 608});
    for (int n = 0; n < 32; ++n) // sensor identifiers
        p.singles.append({7960 + n, n < 4 ? 3101 + n : 0xFFFF, K::Fixed, 0, 0xFFFF, 643});

    SensorSet s;
    s.kinds = {2, 1, 5, 3};
    s.nominal = {810, 250, 525, 300};
    s.reading = {806, 249, 522, 296};
    s.second = {0, 768, 348, 0};
    s.third = {0, 0, 10236, 0};
    p.blocks = {
        blk("timers", 474, 6, 4, 28),
        blk("level controls", 927, 2, 2, 4),
        blk("level inputs", 783, 2, 2, 2),
        blk("level live states", 10070, 2, 1, 2),
        blk("level live states, second block", 10074, 2, 1, 2),
        sensorBlock(8, 4, 18, s, 0),
        sensorLiveBlock(8, 4, s),
        blk("sensor live block, second", 10250, 8, 4, 2),
        blk("illumination channels", 202, 8, 4, 28),
        blk("illumination live values", 10350, 8, 4, 4),
        blk("digital inputs", 919, 1, 4, 8),
        blk("switch outputs", 756, 8, 2, 3),
        blk("1-10 V interfaces", 728, 2, 3, 14),
        blk("programmable logic", 950, 3, 4, 12),
        blk("current pumps", 883, 1, 4, 29),
        blk("current pump live values", 10080, 1, 4, 9),
        blk("current pump groups", 865, 2, 2, 9),
        blk("maintenance", 790, 2, 2, 14),
        blk("maintenance live block", 10270, 2, 2, 6),
        blk("dynamic set-points", 4200, 4, 1, 20),
        blk("variable illumination", 912, 1, 2, 7),
        blk("flow sensors", 787, 1, 2, 3),
        blk("device-side e-mail entries", 4050, 5, 1, 30),
        blk("feed pauses", 936, 2, 2, 7),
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
            b.fields = {value};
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
    for (BlockSpec& b : p.blocks) {
        if (b.base == 728) {
            b.firstSlot = 726;
            b.fields = {field(726, {1000, 1000}, 1000), field(727, {10000, 10000}, 10000)};
        }
    }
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
    p.singles +=
        {setting(822, deviceDay()), live(10283, 0, 0, 0xFFFF), command(10406), command(10455), block(10391)};
    p.singles += firstSensorCalibration();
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

    SensorSet s;
    s.kinds = halvaro ? QList<qint64>{1} : QList<qint64>{1, 2};
    s.nominal = {255, 820};
    s.reading = {253, 817};
    s.second = {774, 0};
    s.third = {};
    BlockSpec sensors = sensorBlock(2, 1, 20, s, 0);
    BlockSpec sensorLive = sensorLiveBlock(2, 1, s);
    BlockSpec light = blk("illumination channels", 58, channels, 1, 28);
    light.fields = {field(58, {0xFF03, 0xFF03, 0xFF02, 0xFF00}, 0xFF00)};
    BlockSpec lightLive = blk("illumination live values", 10310, halvaro ? 4 : 10, halvaro ? 1 : 2, 4);
    FieldSpec lightValue = field(10310, {}, 0, K::Live, 0, 1000);
    lightValue.motion = Motion::Light;
    lightLive.fields = {lightValue};
    p.blocks = {blk("timers", 554, 4, 2, 21),
                sensors,
                sensorLive,
                blk("sensor live block, second", 10250, 2, 1, 2),
                light,
                lightLive,
                blk("switch outputs", 760, 4, 2, 5),
                blk("1-10 V interfaces", 640, 2, 1, 5),
                blk("current pumps", 1000, 2, 1, 22),
                blk("current pump live values", 10080, 2, 1, 4),
                blk("current pump groups", 982, 2, 1, 9),
                blk("variable illumination", 651, 1, 2, 7),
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
                     blk("feed pauses, further block", 686, 1, 2, 10, 119),
                     blk("feed pauses", 750, 2, 1, 5, 119)};
        addLightProgram(p, {1158, channels, 1160, 1161, 1162, 10, 12, 1184});
    }
    addSwitchOutputs(p, 1, 8, {0x5});
    addOutputVoltages(p, 1, 2);
    for (BlockSpec& b : p.blocks) {
        if (b.base == 640) {
            b.firstSlot = 638;
            b.fields = {field(638, {1000, 1000}, 1000), field(639, {10000, 10000}, 10000)};
        }
    }
    // Point values travel in tenths of a percent from firmware 102.
    addLightProgram(p, {58, 0, 60, 61, 62, 10, 12, 84});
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
    p.singles += {setting(822, deviceDay()), live(10403, 0, 0, 0xFFFF, 0, kv7 ? 0 : 117), command(10406),
                  block(10399), block(10435)};
    if (kv7) {
        p.singles += {fixed(10116, 105), command(10120)};
    }
    // The KV6, and the KV7 before firmware 109, have one fixed layout and report no descriptors.
    BlockSpec channels =
        kv7 ? blk("illumination channels", 10, 3, 3, 54, 109) : blk("illumination channels", 10, 9, 1, 54);
    channels.fields = {field(10, {0x03, 0x03, 0x02, 0x00}, 0, K::Setting, 0, 255)};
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
    if (kv7)
        p.blocks += {fixedChannels, blk("maintenance live block", 10270, 3, 1, 3),
                     blk("light scenes", 1200, 4, 2, 10)};
    addLightProgram(p, {10, 0, 11, 12, 13, 10, 24, 59});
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
        p.singles += {setting(582, 0x0001, 0, 0x0F03, 135), setting(583, 0x01, 0, 255, 135), command(10004)};
    // The LAN and WLAN settings: the WLAN module as a client of a WPA2 network
    // by DHCP, and the networks its search finds.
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
                                    "1,Home,6,WPA2PSK/TKIPAES,-48\r\n"
                                    "2,Nachbar,11,WPAPSK/TKIP,-71\r\n"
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
                blk("stirrers", third ? 742 : 500, 2, 1, 5, third ? 0 : 116),
                blk("stirrer live block", 10200, 2, 1, 4, third ? 0 : 120)};
    // A slave pump of the same generation.
    p.accessories = {third ? AccessoryRecord{174052, 2, 39, 103} : AccessoryRecord{150981, 2, 21, 151}};
    return p;
}

} // namespace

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
