/*
 * Path helpers that work on the text alone, a folder listing, and a check of names that are to
 * become files. Separators of both kinds are accepted, and PathJoin turns them into forward
 * slashes. ListFilesInFolder alone reads the disk, and it sends its folder through PathJoin first.
 */
#include "link/util/FileUtilities.h"

#include <QDir>

namespace devlink {

namespace {

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// Index of the last slash or backslash, or -1. The caller adds 1, so a path without a separator
// yields the whole text.
qsizetype lastSeparator(const QString& path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (isSeparator(path.at(i)))
            return i;
    }
    return -1;
}

} // namespace

QString PathJoin(const QString& folder, const QString& fileName)
{
    QString left = folder;
    left.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString right = fileName;
    right.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (left.isEmpty())
        return right;
    // The size test keeps a lone "/", so the root folder does not shrink to an empty, relative
    // path.
    while (left.size() > 1 && left.endsWith(QLatin1Char('/')))
        left.chop(1);
    while (right.startsWith(QLatin1Char('/')))
        right.remove(0, 1);
    if (right.isEmpty())
        return left;
    // The root already ends in its separator: "/" and "a" give "/a", not "//a".
    if (left == QLatin1String("/"))
        return left + right;
    return left + QLatin1Char('/') + right;
}

int ListFilesInFolder(const QString& folder, QStringList& files)
{
    files.clear();
    // Joining an empty name only normalises the folder: backslashes become slashes and trailing
    // ones go.
    QDir dir(PathJoin(folder, QString()));
    const auto entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const auto& e : entries)
        files.append(e.absoluteFilePath());
    return static_cast<int>(files.size());
}

QString FileNameFromPath(const QString& path, bool cutAtFirstDot)
{
    QString name = path.mid(lastSeparator(path) + 1);
    if (cutAtFirstDot) {
        // The first dot counts, so "a.tar.gz" becomes "a" and ".ini" becomes empty.
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        if (dot >= 0)
            name.truncate(dot);
    }
    return name;
}

QString GetFileExtension(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : path.mid(dot + 1);
}

int ValidateFileName(const QString& name)
{
    if (name.isEmpty())
        return -1;
    static const QString forbidden = QStringLiteral("\"*/:<>?\\|");
    qsizetype firstDot = -1;
    bool onlyDots = true;
    qsizetype i = 0;
    // Stopping at 256 characters means a forbidden character among them is reported before the
    // excessive length is.
    for (; i < name.size() && i < 256; ++i) {
        const QChar c = name.at(i);
        if (c.unicode() < 32 || forbidden.contains(c))
            return c.unicode();
        if (c == QLatin1Char('.')) {
            if (firstDot < 0)
                firstDot = i;
        } else {
            onlyDots = false;
        }
    }
    if (name.size() >= 256)
        return -1;
    if (onlyDots)
        return '.';
    // A leading dot leaves nothing before the first dot, so no device name can match.
    if (name.startsWith(QLatin1Char('.')))
        return 0;
    // Device names are compared without any extension, so "nul.tar.gz" is checked as "nul" and
    // gives -5.
    const QString base = firstDot < 0 ? name : name.left(firstDot);
    struct Reserved
    {
        const char* name;
        int code;
    };
    static const Reserved reserved[] = {{"AUX", -3}, {"CON", -4}, {"NUL", -5}, {"PRN", -6}, {"CLOCK$", -2}};
    for (const Reserved& r : reserved) {
        if (base.compare(QLatin1String(r.name), Qt::CaseInsensitive) == 0)
            return r.code;
    }
    // Only a device name with its digit is reserved: "Comb.txt" is a good name.
    if (base.size() == 4 && base.at(3).isDigit() && base.at(3).unicode() < 128) {
        // This is the character code, not the digit's value: "COM1" gives 42 - 49 = -7 and "LPT1"
        // gives 33 - 49 = -16.
        const int digit = base.at(3).unicode();
        if (base.left(3).compare(QLatin1String("COM"), Qt::CaseInsensitive) == 0)
            return 42 - digit;
        if (base.left(3).compare(QLatin1String("LPT"), Qt::CaseInsensitive) == 0)
            return 33 - digit;
    }
    return 0;
}

} // namespace devlink
