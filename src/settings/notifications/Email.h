#pragma once

// One e-mail notification that the PC sends about a connected controller: to
// whom, what, and when. The entries belong to the PC, not to a device; every
// connected controller checks the same list.
//
// Beside the stored fields an entry carries its run state: the schedule test's
// counters and an identity that the controllers use to remember, per entry,
// whether they last saw their alarm on. The run state lives only in memory and
// starts afresh at each program start and after each edit (Rearm).

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace platform {
class ArchiveReader;
class ArchiveWriter;
} // namespace platform

namespace notifications {

enum class SendCondition : std::int32_t
{
    AtTime = 0,        // once a day at the entry's time of day
    Repeating = 1,     // each time the entry's interval has passed
    OnAlarmOnce = 2,   // once when the controller's alarm comes on
    OnAlarmRepeat = 3, // when the alarm comes on, then every interval while it lasts
    Never = 4          // only the test button sends it
};

// How a stored date-time is qualified.
enum class TimeStatus : std::int32_t
{
    Valid = 0,
    Invalid = 1,
    Null = 2
};

// The minute of day of a time that is not valid: it never matches.
inline constexpr int kNoMinute = 65535 * 61;

} // namespace notifications

class CEmail
{
public:
    CEmail();

    // The recipients joined by "," with no spaces.
    [[nodiscard]] QString JoinRecipients() const;
    // Replaces the recipients by the addresses of a typed text: spaces are
    // dropped, ";" and "," separate, empty parts are skipped.
    void ParseRecipients(const QString& typed);

    // Whether a time-driven entry is due at this minute of the day (0 to
    // 1439); brings the run state up to date.
    bool IsDue(int minuteOfDay);

    // The time of day in minutes: the send time or the interval.
    [[nodiscard]] int timeMinutes() const;
    // Sets the time of day from hours and minutes (the date part is the base day).
    void setTime(int hours, int minutes);

    // Starts the run state afresh, as after an edit: the next schedule test
    // only arms, and the controllers take this for a new entry.
    void Rearm();
    [[nodiscard]] std::uint64_t runId() const { return m_runId; }

    void Serialize(platform::ArchiveWriter& out) const;
    // False when the archive ended or was damaged inside the entry.
    bool Serialize(platform::ArchiveReader& in);

    [[nodiscard]] static QString ConditionText(notifications::SendCondition condition);

    QStringList recipients;
    QString text;
    QString subject;
    std::int32_t condition = 0;
    // Days since 1899-12-30; only the time of day counts.
    double time = 0.5;
    notifications::TimeStatus timeStatus = notifications::TimeStatus::Valid;

    // Run state.
    int accumulatedMinutes = 0;
    bool armed = true;
    int lastMinute = 0;

private:
    std::uint64_t m_runId;
};
