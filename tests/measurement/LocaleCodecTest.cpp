/*
 * Checks that dates, times and measured values survive being written as text and read back, under
 * four locales. An InLocale object switches the process-wide default QLocale for one scope, so the
 * codec calls inside it see that locale, and its destructor puts the old one back. The date tests
 * go through the default locale, while the number test passes the decimal sign explicitly and
 * expects the same text in each locale.
 */
#include "measurement/LocaleCodec.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace measurement;

namespace {

// The member m_previous is initialised before the constructor body runs, so it holds the default
// from before the switch. Copying is disabled because a second destructor would restore the locale
// twice.
class InLocale
{
public:
    explicit InLocale(QLocale::Language language, QLocale::Territory territory)
    {
        QLocale::setDefault(QLocale(language, territory));
    }
    ~InLocale() { QLocale::setDefault(m_previous); }
    InLocale(const InLocale&) = delete;
    InLocale& operator=(const InLocale&) = delete;

private:
    QLocale m_previous; // the default locale when this was made
};

struct Place
{
    QLocale::Language language;
    QLocale::Territory territory;
};
const Place kPlaces[] = {{QLocale::German, QLocale::Germany},
                         {QLocale::English, QLocale::UnitedStates},
                         {QLocale::English, QLocale::UnitedKingdom},
                         {QLocale::French, QLocale::France}};

} // namespace

TEST(LocaleCodec, ReadsBackWhatItWritesWithFourDigitYears)
{
    const QDateTime moments[] = {
        QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0)), QDateTime(QDate(2024, 3, 1), QTime(6, 30, 15)),
        QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59)), QDateTime(QDate(2150, 7, 4), QTime(12, 0, 1))};
    for (const Place& place : kPlaces) {
        InLocale in(place.language, place.territory);
        for (const QDateTime& m : moments) {
            SCOPED_TRACE(QLocale().name().toStdString() + " " + m.toString(Qt::ISODate).toStdString());
            const QString date = FormatLocaleDate(m.date());
            // A locale's short format may carry two year digits, from which 2150 could not be read
            // back.
            EXPECT_TRUE(date.contains(QString::number(m.date().year())));
            EXPECT_EQ(ParseLocaleDateTime(date, FormatLocaleTime(m.time())), m);
        }
    }
}

TEST(LocaleCodec, ReadsTheLocaleFormsPeopleType)
{
    InLocale in(QLocale::German, QLocale::Germany);
    EXPECT_EQ(FormatLocaleDate(QDate(2024, 3, 1)), "01.03.2024");
    EXPECT_EQ(FormatLocaleTime(QTime(6, 30, 5)), "06:30:05");
    // A two-digit year is read in this century: 24 gives 2024.
    EXPECT_EQ(ParseLocaleDate("01.03.24"), QDate(2024, 3, 1));
    EXPECT_EQ(ParseLocaleDate(" 2024-03-01 "), QDate(2024, 3, 1));
    EXPECT_EQ(ParseLocaleTime("06:30"), QTime(6, 30));
    EXPECT_FALSE(ParseLocaleDate("31.02.2024"));
    EXPECT_FALSE(ParseLocaleDate("Montag"));
    EXPECT_FALSE(ParseLocaleTime("25:00"));
    EXPECT_FALSE(ParseLocaleDateTime("01.03.2024", ""));
}

TEST(LocaleCodec, NumbersUseTheChosenSign)
{
    for (const Place& place : kPlaces) {
        InLocale in(place.language, place.territory);
        SCOPED_TRACE(QLocale().name().toStdString());
        EXPECT_EQ(FormatValue(7.5, 1, DecimalSign::Comma), "7,5");
        EXPECT_EQ(FormatValue(25.3, 1, DecimalSign::Point), "25.3");
        EXPECT_EQ(FormatValue(-1234.5, 2, DecimalSign::Point), "-1234.50");
        // Rounding -0.04 to one decimal gives zero, which must not keep its minus sign.
        EXPECT_EQ(FormatValue(-0.04, 1, DecimalSign::Comma), "0,0");
        EXPECT_EQ(FormatValue(12, 0, DecimalSign::Comma), "12");
        EXPECT_EQ(ParseValue(QString::fromUtf8("25,3°C")), 25.3);
        EXPECT_EQ(ParseValue("25.3"), 25.3);
        EXPECT_EQ(ParseValue(" -0,5 mV"), -0.5);
        EXPECT_EQ(ParseValue(",5"), 0.5);
        EXPECT_FALSE(ParseValue(QString::fromUtf8("°C")));
        EXPECT_FALSE(ParseValue(""));
        EXPECT_FALSE(ParseValue("-"));
    }
}
