// Strings, paths, file names, time stamps and colours.
#include "link/BusCode.h"
#include "link/SerialPortEnumeration.h"
#include "link/util/FileUtilities.h"
#include "link/util/HslColor.h"
#include "link/util/LedColours.h"
#include "link/util/MyString.h"
#include "link/util/MyTime.h"

#include <gtest/gtest.h>
#include <QLocale>

using namespace devlink;

TEST(Utilities, FormatNumber)
{
    struct Case
    {
        double value;
        int decimals;
        bool strip;
        const char* expected;
    };
    // Stripping removes trailing zeros and then a bare decimal point: 10.00 becomes 10 and 0.50
    // becomes 0.5. A value that rounds to zero loses its minus sign, so -0.001 gives 0.00. A half
    // rounds up here: 12.5 gives 13, where rounding to even would give 12.
    const Case cases[] = {
        {3.14159, 2, false, "3.14"}, {0.05, 3, false, "0.050"},  {10, 2, true, "10"},
        {0.5, 2, true, "0.5"},       {0.4, 0, false, "0"},       {-2.5, 1, false, "-2.5"},
        {2.0, 3, true, "2"},         {-0.001, 2, false, "0.00"}, {12.5, 0, false, "13"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.decimals, c.strip), QString::fromLatin1(c.expected)) << c.value;

    // A default-constructed QLocale copies the current default. It is put back at the end because
    // the default holds for the whole process and would change the results of later tests.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatNumber(3.14159, 2, false), QStringLiteral("3,14"));
    // Reading follows the locale as well, skips the leading space and stops at the unit.
    EXPECT_EQ(StringToDouble(QStringLiteral(" 3,5 kg")), 3.5);
    QLocale::setDefault(previous);
}

// A typed number shown again: up to 15 significant digits, no trailing zeros,
// the locale's decimal point and never a group separator.
TEST(Utilities, FormatSignificant)
{
    const QLocale previous;
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English)}) {
        QLocale::setDefault(locale);
        const QString point = locale.decimalPoint();
        // Products such as 6 * 1.8 can carry a binary rounding error beyond the fifteenth digit.
        // Limiting the digits hides it, so the user sees 10.8 and not a long tail of digits.
        EXPECT_EQ(FormatSignificant(2.5 * 1.8), "4" + point + "5");
        EXPECT_EQ(FormatSignificant(6 * 1.8), "10" + point + "8");
        EXPECT_EQ(FormatSignificant(5 * 1.8), "9");
        EXPECT_EQ(FormatSignificant(1235), "1235");
        // Negative zero compares equal to zero but would print with a sign if it were not handled.
        EXPECT_EQ(FormatSignificant(-0.0), "0");
    }
    QLocale::setDefault(previous);
}

TEST(Utilities, TrailingNumbers)
{
    struct Set
    {
        const char* text;
        int n;
        const char* expected;
    };
    // An existing number is replaced, and a missing one is added after a space. Empty text gets no
    // space, and a blank after the old number is dropped with it.
    for (const Set& c : std::initializer_list<Set>{
             {"COM", 3, "COM 3"}, {"Kanal 12", 5, "Kanal 5"}, {"", 7, "7"}, {"Port 12 ", 3, "Port 3"}}) {
        CMyString s(c.text);
        s.SetTrailingNumber(c.n);
        EXPECT_EQ(s, QString::fromLatin1(c.expected)) << c.text;
    }
    struct Get
    {
        const char* text;
        double expected;
    };
    // Digits count after a space, after a minus sign or as the whole text. "x-5" gives -5, while
    // "COM12" gives 0 because its digits follow a letter directly. A result of 0 can therefore
    // also mean that there is no number.
    for (const Get& c :
         std::initializer_list<Get>{{"Kanal 12", 12}, {"x-5", -5}, {"12", 12}, {"COM12", 0}, {"", 0}})
        EXPECT_EQ(CMyString(c.text).GetTrailingNumber(), c.expected) << c.text;
}

