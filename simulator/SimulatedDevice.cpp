/*
 * Plays the device on the bus and turns a parsed request into the answers to send. handle() picks
 * the table of the addressed station, lets bootRequest() and the fault plan go first, and then
 * calls answerRead() or applyWrite(). A read is answered at once, while a write's acknowledgement
 * or refusal waits in the session until a poll for the same address fetches it. Many readings are
 * worked out when they are read, from the clock, the light curve or counts of reads. Stations can
 * share parameter numbers, so much of the code compares the table's address with m_table.
 */
#include "SimulatedDevice.h"

#include "Families.h"
#include "LightCurve.h"
#include "PanelPicture.h"
#include "Protocol.h"

#include <QTime>

#include <cmath>

#include <utility>

namespace {
// The accessory-bus station at this address reports the type code 10.
constexpr int kStationAddress = 34;
constexpr int kFilterPumpAddress = 35;
constexpr quint32 kPassThroughModem = 2056;
constexpr int kMemoryBlock = 32;
constexpr int kWlanScanPart = 64;
constexpr quint32 kBootLoaderRequest = 65001;
// A relay entry takes two writes: this one with value 0 arms it, and the next parameter carries it
// out.
constexpr quint32 kPassThroughFirst = 10415;
constexpr quint32 kPassThroughSecond = 10416;
constexpr quint32 kAccessoryCount = 10820;
// A running device clock starts this far behind the PC's: nobody set it lately.
constexpr qint64 kClockBehindSeconds = 150;
// Eight parts of 64 bytes make up the 512 bytes of the picture, each part holding four rows.
constexpr int kPanelPart = 64;

// Memory that looks like a program: every fifth byte is 0x04, the byte that
// ends a frame on the bus.
QByteArray memoryContents(int size, quint32 seed)
{
    // Unsigned arithmetic wraps, so size and seed alone decide the contents and the same bytes
    // come again at the next start. The generator also steps at the positions that get 0x04.
    QByteArray bytes(size, '\0');
    quint32 x = seed * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        bytes[i] = static_cast<char>(i % 5 == 0 ? 0x04 : (x >> 16) & 0xFF);
    }
    return bytes;
}
} // namespace

CSimulatedDevice::CSimulatedDevice(DeviceProfile profile, CParameterTable table, int busAddress, quint32 seed)
    : m_profile(std::move(profile)), m_table(std::move(table)), m_initial(m_table), m_busAddress(busAddress),
      m_aquarium(seed), m_clock(kClockBehindSeconds), m_calibration(m_profile.calibration)
{
    m_faults.seed(seed + 1);
    m_webFiles = m_profile.webFiles.files;
    if (Parameter* address = m_table.find(5))
        address->value = busAddress;
    // The accessory count is recounted on request; it answers the accessories present.
    if (m_profile.hasAccessoryBus && !m_table.find(kAccessoryCount)) {
        Parameter count;
        count.kind = ParameterKind::Fixed;
        count.value = m_profile.accessories.size();
        m_table.put(kAccessoryCount, count);
    }
    if (m_profile.memory.addressParameter != 0)
        m_memory = memoryContents(m_profile.memory.size, seed);
    addMeasurementMemory();
    if (m_profile.hasStation34) {
        // An SMS module of its own on the serial bus.
        for (const SingleSpec& single : families::smsModule(0, 0, 0)) {
            Parameter p;
            p.kind = single.kind;
            p.value = single.value;
            p.centre = single.value;
            p.minimum = single.minimum;
            p.maximum = single.maximum;
            p.data = single.data;
            // The module's clock runs, from where the module was set.
            if (single.number == m_profile.stationClock && m_profile.stationClock != 0) {
                p.motion = Motion::Clock;
                p.centre = 0;
            }
            m_station34.put(single.number, p);
        }
        // 3 = 0 brings back the module's factory settings; the controller keeps its own.
        Parameter reset;
        reset.kind = ParameterKind::Command;
        reset.minimum = -0x80000000LL;
        reset.maximum = 0xFFFFFFFF;
        m_station34.put(3, reset);
        m_station34Initial = m_station34;
    }
    if (m_profile.hasFilterPump35) {
        // A 450 running normally at night: 2600 rpm, 1150 l/h, cleaned 420 h ago,
        // next in 780 h, 310 mA, 34 degrees; firmware 1.23.
        Parameter record;
        record.kind = ParameterKind::Block;
        record.data = QByteArray::fromHex("4c0500280a7e04a401"
                                          "0c0336012200")
                          .left(14);
        m_filterPump.put(10000, record);
        Parameter firmware;
        firmware.kind = ParameterKind::Fixed;
        firmware.value = 123;
        m_filterPump.put(0, firmware);
    }
}

// Gives the minute of the day that light curves, switching windows and the panel go by. A profile
// without a clock parameter falls back on the PC's local time.
int CSimulatedDevice::minuteOfDay() const
{
    if (m_profile.clock.time != 0)
        return m_clock.minuteOfDay();
    const QTime now = QTime::currentTime();
    return now.hour() * 60 + now.minute();
}

// A running clock answers its time and date as they are now.
void CSimulatedDevice::followClock(int number, Parameter& p)
{
    // A profile number of 0 means there is no such parameter. Without the tests against 0, a read
    // of parameter 0 would match a missing clock and answer the time.
    const ClockSpec& c = m_profile.clock;
    if (number == c.time && c.time != 0)
        p.value = m_clock.minuteOfDay();
    else if (number == c.date && c.date != 0)
        p.value = m_clock.day();
}

// followClock() overwrites the stored value at each read, so a written time or date has to move
// the clock itself or it would be lost.
void CSimulatedDevice::setClock(int number, qint64 value)
{
    const ClockSpec& c = m_profile.clock;
    if (number == c.time && c.time != 0)
        m_clock.setMinuteOfDay(static_cast<int>(value));
    else if (number == c.date && c.date != 0)
        m_clock.setDay(static_cast<int>(value));
}

// Whether a driven output is on now.
bool CSimulatedDevice::driven(const OutputDriver& d) const
{
    const int minute = minuteOfDay();
    auto value = [this](int number) {
        const Parameter* p = m_table.find(number);
        return p != nullptr ? p->value : 0;
    };
    switch (d.kind) {
    case OutputDriver::Kind::Stored:
        break;
    case OutputDriver::Kind::Light:
        return lightcurve::intensity(d.channel, minute) > 0;
    case OutputDriver::Kind::Window:
        // The start belongs to the window, the end does not. From 1320 to 360 runs over midnight:
        // minutes 1380 and 300 are on, minute 720 is off. Equal limits give a window that is never
        // on.
        return d.from <= d.to ? minute >= d.from && minute < d.to : minute >= d.from || minute < d.to;
    case OutputDriver::Kind::Below:
        // With a set point of 250 and an offset of -2, a reading of 247 is on and 248 is off. A
        // missing parameter counts as 0.
        return value(d.reading) < value(d.setPoint) + d.offset;
    case OutputDriver::Kind::Above:
        return value(d.reading) > value(d.setPoint) + d.offset;
    }
    return false;
}

