/*
 * Loads and saves the user's descriptions as one Windows-1252 text file per kind, one description
 * per line. The position of a line is its only link to an element, so both directions take care
 * that no line is lost or added in between. A problem with one file is noted in the returned
 * DescriptionProblems and the loop goes on with the next kind.
 */
#include "model/Descriptions.h"

#include "platform/SafeFile.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace model {
namespace {

// The index is the value of DescriptionKind, so the order here must follow the enum: Levels is 2
// and gives "LevelDescriptions.dat".
constexpr const char* kFileNames[kDescriptionKinds] = {
    "IlluminationDescriptions.dat", "TimerDescriptions.dat",
    "LevelDescriptions.dat",        "DigitalInputDescriptions.dat",
    "ReminderDescriptions.dat",     "OneToTenVDescriptions.dat",
    "ProgLogicDescriptions.dat",    "CurrentPumpDescriptions.dat",
    "SPFDescriptions.dat",          "VTDescriptions.dat",
    "SensorDescriptions.dat",       "MaintenanceDescriptions.dat",
    "FeedpauseDescriptions.dat",    "FeederDescriptions.dat",
    "DosingPumpDescriptions.dat",   "CurrentPumpGroupDescriptions.dat",
};

// Cuts at LF and drops one CR before it. A final line break adds no empty entry, as the loop ends
// once start reaches the size: "A\r\nB\r\n" gives A and B. An empty line in between stays as an
// empty entry, which keeps the later ones in place.
QStringList splitLines(const QByteArray& content)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype end = content.indexOf('\n', start);
        const bool last = end < 0;
        if (last)
            end = content.size();
        QByteArray line = content.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(platform::fromWindows1252(line));
        start = end + 1;
    }
    return lines;
}

// A description file is text: a NUL or another control byte but tab, CR and
// LF means it is not one of ours any more.
bool looksDamaged(const QByteArray& content)
{
    return std::any_of(content.begin(), content.end(), [](char b) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control bytes;
        // the cast keeps umlauts from marking a file as damaged.
        const auto u = static_cast<unsigned char>(b);
        return u < 0x20 && u != '\t' && u != '\r' && u != '\n';
    });
}

} // namespace

QString descriptionFileName(DescriptionKind kind)
{
    return QString::fromLatin1(kFileNames[static_cast<int>(kind)]);
}

DescriptionProblems loadDescriptions(const QString& folder, const DescriptionCounts& counts,
                                     DescriptionLists& lists)
{
    DescriptionProblems problems;
    for (int k = 0; k < kDescriptionKinds; ++k) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(kFileNames[k]));
        QStringList lines;
        bool open = false;
        QFile file(path);
        if (file.exists()) {
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray content = file.readAll();
                file.close();
                // None of a damaged file's content is used. If it cannot be set aside it is
                // reported as unreadable instead.
                if (looksDamaged(content)) {
                    if (platform::setAside(path))
                        problems.setAside.append(path);
                    else
                        problems.unreadable.append(path);
                } else {
                    lines = splitLines(content);
                    open = true;
                }
            } else {
                problems.unreadable.append(path);
            }
        }
        QStringList& list = lists[k];
        // Cleared even when the file is missing, so that no entries of a device loaded before
        // remain.
        list.clear();
        if (counts[k] < 0) {
            if (open)
                list = lines;
            continue;
        }
        // The list gets exactly counts[k] entries: with a count of 3 and two lines the third is
        // empty, with a count of 1 the second line is dropped.
        for (int i = 0; i < counts[k]; ++i)
            list.append(i < lines.size() ? lines[i] : QString());
    }
    return problems;
}

DescriptionProblems saveDescriptions(const QString& folder, const DescriptionLists& lists)
{
    DescriptionProblems problems;
    for (int k = 0; k < kDescriptionKinds; ++k) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(kFileNames[k]));
        QByteArray content;
        for (const QString& entry : lists[k]) {
            QString line = entry;
            // A line break inside an entry would become an extra line and shift each later
            // description by one on the next load.
            line.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
            content.append(platform::toWindows1252(line));
            content.append("\r\n");
        }
        if (!platform::replaceFile(path, content))
            problems.unwritten.append(path);
    }
    return problems;
}

} // namespace model