TEST(Utilities, TaggedNumbersAndHex)
{
    int n = 0;
    // The parentheses go with the tag, but the spaces on both sides stay, hence the double space.
    EXPECT_EQ(ExtractTaggedNumber(QStringLiteral("Blue (ID12) LED"), QStringLiteral("ID"), n),
              QStringLiteral("Blue  LED"));
    EXPECT_EQ(n, 12);
    EXPECT_EQ(ExtractTaggedNumber(QStringLiteral("Blue LED"), QStringLiteral("ID"), n),
              QStringLiteral("Blue LED"));
    // Without a tag the number is set to -1, so the 12 from the call before does not linger.
    EXPECT_EQ(n, -1);
    // A tag that is cut off is left in the text as it stands.
    EXPECT_EQ(ExtractTaggedNumber(QStringLiteral("(ID"), QStringLiteral("ID"), n), QStringLiteral("(ID"));
    EXPECT_EQ(HexText(0), QStringLiteral("0"));
    EXPECT_EQ(HexText(0xABC), QStringLiteral("abc"));
    // The error box shows bus codes the same way.
    EXPECT_EQ(hexText(BusCode::NoLink), QStringLiteral("50"));
    EXPECT_EQ(hexText(BusCode::ShortAnswer), QStringLiteral("41"));
    EXPECT_EQ(hexText(BusCode::BadAddress), QStringLiteral("2a"));
    // Byte 80 is the euro sign in Windows-1252. The literal is split because a hex escape takes in
    // every hex digit that follows, so the 1 would otherwise become part of it.
    EXPECT_TRUE(TextEquals(QStringLiteral("\u20ac1"), QByteArray("\x80"
                                                                 "1")));
}

TEST(Utilities, PathsAndFileNames)
{
    EXPECT_EQ(PathJoin(QStringLiteral("/data/"), QStringLiteral("Connections.dat")),
              QStringLiteral("/data/Connections.dat"));
    // Backslashes become slashes, and the leading one does not lead to a doubled separator.
    EXPECT_EQ(PathJoin(QStringLiteral("a"), QStringLiteral("\\b\\c.txt")), QStringLiteral("a/b/c.txt"));
    const QString longName(400, QLatin1Char('n'));
    // 1 + 1 + 400 characters: long names are not cut.
    EXPECT_EQ(PathJoin(QStringLiteral("d"), longName).size(), 402);
    // Dropping the extension cuts at the first dot of the name, so ".tar.gz" goes as a whole.
    EXPECT_EQ(FileNameFromPath(QStringLiteral("C:\\x\\file.tar.gz"), true), QStringLiteral("file"));
    EXPECT_EQ(FileNameFromPath(QStringLiteral("file.txt"), false), QStringLiteral("file.txt"));
    // The extension is looked for in the whole path, so a dot in a folder name counts when the
    // file has none.
    EXPECT_EQ(GetFileExtension(QStringLiteral("C:\\a.b\\file")), QStringLiteral("b\\file"));
    EXPECT_EQ(GetFileExtension(QStringLiteral("file")), QString());
}

