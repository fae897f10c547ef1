#pragma once

// 8-bit text, in files and on devices, is Windows-1252. Text files end their
// lines with CR LF.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

[[nodiscard]] QString fromWindows1252(const QByteArray& bytes);
// Characters that Windows-1252 cannot hold become "?".
[[nodiscard]] QByteArray toWindows1252(const QString& text);
[[nodiscard]] QChar fromWindows1252(char byte);

// The lines of a Windows-1252 text file (CR LF or LF), or nothing when it
// cannot be read.
[[nodiscard]] std::optional<QStringList> readTextFile(const QString& path);
// Lines joined with CR LF, each line ended by one.
[[nodiscard]] QByteArray textFileBytes(const QStringList& lines);

} // namespace platform
