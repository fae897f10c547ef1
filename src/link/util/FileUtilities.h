#pragma once

// Paths, file lists and the check of a name that is to become a file.
// A backslash in a path is a folder separator, as in stored paths.

#include <QString>
#include <QStringList>

namespace devlink {

// Folder and file name with exactly one separator between them; nothing is cut.
[[nodiscard]] QString PathJoin(const QString& folder, const QString& fileName);

// Empties `files`, then adds the full path of every file (not folder) in the
// folder, by name. Returns the count.
int ListFilesInFolder(const QString& folder, QStringList& files);

// The text after the last separator; with `cutAtFirstDot`, the part before its first ".".
[[nodiscard]] QString FileNameFromPath(const QString& path, bool cutAtFirstDot);

// The text after the last "." anywhere in the text (also in a folder name), or empty.
[[nodiscard]] QString GetFileExtension(const QString& path);

// 0 for a usable file name; -1 empty or 256 characters and more; the code of
// a forbidden character; 46 for dots only; -2 to -6 for CLOCK$, AUX, CON, NUL,
// PRN; -7 to -15 for COM1 to COM9 and -16 to -24 for LPT1 to LPT9 (also with
// an extension; COM0 and LPT0 give 42 and 33 minus the code of "0").
[[nodiscard]] int ValidateFileName(const QString& name);

} // namespace devlink
