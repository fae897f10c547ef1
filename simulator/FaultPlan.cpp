/*
 * Turns textual fault arguments into the state of a fault plan and decides for each request which
 * faults it meets. add() takes one KIND=ARG at a time and stores it in the members, so several
 * calls build up one plan. next() then combines those settings with fresh random values and with
 * its own request counters. Refusals and unanswered reads of single parameters are only collected
 * here; the inline methods of the class look them up.
 */
#include "FaultPlan.h"

#include <QMap>

namespace {
// Both ends of the range are allowed. A text that parses as NaN is turned down too, since its
// comparisons with 0 and 1 are false.
bool probability(const QString& text, double& out)
{
    bool ok = false;
    out = text.toDouble(&ok);
    return ok && out >= 0 && out <= 1;
}
} // namespace

QStringList CFaultPlan::help()
{
    return {
        QStringLiteral("  silence=P       each request goes unheard with probability P (no answer, a write "
                       "is not kept)"),
        QStringLiteral(
            "  refuse=N        every write of parameter N is refused (NAK); may be given more than once"),
        QStringLiteral(
            "  mute=N[@K]      reads of parameter N are never answered (e.g. a block descriptor),"),
        QStringLiteral("                  or only the first K of them"),
        QStringLiteral("  mute-from=N@K   reads of parameter N from the K-th on are never answered"),
        QStringLiteral(
            "  refuse-read=N@K reads of parameter N from the K-th on are answered with a refusal (NAK)"),
        QStringLiteral("  refuse-once=N   the first write of parameter N is refused, later ones are not"),
        QStringLiteral("  damage=P        each answer has one bit flipped with probability P"),
        QStringLiteral(
            "  late=P[@MS]     each answer is held back MS milliseconds (default 3500) with probability P"),
        QStringLiteral(
            "  drop-after=N    after N requests the link drops: the socket closes, the terminal hangs up"),
        QStringLiteral("  drop-at=N@K     from the K-th request of parameter N on, every request drops the "
                       "link: the device is gone"),
        QStringLiteral("  drop-at-write=N@K  the same from the K-th write of parameter N on"),
        QStringLiteral("A line \"fault KIND[=ARG]\" on standard input adds a fault while the device runs,"),
        QStringLiteral("counting from then on; it is answered \"armed\" once it holds."),
        QStringLiteral(
            "  calm=N          the first N requests meet no silence, damage or lateness (a program "
            "connects first)"),
    };
}