// The state mask of a bank: each driven output as its driver has it, unless
// it was switched by hand; the others as stored.
qint64 CSimulatedDevice::outputStates(int bank) const
{
    // Banks lie 1000 apart, and sockets are numbered through all banks: with 16 sockets a bank,
    // bit 3 of bank 1 is socket 19.
    const LiveOutputsSpec& live = m_profile.liveOutputs;
    const Parameter* stored = m_table.find(live.stateMask + 1000 * bank);
    const Parameter* manual = m_table.find(live.manualMask + 1000 * bank);
    qint64 mask = stored != nullptr ? stored->value : 0;
    for (int bit = 0; bit < live.socketsPerBank; ++bit) {
        const int n = bank * live.socketsPerBank + bit;
        if (n >= live.sockets.size() || live.sockets.at(n).kind == OutputDriver::Kind::Stored ||
            (manual != nullptr && (manual->value >> bit & 1) != 0))
            continue;
        mask = driven(live.sockets.at(n)) ? mask | (1LL << bit) : mask & ~(1LL << bit);
    }
    return mask;
}

void CSimulatedDevice::followOutputs(int number, Parameter& p)
{
    const LiveOutputsSpec& live = m_profile.liveOutputs;
    if (live.socketsPerBank == 0)
        return;
    // Bank 0 has the numbers from 10000. 11200 gives bank 1 and, brought back to bank 0, the
    // number 10200, which is what the profile's numbers are compared with.
    const int bank = number / 1000 - 10;
    const int first = number - 1000 * bank;
    if (bank < 0 || bank > 9)
        return;
    if (first == live.stateMask) {
        // Kept, so that switching by hand starts from what the outputs are now.
        p.value = outputStates(bank);
    } else if (first == live.currents) {
        const qint64 mask = outputStates(bank);
        for (int bit = 0; bit < live.socketsPerBank; ++bit) {
            const int n = bank * live.socketsPerBank + bit;
            if (n >= live.sockets.size() || 2 * bit + 1 >= p.data.size())
                break;
            // Two bytes a socket, low byte first: 350 mA is stored as 5E 01. A socket that is off
            // draws nothing.
            const int milliamps = (mask >> bit & 1) != 0 ? live.sockets.at(n).milliamps : 0;
            p.data[2 * bit] = static_cast<char>(milliamps & 0xFF);
            p.data[2 * bit + 1] = static_cast<char>(milliamps >> 8);
        }
    } else if (first == live.voltages && live.interfacesPerBank > 0) {
        for (int j = 0; j < live.interfacesPerBank && j < p.data.size(); ++j) {
            const int k = bank * live.interfacesPerBank + j;
            if (k >= live.interfaces.size() || live.interfaces.at(k).kind != OutputDriver::Kind::Light)
                continue;
            const OutputDriver& d = live.interfaces.at(k);
            const Parameter* low = m_table.find(d.lowest);
            const Parameter* high = m_table.find(d.highest);
            if (low == nullptr || high == nullptr)
                continue;
            // U min at 0 %, U max at 100 %, in tenths of a volt.
            const qint64 tenths = lightcurve::intensity(d.channel, minuteOfDay());
            // The intensity counts tenths of a percent. With 1000 mV at the bottom and 10000 mV at
            // the top, 500 gives 5500 mV, stored as 55.
            const qint64 millivolts = low->value + (high->value - low->value) * tenths / 1000;
            p.data[j] = static_cast<char>(millivolts / 100);
        }
    }
}

namespace {

// The panel's menu entries; the font has no umlauts.
const QStringList kPanelMenu = {QStringLiteral("Messwerte"), QStringLiteral("Uhrzeit"),
                                QStringLiteral("Schaltkanaele"), QStringLiteral("Licht"),
                                QStringLiteral("Info")};

// The keys as the remote keypad sends them.
enum PanelKey : qint64
{
    KeyLeft = 1,
    KeyRight = 2,
    KeyUp = 3,
    KeyDown = 4,
    KeyEscape = 5,
    KeyOk = 6
};

} // namespace

// The keys move the panel's menu: OK or right opens the menu and then the
// entry under the cursor, up and down move the cursor, left or escape go
// back one level. The other keys change nothing.
void CSimulatedDevice::pressPanelKey(qint64 code)
{
    const int entries = static_cast<int>(kPanelMenu.size());
    switch (code) {
    case KeyOk:
    case KeyRight:
        if (!m_panelMenu) {
            m_panelMenu = true;
            m_panelCursor = 0;
        } else {
            m_panelEntryOpen = true;
        }
        break;
    case KeyUp:
    case KeyDown:
        // Moving up adds entries - 1 instead of taking 1 away, so the remainder stays in range:
        // with five entries, up from 0 gives (0 + 4) % 5 = 4. While an entry is open the cursor
        // stands still.
        if (m_panelMenu && !m_panelEntryOpen)
            m_panelCursor = (m_panelCursor + (code == KeyDown ? 1 : entries - 1)) % entries;
        break;
    case KeyLeft:
    case KeyEscape:
        if (m_panelEntryOpen)
            m_panelEntryOpen = false;
        else
            m_panelMenu = false;
        break;
    default:
        break;
    }
}

// The front panel shows the clock and the readings (pH, water temperature,
// conductivity and redox), or its menu.
QStringList CSimulatedDevice::panelLines() const
{
    const PanelSpec& panel = m_profile.panel;
    // A reading the profile does not name, or whose parameter is missing, shows as 0. The stored
    // numbers are whole: a pH of 812 is shown as 8.12, a temperature of 254 as 25.4.
    auto reading = [&](int k) {
        const Parameter* p = k < panel.readings.size() ? m_table.find(panel.readings.at(k)) : nullptr;
        return p != nullptr ? static_cast<double>(p->value) : 0.0;
    };
    const int minute = minuteOfDay();
    const QString time = QStringLiteral("%1:%2")
                             .arg(minute / 60, 2, 10, QLatin1Char('0'))
                             .arg(minute % 60, 2, 10, QLatin1Char('0'));
    const QString ph = QStringLiteral("pH %1").arg(reading(0) / 100, 0, 'f', 2);
    const QString water = QStringLiteral("%1 %2C").arg(reading(1) / 10, 0, 'f', 1).arg(QChar(0xB0));
    const QString conductivity = QStringLiteral("%1 mS").arg(reading(2) / 10, 0, 'f', 1);
    const QString redox = QStringLiteral("Redox %1").arg(reading(3), 0, 'f', 0);
    if (!m_panelMenu)
        return {QStringLiteral("Vantorix 3     ") + time, ph + QStringLiteral("   ") + water,
                conductivity + QStringLiteral("   ") + redox};
    const int entries = static_cast<int>(kPanelMenu.size());
    const QString& entry = kPanelMenu.at(m_panelCursor);
    if (!m_panelEntryOpen) {
        return {QStringLiteral("Menue %1/%2").arg(m_panelCursor + 1).arg(entries),
                QStringLiteral("> ") + entry,
                QStringLiteral("  ") + kPanelMenu.at((m_panelCursor + 1) % entries)};
    }
    switch (m_panelCursor) {
    case 0:
        return {entry, ph + QStringLiteral("   ") + water, conductivity + QStringLiteral("   ") + redox};
    case 1:
        return {entry, time, QStringLiteral("ESC zurueck")};
    default:
        return {entry, QStringLiteral("Vantorix 3 V%1").arg(m_profile.firmware),
                QStringLiteral("ESC zurueck")};
    }
}

