#pragma once

// CHIPDEF.INI as the program starts with it: the sections that can be listed.

#include "burnlink/BurnlinkFolders.h"
#include "burnlink/ChipDefinition.h"
#include "burnlink/IniFile.h"

#include <QStringList>

namespace burnlink {

class CChipFile
{
public:
    // False when the file is missing; the caller reports "REGIST FAILED!".
    bool load(const CBurnlinkFolders& folders);
    // The sections with every required key, in file order.
    [[nodiscard]] const QStringList& chips() const { return m_chips; }
    [[nodiscard]] CChipDefinition definition(const QString& chip) const;

private:
    CIniFile m_file;
    QStringList m_chips;
};

} // namespace burnlink
