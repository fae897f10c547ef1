#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

FileResult replaceFile(const QString& path, const QByteArray& bytes, FileAccess access)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return FileResult::failure(QStringLiteral("%1: %2").arg(path, f.errorString()));
    // The temporary file is restricted before anything is written into it.
    if (access == FileAccess::OwnerOnly &&
        !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        const QString why = f.errorString();
        f.cancelWriting();
        return FileResult::failure(QStringLiteral("%1: %2").arg(path, why));
    }
    // The bytes reach the temporary file before the commit: a write that fails
    // only when the buffer is flushed would otherwise go unnoticed, and an
    // empty or cut file would replace the old one.
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        const QString why = f.errorString();
        f.cancelWriting();
        return FileResult::failure(QStringLiteral("%1: %2").arg(path, why));
    }
    if (!f.commit())
        return FileResult::failure(QStringLiteral("%1: %2").arg(path, f.errorString()));
    return FileResult::success();
}

FileResult setAside(const QString& path, QString* asidePath)
{
    if (!QFileInfo::exists(path))
        return FileResult::success();
    QString target = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = path + QStringLiteral(".damaged-%1").arg(n);
    if (!QFile::rename(path, target))
        return FileResult::failure(QStringLiteral("%1 could not be set aside as %2").arg(path, target));
    if (asidePath != nullptr)
        *asidePath = target;
    return FileResult::success();
}

FileContent readWholeFile(const QString& path)
{
    FileContent c;
    QFile f(path);
    c.exists = f.exists();
    if (!c.exists)
        return c;
    if (!f.open(QIODevice::ReadOnly)) {
        c.error = QStringLiteral("%1: %2").arg(path, f.errorString());
        return c;
    }
    c.bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        c.error = QStringLiteral("%1: %2").arg(path, f.errorString());
        c.bytes.clear();
        return c;
    }
    c.ok = true;
    return c;
}

} // namespace platform