std::optional<QByteArray> CSimulatedDevice::panelPart(const Request& request) const
{
    const PanelSpec& panel = m_profile.panel;
    // Part 3 is bytes 192 to 255 of the picture, which are rows 12 to 15. For a number outside the
    // eight parts nothing is returned, and answerRead() goes on as for other parameters.
    const int part = static_cast<int>(request.parameter) - panel.first;
    if (panel.first == 0 || part < 0 || part >= 8)
        return std::nullopt;
    const QByteArray picture = panelpicture::draw(panelLines());
    return protocol::blockAnswer(request.senderByte, request.deviceByte, request.parameter,
                                 picture.mid(part * kPanelPart, kPanelPart));
}

// Null means that the frame is for another station, which handle() leaves unanswered. The pointer
// also tells callers which station they deal with. The device's own address is tested first, so it
// wins if the device is moved to 34 or 35.
CParameterTable* CSimulatedDevice::tableFor(int address)
{
    if (address == m_busAddress)
        return &m_table;
    if (address == kStationAddress && m_profile.hasStation34)
        return &m_station34;
    if (address == kFilterPumpAddress && m_profile.hasFilterPump35)
        return &m_filterPump;
    return nullptr;
}

// A call that returns true counts as hearing something and starts the quiet time again. With a
// quiet time of 5 s, calls at 0 s and 4 s keep the device in the boot ROM, and the next one ends
// that if it comes at 9 s or later. A quiet time of 0 never ends it here. handle() sets
// m_restarted but does not test it.
bool CSimulatedDevice::stillInBootRom(std::chrono::steady_clock::time_point now)
{
    if (!m_restarted)
        return false;
    if (m_bootRomQuiet.count() > 0 && now - m_lastHeard >= m_bootRomQuiet) {
        m_restarted = false;
        m_trace.text("POWER CYCLE");
        return false;
    }
    m_lastHeard = now;
    return true;
}

QList<Outgoing> CSimulatedDevice::handle(const Request& request, LinkSession& session)
{
    // The poll after a write fetches its answer, also when the write moved
    // the device to another address.
    if (request.type == Request::Type::Poll) {
        // A poll for another address stays without reply and leaves the waiting answer in place.
        if (!session.pendingAnswer || session.pendingAddress != request.address())
            return {};
        Outgoing out{*session.pendingAnswer, session.pendingLate ? m_faults.lateDelayMs() : 0};
        // Taken once: a second poll finds nothing. m_entry is cleared in the same way below, so
        // one request enters its boot loader once.
        session.pendingAnswer.reset();
        // The answer goes out first; then the link belongs to the boot loader.
        switch (std::exchange(m_entry, Entry::None)) {
        case Entry::Controller:
            m_bootLoader =
                std::make_unique<CBootLoader>(CBootLoader::Kind::Controller, m_bootOptions, m_trace);
            break;
        case Entry::Relay: {
            BootLoaderOptions relay = m_bootOptions;
            relay.linkTest = false;
            m_bootLoader = std::make_unique<CBootLoader>(CBootLoader::Kind::AccessoryRelay, relay, m_trace);
            break;
        }
        case Entry::BootRom:
            m_restarted = true;
            m_lastHeard = std::chrono::steady_clock::now();
            break;
        case Entry::Modem:
            m_bootLoader = std::make_unique<CBootLoader>(CBootLoader::Kind::GsmModem, m_bootOptions, m_trace);
            break;
        case Entry::None:
            break;
        }
        return {out};
    }
    CParameterTable* table = tableFor(request.address());
    if (!table)
        return {}; // another station's frame
    // A new request throws away an answer nobody fetched, so a poll cannot get the reply to an
    // older write.
    session.pendingAnswer.reset();
    // Traced before faults are drawn, so a request that is then dropped or ignored still shows in
    // the trace.
    traceRequest(request);
    if (std::optional<QList<Outgoing>> boot = bootRequest(request, session))
        return *boot;
    // One draw for each request that gets this far. Accepted boot requests have returned above and
    // use none, so they do not shift the fault sequence.
    const CFaultPlan::Draw fault = m_faults.next(request.parameter, request.type != Request::Type::Read);
    // A request that is dropped or met with silence is not carried out: a write lost here leaves
    // the table as it was.
    if (fault.drop)
        return {Outgoing{{}, 0, true}};
    if (fault.silent)
        return {};

    std::optional<QByteArray> answer;
    if (request.type == Request::Type::Read && m_faults.refusesRead(request.parameter)) {
        answer =
            protocol::refusal(request.senderByte, request.deviceByte, static_cast<quint8>(Refusal::Fault));
    } else if (request.type == Request::Type::Read) {
        // answerRead() runs before its result can be replaced, so what a read moves on, such as
        // the memory address or the dataset counter, moves on in any case.
        answer = m_hostile.replace(request, answerRead(request, *table));
    } else {
        std::optional<Refusal> refusal =
            m_faults.refuses(request.parameter) ? Refusal::Fault : applyWrite(request, *table);
        // The SMS module hands its link to the GSM modem once this write is answered.
        if (!refusal && table == &m_station34 && request.parameter == kPassThroughModem && request.value == 1)
            m_entry = Entry::Modem;
        answer =
            refusal ? protocol::refusal(request.senderByte, request.deviceByte, static_cast<quint8>(*refusal))
                    : protocol::acknowledgement(request.senderByte, request.deviceByte);
    }
    if (!answer)
        return {};
    // Flips bits in one byte after the checksum was formed, so the checksum is not adapted to it.
    // The position wraps: 30 in a 12-byte answer hits byte 6.
    if (fault.damaged && !answer->isEmpty()) {
        const int position = fault.damagePosition % static_cast<int>(answer->size());
        (*answer)[position] = static_cast<char>(static_cast<quint8>(answer->at(position)) ^ fault.damageMask);
    }
    if (request.type != Request::Type::Read) {
        // A write is answered after its poll frame.
        session.pendingAnswer = answer;
        session.pendingAddress = request.address();
        session.pendingLate = fault.late;
        return {};
    }
    return {Outgoing{*answer, fault.late ? m_faults.lateDelayMs() : 0}};
}

