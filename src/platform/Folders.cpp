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

namespace {

// The first of the places program data is looked for that holds `relativePath`
// as a file or, with `folder`, as a folder.
QString findInProgramData(const QString& relativePath, bool folder)
{
    const QString relative = fromStoredPath(relativePath);
    const QDir program(programFolder());
    const QString candidates[] = {
        QDir(dataFolder()).filePath(relative),
        program.filePath(relative),
        program.filePath(QStringLiteral("../share/nerevo/") + relative),
    };
    for (const QString& c : candidates) {
        const QFileInfo info(c);
        if (folder ? info.isDir() : info.isFile())
            return QDir::cleanPath(c);
    }
    return {};
}

} // namespace

QString findProgramData(const QString& relativePath)
{
    return findInProgramData(relativePath, false);
}

QString findProgramDataFolder(const QString& relativePath)
{
    return findInProgramData(relativePath, true);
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
