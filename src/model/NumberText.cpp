/*
 * Formats a number for display, turning a rounded "-0.00" into "0.00" before the locale's decimal
 * point goes in.
 */
#include "model/NumberText.h"

#include <QLocale>

namespace model {

QString formatNumber(double value, int decimals, bool strip)
{
    QString text = QString::number(value, 'f', std::max(decimals, 0));
    if (text.startsWith(QLatin1Char('-')) &&
        text.count(QLatin1Char('0')) + 1 + (text.contains('.') ? 1 : 0) == text.size())
        text.remove(0, 1); // no "-0"
    if (decimals > 0) {
        const QString point = QLocale().decimalPoint();
        text.replace(QLatin1Char('.'), point);
        // Stripping happens only when there are decimals; otherwise 100 would lose its zeros and
        // become 1.
        if (strip) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(point))
                text.chop(point.size());
        }
    }
    return text.isEmpty() ? QStringLiteral("0") : text;
}

} // namespace model