// There are three kinds of result. Nothing means the request is not special and handle() goes on
// with it; an empty list means it was accepted and its acknowledgement waits for the poll; a list
// with an entry drops the link. Accepted requests do not reach applyWrite(), so their values are
// not stored.
std::optional<QList<Outgoing>> CSimulatedDevice::bootRequest(const Request& request, LinkSession& session)
{
    if (request.type != Request::Type::Write || request.address() != m_busAddress)
        return std::nullopt;
    const bool controller =
        m_profile.name == QLatin1String("vantorix3") || m_profile.name == QLatin1String("vantorix4");
    Entry entry = Entry::None;
    switch (request.parameter) {
    case kBootLoaderRequest:
        // 1 is taken on the two controller profiles alone, 0 on any profile. Other writes to this
        // parameter go the ordinary way.
        entry = request.value == 1 && controller ? Entry::Controller
                : request.value == 0             ? Entry::BootRom
                                                 : Entry::None;
        if (entry == Entry::None)
            return std::nullopt;
        break;
    case kPassThroughFirst:
        if (!m_profile.hasAccessoryBus)
            return std::nullopt;
        m_relayArmed = request.value == 0;
        break;
    case kPassThroughSecond:
        if (!m_profile.hasAccessoryBus)
            return std::nullopt;
        // Bits 8 to 15 are masked out and may hold anything: 0x1370A becomes 0x1000A and is
        // accepted, 0x2000A is not. Unarmed, the write is treated like an ordinary one.
        if (!m_relayArmed || (request.value & 0xFFFF00FF) != 0x1000A)
            return std::nullopt;
        m_relayArmed = false;
        entry = Entry::Relay;
        break;
    case kAccessoryCount:
        if (!m_profile.hasAccessoryBus)
            return std::nullopt;
        break; // a recount: the read answers the accessories present
    default:
        return std::nullopt;
    }
    if (entry != Entry::None && m_bootOptions.faults.contains(QStringLiteral("drop=request")))
        return QList<Outgoing>{Outgoing{{}, 0, true}};
    m_entry = entry;
    session.pendingAnswer = protocol::acknowledgement(request.senderByte, request.deviceByte);
    session.pendingAddress = request.address();
    session.pendingLate = false;
    return QList<Outgoing>{};
}

void CSimulatedDevice::traceRequest(const Request& request)
{
    const int address = request.address();
    const Parameter* p = tableFor(address)->find(static_cast<int>(request.parameter));
    switch (request.type) {
    case Request::Type::Read:
        m_trace.read(request.parameter, address);
        break;
    case Request::Type::RawBlock:
        m_trace.block(request.parameter, request.data, address);
        break;
    case Request::Type::Write:
        // A block sent as nibbles is put together again, low nibble first, so that it is traced
        // like a raw one: nibbles 4 and 1 give the byte 0x14.
        if (p && p->kind == ParameterKind::Block && request.valueNibbles.size() % 2 == 0) {
            QByteArray data;
            for (qsizetype i = 0; i + 1 < request.valueNibbles.size(); i += 2)
                data.append(
                    static_cast<char>(request.valueNibbles.at(i) | (request.valueNibbles.at(i + 1) << 4)));
            m_trace.block(request.parameter, data, address);
        } else {
            m_trace.write(request.parameter, request.value, address);
        }
        break;
    case Request::Type::Poll:
        break;
    }
}

// Asks several special sources before the table, because they answer numbers without needing an
// entry there. The panel and accessory answers come after the lookup and do need one. No result
// means silence on the line: that is how unknown parameters, muted ones and the end of a series
// show.
std::optional<QByteArray> CSimulatedDevice::answerRead(const Request& request, CParameterTable& table)
{
    if (m_faults.mutes(request.parameter))
        return std::nullopt;
    if (&table == &m_table) {
        const int n = static_cast<int>(request.parameter);
        if (const auto v = webFileValue(n))
            return protocol::valueAnswer(request.senderByte, request.deviceByte, request.parameter, *v, 0);
        if (const auto name = webFileName(n))
            return protocol::blockAnswer(request.senderByte, request.deviceByte, request.parameter, *name);
    }
    if (&table == &m_table) {
        if (const auto v = m_calibration.read(static_cast<int>(request.parameter)))
            return protocol::valueAnswer(request.senderByte, request.deviceByte, request.parameter, *v, 0);
    }
    if (m_profile.memory.addressParameter != 0 && &table == &m_table &&
        static_cast<int>(request.parameter) == m_profile.memory.readParameter)
        return readMemory(request);
    if (&table == &m_table) {
        // This flag parts two cases that both return nothing: a measurement parameter with no data
        // left, and a number that is not part of the measurement memory.
        bool handled = false;
        std::optional<QByteArray> answer = readMeasurement(request, handled);
        if (handled)
            return answer;
    }
    if (&table == &m_table) {
        if (const auto flags = feederFlags(static_cast<int>(request.parameter)))
            return protocol::valueAnswer(request.senderByte, request.deviceByte, request.parameter, *flags,
                                         0);
    }
    Parameter* p = table.find(static_cast<int>(request.parameter));
    if (!p)
        return std::nullopt; // an unknown parameter is not answered
    if (&table == &m_table) {
        if (std::optional<QByteArray> part = panelPart(request))
            return part;
    }
    // Refreshed before the switch, since the currents and voltages are blocks and are answered
    // from p->data there.
    if (&table == &m_table)
        followOutputs(static_cast<int>(request.parameter), *p);
    const quint8 to = request.senderByte;
    const quint8 from = request.deviceByte;
    switch (p->kind) {
    case ParameterKind::Block:
        return protocol::blockAnswer(to, from, request.parameter, p->data);
    case ParameterKind::Accessory: {
        const QByteArray record = accessoryRecord();
        if (record.isEmpty())
            return std::nullopt;
        return protocol::blockAnswer(to, from, request.parameter, record);
    }
    case ParameterKind::AccessorySetting: {
        const qint64 index = selectedAccessory();
        if (index < 0)
            return std::nullopt;
        return protocol::valueAnswer(to, from, request.parameter,
                                     m_accessorySettings.value({index, request.parameter}), 0);
    }
    default:
        break;
    }
    // Counted before the value is read, so the read that ends the draining already shows the
    // filling.
    advanceWaterChange(static_cast<int>(request.parameter), *p);
    if (&table == &m_table)
        followClock(static_cast<int>(request.parameter), *p);
    const qint64 value = m_aquarium.read(*p, minuteOfDay());
    // Negative values go out at least as wide as a 16-bit word.
    const int width = p->width ? p->width : (value < 0 && value >= -32768 ? 4 : 0);
    // -5 would fit one nibble but goes out as 3B 3F 3F 3F, while -40000 takes the five it needs.
    return protocol::valueAnswer(to, from, request.parameter, value, width);
}

