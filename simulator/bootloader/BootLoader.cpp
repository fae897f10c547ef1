/*
 * Turns the raw bytes of a link into boot-loader answers. New bytes join one buffer, and the step
 * function of the current kind runs until it consumes nothing, so a message may arrive in pieces
 * and several may arrive at once. The echo state, the refused record and the unfinished modem line
 * live on between calls.
 */
#include "BootLoader.h"

#include "Trace.h"

namespace {
constexpr int kLinkTestBlock = 32;
constexpr int kCommandFrame = 6;

// The last byte must be the one's complement of the sum of the bytes between the first and itself.
// For 01 02 10 ED the sum is 0x12 and its complement 0xED, so it holds. The first byte is not
// covered, and the record must not be empty.
bool checksumHolds(const QByteArray& record)
{
    unsigned sum = 0;
    for (qsizetype i = 1; i + 1 < record.size(); ++i)
        sum += static_cast<quint8>(record.at(i));
    return static_cast<quint8>(~sum & 0xFF) == static_cast<quint8>(record.back());
}
} // namespace

CBootLoader::CBootLoader(Kind kind, BootLoaderOptions options, CTrace& trace)
    : m_kind(kind), m_options(std::move(options)), m_trace(trace)
{}

bool CBootLoader::dropsAt(const QString& event) const
{
    return m_options.faults.contains(QStringLiteral("drop=") + event);
}

// The first nak= entry counts. Records are numbered from 1, so neither -1 nor the 0 that toInt
// gives for a malformed number ever matches.
int CBootLoader::nakRecord() const
{
    for (const QString& f : m_options.faults) {
        if (f.startsWith(QStringLiteral("nak=")))
            return f.mid(4).toInt();
    }
    return -1;
}

BootAnswer CBootLoader::feed(const QByteArray& bytes)
{
    m_buffer.append(bytes);
    BootAnswer all;
    for (;;) {
        bool consumed = false;
        const BootAnswer step = m_kind == Kind::Controller       ? controllerStep(consumed)
                                : m_kind == Kind::AccessoryRelay ? relayStep(consumed)
                                                                 : modemStep(consumed);
        all.bytes += step.bytes;
        // Answers gathered from earlier steps still go out with this result. Bytes behind the
        // ending message stay in the buffer, unprocessed.
        if (step.drop || step.done) {
            all.drop = step.drop;
            all.done = step.done;
            return all;
        }
        if (!consumed)
            return all;
    }
}

BootAnswer CBootLoader::modemStep(bool& consumed)
{
    BootAnswer answer;
    // Only padding ahead of the first modem byte is skipped; once the pass-through has begun, 0xFF
    // is data like any other byte.
    if (m_modemLine.isEmpty() && !m_modemStarted)
        dropPadding();
    if (m_buffer.isEmpty())
        return answer;
    m_modemStarted = true;
    const char c = m_buffer.at(0);
    m_buffer.remove(0, 1);
    consumed = true;
    m_trace.text(QByteArrayLiteral("GSM ") + QByteArray(1, c).toHex());
    // ESC is traced but not echoed, and any line begun before it gets no verdict.
    if (c == 27) {
        answer.done = true;
        return answer;
    }
    answer.bytes.append(c);
    if (c != '\r') {
        m_modemLine.append(c);
        return answer;
    }
    const bool command = m_modemLine.trimmed().toUpper().startsWith("AT");
    m_modemLine.clear();
    answer.bytes += command ? QByteArrayLiteral("\r\nOK\r\n") : QByteArrayLiteral("\r\nERROR\r\n");
    return answer;
}

bool CBootLoader::startsRecord() const
{
    const auto first = static_cast<quint8>(m_buffer.at(0));
    return first >= 1 && first <= 15;
}

BootAnswer CBootLoader::takeRecord(bool& consumed, const QByteArray& okAnswer)
{
    // The type byte, the count, and the bytes it counts.
    if (m_buffer.size() < 2)
        return {};
    // The smallest record is 2 bytes, the largest 257. For 01 02 10 ED the count 2 gives a length
    // of 4; until all of it is there, nothing is removed.
    const int length = 2 + static_cast<quint8>(m_buffer.at(1));
    if (m_buffer.size() < length)
        return {};
    consumed = true;
    return record(length, okAnswer);
}

BootAnswer CBootLoader::record(int recordLength, const QByteArray& okAnswer)
{
    const QByteArray rec = m_buffer.left(recordLength);
    m_buffer.remove(0, recordLength);
    ++m_recordCount;
    m_trace.text("REC " + rec.toHex());
    if (dropsAt(QStringLiteral("record")))
        return {{}, true};
    // The counter includes repeats. With nak=2 the second record to arrive is refused; its resend
    // is number 3, but is still recognised by its content.
    if (m_recordCount == nakRecord())
        m_refused = rec; // and every copy of it that follows
    // The refusal keeps the first letter of the good answer: "ZX" for the controller, "FX" for the
    // relay. A refused record is not stored.
    if (rec == m_refused || !checksumHolds(rec))
        return {QByteArray(1, okAnswer.at(0)) + 'X'};
    m_records.append(rec);
    // The end record completes the new firmware, which the controller then starts.
    const auto type = static_cast<quint8>(rec.at(0));
    // A relay does not end on such a record; it ends with its "R" frame.
    const bool end = m_kind == Kind::Controller && type >= 7 && type <= 9;
    return {okAnswer, false, end};
}

