/*
 * Builds the frames a device answers with. Each frame starts with header(), gains a control
 * character or the parameter echo and its payload, and is closed by finish(), which adds ETX, a
 * checksum and EOT. The header has a checksum of its own over its first three bytes; the closing
 * one runs from SOH to ETX and so covers that byte too.
 */
#include "Protocol.h"

namespace protocol {

quint8 checksum(const QByteArray& bytes, int from, int to)
{
    // Both ends count, and the sum wraps at 256: a total of 0x105 becomes 0x05 and is lifted to
    // 0x25.
    quint8 sum = 0;
    for (int i = from; i <= to; ++i)
        sum = static_cast<quint8>(sum + static_cast<quint8>(bytes.at(i)));
    if (sum < 0x20)
        sum = static_cast<quint8>(sum + 0x20);
    return sum;
}

QByteArray nibbles(quint32 number, quint8 type, int minimumCount)
{
    QByteArray out;
    // The body runs before the test, so 0 still gives one nibble; 10820 (0x2A44) with type 0x40
    // gives 44 44 4A 42.
    do {
        out.append(static_cast<char>(type | (number & 0x0F)));
        number >>= 4;
    } while (number != 0);
    while (out.size() < minimumCount)
        out.append(static_cast<char>(type));
    return out;
}

QByteArray valueNibbles(qint64 value, int minimumCount)
{
    const auto word = static_cast<quint32>(value);
    // 200 (0xC8) needs three nibbles, 38 3C 30, since two would leave the sign bit set; -200 gives
    // 38 33 3F.
    int count = 1;
    if (value < 0) {
        // Sign-extended: the top nibble has bit 3 set.
        while (count < 8 && static_cast<qint64>(static_cast<qint32>(word << (32 - 4 * count)) >>
                                                (32 - 4 * count)) != value)
            ++count;
    } else {
        // The top nibble must leave bit 3 clear, unless all eight nibbles are needed.
        while (count < 8 && (word >> (4 * count - 1)) != 0)
            ++count;
    }
    count = qMax(count, minimumCount);
    const quint8 fill = value < 0 ? 0x0F : 0x00;
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        // Past the eighth nibble the sign is repeated, as a 32-bit word cannot be shifted that
        // far.
        const quint8 nibble = i < 8 ? static_cast<quint8>((word >> (4 * i)) & 0x0F) : fill;
        out.append(static_cast<char>(kValueType | nibble));
    }
    return out;
}

QByteArray header(quint8 receiver, quint8 sender)
{
    QByteArray out;
    out.append(SOH);
    out.append(static_cast<char>(receiver));
    out.append(static_cast<char>(sender));
    out.append(static_cast<char>(checksum(out, 0, 2)));
    out.append(STX);
    return out;
}

namespace {
QByteArray finish(QByteArray frame)
{
    frame.append(ETX);
    frame.append(static_cast<char>(checksum(frame, 0, static_cast<int>(frame.size()) - 1)));
    frame.append(EOT);
    return frame;
}
} // namespace

QByteArray acknowledgement(quint8 receiver, quint8 sender)
{
    QByteArray frame = header(receiver, sender);
    frame.append(ACK);
    return finish(frame);
}

QByteArray refusal(quint8 receiver, quint8 sender, quint8 reason)
{
    QByteArray frame = header(receiver, sender);
    frame.append(NAK);
    frame.append(static_cast<char>(reason));
    return finish(frame);
}

QByteArray valueAnswer(quint8 receiver, quint8 sender, quint32 parameter, qint64 value, int width)
{
    QByteArray frame = header(receiver, sender);
    const QByteArray echo = nibbles(parameter, kParameterType);
    frame.append(echo);
    // Header (5) + echo + value + trailer (3) must reach the minimum answer length.
    const int needed = kMinimumAnswer - 8 - static_cast<int>(echo.size());
    // Parameter 5 echoes as one nibble, so its value is padded to three: 5 + 1 + 3 + 3 = 12.
    frame.append(valueNibbles(value, qMax(width, needed)));
    return finish(frame);
}

QByteArray blockAnswer(quint8 receiver, quint8 sender, quint32 parameter, const QByteArray& data)
{
    QByteArray frame = header(receiver, sender);
    frame.append(nibbles(parameter, kParameterType));
    // Two count nibbles reach 255 at most, so longer data is cut; 64 goes out as 20 24.
    const auto count = static_cast<quint8>(qMin<qsizetype>(data.size(), 255));
    frame.append(static_cast<char>(kCountType | (count & 0x0F)));
    frame.append(static_cast<char>(kCountType | (count >> 4)));
    frame.append(data.left(count));
    return finish(frame);
}

} // namespace protocol
