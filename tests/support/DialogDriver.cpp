#include "support/DialogDriver.h"

#include <QDir>
#include <QPixmap>

namespace test {

void saveScreenshot(QWidget* widget, const QString& name)
{
    const QByteArray folder = qgetenv("NEREVO_SCREENSHOTS");
    if (folder.isEmpty() || widget == nullptr)
        return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    widget->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(name + QStringLiteral(".png")));
}

} // namespace test