// The result has three forms: 0 for a usable name, a positive character code for a character that
// is not allowed (63 is the question mark, 9 the tab), and a negative number for a reserved device
// name or a bad length. Case and extension do not matter for reserved names, so "con.txt" is
// refused, while "Comb.txt" merely starts like one and passes. A name of dots alone gives 46, the
// code of the dot.
TEST(Utilities, ValidateFileName)
{
    struct Case
    {
        QString name;
        int expected;
    };
    const Case cases[] = {
        {QStringLiteral("con.txt"), -4},
        {QStringLiteral("Comb.txt"), 0},
        {QStringLiteral("COM1"), -7},
        {QStringLiteral("lpt9.log"), -24},
        {QStringLiteral(".hidden"), 0},
        {QStringLiteral("a?b"), 63},
        {QStringLiteral("..."), 46},
        {QString(256, QLatin1Char('a')), -1},
        {QString(), -1},
        {QStringLiteral("clock$"), -2},
        {QStringLiteral("Aux"), -3},
        {QStringLiteral("ok name.dnv"), 0},
        {QStringLiteral("tab\there"), 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValidateFileName(c.name), c.expected) << c.name.toStdString();
}

TEST(Utilities, TimeStamps)
{
    CMyTime t(QDateTime(QDate(1900, 1, 1), QTime(12, 0)));
    // Days are counted from midnight on 30 December 1899, so 1 January 1900 is day 2 and noon adds
    // a half.
    EXPECT_DOUBLE_EQ(t.Days(), 2.5);
    EXPECT_EQ(t.ToDateTime(), QDateTime(QDate(1900, 1, 1), QTime(12, 0)));
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CMyTime parsed;
    EXPECT_TRUE(parsed.ParseDateTime(QStringLiteral("24.12.2025"), QStringLiteral("18:30")));
    EXPECT_EQ(parsed.ToDateTime(), QDateTime(QDate(2025, 12, 24), QTime(18, 30)));
    EXPECT_FALSE(parsed.ParseDateTime(QStringLiteral("kein"), QStringLiteral("Datum")));
    EXPECT_EQ(parsed.GetStatus(), CMyTime::Status::Invalid);
    // The two failures leave different day values: text that is no date gives 0, while numbers
    // outside the calendar give -1.
    EXPECT_EQ(parsed.Days(), 0);
    EXPECT_FALSE(parsed.ParseDateTime(QStringLiteral("32.13.2025"), QStringLiteral("25:00")));
    EXPECT_EQ(parsed.Days(), -1);
    QLocale::setDefault(previous);
}

TEST(Utilities, HslColour)
{
    CHslColor red;
    red.red = 255;
    red.rgbValid = true;
    red.ComputeHsl();
    // Pure red comes out as 360, not 0, so code that compares hues must expect the upper end of
    // the circle.
    EXPECT_FLOAT_EQ(red.hue, 360);
    EXPECT_FLOAT_EQ(red.saturation, 1);
    EXPECT_FLOAT_EQ(red.lightness, 0.5f);
    red.rgbValid = false;
    EXPECT_EQ(red.ComputeRgb(), MakeColorRef(255, 0, 0));

    CHslColor green;
    green.green = 255;
    green.ComputeHsl();
    EXPECT_FLOAT_EQ(green.hue, 120);

    CHslColor grey;
    grey.lightness = 0.5f;
    // Half of 255 is 127.5, and the fraction is cut off, not rounded up.
    EXPECT_EQ(grey.ComputeRgb(), MakeColorRef(127, 127, 127));
}

TEST(Utilities, LedColourNames)
{
    EXPECT_EQ(GetLedColourName(0), QStringLiteral("RGB rot"));
    EXPECT_EQ(GetLedColourName(25), QStringLiteral("Warmweiß"));
    // Number 19 has no name although the higher 25 has one, so an empty result does not mark the
    // end of the list.
    EXPECT_TRUE(GetLedColourName(19).isEmpty());
    EXPECT_TRUE(GetLedColourName(26).isEmpty());
    EXPECT_TRUE(GetBasicLedColourName(20).isEmpty());
    QStringList list;
    FillLedColourList(list, 3, true);
    EXPECT_EQ(list.size(), 18);
    // The same list is passed again and shrinks from 18 entries to 10, which shows that filling
    // replaces the old content.
    FillLedColourList(list, 1, true);
    EXPECT_EQ(list.size(), 10);
    FillLedColourList(list, 0, false);
    // Two splitters with seven channels each make 14 entries, ordered by splitter first.
    ASSERT_EQ(list.size(), 14);
    EXPECT_EQ(list.front(), QStringLiteral("Splitter 1 - Kanal 1"));
    EXPECT_EQ(list.back(), QStringLiteral("Splitter 2 - Kanal 7"));
}

TEST(Utilities, IsAllDigits)
{
    // Empty text has no wrong character, yet it does not count as a number.
    EXPECT_FALSE(IsAllDigits(QString()));
    EXPECT_TRUE(IsAllDigits(QStringLiteral("0123")));
    EXPECT_FALSE(IsAllDigits(QStringLiteral("12a")));
}
