/*
 * Replaces a device's truthful answers with random ones that are still correctly framed. enable()
 * reads the seed and the exceptions, and replace() then takes each answer, decides whether it is
 * exempt and otherwise builds a block or a value of the same form. The random content comes from
 * the two helpers, hostileBytes() for blocks and hostileWord() for values. A generator is seeded
 * anew for each replaced read, so the only state carried between reads is the calm countdown and
 * the read counts.
 */
#include "HostileAnswers.h"

#include "Protocol.h"

#include <array>
#include <QRandomGenerator>
#include <QStringList>

namespace {

// A 32-bit word that a parser of counts, indexes and kinds must survive.
quint32 hostileWord(QRandomGenerator& random)
{
    // The fixed cases sit at the edges of signed and unsigned 16-bit and 32-bit numbers, where a
    // conversion or a count is most likely to go wrong; the rest are random within a range.
    switch (random.bounded(14)) {
    case 0:
        return 0;
    case 1:
        return 1;
    case 2:
        return 0xFFFFFFFFu;
    case 3:
        return 0x7FFFFFFFu;
    case 4:
        return 0x80000000u;
    case 5:
        return 0xFFFFu;
    case 6:
        return 0x7FFFu;
    case 7:
        return 0x8000u;
    case 8:
        return random.bounded(16u);
    case 9:
        return random.bounded(256u);
    case 10:
        return 0x10000u + random.bounded(0x100000u); // a huge count
    case 11:
        // A small negative number from -1 to -999 in two's complement: 5 becomes 0xFFFFFFFB.
        return static_cast<quint32>(-static_cast<qint32>(random.bounded(1u, 1000u)));
    case 12:
        return random.bounded(65536u);
    default:
        return random.generate();
    }
}

QByteArray hostileBytes(QRandomGenerator& random)
{
    int length = 0;
    switch (random.bounded(6)) {
    case 0:
        length = 0;
        break;
    case 1:
        // Gives the odd lengths from 1 to 15.
        length = 1 + 2 * static_cast<int>(random.bounded(8u)); // short and odd
        break;
    case 2:
        length = 255;
        break;
    default:
        length = static_cast<int>(random.bounded(256u));
        break;
    }
    QByteArray bytes(length, '\0');
    // Chosen once per block, so that a block has one kind of content throughout.
    const quint32 fill = random.bounded(5u);
    for (int i = 0; i < length; ++i) {
        switch (fill) {
        case 0: // zeros
            break;
        case 1:
            bytes[i] = static_cast<char>(0xFF);
            break;
        case 2: // printable text without an end
            bytes[i] = static_cast<char>(0x20 + random.bounded(0x5Fu));
            break;
        case 3: // the bus's control bytes and high Latin-1
            // Either a byte from 1 to 5 or one from 0x80 to 0xFF, with even chances.
            bytes[i] =
                static_cast<char>(random.bounded(2u) ? random.bounded(1u, 6u) : 0x80 + random.bounded(0x80u));
            break;
        default:
            bytes[i] = static_cast<char>(random.bounded(256u));
            break;
        }
    }
    return bytes;
}

// Whether a well-framed answer carries a block (count nibbles after the echo)
// rather than a value.
bool isBlockAnswer(const QByteArray& answer)
{
    qsizetype at = 5; // SOH, receiver, sender, checksum, STX
    // Skips the echoed parameter number by the type in each byte's high nibble. The first byte of
    // another type decides, and an answer that ends before it counts as a value.
    while (at < answer.size() && (static_cast<quint8>(answer.at(at)) & 0xF0) == protocol::kParameterType)
        ++at;
    return at < answer.size() && (static_cast<quint8>(answer.at(at)) & 0xF0) == protocol::kCountType;
}

} // namespace

