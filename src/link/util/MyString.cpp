/*
 * Formats numbers as text, reads them back, and edits numbers embedded in texts. FormatNumber and
 * FormatSignificant first build the text with a "." and then swap in the locale's decimal point;
 * StringToDouble goes the other way and rebuilds the "." form before converting. The CMyString
 * methods that read numbers all end in StringToDouble, so they share its rules for where a number
 * stops.
 */
#include "link/util/MyString.h"

#include "platform/Windows1252.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace devlink {

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r') || c == QLatin1Char('\v') || c == QLatin1Char('\f');
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

// Non-finite values show as "0". -0.004 with two decimals first becomes "-0.00", then loses its
// sign and shows as "0.00", or as "0" with `strip`.
QString FormatNumber(double value, int decimals, bool strip)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    decimals = std::clamp(decimals, 0, 15);
    QString text = QString::number(value, 'f', decimals);
    // A value that rounds to zero shows no sign.
    if (text.startsWith(QLatin1Char('-')) && std::all_of(text.begin() + 1, text.end(), [](QChar c) {
            return c == QLatin1Char('0') || c == QLatin1Char('.');
        }))
        text.remove(0, 1);
    const QString point = QLocale().decimalPoint();
    // Without decimals there is no point, and stripping zeros would turn "100" into "1".
    if (decimals > 0) {
        if (strip) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(QLatin1Char('.')))
                text.chop(1);
        }
        text.replace(QLatin1Char('.'), point);
    }
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString FormatVersion(double hundredths)
{
    // Rounds to whole hundredths before dividing: 742.6 becomes 743 and shows as "7.43".
    // QString::number ignores the locale.
    return QString::number(std::round(hundredths) / 100.0, 'f', 2);
}

QString FormatSignificant(double value, int digits)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // The 'g' format changes to an exponent when the number needs more digits than allowed, as in
    // "1e+20".
    QString text = QString::number(value, 'g', std::clamp(digits, 1, 17));
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// Copies only the characters that belong to the number, so trailing text cannot make the
// conversion fail. With a decimal comma, "12,5 mm" is converted as "12.5", while "1.234,5" stops
// at the dot and gives 1.
double StringToDouble(const QString& text)
{
    const QString point = QLocale().decimalPoint();
    qsizetype i = 0;
    while (i < text.size() && isBlank(text.at(i)))
        ++i;
    QByteArray c;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        c.append(static_cast<char>(text.at(i++).unicode()));
    bool digits = false;
    while (i < text.size() && isAsciiDigit(text.at(i))) {
        c.append(static_cast<char>(text.at(i++).unicode()));
        digits = true;
    }
    if (i < text.size() && text.mid(i, point.size()) == point) {
        c.append('.');
        i += point.size();
        while (i < text.size() && isAsciiDigit(text.at(i))) {
            c.append(static_cast<char>(text.at(i++).unicode()));
            digits = true;
        }
    }
    // A sign or decimal point without any digit is not a number.
    if (!digits)
        return 0;
    if (i + 1 < text.size() && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        // The exponent is collected apart and added only if it has a digit, so "3em" reads as 3
        // instead of failing.
        qsizetype j = i + 1;
        QByteArray e = "e";
        if (text.at(j) == QLatin1Char('-') || text.at(j) == QLatin1Char('+'))
            e.append(static_cast<char>(text.at(j++).unicode()));
        if (j < text.size() && isAsciiDigit(text.at(j))) {
            while (j < text.size() && isAsciiDigit(text.at(j)))
                e.append(static_cast<char>(text.at(j++).unicode()));
            c.append(e);
        }
    }
    bool ok = false;
    const double v = c.toDouble(&ok);
    // A number too large for a double, such as "1e999", also gives 0 instead of infinity.
    return ok ? v : 0;
}

void CMyString::SetTrailingNumber(int n)
{
    // "Kanal 12" with 3 becomes "Kanal 3". If only digits and blanks were there, nothing is left
    // and the number stands without a leading blank.
    while (!isEmpty() && (isAsciiDigit(back()) || back() == QLatin1Char(' ')))
        chop(1);
    if (!isEmpty())
        append(QLatin1Char(' '));
    append(FormatNumber(n, 0, false));
}

double CMyString::GetTrailingNumber() const
{
    QString t = *this;
    while (!t.isEmpty() && isBlank(t.back()))
        t.chop(1);
    if (t.isEmpty())
        return 0;
    // Stops on the character before the digits and keeps it. A sign therefore counts ("x -5" gives
    // -5), a blank is skipped, and a letter makes StringToDouble return 0.
    qsizetype i = t.size() - 1;
    while (i > 0 && isAsciiDigit(t.at(i)))
        --i;
    return StringToDouble(t.mid(i));
}

QString ExtractTaggedNumber(const QString& text, const QString& tag, int& number)
{
    const qsizetype open = text.indexOf(QLatin1Char('(') + tag);
    const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char(')'), open);
    if (open < 0 || close < 0) {
        number = -1;
        return text;
    }
    // The offset covers "(" and a two-character tag: with tag "ab", "x(ab12)y" gives 12 and leaves
    // "xy".
    const double v = std::trunc(StringToDouble(text.mid(open + 3)));
    // Converting a double outside the range of int is undefined, so it is limited first.
    number = static_cast<int>(std::clamp(v, -2147483648.0, 2147483647.0));
    return text.left(open) + text.mid(close + 1);
}

void CMyString::ExtractTaggedNumber(CMyString& out, const QString& tag, int& number) const
{
    // The qualified name is needed because this method hides the free function. The result is
    // complete before it is assigned, so `out` may be this same object.
    out = devlink::ExtractTaggedNumber(*this, tag, number);
}

double CMyString::ToDouble() const
{
    return StringToDouble(*this);
}

QString HexText(std::uint32_t value)
{
    return QString::number(value, 16);
}

bool TextEquals(const QString& text, const QByteArray& eightBit)
{
    return text == platform::fromWindows1252(eightBit);
}

} // namespace devlink
