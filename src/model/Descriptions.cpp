#include "model/Descriptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>

namespace model {
namespace {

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

// Windows-1252 between 0x80 and 0x9F; the rest is Latin-1. Unassigned bytes
// keep their value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString decode(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        text.append(u >= 0x80 && u < 0xA0 ? QChar(kHigh[u - 0x80]) : QChar(u));
    }
    return text;
}

QByteArray encode(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes.append(static_cast<char>(u));
            continue;
        }
        const auto* found = std::find(kHigh.begin(), kHigh.end(), u);
        bytes.append(found != kHigh.end() ? static_cast<char>(0x80 + (found - kHigh.begin())) : '?');
    }
    return bytes;
}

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
        lines.append(decode(line));
        start = end + 1;
    }
    return lines;
}

// A description file is text: a NUL or another control byte but tab, CR and
// LF means it is not one of ours any more.
bool looksDamaged(const QByteArray& content)
{
    return std::any_of(content.begin(), content.end(), [](char b) {
        const auto u = static_cast<unsigned char>(b);
        return u < 0x20 && u != '\t' && u != '\r' && u != '\n';
    });
}

void setAside(const QString& path)
{
    QString target = path + QStringLiteral(".damaged");
    for (int n = 1; QFile::exists(target); ++n)
        target = path + QStringLiteral(".damaged%1").arg(n);
    QFile::rename(path, target);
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
                if (looksDamaged(content)) {
                    setAside(path);
                    problems.setAside.append(path);
                } else {
                    lines = splitLines(content);
                    open = true;
                }
            } else {
                problems.unreadable.append(path);
            }
        }
        QStringList& list = lists[k];
        list.clear();
        if (counts[k] < 0) {
            if (open)
                list = lines;
            continue;
        }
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
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            problems.unwritten.append(path);
            continue;
        }
        QByteArray content;
        for (const QString& entry : lists[k]) {
            QString line = entry;
            line.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
            content.append(encode(line));
            content.append("\r\n");
        }
        if (file.write(content) != content.size() || !file.commit())
            problems.unwritten.append(path);
    }
    return problems;
}

} // namespace model