QString CHostileAnswers::enable(const QString& argument)
{
    // Starts true because the calm part may be missing, in which case nothing is converted.
    bool ok = true;
    const QString calm = argument.section(QLatin1Char('@'), 1);
    if (!calm.isEmpty())
        m_calm = calm.toLongLong(&ok);
    if (!ok || m_calm < 0)
        return QStringLiteral("bad --hostile ") + argument;
    const QString plan = argument.section(QLatin1Char('@'), 0, 0);
    // Base 0 accepts hexadecimal too: "0x10:5,0x20@3" means seed 16, parameters 5 and 32 spared,
    // and 3 calm reads.
    m_seed = plan.section(QLatin1Char(':'), 0, 0).toUInt(&ok, 0);
    if (!ok)
        return QStringLiteral("bad --hostile ") + argument;
    const QString spared = plan.section(QLatin1Char(':'), 1);
    if (!spared.isEmpty()) {
        for (const QString& number : spared.split(QLatin1Char(','))) {
            const uint n = number.toUInt(&ok, 0);
            if (!ok || n > 0xFFFF)
                return QStringLiteral("bad --hostile ") + argument;
            m_spared.insert(n);
        }
    }
    // Set last, so an argument that is turned down does not switch the replacement on.
    m_enabled = true;
    return {};
}

std::optional<QByteArray> CHostileAnswers::replace(const Request& request,
                                                   const std::optional<QByteArray>& answer)
{
    if (!m_enabled)
        return answer;
    // Any read uses up one calm answer, even one of a spared or unknown parameter.
    if (m_calm > 0) {
        --m_calm;
        return answer;
    }
    if (!answer || m_spared.contains(request.parameter) || answer->size() < protocol::kMinimumAnswer)
        return answer;
    // The station goes above the 32 bits of the parameter, so the same parameter of two stations
    // is counted separately.
    const quint64 key = (static_cast<quint64>(request.deviceByte) << 32) | request.parameter;
    const quint32 count = m_reads[key]++;
    // Seeding from these four alone keeps an answer independent of the reads of other parameters
    // in between.
    const std::array<quint32, 4> seeds{m_seed, request.deviceByte, request.parameter, count};
    QRandomGenerator random(seeds.data(), static_cast<qsizetype>(seeds.size()));
    const quint8 to = request.senderByte;
    const quint8 from = request.deviceByte;
    if (isBlockAnswer(*answer))
        return protocol::blockAnswer(to, from, request.parameter, hostileBytes(random));
    const quint32 word = hostileWord(random);
    // Half the answers are as wide as the value needs, the others have a
    // random width from one to eight nibbles, the value cut to fit.
    const int width = random.bounded(2u) ? 0 : static_cast<int>(random.bounded(1u, 9u));
    // The same word is sent as signed or unsigned: 0xFFFFFFFF becomes -1 or 4294967295.
    qint64 value =
        random.bounded(2u) ? static_cast<qint64>(static_cast<qint32>(word)) : static_cast<qint64>(word);
    // Keeps the low nibbles and extends their sign: width 2 cuts 0x1F3 to 0xF3, whose top bit is
    // set, giving 243 - 256 = -13. Widths 0 and 8 need no cut, and a shift by 32 bits would be
    // undefined.
    if (width > 0 && width < 8) {
        const int bits = 4 * width;
        const quint32 field = word & ((1u << bits) - 1);
        value = (field >> (bits - 1)) != 0 ? static_cast<qint64>(field) - (qint64{1} << bits) : field;
    }
    return protocol::valueAnswer(to, from, request.parameter, value, width);
}

QStringList CHostileAnswers::help()
{
    return {
        QStringLiteral(
            "--hostile SEED[:N,N,...] answers every read of a known parameter with a random value"),
        QStringLiteral("of random width or random bytes of random length (0 to 255), in the parameter's own"),
        QStringLiteral("form; the parameters listed, and the first CALM reads (--hostile SEED:N,...@CALM),"),
        QStringLiteral("are answered truthfully. Repeatable for the same SEED and traffic."),
    };
}
