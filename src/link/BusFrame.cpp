/*
 * Builds the byte frames of the bus protocol and checks and decodes the answers. Requests and
 * replies share header(), and all but poll() close with appendTrailer(); numbers go through
 * appendNumber(), which echoEnd() and parseValueAnswer() reverse. On the receiving side
 * answerComplete() decides whether the last byte ends the frame, and parseValueAnswer() then
 * checks it from front to back. The functions keep no state between calls.
 */
#include "link/BusFrame.h"

#include <cmath>

namespace devlink::frame {

namespace {

// Added to both addresses on sending, so address 1 travels as 0x51; an answer with an address byte
// below this is rejected.
constexpr std::uint8_t kAddressBase = 0x50;

// A plain char may be signed; without the cast, bytes from 0x80 on could turn negative in
// comparisons and sums.
std::uint8_t at(const QByteArray& b, qsizetype i)
{
    return static_cast<std::uint8_t>(b.at(i));
}

std::uint8_t highNibble(std::uint8_t b)
{
    return b & 0xF0;
}

QByteArray header(std::uint8_t first, std::uint8_t second)
{
    QByteArray f;
    f.append(kSoh);
    f.append(static_cast<char>(first + kAddressBase));
    f.append(static_cast<char>(second + kAddressBase));
    // Covers the three bytes before it: addresses 1 and 0 give 0x01 + 0x51 + 0x50 = 0xA2.
    f.append(static_cast<char>(checksum(f, 0, 3)));
    return f;
}

void appendTrailer(QByteArray& f)
{
    // ETX must be in place before the checksum is taken, because the sum runs from SOH up to and
    // including ETX.
    f.append(kEtx);
    f.append(static_cast<char>(checksum(f, 0, f.size())));
    f.append(kEot);
}

// Where the echo run ends; `number` receives the nibbles it holds.
qsizetype echoEnd(const QByteArray& a, std::uint32_t& number)
{
    number = 0;
    // The echo starts at index 5, behind four header bytes and STX.
    if (a.size() < 6)
        return -1;
    const std::uint8_t type = highNibble(at(a, 5));
    if (type != 0x40 && type != 0x60)
        return -1;
    qsizetype i = 5;
    int shift = 0;
    while (i < a.size() && highNibble(at(a, i)) == type) {
        // Nibbles beyond the eighth are passed over but not stored, since shifting a 32-bit number
        // by 32 or more is undefined.
        if (shift < 32)
            number |= static_cast<std::uint32_t>(at(a, i) & 0x0F) << shift;
        shift += 4;
        ++i;
    }
    return i;
}

} // namespace

// Sums from `from` up to but not including `to`. A total of 0x105 wraps to 0x05 and is raised to
// 0x25.
std::uint8_t checksum(const QByteArray& bytes, qsizetype from, qsizetype to)
{
    std::uint8_t sum = 0;
    for (qsizetype i = from; i < to && i < bytes.size(); ++i)
        sum = static_cast<std::uint8_t>(sum + at(bytes, i));
    if (sum < 0x20)
        sum = static_cast<std::uint8_t>(sum + 0x20);
    return sum;
}

void appendNumber(QByteArray& frame, std::uint32_t number, std::uint8_t type)
{
    // The loop body runs at least once, so that 0 is sent as one nibble and not as nothing. 650 is
    // 0x28A and becomes 0x4A 0x48 0x42.
    do {
        frame.append(static_cast<char>(type | (number & 0x0F)));
        number >>= 4;
    } while (number != 0);
}

QByteArray readRequest(std::uint8_t device, std::uint8_t own, std::uint32_t parameter)
{
    QByteArray f = header(device, own);
    f.append(kStx);
    appendNumber(f, parameter, kParameterType);
    f.append(kEnq);
    appendTrailer(f);
    // These two bytes follow EOT and lie outside the checksum. The length is given explicitly.
    f.append("\xFF\xFF", 2);
    return f;
}

QByteArray writeRequest(std::uint8_t device, std::uint8_t own, std::uint32_t parameter, std::uint32_t value)
{
    QByteArray f = header(device, own);
    f.append(kStx);
    appendNumber(f, parameter, kParameterType);
    // No separator is needed after the parameter: the change from 0x4X to 0x3X bytes marks where
    // the value begins.
    appendNumber(f, value, kValueType);
    appendTrailer(f);
    f.append("\xFF\xFF", 2);
    return f;
}

QByteArray blockRequest(std::uint8_t device, std::uint8_t own, std::uint32_t parameter,
                        const QByteArray& data, bool raw)
{
    QByteArray f = header(device, own);
    f.append(kStx);
    appendNumber(f, parameter, kParameterType);
    if (raw) {
        // The count has just eight bits, split into two nibbles with the low one first: 255 bytes
        // are announced as 0x2F 0x2F. A longer block would announce a wrong count.
        const auto count = static_cast<std::uint8_t>(data.size());
        f.append(static_cast<char>(kCountType | (count & 0x0F)));
        f.append(static_cast<char>(kCountType | (count >> 4)));
        f.append(data);
    } else {
        // Without raw, each byte becomes two value nibbles, low one first: 0xA7 is sent as 0x37
        // 0x3A.
        for (const char c : data) {
            const auto b = static_cast<std::uint8_t>(c);
            f.append(static_cast<char>(kValueType | (b & 0x0F)));
            f.append(static_cast<char>(kValueType | (b >> 4)));
        }
    }
    appendTrailer(f);
    f.append("\xFF\xFF", 2);
    return f;
}

QByteArray poll(std::uint8_t device, std::uint8_t own)
{
    QByteArray f = header(device, own);
    // EOT follows the header directly; a poll has neither STX nor trailer.
    f.append(kEot);
    f.append("\xFF\xFF", 2);
    return f;
}

QByteArray acknowledgement(std::uint8_t own, std::uint8_t device)
{
    QByteArray f = header(own, device);
    f.append(kStx);
    f.append(kAck);
    appendTrailer(f);
    return f;
}

QByteArray refusal(std::uint8_t own, std::uint8_t device, char reason)
{
    QByteArray f = header(own, device);
    f.append(kStx);
    f.append(kNak);
    // The reason lands at index 6, right after NAK at index 5; answerComplete() relies on both
    // positions.
    f.append(reason);
    appendTrailer(f);
    return f;
}

std::uint32_t wireValue(double value)
{
    if (!std::isfinite(value))
        return 0;
    // 2.5 becomes 3, while -2.5 is cut to -2 and leaves as 0xFFFFFFFE.
    if (value > 0)
        value += 0.5;
    const double t = std::trunc(value);
    // Keep the low 32 bits of the integer, as a two's complement for negatives.
    const double m = std::fmod(t, 4294967296.0);
    const auto wrapped = static_cast<std::int64_t>(m);
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(wrapped));
}

