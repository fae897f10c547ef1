#pragma once

// The programmer as a program: start-up, the main window or the unattended
// run, and the exit code.

#include "burnlink/BurnlinkFolders.h"

#include <QStringList>

namespace burnlink {

class CBurnlinkApp
{
public:
    explicit CBurnlinkApp(CBurnlinkFolders folders) : m_folders(std::move(folders)) {}
    // `arguments` without the program name; returns the exit code.
    int run(const QStringList& arguments);

private:
    // `detail` is a second line for the box: what the user can do about it.
    int startupFailure(bool automatic, const char* text, const QString& detail = QString());
    [[nodiscard]] QString chipFileProblem() const;

    CBurnlinkFolders m_folders;
};

} // namespace burnlink
