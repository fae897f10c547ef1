#pragma once

// Dates, times and numbers in text files, in the user's locale. What these
// functions write they read back: dates always carry four-digit years and
// times their seconds, and a number's decimal sign is the one chosen, not
// whatever the locale happens to use.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

namespace measurement {

enum class DecimalSign
{
    Point,
    Comma
};

// The locale's short date with a four-digit year.
[[nodiscard]] QString FormatLocaleDate(const QDate& date);
// The locale's short time with seconds.
[[nodiscard]] QString FormatLocaleTime(const QTime& time);

// Reads what the formatters write, and besides the locale's short and long
// forms and ISO dates. A two-digit year means 2000-2099.
[[nodiscard]] std::optional<QDate> ParseLocaleDate(const QString& text);
[[nodiscard]] std::optional<QTime> ParseLocaleTime(const QString& text);
[[nodiscard]] std::optional<QDateTime> ParseLocaleDateTime(const QString& date, const QString& time);

// `value` with `decimals` decimals and the chosen decimal sign, no grouping.
[[nodiscard]] QString FormatValue(double value, int decimals, DecimalSign sign);
// The number at the start of the text (after blanks), with "." or "," as its
// decimal sign; text behind it (a unit) is ignored. Nothing when the text
// does not start with a number.
[[nodiscard]] std::optional<double> ParseValue(const QString& text);

} // namespace measurement
