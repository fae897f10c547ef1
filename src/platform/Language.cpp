#include "platform/Language.h"

#include <QDate>

namespace platform {

namespace {
int g_language = 0;
}

void setProgramLanguage(int language)
{
    g_language = language;
}

int programLanguage()
{
    return g_language;
}

QLocale languageLocale()
{
    switch (g_language) {
    case 1:
    case 3:
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    case 2:
        return QLocale(QLocale::French, QLocale::France);
    default:
        return QLocale(QLocale::German, QLocale::Germany);
    }
}

QString dateFormat()
{
    QString format = languageLocale().dateFormat(QLocale::ShortFormat);
    // Short formats often have a two-digit year; a date reads better whole.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString shortDate(const QDate& date)
{
    return languageLocale().toString(date, dateFormat());
}

QString monthName(int month)
{
    return languageLocale().standaloneMonthName(month, QLocale::LongFormat);
}

QString dayAndMonth(int day, int month)
{
    // A leap year, so that 29 February has a date.
    const QDate date(2000, month, day);
    return languageLocale().toString(date, languageLocale().language() == QLocale::German
                                               ? QStringLiteral("dd. MMMM")
                                               : QStringLiteral("dd MMMM"));
}

} // namespace platform
