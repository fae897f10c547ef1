/*
 * Converts between QDateTime and a count of days from a fixed epoch, and parses typed dates into
 * that form. Both directions use the same epoch and day length, so they undo each other to the
 * millisecond. ParseDateTime tries formats in turn and hands the first match to the constructor.
 */
#include "link/util/MyTime.h"

#include <QLocale>

#include <cmath>

namespace devlink {

namespace {

const QDateTime& epoch()
{
    static const QDateTime e(QDate(1899, 12, 30), QTime(0, 0));
    return e;
}

constexpr double kMsPerDay = 86400000.0;

} // namespace

CMyTime::CMyTime(const QDateTime& local)
{
    if (!local.isValid()) {
        m_status = Status::Invalid;
        return;
    }
    // Keeps the calendar date and clock time but drops any time zone, so a UTC value is taken as
    // local time with the same digits.
    const QDateTime l(local.date(), local.time());
    m_days = static_cast<double>(epoch().msecsTo(l)) / kMsPerDay;
}

QDateTime CMyTime::ToDateTime() const
{
    // A non-finite count has no whole number of milliseconds, so it gives an invalid QDateTime as
    // well.
    if (m_status != Status::Valid || !std::isfinite(m_days))
        return {};
    // Most fractions of a day are inexact in binary; cutting off instead of rounding could lose a
    // millisecond.
    return epoch().addMSecs(static_cast<qint64>(std::llround(m_days * kMsPerDay)));
}

bool CMyTime::ParseDateTime(const QString& dateText, const QString& timeText)
{
    // Trimming removes the joining blank when the time is empty, so the date-only attempt can
    // match.
    const QString text = QString(dateText + QLatin1Char(' ') + timeText).trimmed();
    const QLocale locale;
    QDateTime parsed;
    // Short formats often have a two-digit year; people type four.
    QString fullYear = locale.dateFormat(QLocale::ShortFormat);
    if (!fullYear.contains(QLatin1String("yyyy")))
        fullYear.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    // Order matters because the first match wins: the four-digit year comes before the locale's
    // own short form, and ISO is last.
    const QString dateFormats[] = {fullYear, locale.dateFormat(QLocale::ShortFormat),
                                   locale.dateFormat(QLocale::LongFormat), QStringLiteral("yyyy-MM-dd")};
    const QString timeFormats[] = {locale.timeFormat(QLocale::ShortFormat),
                                   locale.timeFormat(QLocale::LongFormat), QStringLiteral("HH:mm:ss"),
                                   QStringLiteral("HH:mm")};
    for (const QString& df : dateFormats) {
        for (const QString& tf : timeFormats) {
            parsed = locale.toDateTime(text, df + QLatin1Char(' ') + tf);
            if (parsed.isValid())
                break;
        }
        if (parsed.isValid())
            break;
        // A date without a time is midnight.
        const QDate d = locale.toDate(text, df);
        if (d.isValid()) {
            parsed = QDateTime(d, QTime(0, 0));
            break;
        }
    }
    if (!parsed.isValid()) {
        m_status = Status::Invalid;
        // Any digit counts as an attempted date: "32.13.2024" gives -1, "abc" gives 0.
        const bool anyDigit = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
        m_days = anyDigit ? -1 : 0;
        return false;
    }
    *this = CMyTime(parsed);
    // The assignment has also replaced an Invalid status left by an earlier failed call.
    return true;
}

} // namespace devlink