QString CFaultPlan::add(const QString& argument)
{
    // The split is at the first '=': "mute=12@3" gives the kind "mute" and the value "12@3".
    // Without '=' the value is empty, which the number conversions below reject.
    const QString kind = argument.section(QLatin1Char('='), 0, 0);
    const QString value = argument.section(QLatin1Char('='), 1);
    bool ok = false;
    if (kind == QLatin1String("silence") && probability(value, m_silence))
        return {};
    if (kind == QLatin1String("damage") && probability(value, m_damage))
        return {};
    if (kind == QLatin1String("late")) {
        // The delay is optional: "late=0.5@200" sets 200 ms, while "late=0.5" keeps the delay
        // already in force.
        const QString delay = value.section(QLatin1Char('@'), 1);
        if (!delay.isEmpty()) {
            m_lateDelayMs = delay.toInt(&ok);
            if (!ok || m_lateDelayMs < 0)
                return QStringLiteral("bad delay in fault: ") + argument;
        }
        if (probability(value.section(QLatin1Char('@'), 0, 0), m_late))
            return {};
    }
    // These kinds take a bare parameter number and differ only in the set it goes into, so one
    // lookup serves them all.
    const QMap<QString, QSet<quint32>*> byNumber = {{QStringLiteral("refuse"), &m_refused},
                                                    {QStringLiteral("mute"), &m_muted},
                                                    {QStringLiteral("refuse-once"), &m_refusedOnce}};
    // N@K: a parameter and a count of its reads, at least `least`.
    const auto numberAt = [&](QMap<quint32, int>& into, int least) -> QString {
        // Without an '@' the count is an empty text, fails to convert and makes the argument
        // malformed. A second entry for the same number replaces the first.
        const uint number = value.section(QLatin1Char('@'), 0, 0).toUInt(&ok);
        bool countOk = false;
        const int count = value.section(QLatin1Char('@'), 1).toInt(&countOk);
        if (!ok || !countOk || count < least)
            return QStringLiteral("unknown or malformed fault: ") + argument;
        into.insert(number, count);
        return QString();
    };
    // Comes before the lookup in byNumber, where "mute" is a key as well: "mute=12@3" would fail
    // there as a number, and a plain "mute=12" has to pass on to it.
    if (kind == QLatin1String("mute") && value.contains(QLatin1Char('@')))
        return numberAt(m_mutedReads, 0);
    if (kind == QLatin1String("mute-from"))
        return numberAt(m_mutedFrom, 1);
    if (kind == QLatin1String("refuse-read"))
        return numberAt(m_refusedFrom, 1);
    if (byNumber.contains(kind)) {
        const uint number = value.toUInt(&ok);
        if (ok) {
            byNumber.value(kind)->insert(number);
            return {};
        }
    }
    if (kind == QLatin1String("calm")) {
        m_calm = value.toInt(&ok);
        if (ok && m_calm >= 0)
            return {};
    }
    if (kind == QLatin1String("drop-after")) {
        m_dropAfter = value.toInt(&ok);
        if (ok && m_dropAfter >= 0)
            return {};
    }
    // Both kinds share one set of members, so a later one replaces the parameter and count of an
    // earlier one.
    if (kind == QLatin1String("drop-at") || kind == QLatin1String("drop-at-write")) {
        m_dropAtWrite = kind == QLatin1String("drop-at-write");
        bool countOk = false;
        m_dropParameter = value.section(QLatin1Char('@'), 0, 0).toUInt(&ok);
        m_dropAt = value.section(QLatin1Char('@'), 1).toInt(&countOk);
        if (ok && countOk && m_dropAt >= 1)
            return {};
    }
    // Reached by an unknown kind and also by a known one whose value did not parse, as those
    // branches fall through.
    return QStringLiteral("unknown or malformed fault: ") + argument;
}

CFaultPlan::Draw CFaultPlan::next(quint32 parameter, bool write)
{
    Draw d;
    // The values are drawn before calm or any fault is looked at. A draw moved into a condition
    // would shift the random values of the requests after it.
    const double silence = m_random.generateDouble();
    const double damage = m_random.generateDouble();
    const quint32 position = m_random.generate();
    const quint32 bit = m_random.bounded(8U);
    const double late = m_random.generateDouble();
    // Taken before m_requests is raised: calm=2 covers the requests that find 0 and 1 there. It
    // does not hold back the drops below.
    const bool calm = m_requests < m_calm;
    // The draw is at least 0 and below 1, so probability 0 never strikes and 1 always does outside
    // the calm.
    d.silent = !calm && silence < m_silence;
    d.damaged = !calm && damage < m_damage;
    d.damagePosition = static_cast<int>(position % 4096);
    // Exactly one of the eight bits is set: bit 3 gives the mask 0x08.
    d.damageMask = static_cast<quint8>(1U << bit);
    d.late = !calm && late < m_late;
    ++m_requests;
    // m_requests already includes this request: with drop-after=3 the fourth one drops the link,
    // and the equality makes it that one alone.
    if (m_dropAfter >= 0 && m_requests == m_dropAfter + 1)
        d.drop = true;
    if (m_dropAt >= 1 && parameter == m_dropParameter && (write || !m_dropAtWrite) &&
        m_dropParameterRequests < m_dropAt)
        ++m_dropParameterRequests;
    // Stands outside the parameter test on purpose of the count: with drop-at=7@2 the second
    // request of 7 drops, and from then on so does a request of any other parameter, because the
    // count stays at 2.
    if (m_dropAt >= 1 && m_dropParameterRequests >= m_dropAt)
        d.drop = true;
    return d;
}
