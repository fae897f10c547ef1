/*
 * Turns bare file names into full paths, looking at the disk on each call and keeping only the two
 * folder paths. The path to read and the path to write can differ for one name: a file read from a
 * read-only program folder is written to the data folder, and later reads then find that copy
 * first.
 */
#include "burnlink/BurnlinkFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace burnlink {

CBurnlinkFolders CBurnlinkFolders::standard()
{
    const QString data = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                             .filePath(QStringLiteral("Burnlink"));
    return CBurnlinkFolders(QCoreApplication::applicationDirPath(), data);
}

CBurnlinkFolders::CBurnlinkFolders(QString programFolder, QString dataFolder)
    : m_program(std::move(programFolder)), m_data(std::move(dataFolder))
{}

QString CBurnlinkFolders::find(const QString& name) const
{
    QString owner = QDir(m_data).filePath(name);
    if (QFileInfo::exists(owner))
        return owner;
    QString beside = QDir(m_program).filePath(name);
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed = QDir(m_program).filePath(QStringLiteral("../share/burnlink/") + name);
    if (QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
    // No file is there at this point; exists() depends on that when it tests the path it gets from
    // here.
    return beside;
}

bool CBurnlinkFolders::exists(const QString& name) const
{
    return QFileInfo::exists(find(name));
}

QString CBurnlinkFolders::writable(const QString& name) const
{
    QString owner = QDir(m_data).filePath(name);
    if (QFileInfo::exists(owner))
        return owner;
    const QFileInfo program(m_program);
    if (program.isDir() && program.isWritable())
        return QDir(m_program).filePath(name);
    // The data folder may not exist before the first write; mkpath also creates missing parents
    // and succeeds when the folder is already there.
    QDir().mkpath(m_data);
    return owner;
}

} // namespace burnlink