// No result means the write was accepted; a Refusal is the reason sent back. The order matters:
// memory data and web file commands are caught before the lookup, as the table does not store
// them, and blocks before the check that turns raw data away from number parameters.
std::optional<CSimulatedDevice::Refusal> CSimulatedDevice::applyWrite(const Request& request,
                                                                      CParameterTable& table)
{
    const int number = static_cast<int>(request.parameter);
    if (m_profile.memory.addressParameter != 0 && &table == &m_table &&
        number == m_profile.memory.writeParameter)
        return writeMemory(request);
    if (&table == &m_table && request.type == Request::Type::Write && webFileCommand(number, request.value))
        return std::nullopt;
    Parameter* p = table.find(number);
    if (!p)
        return Refusal::Unknown;
    if (p->kind == ParameterKind::Block) {
        if (request.type == Request::Type::RawBlock) {
            p->data = request.data;
            return std::nullopt;
        }
        // A block in nibble form: two nibbles a byte, low nibble first.
        if (request.valueNibbles.size() % 2 != 0)
            return Refusal::WrongForm;
        // A write without nibbles is an empty text, so it leaves the block empty.
        QByteArray data;
        for (qsizetype i = 0; i + 1 < request.valueNibbles.size(); i += 2)
            data.append(
                static_cast<char>(request.valueNibbles.at(i) | (request.valueNibbles.at(i + 1) << 4)));
        p->data = data;
        return std::nullopt;
    }
    if (request.type == Request::Type::RawBlock)
        return Refusal::WrongForm;
    if (&table == &m_table) {
        bool handled = false;
        std::optional<Refusal> refusal = writeMeasurement(number, request.value, handled);
        if (handled)
            return refusal;
    }
    return storeValue(number, *p, request.value);
}

// Checks the kind and the range first, then stores the value, and last runs what the write sets
// off. Nothing is changed when a Refusal is returned.
std::optional<CSimulatedDevice::Refusal> CSimulatedDevice::storeValue(int number, Parameter& p, qint64 value)
{
    if (p.kind == ParameterKind::Fixed || p.kind == ParameterKind::Accessory)
        return Refusal::ReadOnly;
    // A word with its top bit set arrives as a negative number; it is in range
    // when either reading of it is.
    const qint64 unsignedValue = static_cast<quint32>(value);
    // 0xFFFFFFFF arrives as -1. With limits of 0 and 4294967295 just the unsigned reading fits,
    // and 4294967295 is stored; with limits of -50 and 50 the signed one fits and -1 stays. When
    // both fit, the signed one wins.
    const bool inRange = (value >= p.minimum && value <= p.maximum);
    const bool unsignedInRange = (unsignedValue >= p.minimum && unsignedValue <= p.maximum);
    if (!inRange && !unsignedInRange)
        return Refusal::OutOfRange;
    if (p.kind == ParameterKind::AccessorySetting) {
        const qint64 index = selectedAccessory();
        if (index < 0)
            return Refusal::OutOfRange;
        m_accessorySettings.insert({index, static_cast<quint32>(number)}, inRange ? value : unsignedValue);
        return std::nullopt;
    }
    p.value = inRange ? value : unsignedValue;
    if (p.motion == Motion::Clock)
        CAquarium::setClock(p, p.value, minuteOfDay());
    // The pointer test tells this device's parameter from one with the same number in another
    // station's table.
    if (&p == m_table.find(number))
        setClock(number, p.value);
    if (p.kind == ParameterKind::Command)
        m_calibration.command(number, value);
    if (number == m_profile.panel.key && m_profile.panel.key != 0 && &p == m_table.find(number))
        pressPanelKey(value);
    if (p.kind == ParameterKind::Command && number == 3 && value == 0) {
        // The reset replaces the table that holds p: nothing below may use it.
        if (&p == std::as_const(m_station34).find(3))
            m_station34 = m_station34Initial;
        else
            factoryReset();
        return std::nullopt;
    }
    if (number == m_profile.wlanScan.start && m_profile.wlanScan.start != 0 && p.value == 1)
        finishWlanScan();
    if (number == 5 && &p == m_table.find(5))
        m_busAddress = static_cast<int>(p.value);
    if (p.kind == ParameterKind::Command && number == m_profile.commandWord && m_profile.commandWord != 0)
        runCommand(static_cast<quint32>(value));
    return std::nullopt;
}

// Turns an element and a slot into a parameter number: with base 10500, 8 elements a bank and a
// stride of 10, slot 2 of element 9 is 10500 + 1 * 10 + 1 * 1000 + 2 = 11512. An element past the
// last bank gives nothing.
std::optional<int> CSimulatedDevice::elementParameter(int base, int element, int slot) const
{
    for (const BlockSpec& b : m_profile.blocks) {
        if (b.base != base || b.perBank <= 0 || element < 0 || element >= b.perBank * b.banks)
            continue;
        return base + (element % b.perBank) * b.stride + (element / b.perBank) * 1000 + slot;
    }
    return std::nullopt;
}

// The feeder watches its level: at or below the alarm threshold it alarms
// (a threshold of 0 when it is empty), up to twice the threshold it warns,
// and an empty container is what its light barrier sees (bits 0, 1 and 2 of
// the status flags). A feeder that is not attached reports nothing.
std::optional<qint64> CSimulatedDevice::feederFlags(int number) const
{
    if (m_profile.feederStatusBase == 0 || m_profile.feederBase == 0)
        return std::nullopt;
    // The loop has no limit of its own: it ends when elementParameter() runs out of feeders.
    for (int feeder = 0;; ++feeder) {
        const auto flags = elementParameter(m_profile.feederStatusBase, feeder, 1);
        if (!flags)
            return std::nullopt;
        if (*flags != number)
            continue;
        if (feeder >= m_profile.feedersAttached)
            return 0;
        const auto levelAt = elementParameter(m_profile.feederStatusBase, feeder, 0);
        const auto thresholdAt = elementParameter(m_profile.feederBase, feeder, 2);
        const Parameter* level = levelAt ? m_table.find(*levelAt) : nullptr;
        const Parameter* threshold = thresholdAt ? m_table.find(*thresholdAt) : nullptr;
        if (level == nullptr || threshold == nullptr)
            return std::nullopt;
        qint64 bits = 0;
        // With a threshold of 10, a level of 10 alarms, 11 to 20 warns and 21 reports nothing. A
        // level of 0 sets both the alarm and the empty bit, 0x05.
        if (level->value <= threshold->value)
            bits |= 0x01;
        else if (level->value <= 2 * threshold->value)
            bits |= 0x02;
        if (level->value == 0)
            bits |= 0x04;
        return bits;
    }
}

