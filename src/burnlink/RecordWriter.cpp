/*
 * Turns an address and raw bytes into one finished line of S-record or Intel HEX text. Each
 * formatter sends bytes through appendHex while adding them up, then closes with its format's
 * checksum. A HEX data line holds just the low 16 address bits, so an address record must precede
 * data in another 64 KB block.
 */
#include "burnlink/RecordWriter.h"

namespace burnlink {

namespace {

void appendHex(QByteArray& out, std::uint8_t byte)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0F];
}

} // namespace

QByteArray FormatSRecord(int type, std::uint32_t address, const std::uint8_t* data, int count)
{
    const int addressBytes = type == 0 ? 2 : type == 3 ? 4 : 3;
    if (type == 0)
        address = 0;
    QByteArray out;
    out.reserve(8 + 2 * (addressBytes + count + 2));
    out += 'S';
    out += char('0' + type);
    // Counts address, data and checksum bytes in one byte, so with four address bytes count may be
    // at most 250.
    const auto length = static_cast<std::uint8_t>(count + addressBytes + 1);
    unsigned sum = length;
    appendHex(out, length);
    for (int i = addressBytes - 1; i >= 0; --i) {
        const auto b = static_cast<std::uint8_t>(address >> (8 * i));
        sum += b;
        appendHex(out, b);
    }
    for (int i = 0; i < count; ++i) {
        sum += data[i];
        appendHex(out, data[i]);
    }
    // Ones' complement of the low byte: an S8 line with address 0 sums to 04 and ends in FB.
    appendHex(out, static_cast<std::uint8_t>(~sum));
    out += '\n';
    return out;
}

QByteArray FormatHexDataRecord(std::uint32_t address, const std::uint8_t* data, int count)
{
    QByteArray out;
    out.reserve(12 + 2 * count);
    out += ':';
    const auto hi = static_cast<std::uint8_t>(address >> 8);
    const auto lo = static_cast<std::uint8_t>(address);
    unsigned sum = unsigned(count) + hi + lo;
    appendHex(out, static_cast<std::uint8_t>(count));
    appendHex(out, hi);
    appendHex(out, lo);
    out += "00";
    for (int i = 0; i < count; ++i) {
        sum += data[i];
        appendHex(out, data[i]);
    }
    // Two's complement, so that the bytes of the line add up to 0 modulo 256.
    appendHex(out, static_cast<std::uint8_t>(-sum));
    out += '\n';
    return out;
}

QByteArray FormatHexAddressRecord(std::uint32_t address)
{
    const auto hi = static_cast<std::uint8_t>(address >> 24);
    const auto lo = static_cast<std::uint8_t>(address >> 16);
    QByteArray out(":02000004");
    appendHex(out, hi);
    appendHex(out, lo);
    // 6 is the 02 and 04 of the prefix; address 0x00010000 sums to 7 and ends in F9.
    appendHex(out, static_cast<std::uint8_t>(-(6u + hi + lo)));
    out += '\n';
    return out;
}

} // namespace burnlink
