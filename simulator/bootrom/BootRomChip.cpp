/*
 * Plays a chip's boot ROM and the control program loaded into it, as a state machine fed with
 * bytes. Input is queued and one complete message is consumed per step: handshake, frame, second
 * handshake, start, then the command loop. Flash lives in regions found by wire address; erasing
 * sets bytes to 0xFF and programming can only clear bits. The handled messages pass a fault lookup
 * that may change the answer, suppress it or cut the link.
 */
#include "bootrom/BootRomChip.h"

#include <cstdio>
#include <QThread>

namespace bootrom {

namespace {

// The single byte 0x01 gives 0x1021. Because the initial value is 0 and nothing is inverted at the
// end, running it over data followed by its own CRC, high byte first, gives 0.
std::uint16_t crc16(const char* data, int count)
{
    // CRC-16 with polynomial 0x1021 and initial value 0, bit by bit as the chip computes it.
    std::uint16_t crc = 0;
    for (int i = 0; i < count; ++i) {
        crc ^= std::uint16_t(std::uint8_t(data[i])) << 8;
        for (int b = 0; b < 8; ++b)
            crc = (crc & 0x8000) ? std::uint16_t((crc << 1) ^ 0x1021) : std::uint16_t(crc << 1);
    }
    return crc;
}

// Command addresses arrive low byte first: 34 12 00 with a count of 3 is 0x1234. The caller makes
// sure that the bytes are there.
std::uint32_t littleEndian(const QByteArray& bytes, int at, int count)
{
    std::uint32_t v = 0;
    for (int i = count - 1; i >= 0; --i)
        v = v << 8 | std::uint8_t(bytes[at + i]);
    return v;
}

// Addresses in error answers go out high byte first, the reverse of the commands: 0x00400010
// becomes 00 40 00 10.
QByteArray bigEndian(std::uint32_t v)
{
    QByteArray out;
    for (int i = 3; i >= 0; --i)
        out += char(v >> (8 * i));
    return out;
}

} // namespace

ChipClass chipClass(const QString& name)
{
    // Invented chips for tests and the demonstration: one windowed, with its
    // code flash and a data flash at absolute addresses, and one linear, whose
    // only window the control program counts from 0.
    if (name == QLatin1String("windowed"))
        return {name, {{0x00000000, 0x20000}, {0x00400000, 0x1000}}, true, 4};
    if (name == QLatin1String("linear"))
        return {name, {{0x00000000, 0x40000}}, false, 4};
    if (name == QLatin1String("linear24"))
        return {name, {{0x00000000, 0x10000}}, false, 3};
    // An unknown name is not reported as an error; the caller gets a value-initialised class.
    return {};
}

BootRomChip::BootRomChip(const ChipClass& cls, Output output) : m_class(cls), m_output(std::move(output))
{
    for (const auto& [start, size] : cls.regions)
        m_regions.push_back({start, size, QByteArray(int(size), char(0xFF))});
}

void BootRomChip::setCr(const QByteArray& cr, const QByteArray& backup)
{
    m_cr = cr;
    m_crBackup = backup;
}

// Flash and CR survive a reset, half-received input does not. An erased CR, all 0xFF, does not
// overwrite the backup, which therefore keeps the earlier value.
void BootRomChip::reset()
{
    m_state = State::Handshake;
    m_in.clear();
    // The chip keeps a copy of a CR that it found at start.
    if (m_cr != QByteArray(4, char(0xFF)))
        m_crBackup = m_cr;
}

// The regions are joined without the gaps between them. For "windowed", offset 0x20000 of the
// result is the byte at address 0x00400000. loadFlash expects the same layout.
QByteArray BootRomChip::flashContents() const
{
    QByteArray all;
    for (const Region& r : m_regions)
        all += r.bytes;
    return all;
}

// Contents shorter than the flash leave the remaining bytes as they were; anything beyond the last
// region is ignored.
void BootRomChip::loadFlash(const QByteArray& contents)
{
    int at = 0;
    for (Region& r : m_regions) {
        const QByteArray part = contents.mid(at, int(r.size));
        r.bytes.replace(0, int(part.size()), part);
        at += int(r.size);
    }
}

// Each call counts one occurrence of the step, fault or not, so a message must ask just once per
// step name. Counting starts at 1: a fault with occurrence 2 on "erase" hits the second erase
// command. Silence and drop take effect here; for other kinds the caller acts on the returned
// name, which is empty when there is no fault.
QString BootRomChip::faultAt(const QString& stepName)
{
    int count = 0;
    bool found = false;
    for (auto& [name, n] : m_counts) {
        if (name == stepName) {
            count = ++n;
            found = true;
        }
    }
    if (!found)
        m_counts.emplace_back(stepName, count = 1);
    for (const Fault& f : m_faults) {
        if (f.step == stepName && f.occurrence == count) {
            if (f.kind == QLatin1String("silence"))
                m_silent = true;
            if (f.kind == QLatin1String("drop"))
                m_dropped = true;
            if (m_event)
                m_event(QStringLiteral("fault %1 %2").arg(f.kind, stepName));
            return f.kind;
        }
    }
    return {};
}

void BootRomChip::say(const QByteArray& bytes)
{
    if (!m_silent && !m_dropped)
        m_output(bytes);
}

void BootRomChip::traceCommand(const QString& name, const QByteArray& bytes)
{
    if (m_trace)
        m_trace(name + QLatin1Char(' ') + QString::fromLatin1(bytes.toHex().toUpper()));
}

QByteArray BootRomChip::take(int count)
{
    QByteArray out = m_in.left(count);
    m_in.remove(0, count);
    return out;
}

void BootRomChip::receive(const QByteArray& bytes)
{
    // Bytes that arrive after a silence or drop fault are discarded, not queued for later.
    if (m_silent || m_dropped)
        return;
    m_in += bytes;
    int before = -1;
    // A step that removes nothing has found an incomplete message, so the loop stops until more
    // bytes come. The start value -1 lets the first turn run.
    while (!m_in.isEmpty() && before != int(m_in.size()) && !m_silent && !m_dropped) {
        before = int(m_in.size());
        step();
    }
}

Region* BootRomChip::regionOf(std::uint32_t wire)
{
    for (Region& r : m_regions) {
        // The first test keeps the unsigned subtraction from wrapping around. Comparing the offset
        // with the size also avoids computing an end address that could overflow.
        if (wire >= r.wireStart && wire - r.wireStart < r.size)
            return &r;
    }
    return nullptr;
}

std::uint8_t BootRomChip::flashAt(std::uint32_t wire)
{
    Region* r = regionOf(wire);
    // Addresses outside the flash read as erased, so a block read running past the end is filled
    // up with 0xFF.
    return r != nullptr ? std::uint8_t(r->bytes[int(wire - r->wireStart)]) : 0xFF;
}

void BootRomChip::step()
{
    const int a = m_class.addressBytes;
    switch (m_state) {
    case State::Handshake:
    case State::Handshake2: {
        const QByteArray b = take(1);
        // A wrong byte is already consumed, so the search goes on with the next one.
        if (b[0] != '\x18')
            return; // the boot ROM waits for its sync byte
        const bool first = m_state == State::Handshake;
        traceCommand(first ? QStringLiteral("handshake") : QStringLiteral("handshake2"), b);
        // The state has not moved yet, so after a fault that leaves the link alive a repeated sync
        // byte is handled as this same handshake.
        if (!faultAt(first ? QStringLiteral("handshake") : QStringLiteral("handshake2")).isEmpty())
            return;
        say(QByteArray(1, '\x11'));
        m_state = first ? State::Frame : State::Start;
        return;
    }
    case State::Frame: {
        // The length is in bytes 5 to 8, high byte first. With the zero byte, the eight header
        // bytes and the checksum, a frame takes 10 + length bytes.
        if (!needs(9))
            return;
        std::uint32_t length = 0;
        for (int i = 5; i < 9; ++i)
            length = length << 8 | std::uint8_t(m_in[i]);
        // The limit is tested first, so the sum converted to int stays small.
        if (length > 0x100000 || !needs(int(10 + length)))
            return;
        const QByteArray frame = take(int(10 + length));
        if (m_trace)
            m_trace(QStringLiteral("frame %1 %2")
                        .arg(QString::fromLatin1(frame.mid(1, 8).toHex().toUpper()))
                        .arg(length));
        if (!faultAt(QStringLiteral("frame")).isEmpty())
            return;
        // The checksum is the low byte of the sum over header and payload, without the leading
        // zero byte. A bad frame is answered 0x15 and the state stays, so the frame can be sent
        // again.
        std::uint8_t sum = 0;
        for (int i = 1; i < frame.size() - 1; ++i)
            sum = std::uint8_t(sum + std::uint8_t(frame[i]));
        const bool good = frame[0] == '\0' && sum == std::uint8_t(frame[frame.size() - 1]);
        say(QByteArray(1, good ? '\x01' : '\x15'));
        if (good)
            m_state = State::Handshake2;
        return;
    }
    case State::Start: {
        if (!needs(10))
            return;
        const QByteArray s = take(10);
        traceCommand(QStringLiteral("start"), s);
        if (!faultAt(QStringLiteral("start")).isEmpty())
            return;
        if (s != QByteArray(1, '\xC0') + QByteArray(8, '\0') + QByteArray(1, '\xC0')) {
            say(QByteArray(1, '\x15'));
            return;
        }
        say(QByteArray(1, '\x31'));
        m_state = State::Run;
        return;
    }
    case State::BlockData: {
        // 512 data bytes and a two-byte CRC. Whatever the outcome, the next byte is a command
        // again.
        if (!needs(514))
            return;
        programBlock(take(514));
        m_state = State::Run;
        return;
    }
    case State::Run:
        break;
    }

    const auto command = std::uint8_t(m_in[0]);
    switch (command) {
    case 0x38: {
        if (!needs(1 + a))
            return;
        // The address is traced but selects nothing: erase clears every region.
        traceCommand(QStringLiteral("erase"), m_in.left(1 + a));
        take(1 + a);
        const QString fault = faultAt(QStringLiteral("erase"));
        if (fault == QLatin1String("erase-error")) {
            say(QByteArray("0") + "4");
            return;
        }
        if (fault.isEmpty())
            erase();
        return;
    }
    case 0x39: {
        if (!needs(5))
            return;
        const QByteArray c = take(5);
        traceCommand(QStringLiteral("cr-read"), c);
        if (!faultAt(QStringLiteral("cr-read")).isEmpty())
            return;
        if (c.mid(1) != m_guard)
            return; // the control program ignores a CR read without its guard
        say(QByteArray("0") + m_cr + m_crBackup + "1");
        return;
    }
    case 0x3A: {
        if (!needs(5))
            return;
        const QByteArray c = take(5);
        traceCommand(QStringLiteral("cr-write"), c);
        if (!faultAt(QStringLiteral("cr-write")).isEmpty())
            return;
        QByteArray programmed = m_cr;
        // Programming can only clear bits. Writing 0x0F over 0xF0 leaves 0x00, which differs from
        // the request and is answered "02".
        for (int i = 0; i < 4; ++i)
            programmed[i] = char(std::uint8_t(m_cr[i]) & std::uint8_t(c[1 + i]));
        m_cr = programmed;
        say(QByteArray("0") + (m_cr == c.mid(1) ? "1" : "2"));
        return;
    }
    case 0x48: {
        // With three-byte addresses the command carries the end alone and the check starts at 0, 4
        // bytes in all; with four-byte addresses it carries start and end, 9 bytes.
        const int n = a == 3 ? 1 + a : 1 + 2 * a;
        if (!needs(n))
            return;
        const QByteArray c = take(n);
        traceCommand(QStringLiteral("blank"), c);
        if (!faultAt(QStringLiteral("blank")).isEmpty())
            return;
        const std::uint32_t start = a == 3 ? 0 : littleEndian(c, 1, a);
        const std::uint32_t end = littleEndian(c, a == 3 ? 1 : 1 + a, a);
        blankCheck(start, end);
        return;
    }
    case 0x08:
    case 0x28: {
        if (!needs(1 + a))
            return;
        const QByteArray c = take(1 + a);
        const bool write = command == 0x08;
        traceCommand(write ? QStringLiteral("write-block") : QStringLiteral("read-block"), c);
        m_blockAddress = littleEndian(c, 1, a);
        // The fault is kept for the data phase: the command is still acknowledged, and
        // programBlock or readBlock then spoils its own answer.
        m_blockFault = faultAt(write ? QStringLiteral("write-block") : QStringLiteral("read-block"));
        if (m_silent || m_dropped)
            return;
        say(QByteArray("01"));
        if (write)
            m_state = State::BlockData;
        else
            readBlock(m_blockAddress);
        return;
    }
    default:
        take(1); // not a command of this control program
        return;
    }
}

void BootRomChip::erase()
{
    // Erasing takes a while; the control program says "busy" meanwhile.
    for (int i = 0; i < 3; ++i) {
        say(QByteArray(1, '0'));
        QThread::msleep(5);
    }
    for (Region& r : m_regions)
        r.bytes.fill(char(0xFF));
    // The backup is left alone, so a CR read after an erase still returns it.
    if (m_class.keepsCr)
        m_cr = QByteArray(4, char(0xFF));
    say(QByteArray(1, '1'));
}

void BootRomChip::blankCheck(std::uint32_t start, std::uint32_t end)
{
    // The end is exclusive, and an empty range counts as blank. The first byte that is unmapped or
    // not 0xFF decides the answer.
    for (std::uint32_t w = start; w < end; ++w) {
        if (regionOf(w) == nullptr) {
            say(QByteArray("02"));
            return;
        }
        const std::uint8_t b = flashAt(w);
        if (b != 0xFF) {
            QByteArray data;
            for (std::uint32_t k = 0; k < 4; ++k)
                data += char(flashAt(w + k));
            say(QByteArray("04") + bigEndian(w) + data + "1");
            return;
        }
    }
    say(QByteArray("01"));
}

void BootRomChip::programBlock(const QByteArray& frame)
{
    // The CRC is checked over the data and the CRC behind it, so an intact block gives 0. A failed
    // block changes no flash.
    if (m_blockFault == QLatin1String("crc-error") || crc16(frame.constData(), 514) != 0) {
        say(QByteArray("05"));
        return;
    }
    for (int i = 0; i < 512; ++i) {
        Region* r = regionOf(m_blockAddress + std::uint32_t(i));
        if (r == nullptr)
            continue; // past the end of the flash: the control program drops it
        const int at = int(m_blockAddress + std::uint32_t(i) - r->wireStart);
        // Writing 0x3C over 0xF0 leaves 0x30; the comparison below then reports the difference.
        r->bytes[at] = char(std::uint8_t(r->bytes[at]) & std::uint8_t(frame[i]));
    }
    // The check runs in pairs of bytes and reports just the first bad pair: its address, the bytes
    // sent and the bytes found.
    for (int i = 0; i < 512; i += 2) {
        const std::uint32_t w = m_blockAddress + std::uint32_t(i);
        if (regionOf(w) == nullptr)
            continue;
        const bool differs =
            flashAt(w) != std::uint8_t(frame[i]) || flashAt(w + 1) != std::uint8_t(frame[i + 1]);
        // The injected fault hits the first mapped pair and reports 0000 as found if the flash in
        // fact matches.
        if (differs || m_blockFault == QLatin1String("program-error")) {
            const QByteArray found = QByteArray(1, char(flashAt(w))) + char(flashAt(w + 1));
            say(QByteArray("04") + bigEndian(w) + frame.mid(i, 2) +
                (differs ? found : QByteArray::fromHex("0000")));
            return;
        }
    }
    say(QByteArray("01"));
}

void BootRomChip::readBlock(std::uint32_t address)
{
    QByteArray data;
    for (std::uint32_t i = 0; i < 512; ++i)
        data += char(flashAt(address + i));
    std::uint16_t crc = crc16(data.constData(), 512);
    // One flipped CRC bit makes the receiver's check fail while the data stay correct.
    if (m_blockFault == QLatin1String("crc-error"))
        crc ^= 0x0100;
    data += char(crc >> 8);
    data += char(crc & 0xFF);
    say(data + "1");
}

} // namespace bootrom
