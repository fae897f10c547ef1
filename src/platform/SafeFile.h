#pragma once

// Files are replaced, never rewritten in place: the new content goes to a
// temporary file that is renamed over the old one, so a failure leaves the old
// file whole. A file that exists but did not load is set aside before it would
// be replaced, so that a damaged file is never lost.

#include <QByteArray>
#include <QString>

namespace platform {

// What a file operation did; `error` says why it failed, for the user.
struct FileResult
{
    bool ok = true;
    QString error;

    [[nodiscard]] static FileResult success() { return {}; }
    [[nodiscard]] static FileResult failure(QString why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

// Who may read a replaced file: as the user's defaults allow, or its owner alone
// (a file that holds what others must not read).
enum class FileAccess
{
    Default,
    OwnerOnly
};

// Writes the bytes to `path` by temporary file and rename.
FileResult replaceFile(const QString& path, const QByteArray& bytes, FileAccess access = FileAccess::Default);

// Renames `path` to "<path>.damaged" (or "<path>.damaged-2", ...) so that a
// later save does not overwrite it. Succeeds at once when the file is gone.
// `asidePath`, when given, receives the new name.
FileResult setAside(const QString& path, QString* asidePath = nullptr);

// Reads a whole file; `ok` false when it exists but cannot be read.
struct FileContent
{
    bool exists = false;
    bool ok = false;
    QByteArray bytes;
    QString error;
};
[[nodiscard]] FileContent readWholeFile(const QString& path);

} // namespace platform