// Group 0 is the level controls: action 1 starts a water change of the
// control in the object byte, action 0 stops it.
void CSimulatedDevice::runCommand(quint32 word)
{
    // The word is read from its low end: group, action, object byte. 0x00020100 is group 0, action
    // 1, control 2. The top byte is ignored.
    const quint32 group = word & 0xFF;
    const quint32 action = (word >> 8) & 0xFF;
    const int control = static_cast<int>((word >> 16) & 0xFF);
    if (group == 11 && m_profile.feederStatusBase != 0) {
        // Feeding by hand: one portion leaves the feeder (bank by feeder).
        if (Parameter* level = m_table.find(m_profile.feederStatusBase + control * 1000);
            level && level->value > 0)
            --level->value;
        return;
    }
    if (group == 1 && m_profile.maintenanceLiveBase != 0) {
        const BlockSpec* live = nullptr;
        for (const BlockSpec& b : m_profile.blocks) {
            if (b.base == m_profile.maintenanceLiveBase)
                live = &b;
        }
        if (live == nullptr || live->perBank == 0)
            return;
        const int at =
            live->base + (control % live->perBank) * live->stride + (control / live->perBank) * 1000;
        const Parameter* duration = m_table.find(m_profile.maintenanceBase + control * 1000 +
                                                 (m_profile.maintenanceDuration - m_profile.maintenanceBase));
        if (Parameter* remaining = m_table.find(at))
            remaining->value = action == 1 && duration ? duration->value : 0;
        if (Parameter* active = m_table.find(at + 1))
            active->value = action == 1 ? 1 : 0;
        return;
    }
    if (group != 0 || m_profile.levelStateBase == 0)
        return;
    const BlockSpec* block = nullptr;
    for (const BlockSpec& b : m_profile.blocks) {
        if (b.base == m_profile.levelStateBase)
            block = &b;
    }
    if (block == nullptr || block->perBank == 0 || control >= block->perBank * block->banks)
        return;
    const int number =
        block->base + (control % block->perBank) * block->stride + (control / block->perBank) * 1000;
    Parameter* state = m_table.find(number);
    if (state == nullptr)
        return;
    // Phase 1 drains (bit 5), phase 2 fills (bit 6); the phase sits in bits 1 to 4.
    state->value = action == 1 ? (1 << 1) | 0x20 : 0;
    // Starting or stopping sets the count of reads back to 0, so a new draining lasts its full
    // length.
    m_waterChangeReads.insert(number, 0);
}

void CSimulatedDevice::advanceWaterChange(int number, Parameter& state)
{
    // Counts the reads of a control that runCommand() has touched, as long as its state is 34
    // (draining). Fifty reads still show 34; the fifty-first changes it to 68, phase 2 with bit 6.
    // After that the counting stops and this method leaves the state alone.
    const auto it = m_waterChangeReads.find(number);
    if (it == m_waterChangeReads.end() || state.value != ((1 << 1) | 0x20))
        return;
    // Draining takes fifty looks at the state, then fresh water comes.
    if (++it.value() > 50)
        state.value = (2 << 1) | 0x40;
}

void CSimulatedDevice::finishWlanScan()
{
    const WlanScan& scan = m_profile.wlanScan;
    for (int n = 0; n * kWlanScanPart < scan.text.size(); ++n) {
        if (Parameter* part = m_table.find(scan.firstPart + n))
            part->data = scan.text.mid(n * kWlanScanPart, kWlanScanPart);
    }
    if (Parameter* length = m_table.find(scan.length))
        length->value = length->centre = scan.text.size();
}

std::optional<qint64> CSimulatedDevice::webFileValue(int number) const
{
    const WebFileSystem& w = m_profile.webFiles;
    if (w.count == 0)
        return std::nullopt;
    const bool selected = m_webFileSelected >= 0 && m_webFileSelected < m_webFiles.size();
    const WebFile file = selected ? m_webFiles.at(static_cast<int>(m_webFileSelected)) : WebFile{};
    quint32 used = 0;
    for (const WebFile& f : m_webFiles)
        used += f.size;
    if (number == w.count)
        return m_webFiles.size();
    if (number == w.size)
        return file.size;
    if (number == w.flags)
        return file.flags;
    if (number == w.totalMemory)
        return w.total;
    if (number == w.freeMemory)
        return w.total > used ? w.total - used : 0;
    return std::nullopt;
}

std::optional<QByteArray> CSimulatedDevice::webFileName(int number) const
{
    const WebFileSystem& w = m_profile.webFiles;
    if (w.count == 0 || number != w.name)
        return std::nullopt;
    // With no valid selection the name is an empty block, which is an answer; returning nothing
    // would send answerRead() on to the table.
    if (m_webFileSelected < 0 || m_webFileSelected >= m_webFiles.size())
        return QByteArray();
    return m_webFiles.at(static_cast<int>(m_webFileSelected)).name;
}

// True means the write is done and gets acknowledged without a table entry or a range check. So a
// selection of any value is taken, and webFileValue() and webFileName() check it when they are
// read.
bool CSimulatedDevice::webFileCommand(int number, qint64 value)
{
    const WebFileSystem& w = m_profile.webFiles;
    if (w.count == 0)
        return false;
    if (number == w.select) {
        m_webFileSelected = value;
        return true;
    }
    if (number == w.eraseOwn) {
        // Files with bit 0 set survive.
        m_webFiles.removeIf([](const WebFile& f) { return (f.flags & 0x01) == 0; });
        return true;
    }
    return false;
}

// Assigning the table makes pointers into it useless, which is why storeValue() returns straight
// after calling this. Memory contents and web files are not reset.
void CSimulatedDevice::factoryReset()
{
    // Back to the settings the device started with; the reset command keeps its value.
    m_table = m_initial;
    m_accessorySettings.clear();
}

// Gives the selector's value when it is a valid index and -1 otherwise, also when there is no
// selector. Callers turn -1 into silence for a read and a refusal for a write.
qint64 CSimulatedDevice::selectedAccessory() const
{
    const Parameter* selector = m_table.find(accessorybus::kSelect);
    const qint64 index = selector ? selector->value : -1;
    return index >= 0 && index < m_profile.accessories.size() ? index : -1;
}

