#pragma once

// Where Burnlink's files live. The program folder holds them all; an owner can
// supply a file of their own in Burnlink's data folder, which is read first, and
// when the program folder is read-only Burnlink writes to the data folder.

#include <QString>

namespace burnlink {

class CBurnlinkFolders
{
public:
    // The folder of the running program and $XDG_DATA_HOME/Burnlink.
    [[nodiscard]] static CBurnlinkFolders standard();
    CBurnlinkFolders(QString programFolder, QString dataFolder);

    [[nodiscard]] const QString& programFolder() const { return m_program; }
    [[nodiscard]] const QString& dataFolder() const { return m_data; }

    // The file to read: the data folder's copy, else the program folder's, else
    // the installed share/burnlink one; the program folder's path when none exists.
    [[nodiscard]] QString find(const QString& name) const;
    [[nodiscard]] bool exists(const QString& name) const;
    // The file to write: an existing copy in the data folder, else the program
    // folder when it is writable, else the data folder.
    [[nodiscard]] QString writable(const QString& name) const;

private:
    QString m_program;
    QString m_data;
};

} // namespace burnlink
