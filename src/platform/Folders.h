#pragma once

// The program's folders.
//
// The data folder ($XDG_DATA_HOME/Nerevo) holds what the program writes: the
// connection list, description files, per-device folders. Program data
// (definitions, tips, firmware, presets) is looked for in the data folder
// first, so that an owner can supply a file, then beside the program, then in
// the installed share/ folder.

#include <QString>

namespace platform {

// The data folder; made when it does not exist yet.
[[nodiscard]] QString dataFolder();

// The folder of the running program.
[[nodiscard]] QString programFolder();

// The first existing file of that relative name in the data folder, beside the
// program, or in share/nerevo; empty when there is none. Backslashes in the
// name are folder separators.
[[nodiscard]] QString findProgramData(const QString& relativePath);
// The same for a folder of program data (the accessories' firmware files).
[[nodiscard]] QString findProgramDataFolder(const QString& relativePath);

// The folder a file dialog opens in: where the last file chosen under `key`
// lay (kept in the settings), the first time the user's documents folder, or
// home when there is none. Dialogs of no kind of their own share one key.
[[nodiscard]] QString userFileFolder(const QString& key = QStringLiteral("FileFolder"));
// Keeps the folder of `file` as the one the dialogs under `key` open in next.
void rememberUserFileFolder(const QString& file, const QString& key = QStringLiteral("FileFolder"));

// A stored or built-in path with its backslashes turned into folder separators.
[[nodiscard]] QString fromStoredPath(const QString& path);

} // namespace platform