BusCode parseValueAnswer(const QByteArray& a, std::uint32_t parameter, ValueAnswer& out)
{
    out = ValueAnswer{};
    if (a.size() < 12)
        return BusCode::ShortAnswer;
    if (a.at(0) != kSoh)
        return BusCode::NoSoh;
    if (at(a, 1) < kAddressBase || at(a, 2) < kAddressBase)
        return BusCode::BadAddress;
    if (at(a, 3) != checksum(a, 0, 3))
        return BusCode::BadHeaderChecksum;
    if (a.at(4) != kStx)
        return BusCode::NoStx;

    std::uint32_t echoed = 0;
    qsizetype i = echoEnd(a, echoed);
    if (i < 0)
        return echoed != parameter ? BusCode::ShortAnswer : BusCode::BadEcho;
    if (echoed != parameter)
        return BusCode::ShortAnswer;

    if (i >= a.size())
        return BusCode::BadValuePart;
    const std::uint8_t type = highNibble(at(a, i));
    if (type == kCountType) {
        if (i + 1 >= a.size())
            return BusCode::NoEtx;
        // 0x2A 0x21 means 10 + 16 * 1 = 26 bytes. The block is then taken by this count and not by
        // searching for ETX, which may occur in the data.
        const int count = (at(a, i) & 0x0F) + 16 * (at(a, i + 1) & 0x0F);
        i += 2;
        if (i + count > a.size())
            return BusCode::NoEtx;
        out.raw = a.mid(i, count);
        i += count;
    } else if (type == kValueType) {
        const qsizetype start = i;
        while (i < a.size() && highNibble(at(a, i)) == kValueType)
            ++i;
        const qsizetype n = i - start;
        std::uint32_t u = 0;
        // The unsigned value takes at most the eight lowest nibbles.
        for (qsizetype k = 0; k < n && k < 8; ++k)
            u |= static_cast<std::uint32_t>(at(a, start + k) & 0x0F) << (4 * k);
        // A two's-complement number as wide as the nibbles sent.
        std::uint32_t s = (at(a, i - 1) & 0x08) != 0 ? 0xFFFFFFFFu : 0u;
        for (qsizetype k = n - 1; k >= 0; --k)
            s = (s << 4) | (at(a, start + k) & 0x0F);
        out.unsignedValue = u;
        out.bitWord = u;
        out.signedValue = static_cast<std::int32_t>(s);
        // An even run can also be read as bytes, the reverse of the nibble form in blockRequest().
        // With an odd run raw stays empty.
        if (n % 2 == 0) {
            for (qsizetype k = 0; k < n; k += 2) {
                const auto lo = static_cast<std::uint8_t>(at(a, start + k) & 0x0F);
                const auto hi = static_cast<std::uint8_t>(at(a, start + k + 1) & 0x0F);
                out.raw.append(static_cast<char>(lo | (hi << 4)));
            }
        }
    } else {
        return BusCode::BadValuePart;
    }

    if (i >= a.size() || a.at(i) != kEtx)
        return BusCode::NoEtx;
    // The sum includes ETX at i but not the checksum byte itself.
    if (i + 1 >= a.size() || at(a, i + 1) != checksum(a, 0, i + 1))
        return BusCode::BadChecksum;
    if (i + 2 >= a.size() || a.at(i + 2) != kEot)
        return BusCode::NoEot;
    return BusCode::Ok;
}

