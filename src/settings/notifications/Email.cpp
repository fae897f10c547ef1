/*
 * Holds one e-mail entry: its recipients, the minute-based schedule test and its stored form. The
 * time is a day fraction that timeMinutes turns into a minute of the day, and IsDue reads that
 * minute either as a send time or as an interval length. IsDue changes the run state on nearly
 * every call, so the caller has to keep the object it tested, or a copy of it. Neither the
 * counters nor the run id are stored, and copying an entry copies both.
 */
#include "settings/notifications/Email.h"

#include "platform/Archive.h"

#include <QCoreApplication>

#include <atomic>
#include <bit>
#include <cmath>

using notifications::SendCondition;
using notifications::TimeStatus;

namespace {

constexpr int kMinutesPerDay = 1440;
// The recipient count of an entry is a u16 unless it needs the escape.
constexpr std::uint16_t kLongCount = 0xFFFF;

// Numbers start at 1 and rise by one per call; the atomic counter keeps them distinct even when
// entries are made on several threads.
std::uint64_t nextRunId()
{
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

// The low 32 bits go first, and readDouble depends on that order.
void writeDouble(platform::ArchiveWriter& out, double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    out.writeU32(static_cast<std::uint32_t>(bits));
    out.writeU32(static_cast<std::uint32_t>(bits >> 32));
}

double readDouble(platform::ArchiveReader& in)
{
    // Two statements fix the order of the reads; inside one expression the compiler could choose
    // either call first.
    const std::uint64_t low = in.readU32();
    const std::uint64_t high = in.readU32();
    return std::bit_cast<double>(low | (high << 32));
}

} // namespace

CEmail::CEmail() : m_runId(nextRunId()) {}

QString CEmail::JoinRecipients() const
{
    return recipients.join(QLatin1Char(','));
}

// Typing "a; b,,c" gives a, b and c. The output of JoinRecipients parses back to the same list as
// long as no recipient contains a space or a separator.
void CEmail::ParseRecipients(const QString& typed)
{
    recipients.clear();
    QString rest = typed;
    rest.remove(QLatin1Char(' '));
    while (!rest.isEmpty()) {
        qsizetype cut = 0;
        while (cut < rest.size() && rest[cut] != QLatin1Char(';') && rest[cut] != QLatin1Char(','))
            ++cut;
        const QString address = rest.left(cut);
        // Removes the separator along with the part. The last part has none, so the count is
        // capped at what is left.
        rest.remove(0, std::min(cut + 1, rest.size()));
        if (!address.isEmpty())
            recipients.append(address);
    }
}

int CEmail::timeMinutes() const
{
    if (timeStatus != TimeStatus::Valid || !std::isfinite(time))
        return notifications::kNoMinute;
    // The time of day is the fraction's distance from midnight, also before 1899-12-30.
    const double fraction = std::fabs(time - std::trunc(time));
    // Rounding to whole seconds first keeps a fraction such as 481/1440 from slipping down to
    // minute 480. A fraction that rounds up to 86400 seconds gives 1440, which the modulo turns
    // into 0.
    const auto seconds = static_cast<long long>(std::llround(fraction * 86400.0));
    return static_cast<int>((seconds / 60) % kMinutesPerDay);
}

// 7:30 becomes 450 / 1440 = 0.3125. The arguments are not range-checked here.
void CEmail::setTime(int hours, int minutes)
{
    time = (hours * 60 + minutes) / static_cast<double>(kMinutesPerDay);
    timeStatus = TimeStatus::Valid;
}

void CEmail::Rearm()
{
    accumulatedMinutes = 0;
    armed = true;
    lastMinute = 0;
    // The controllers find no alarm memory under the new id, so an alarm that is already on counts
    // as just come on.
    m_runId = nextRunId();
}

bool CEmail::IsDue(int minuteOfDay)
{
    // The first test only sets the starting point, so an interval is counted from here and not
    // from minute 0.
    if (armed) {
        armed = false;
        accumulatedMinutes = 0;
        lastMinute = minuteOfDay;
        return false;
    }
    if (minuteOfDay == lastMinute)
        return false;
    switch (static_cast<SendCondition>(condition)) {
    case SendCondition::AtTime:
        lastMinute = minuteOfDay;
        return minuteOfDay == timeMinutes();
    case SendCondition::Repeating:
    case SendCondition::OnAlarmRepeat: {
        // Across midnight the difference is negative: from 1438 to 3 it is -1435, plus 1440 makes
        // 5 minutes.
        int passed = minuteOfDay - lastMinute;
        if (passed < 0)
            passed += kMinutesPerDay;
        lastMinute = minuteOfDay;
        accumulatedMinutes += passed;
        if (accumulatedMinutes >= timeMinutes()) {
            // Minutes beyond the interval are dropped, not carried over: with an interval of 10
            // and 12 counted, the next one starts at 0.
            accumulatedMinutes = 0;
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void CEmail::Serialize(platform::ArchiveWriter& out) const
{
    const auto count = static_cast<std::uint32_t>(recipients.size());
    // 65534 is the largest count in the short form; 65535 itself already needs the escape.
    if (count < kLongCount) {
        out.writeU16(static_cast<std::uint16_t>(count));
    } else {
        out.writeU16(kLongCount);
        out.writeU32(count);
    }
    for (const QString& r : recipients)
        out.writeString(r);
    out.writeString(text);
    out.writeString(subject);
    out.writeI32(condition);
    out.writeI32(static_cast<std::int32_t>(timeStatus));
    writeDouble(out, time);
}

bool CEmail::Serialize(platform::ArchiveReader& in)
{
    std::uint32_t count = in.readU16();
    if (count == kLongCount)
        count = in.readU32();
    // Each recipient takes at least one byte, so a count beyond the data is damage.
    if (in.failed() || count > static_cast<std::uint32_t>(in.remaining()))
        return false;
    QStringList read;
    for (std::uint32_t i = 0; i < count && !in.failed(); ++i)
        read.append(in.readString());
    const QString readText = in.readString();
    const QString readSubject = in.readString();
    const std::int32_t readCondition = in.readI32();
    const std::int32_t status = in.readI32();
    const double readTime = readDouble(in);
    if (in.failed())
        return false;
    // Assigned only after every read has succeeded, so a damaged archive leaves the entry as it
    // was. The condition is taken unchecked; IsDue answers false for unknown values.
    recipients = read;
    text = readText;
    subject = readSubject;
    condition = readCondition;
    timeStatus = (status >= 0 && status <= 2) ? static_cast<TimeStatus>(status) : TimeStatus::Invalid;
    time = readTime;
    return true;
}

QString CEmail::ConditionText(SendCondition condition)
{
    switch (condition) {
    case SendCondition::AtTime:
        return QCoreApplication::translate("CEmail", "Zu bestimmter Uhrzeit");
    case SendCondition::Repeating:
        return QCoreApplication::translate("CEmail", "Wiederholend");
    case SendCondition::OnAlarmOnce:
        return QCoreApplication::translate("CEmail", "Bei Alarm, einmalig");
    case SendCondition::OnAlarmRepeat:
        return QCoreApplication::translate("CEmail", "Bei Alarm, wiederholend");
    case SendCondition::Never:
        return QCoreApplication::translate("CEmail", "Nicht automatisch senden");
    }
    return {};
}
