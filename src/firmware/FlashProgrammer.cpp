/*
 * Looks on disk at each call and caches nothing, so a programmer installed while the program runs
 * is found. The chip list and the result file each go through the same two-folder lookup.
 */
#include "firmware/FlashProgrammer.h"

#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace firmware {

namespace {

const QString kProgram = QStringLiteral("burnlink");

QString programmerDataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Burnlink"));
}

// The programmer's own rule: its data folder's copy, else its program folder's.
QString programmerFile(const QString& name)
{
    QString data = QDir(programmerDataFolder()).filePath(name);
    if (QFileInfo(data).isFile())
        return data;
    return QDir(flashProgrammerFolder()).filePath(name);
}

} // namespace

// The tools folder counts only when the program in it is executable. The folder returned otherwise
// may lack the program too, which flashProgrammerProgram() tests.
QString flashProgrammerFolder()
{
    const QDir program(platform::programFolder());
    QString tools = program.filePath(QStringLiteral("Tools/Corvane Burnlink Programmer"));
    if (QFileInfo(QDir(tools).filePath(kProgram)).isExecutable())
        return tools;
    return program.path();
}

QString flashProgrammerProgram()
{
    const QString path = QDir(flashProgrammerFolder()).filePath(kProgram);
    return QFileInfo(path).isExecutable() ? path : QString();
}

bool flashProgrammerKnowsChip(const QString& chip)
{
    // Without this test an empty name would match a section line "[]".
    if (chip.isEmpty())
        return false;
    QFile file(programmerFile(QStringLiteral("CHIPDEF.INI")));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        if (!line.startsWith(QLatin1Char('[')))
            continue;
        const qsizetype close = line.indexOf(QLatin1Char(']'));
        // For "[CHIP1]" close is 6 and mid(1, 5) gives CHIP1; without a closing bracket, -1 takes
        // the rest of the line.
        const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
        if (name.compare(chip, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QDateTime flashProgrammerResultTime()
{
    const QFileInfo info(programmerFile(QStringLiteral("MESSFILE.TXT")));
    return info.isFile() ? info.lastModified() : QDateTime();
}

QString flashProgrammerResult(const QDateTime& before)
{
    // A result left by an earlier run is not this run's reason.
    const QDateTime written = flashProgrammerResultTime();
    // An invalid `before` means that there was no file earlier, so one found now is new. The times
    // are compared only for equality, so a clock set back does not hide a new result.
    if (!written.isValid() || (before.isValid() && written == before))
        return {};
    QFile file(programmerFile(QStringLiteral("MESSFILE.TXT")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).trimmed();
}

} // namespace firmware