QByteArray CSimulatedDevice::accessoryRecord() const
{
    const qint64 index = selectedAccessory();
    if (index < 0)
        return {};
    const AccessoryRecord& a = m_profile.accessories.at(static_cast<int>(index));
    QByteArray record;
    for (int i = 0; i < 4; ++i)
        record.append(static_cast<char>((a.serial >> (8 * i)) & 0xFF));
    // The address is split: its low byte is the fifth byte, its high byte the last of nine. 0x0123
    // puts 23 here and 01 at the end.
    record.append(static_cast<char>(a.address & 0xFF));
    record.append(static_cast<char>(a.type));
    record.append(static_cast<char>(a.firmware & 0xFF));
    record.append(static_cast<char>(a.firmware >> 8));
    record.append(static_cast<char>(a.address >> 8));
    return record;
}

std::optional<QByteArray> CSimulatedDevice::readMemory(const Request& request)
{
    Parameter* address = m_table.find(m_profile.memory.addressParameter);
    if (!address)
        return std::nullopt;
    // The cast brings an address stored as a negative number back to its unsigned value:
    // -2147483648 counts as 0x80000000.
    const qint64 at = static_cast<quint32>(address->value) - static_cast<qint64>(m_profile.memory.start);
    // Silence marks the end. With 100 bytes, reads at 0, 32, 64 and 96 are answered, the last with
    // 4 bytes; the address then stands at 128 and the next read gets nothing.
    if (at < 0 || at >= m_memory.size())
        return std::nullopt;
    // The last block of memory may be short.
    address->value += kMemoryBlock;
    return protocol::blockAnswer(request.senderByte, request.deviceByte, request.parameter,
                                 m_memory.mid(static_cast<int>(at), kMemoryBlock));
}

std::optional<CSimulatedDevice::Refusal> CSimulatedDevice::writeMemory(const Request& request)
{
    Parameter* address = m_table.find(m_profile.memory.addressParameter);
    if (!address)
        return Refusal::Unknown;
    QByteArray data = request.data;
    if (request.type != Request::Type::RawBlock) {
        if (request.valueNibbles.size() % 2 != 0)
            return Refusal::WrongForm;
        data.clear();
        for (qsizetype i = 0; i + 1 < request.valueNibbles.size(); i += 2)
            data.append(
                static_cast<char>(request.valueNibbles.at(i) | (request.valueNibbles.at(i + 1) << 4)));
    }
    const qint64 at = static_cast<quint32>(address->value) - static_cast<qint64>(m_profile.memory.start);
    // A write takes exactly one full block that lies wholly inside the memory. When it is refused,
    // the contents and the address stay as they are, so the block can be sent again.
    if (data.size() != kMemoryBlock || at < 0 || at + kMemoryBlock > m_memory.size())
        return Refusal::OutOfRange;
    m_memory.replace(static_cast<int>(at), kMemoryBlock, data);
    address->value += kMemoryBlock;
    return std::nullopt;
}

namespace {
// Parameters of the measurement memory.
constexpr int kNewCount = 10160;
constexpr int kCapacity = 10162;
constexpr int kLastTime = 10163;
// With datasets, writing this starts the read-out from the first one again; with rows it holds a
// date.
constexpr int kStartOrLastDate = 10164;
constexpr int kStored = 10165;
constexpr int kNextRow = 10166;
// With datasets, a read hands out the next one; with rows, writing 0 marks the current row as
// fetched.
constexpr int kNextDatasetOrFetched = 10167;
constexpr int kPrepare = 10168;
// The time of the first dataset: 1 June 2026, 08:00 UTC; then one every ten minutes.
constexpr quint32 kFirstDatasetTime = 1780300800u;
constexpr quint32 kDatasetStep = 600;

Parameter setting(qint64 value, qint64 minimum, qint64 maximum, ParameterKind kind = ParameterKind::Setting)
{
    Parameter p;
    p.kind = kind;
    p.value = value;
    p.centre = value;
    p.minimum = minimum;
    p.maximum = maximum;
    return p;
}

// Low byte first, and bits beyond the width are cut off: 250 in two bytes is FA 00.
void putLittle(QByteArray& bytes, quint64 value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}
} // namespace

bool CSimulatedDevice::measurementDatasets() const
{
    return m_profile.measurements.present && m_profile.firmware >= m_profile.measurements.datasetsSince;
}

// Older firmware keeps rows, newer keeps datasets, and the two tests cannot both be true: with
// datasetsSince at 300, firmware 299 has rows and 300 has datasets. A profile may have neither.
bool CSimulatedDevice::measurementRows() const
{
    return m_profile.measurements.present && m_profile.measurements.rowsBefore &&
           m_profile.firmware < m_profile.measurements.datasetsSince;
}

void CSimulatedDevice::addMeasurementMemory()
{
    const MeasurementMemorySpec& m = m_profile.measurements;
    if (!measurementDatasets() && !measurementRows())
        return;
    // Values given with --set stay; a factory reset brings back the empty memory.
    auto add = [this](int number, const Parameter& p) {
        if (!m_table.contains(number))
            m_table.put(number, p);
        if (!m_initial.contains(number))
            m_initial.put(number, p);
    };
    // The period may lie in a block's unused parameters; a device records every ten minutes.
    for (CParameterTable* table : {&m_table, &m_initial}) {
        if (Parameter* period = table->find(m.periodParameter); period && period->value == 0)
            period->value = period->centre = 10;
    }
    add(m.periodParameter, setting(10, 0, 65535));
    if (m.stored > 0) {
        for (CParameterTable* table : {&m_table, &m_initial}) {
            if (Parameter* period = table->find(m.periodParameter))
                period->value = period->centre = m.periodMinutes;
        }
    }
    if (measurementDatasets()) {
        add(kStored, setting(m.stored, 0, m.capacity));
        add(kStartOrLastDate, setting(0, 0, 0xFFFFFFFF, ParameterKind::Command));
        add(kPrepare, setting(0, 0, 0xFFFFFFFF, ParameterKind::Command));
        return;
    }
    add(m.maximumSizeParameter, setting(2000, 0, 65535));
    add(kNewCount, setting(0, 0, 8192));
    add(kCapacity, setting(8192, 0, 8192, ParameterKind::Fixed));
    add(kLastTime, setting(10 * 60, 0, 65535));
    add(kStartOrLastDate, setting(9648, 0, 65535)); // 1 June 2026
    add(kStored, setting(0, 0, 8192));
    add(kNextDatasetOrFetched, setting(0, 0, 0xFFFFFFFF, ParameterKind::Command));
}

