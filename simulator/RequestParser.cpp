/*
 * Cuts request frames out of a byte stream that may arrive in pieces. feed() collects bytes;
 * next() drops whatever precedes a start byte and lets parse() test the buffer from there. parse()
 * leaves the buffer alone and starts from the first byte at each call, so an unfinished frame just
 * waits for more bytes. A broken frame costs one byte, so that a real frame inside it is still
 * found. One feed can hold several frames, so next() has to be called until it returns nothing.
 */
#include "RequestParser.h"

#include "Protocol.h"

namespace {
quint8 at(const QByteArray& b, qsizetype i)
{
    return static_cast<quint8>(b.at(i));
}
bool ofType(quint8 byte, quint8 type)
{
    return (byte & 0xF0) == type;
}
} // namespace

bool CRequestParser::idle() const
{
    return !m_buffer.contains(protocol::SOH);
}

void CRequestParser::feed(const QByteArray& bytes)
{
    m_buffer.append(bytes);
}

std::optional<Request> CRequestParser::next()
{
    for (;;) {
        const qsizetype start = m_buffer.indexOf(protocol::SOH);
        if (start < 0) {
            m_buffer.clear();
            return std::nullopt;
        }
        m_buffer.remove(0, start);
        Request request;
        qsizetype length = 0;
        switch (parse(request, length)) {
        case Outcome::NeedMore:
            return std::nullopt;
        case Outcome::Broken:
            m_buffer.remove(0, 1); // look for the next start byte
            continue;
        case Outcome::Complete:
            m_buffer.remove(0, length);
            request.length = static_cast<int>(length);
            return request;
        }
    }
}

CRequestParser::Outcome CRequestParser::parse(Request& request, qsizetype& length) const
{
    const QByteArray& b = m_buffer;
    const qsizetype size = b.size();
    if (size < 5)
        return Outcome::NeedMore;
    // Address bytes start at 0x50, which keeps Request::address() from going negative.
    if (at(b, 3) != protocol::checksum(b, 0, 2) || at(b, 1) < 0x50 || at(b, 2) < 0x50)
        return Outcome::Broken;
    request.deviceByte = at(b, 1);
    request.senderByte = at(b, 2);
    if (at(b, 4) == protocol::EOT) {
        request.type = Request::Type::Poll;
        length = 5;
        return Outcome::Complete;
    }
    if (at(b, 4) != protocol::STX)
        return Outcome::Broken;

    qsizetype i = 5;
    quint64 number = 0;
    int shift = 0;
    while (i < size && ofType(at(b, i), protocol::kParameterType)) {
        if (shift < 64)
            number |= static_cast<quint64>(at(b, i) & 0x0F) << shift;
        shift += 4;
        ++i;
    }
    if (i >= size)
        return Outcome::NeedMore;
    // More than eight nibbles do not fit the 32-bit number. The loop above counts them all but
    // stops adding at 64 bits, so the surplus is noticed here.
    if (shift == 0 || shift > 32)
        return Outcome::Broken;
    request.parameter = static_cast<quint32>(number);

    const quint8 kind = at(b, i);
    if (kind == protocol::ENQ) {
        request.type = Request::Type::Read;
        ++i;
    } else if (ofType(kind, protocol::kValueType)) {
        quint32 word = 0;
        int count = 0;
        while (i < size && ofType(at(b, i), protocol::kValueType)) {
            const quint8 nibble = at(b, i) & 0x0F;
            // Nibbles after the eighth stay out of the number but are kept for blocks in nibble
            // form.
            if (count < 8)
                word |= static_cast<quint32>(nibble) << (4 * count);
            request.valueNibbles.append(static_cast<char>(nibble));
            ++count;
            ++i;
        }
        if (i >= size)
            return Outcome::NeedMore;
        request.type = Request::Type::Write;
        // All eight nibbles are needed for a negative value: a lone 3F is 15, not -1.
        request.value = static_cast<qint32>(word);
    } else if (ofType(kind, protocol::kCountType)) {
        if (i + 2 > size)
            return Outcome::NeedMore;
        if (!ofType(at(b, i + 1), protocol::kCountType))
            return Outcome::Broken;
        // 20 24 means 64 bytes. The data is taken by this count, so a 0x04 in it does not end the
        // frame.
        const int count = (at(b, i) & 0x0F) | ((at(b, i + 1) & 0x0F) << 4);
        i += 2;
        if (i + count > size)
            return Outcome::NeedMore;
        request.type = Request::Type::RawBlock;
        request.data = b.mid(i, count);
        i += count;
    } else if (kind == protocol::ETX) {
        // An empty text: a write without value nibbles.
        request.type = Request::Type::Write;
        request.value = 0;
    } else {
        return Outcome::Broken;
    }

    // ETX, checksum over SOH..ETX, EOT.
    if (i + 3 > size)
        return Outcome::NeedMore;
    if (at(b, i) != protocol::ETX || at(b, i + 1) != protocol::checksum(b, 0, i) ||
        at(b, i + 2) != protocol::EOT)
        return Outcome::Broken;
    length = i + 3;
    return Outcome::Complete;
}
