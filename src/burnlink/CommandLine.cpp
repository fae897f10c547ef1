#include "burnlink/CommandLine.h"

#include <QRegularExpression>

namespace burnlink {

CommandLine CommandLine::parse(const QStringList& arguments)
{
    CommandLine c;
    c.automatic = !arguments.isEmpty();
    if (!c.automatic)
        return c;
    c.chip = arguments[0];
    if (arguments.size() >= 2)
        c.imagePath = arguments[1];
    if (arguments.size() >= 3) {
        static const QRegularExpression port(QStringLiteral("^com([1-9][0-9]{0,2})$"),
                                             QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = port.match(arguments[2]);
        if (m.hasMatch() && m.captured(1).toInt() <= 256)
            c.portIndex = static_cast<std::uint8_t>(m.captured(1).toInt() - 1);
    }
    for (int i = 2; i < arguments.size(); ++i) {
        if (arguments[i].compare(QLatin1String("no_dialog"), Qt::CaseInsensitive) == 0) {
            c.showProgress = false;
            break;
        }
    }
    return c;
}

} // namespace burnlink
