/*
 * Turns typed text into numbers, holds numbers within limits and formats them for display. The
 * readers return nothing on text they refuse, and the caller decides whether to tell the user, at
 * once or through the event queue. formatNumber() and readLeadingNumber() belong together: what
 * the first writes, the second must be able to read.
 */
#include "widgets/NumberText.h"

#include "platform/Prompt.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace widgets {

std::optional<double> readLeadingNumber(const QString& text, const QLocale& locale)
{
    const QString decimal = locale.decimalPoint();
    int i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    QString number;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+' || text.at(i) == QChar(0x2212))) {
        if (text.at(i) != u'+')
            number += u'-';
        ++i;
    }
    bool digits = false;
    bool separator = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isDigit()) {
            number += QChar(u'0' + c.digitValue());
            digits = true;
        } else if (!separator && (c == u'.' || QString(c) == decimal)) {
            number += u'.';
            separator = true;
        } else {
            break;
        }
    }
    // A sign or a separator alone is no number.
    if (!digits)
        return std::nullopt;
    // A unit may follow, another digit or separator may not.
    for (; i < text.size() && text.at(i).isSpace(); ++i) {
    }
    // With a German locale "1.234,5" stops at the comma, since the point already served as the
    // separator; it is refused here rather than read as 1.234.
    if (i < text.size()) {
        const QChar c = text.at(i);
        if (c.isDigit() || c == u'.' || c == u',' || QString(c) == decimal ||
            QString(c) == locale.groupSeparator())
            return std::nullopt;
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

double applyLimits(double value, const NumberLimits& limits)
{
    // Rounding comes before the bounds, so it cannot push the result past them: 7.26 with one
    // decimal becomes 7.3, and a maximum of 7.25 then gives 7.25.
    const double scale = std::pow(10.0, limits.decimals);
    double result = std::round(value * scale) / scale;
    // Lower bound first, then the upper: bounds that cross give the upper one.
    result = std::max(result, limits.minimum);
    result = std::min(result, limits.maximum);
    return result;
}

void tellNoNumber(bool integer)
{
    platform::tell(
        0,
        integer ? QCoreApplication::translate("widgets::NumberText", "Bitte geben Sie eine ganze Zahl ein.")
                : QCoreApplication::translate("widgets::NumberText", "Bitte geben Sie eine Zahl ein."),
        platform::Icon::Warning);
}

void markHeldRange(QWidget* field, double low, double high)
{
    // Dynamic properties, which heldRange() reads back under the same names; on a field that was
    // never marked they are invalid, and it returns nothing.
    field->setProperty("heldLow", low);
    field->setProperty("heldHigh", high);
}

std::optional<std::pair<double, double>> heldRange(const QWidget* field)
{
    const QVariant low = field->property("heldLow");
    const QVariant high = field->property("heldHigh");
    if (!low.isValid() || !high.isValid())
        return std::nullopt;
    return std::pair(low.toDouble(), high.toDouble());
}

void tellNoNumberLater(bool integer)
{
    // The queued call captures only the flag, so it does not matter whether the editor still
    // exists when it runs.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [integer] { tellNoNumber(integer); }, Qt::QueuedConnection);
}

QString formatNumber(double value, int decimals, const QString& unit, const QLocale& locale)
{
    // No group separators: a shown value must read back as the same number.
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = plain.toString(value, 'f', decimals);
    // -0.04 with one decimal is written as "-0.0", which reads back as zero, so the sign goes.
    // Text that cannot be read back counts as 1.0 here and keeps its sign.
    if (text.startsWith(u'-') && readLeadingNumber(text, locale).value_or(1.0) == 0.0)
        text.remove(0, 1);
    if (!unit.isEmpty())
        text += u' ' + unit;
    return text;
}

std::optional<int> leadingWholeNumber(const QString& text)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*([-+]?\\d+)"));
    const QRegularExpressionMatch match = leading.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qlonglong n = match.captured(1).toLongLong(&ok);
    if (!ok) // more digits than any number holds: beyond every limit
        return match.captured(1).startsWith(u'-') ? std::numeric_limits<int>::min()
                                                  : std::numeric_limits<int>::max();
    // "3000000000" fits the 64-bit number and is cut to 2147483647.
    return static_cast<int>(
        std::clamp<qlonglong>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<double> numberInEitherNotation(const QString& text)
{
    bool ok = false;
    // The user's notation wins where both fit: with a German locale "1.234" is 1234, while "1.5"
    // fails there and is read as 1.5 by the second attempt.
    double v = QLocale().toDouble(text, &ok);
    if (!ok)
        v = QLocale::c().toDouble(text, &ok);
    // QLocale also accepts "inf" and "nan", which are refused here.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace widgets