// Looks at the length and the echo's type alone; header and checksums are not verified here.
std::optional<std::uint32_t> echoedParameter(const QByteArray& answer)
{
    std::uint32_t number = 0;
    if (echoEnd(answer, number) < 0)
        return std::nullopt;
    return number;
}

bool answerComplete(const QByteArray& a)
{
    const qsizetype last = a.size() - 1;
    if (last < 0 || a.at(last) != kEot)
        return false;
    // A refusal's reason byte may be any byte.
    if (a.size() > 6 && a.at(4) == kStx && a.at(5) == kNak)
        return last != 6;
    std::uint32_t echoed = 0;
    const qsizetype i = echoEnd(a, echoed);
    // Without a block count, an EOT here is the real end: value bytes carry 0x30 in the high
    // nibble and a checksum is at least 0x20, so neither can be 0x04.
    if (i < 0 || i + 1 >= a.size() || highNibble(at(a, i)) != kCountType)
        return true;
    if (i + 1 == last)
        return false; // that 0x04 is the high count byte
    const int count = (at(a, i) & 0x0F) + 16 * (at(a, i + 1) & 0x0F);
    // Index of the ETX behind the block. With i = 6 and 3 bytes, the data lies at 8 to 10 and an
    // EOT counts from 11 on.
    const qsizetype dataEnd = i + 2 + count;
    return last >= dataEnd;
}

} // namespace devlink::frame
