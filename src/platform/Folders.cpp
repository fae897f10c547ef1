#include "platform/Folders.h"

#include "platform/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

QString dataFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QString folder = QDir(base).filePath(QStringLiteral("Nerevo"));
    QDir().mkpath(folder);
    return folder;
}

QString programFolder()
{
    if (QCoreApplication::instance() != nullptr)
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString findProgramData(const QString& relativePath)
{
    const QString relative = fromStoredPath(relativePath);
    const QDir program(programFolder());
    const QString candidates[] = {
        QDir(dataFolder()).filePath(relative),
        program.filePath(relative),
        program.filePath(QStringLiteral("../share/nerevo/") + relative),
    };
    for (const QString& c : candidates) {
        if (QFileInfo(c).isFile())
            return QDir::cleanPath(c);
    }
    return {};
}

QString fromStoredPath(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QString userFileFolder(const QString& key)
{
    const QString last = setting(QStringLiteral("Settings"), key).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void rememberUserFileFolder(const QString& file, const QString& key)
{
    setSetting(QStringLiteral("Settings"), key, QFileInfo(file).absolutePath());
}

} // namespace platform
