#pragma once

// Saves a picture of a widget to $NEREVO_SCREENSHOTS/<name>.png when that
// variable is set, so that the looks can be checked by eye.

#include <QDir>
#include <QWidget>

namespace test {

inline void saveScreenshot(QWidget& widget, const QString& name)
{
    const QByteArray folder = qgetenv("NEREVO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(QString::fromLocal8Bit(folder));
    widget.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(name + QStringLiteral(".png")));
}

} // namespace test
