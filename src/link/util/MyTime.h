#pragma once

// A calendar time stamp: days since 30 December 1899 as a double (the form
// that stored files and device clocks use), with a validity status.

#include <QDateTime>
#include <QString>

namespace devlink {

class CMyTime
{
public:
    enum class Status
    {
        Valid,
        Invalid
    };

    CMyTime() = default;
    explicit CMyTime(double days) : m_days(days) {}
    explicit CMyTime(const QDateTime& local);

    // Parses "<date> <time>" in the user's locale (short or long forms, or ISO).
    // On failure the status is invalid and the value 0 when the text holds no
    // date at all, -1 otherwise.
    bool ParseDateTime(const QString& dateText, const QString& timeText);

    [[nodiscard]] Status GetStatus() const { return m_status; }
    [[nodiscard]] double Days() const { return m_days; }
    [[nodiscard]] QDateTime ToDateTime() const;

private:
    double m_days = 0;
    Status m_status = Status::Valid;
};

} // namespace devlink
