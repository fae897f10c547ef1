#include "burnlink/PortDirectory.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace burnlink {

QString devicePathOfPort(int number)
{
    const QString name = QStringLiteral("COM%1").arg(number);
    const QByteArray dir = qgetenv("QOR_PORTS_DIR");
    if (!dir.isEmpty()) {
        const QFileInfo link(QDir(QString::fromLocal8Bit(dir)).filePath(name));
        return link.exists() ? link.canonicalFilePath() : QString();
    }
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QFileInfo link(QDir(runtime).filePath(QStringLiteral("qor-ports/") + name));
    if (link.exists())
        return link.canonicalFilePath();
    struct Range
    {
        int first;
        const char* prefix;
    };
    for (const Range& r : {Range{1, "/dev/ttyS"}, Range{33, "/dev/ttyUSB"}, Range{65, "/dev/ttyACM"}}) {
        if (number >= r.first && number < r.first + 32)
            return QLatin1String(r.prefix) + QString::number(number - r.first);
    }
    return {};
}

} // namespace burnlink