QByteArray CSimulatedDevice::measurementDataset(int index) const
{
    const MeasurementMemorySpec& m = m_profile.measurements;
    // Sources take turns: with three, index 4 is the second source. The list must not be empty, as
    // its size is the divisor.
    const int source = index % static_cast<int>(m.sources.size());
    if (m.stored > 0)
        return recordedDataset(index, source);
    QByteArray bytes;
    // Sixteen bytes in all: time, source, kind and four values. Index 4 is 2400 s after the first
    // dataset and holds 254 and 704.
    putLittle(bytes, kFirstDatasetTime + static_cast<quint32>(index) * kDatasetStep, 4);
    putLittle(bytes, m.sources.at(source), 2);
    putLittle(bytes, m.kinds.value(source), 2);
    putLittle(bytes, static_cast<quint16>(250 + index), 2);
    putLittle(bytes, static_cast<quint16>(700 + index), 2);
    putLittle(bytes, 0, 2);
    putLittle(bytes, 0, 2);
    return bytes;
}

// A dataset of the days the memory has recorded: the sources take their
// turns at each period, the last turn at the clock's present time; each value
// follows the day, highest in the afternoon.
QByteArray CSimulatedDevice::recordedDataset(int index, int source) const
{
    const MeasurementMemorySpec& m = m_profile.measurements;
    const int sources = static_cast<int>(m.sources.size());
    // Rounded up, so a last turn that is not full counts too: 10 datasets of 4 sources take 3
    // turns.
    const int turns = (m.stored + sources - 1) / sources;
    const int turn = index / sources;
    const Parameter* zone = m_table.find(m_profile.clock.timeZone);
    const qint64 now = m_clock.utcSeconds(zone != nullptr ? static_cast<int>(zone->value) : 0);
    const qint64 period = m.periodMinutes * 60LL;
    // Times lie on whole periods and count back from now. With a period of 600 s and now at
    // 6000500, the last of three turns is at 6000000 and the first at 5998800. They are worked out
    // at each read, so they move on with the clock.
    const qint64 time = (now / period - (turns - 1 - turn)) * period;
    const double hour = static_cast<double>((time + 3600) % 86400) / 3600.0;
    // The sine is 0 at hours 9 and 21, 1 at hour 15 and -1 at hour 3, so a value moves by its full
    // swing to either side of its centre.
    const double day = std::sin((hour - 9.0) / 24.0 * 2.0 * M_PI);
    const double first = m.centres.value(source) + m.swings.value(source) * day;
    // The kind's further units: degrees Fahrenheit, and salinity with density.
    double second = 0;
    double third = 0;
    switch (m.kinds.value(source)) {
    case 1:
        second = (first / 10 * 1.8 + 32) * 10;
        break;
    case 5:
        second = first * 350 / 530;
        third = 10000 + second * 0.7;
        break;
    default:
        break;
    }
    QByteArray bytes;
    putLittle(bytes, static_cast<quint32>(time), 4);
    putLittle(bytes, m.sources.at(source), 2);
    putLittle(bytes, m.kinds.value(source), 2);
    // Rounded and then stored as a 16-bit two's-complement word, so -5 goes out as FB FF.
    for (const double value : {first, second, third, 0.0})
        putLittle(bytes, static_cast<quint16>(static_cast<qint16>(std::lround(value))), 2);
    return bytes;
}

// Gives the number of values one row holds. A sensor counts when its kind is not 0 and its
// recorded bit is set. Without a sensor block the result is 0, which the row code treats as
// nothing to deliver.
int CSimulatedDevice::recordedSensors()
{
    // The sensors' flag words (slot 21 of the sensor block); bit 1 means recorded.
    for (const BlockSpec& b : m_profile.blocks) {
        if (b.role != QLatin1String("sensors"))
            continue;
        int n = 0;
        for (int i = 0; i < b.perBank * b.banks; ++i) {
            const int offset = (i % b.perBank) * b.stride + (i / b.perBank) * 1000;
            const Parameter* kind = m_table.find(offset + 25);
            const Parameter* flags = m_table.find(offset + 21);
            if (kind && kind->value != 0 && flags && (flags->value & 0x02) != 0)
                ++n;
        }
        return n;
    }
    return 0;
}

std::optional<QByteArray> CSimulatedDevice::readMeasurement(const Request& request, bool& handled)
{
    const int number = static_cast<int>(request.parameter);
    if (measurementDatasets() && number == kNextDatasetOrFetched) {
        handled = true;
        const Parameter* stored = m_table.find(kStored);
        // Past the last dataset the read stays unanswered. The flag is set already, so
        // answerRead() does not look in the table for it.
        if (!stored || m_measurementNext >= stored->value)
            return std::nullopt;
        // The counter moves on with each dataset handed out, whether or not the answer arrives; a
        // write to kStartOrLastDate starts over.
        return protocol::blockAnswer(request.senderByte, request.deviceByte, request.parameter,
                                     measurementDataset(m_measurementNext++));
    }
    if (measurementRows() && number == kNextRow) {
        handled = true;
        const Parameter* fresh = m_table.find(kNewCount);
        const int sensors = recordedSensors();
        // The count is of single values, not rows: with 3 sensors and 7 new values there are two
        // rows, and the one value left over is not delivered.
        if (!fresh || sensors == 0 || fresh->value < sensors)
            return std::nullopt;
        QByteArray row;
        // Reading does not move on, so the same row can be read again until it is marked as
        // fetched. After two fetched rows, three sensors give 252, 262 and 272.
        for (int k = 0; k < sensors; ++k)
            putLittle(row, static_cast<quint16>(static_cast<qint16>(250 + m_measurementNext + 10 * k)), 2);
        return protocol::blockAnswer(request.senderByte, request.deviceByte, request.parameter, row);
    }
    return std::nullopt;
}

// Takes the writes that steer the read-out and sets the flag for them; for other numbers it stays
// unset, and applyWrite() hands them to storeValue().
std::optional<CSimulatedDevice::Refusal> CSimulatedDevice::writeMeasurement(int number, qint64 value,
                                                                            bool& handled)
{
    if (measurementDatasets() && number == kStartOrLastDate) {
        handled = true;
        m_measurementNext = 0;
        return std::nullopt;
    }
    if (measurementRows() && number == kNextDatasetOrFetched) {
        handled = true;
        Parameter* fresh = m_table.find(kNewCount);
        const int sensors = recordedSensors();
        // A row can be marked as fetched only while a full one is there, so the subtraction below
        // cannot go under 0.
        if (value != 0 || !fresh || sensors == 0 || fresh->value < sensors)
            return Refusal::OutOfRange;
        fresh->value -= sensors;
        ++m_measurementNext;
        return std::nullopt;
    }
    if (measurementRows() && number == kNewCount) {
        handled = true;
        if (value != 0)
            return Refusal::OutOfRange;
        // Both entries exist: applyWrite() has looked up kNewCount, and addMeasurementMemory()
        // adds kStored when the device keeps rows.
        m_table.find(kNewCount)->value = 0;
        m_table.find(kStored)->value = 0;
        m_measurementNext = 0;
        return std::nullopt;
    }
    return std::nullopt;
}
