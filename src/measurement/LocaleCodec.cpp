/*
 * Converts dates, times and numbers to and from text by the default QLocale, which is asked anew
 * in each call. The formatters widen the locale's short formats; the parsers try the widened
 * format first and then the others, and the first acceptable result counts. ParseValue takes
 * either decimal sign, so it reads what FormatValue writes whichever sign was chosen.
 */
#include "measurement/LocaleCodec.h"

#include "link/util/MyString.h"

#include <QLocale>

namespace measurement {

namespace {

// "dd.MM.yy" becomes "dd.MM.yyyy". Without the check, both pairs in "yyyy" would be replaced and
// leave eight letters.
QString fullYearFormat(QString format)
{
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

// "h:mm AP" becomes "h:mm:ss AP". The added sign is a colon even after "HH.mm"; reading uses the
// same format, so the text still parses.
QString withSeconds(QString format)
{
    if (!format.contains(QLatin1String("ss")))
        format.replace(QLatin1String("mm"), QLatin1String("mm:ss"));
    return format;
}

QString shortDateFormat()
{
    return fullYearFormat(QLocale().dateFormat(QLocale::ShortFormat));
}

QString shortTimeFormat()
{
    return withSeconds(QLocale().timeFormat(QLocale::ShortFormat));
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

QString FormatLocaleDate(const QDate& date)
{
    return QLocale().toString(date, shortDateFormat());
}

QString FormatLocaleTime(const QTime& time)
{
    return QLocale().toString(time, shortTimeFormat());
}

std::optional<QDate> ParseLocaleDate(const QString& text)
{
    const QLocale locale;
    const QString t = text.trimmed();
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    const QString formats[] = {shortDateFormat(), shortFormat, locale.dateFormat(QLocale::LongFormat),
                               QStringLiteral("yyyy-MM-dd")};
    // With the short format "dd.MM.yy", the text "24.12.26" first matches the widened format as
    // the year 26 and is passed over; the short format then gives 1926, which is moved to 2026.
    for (const QString& format : formats) {
        QDate d = locale.toDate(t, format);
        if (!d.isValid())
            continue;
        // "yyyy" also takes two digits, as the year 24; that is not what was meant.
        if (format.contains(QLatin1String("yyyy")) && d.year() < 1000)
            continue;
        // Qt reads "yy" as 19yy; the files and devices know no date before 2000.
        if (format.contains(QLatin1String("yy")) && !format.contains(QLatin1String("yyyy")))
            d = d.addYears(100);
        return d;
    }
    return std::nullopt;
}

std::optional<QTime> ParseLocaleTime(const QString& text)
{
    const QLocale locale;
    const QString t = text.trimmed();
    // A text without seconds matches one of the shorter forms and gets 0 seconds.
    const QString formats[] = {shortTimeFormat(), locale.timeFormat(QLocale::ShortFormat),
                               locale.timeFormat(QLocale::LongFormat), QStringLiteral("HH:mm:ss"),
                               QStringLiteral("HH:mm")};
    for (const QString& format : formats) {
        const QTime time = locale.toTime(t, format);
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

std::optional<QDateTime> ParseLocaleDateTime(const QString& date, const QString& time)
{
    const std::optional<QDate> d = ParseLocaleDate(date);
    const std::optional<QTime> t = ParseLocaleTime(time);
    // A date without a time, or a time without a date, gives nothing; no default fills the gap.
    if (!d || !t)
        return std::nullopt;
    return QDateTime(*d, *t);
}

QString FormatValue(double value, int decimals, DecimalSign sign)
{
    QString text = devlink::FormatNumber(value, decimals, false);
    const QChar wanted = sign == DecimalSign::Comma ? QLatin1Char(',') : QLatin1Char('.');
    // The number is first written with the locale's sign, which is then exchanged: 25.3 with Comma
    // gives "25,3" in any locale.
    return text.replace(QLocale().decimalPoint(), QString(wanted));
}

std::optional<double> ParseValue(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    QString rest = text.mid(i);
    qsizetype j = 0;
    // Only the test looks past the sign; it stays in the text for the conversion.
    if (j < rest.size() && (rest.at(j) == QLatin1Char('-') || rest.at(j) == QLatin1Char('+')))
        ++j;
    const bool startsWithDigit = j < rest.size() && isDigit(rest.at(j));
    const bool startsWithFraction = j + 1 < rest.size() &&
                                    (rest.at(j) == QLatin1Char('.') || rest.at(j) == QLatin1Char(',')) &&
                                    isDigit(rest.at(j + 1));
    // Decides whether a number starts here at all: "-,5" passes because a digit follows the comma,
    // while "pH 7", "-" and a lone "." give nothing.
    if (!startsWithDigit && !startsWithFraction)
        return std::nullopt;
    // Either sign reads as the locale's decimal point.
    const QString point = QLocale().decimalPoint();
    for (QChar& c : rest) {
        if (c == QLatin1Char('.') || c == QLatin1Char(','))
            c = point.at(0);
    }
    return devlink::StringToDouble(rest);
}

} // namespace measurement