void CBootLoader::dropPadding()
{
    // The padding behind the last bus frame is no boot-loader byte.
    qsizetype n = 0;
    while (n < m_buffer.size() && static_cast<quint8>(m_buffer.at(n)) == 0xFF)
        ++n;
    m_buffer.remove(0, n);
}

BootAnswer CBootLoader::controllerStep(bool& consumed)
{
    // Behind "SYNC" a block may begin with 0xFF as real data, so nothing is stripped then.
    if (!m_echoBlock)
        dropPadding();
    if (m_buffer.isEmpty())
        return {};
    if (m_echoBlock) {
        // Behind "SYNC": the token once, then blocks of 32 bytes, all echoed.
        const qsizetype tokenLength = m_options.token.size();
        qsizetype length = kLinkTestBlock;
        if (tokenLength > 0 && m_buffer.size() >= tokenLength && m_buffer.startsWith(m_options.token))
            length = tokenLength;
        else if (m_buffer.size() < kLinkTestBlock)
            return {};
        const QByteArray block = m_buffer.left(length);
        m_buffer.remove(0, length);
        m_echoBlock = false;
        consumed = true;
        m_trace.text("LINKTEST " + QByteArray::number(length));
        if (dropsAt(QStringLiteral("linktest")))
            return {{}, true};
        return {block};
    }
    // Records are tested first, so a type byte of 1 to 15 is never read as the start of a token.
    if (startsRecord())
        return takeRecord(consumed, QByteArrayLiteral("ZW"));
    if (m_options.linkTest && m_buffer.startsWith("SYNC")) {
        m_buffer.remove(0, 4);
        consumed = true;
        m_trace.text("SYNC");
        if (dropsAt(QStringLiteral("sync")))
            return {{}, true};
        m_echoBlock = true;
        return {QByteArrayLiteral("SYNC")};
    }
    // "SY" waits for more, while "SX" falls through and is read as a token.
    if (m_options.linkTest && QByteArrayLiteral("SYNC").startsWith(m_buffer))
        return {}; // the rest of "SYNC" is on its way
    // At least one byte is taken even when no token is set, so the input cannot stall here.
    const int length = static_cast<int>(std::max<qsizetype>(m_options.token.size(), 1));
    if (m_buffer.size() < length)
        return {};
    const QByteArray token = m_buffer.left(length);
    m_buffer.remove(0, length);
    consumed = true;
    m_trace.text("TOKEN " + token);
    if (dropsAt(QStringLiteral("erase")))
        return {{}, true};
    if (m_options.faults.contains(QStringLiteral("erase-silent")))
        return {};
    if (token != m_options.token || m_options.faults.contains(QStringLiteral("erase-wrong")))
        return {QByteArray(length, '?')};
    m_trace.text("ERASE");
    // The list holds just the records accepted since the last erase; the record counter runs on.
    m_records.clear();
    return {token};
}

BootAnswer CBootLoader::relayStep(bool& consumed)
{
    dropPadding();
    if (m_buffer.isEmpty())
        return {};
    if (startsRecord())
        return takeRecord(consumed, QByteArrayLiteral("FW"));
    if (m_buffer.size() < kCommandFrame)
        return {};
    const QByteArray frame = m_buffer.left(kCommandFrame);
    m_buffer.remove(0, kCommandFrame);
    consumed = true;
    m_trace.text("QSB " + frame.toHex());
    if (!checksumHolds(frame))
        return {QByteArrayLiteral("?")};
    // Bytes 2 to 4 form a 24-bit number, high byte first. For "A" a nonzero value opens and zero
    // closes, which only decides the fault event to look up.
    const quint32 payload = (static_cast<quint8>(frame.at(2)) << 16) |
                            (static_cast<quint8>(frame.at(3)) << 8) | static_cast<quint8>(frame.at(4));
    switch (frame.at(0)) {
    case 'A':
        if (dropsAt(payload != 0 ? QStringLiteral("open") : QStringLiteral("close")))
            return {{}, true};
        return {QByteArrayLiteral("A")};
    case 'E':
        if (dropsAt(QStringLiteral("block")))
            return {{}, true};
        return {QByteArray(1, frame.at(2))};
    case 'B':
        return {QByteArrayLiteral("B")};
    case 'R':
        return {{}, false, true};
    default:
        return {QByteArrayLiteral("?")};
    }
}
