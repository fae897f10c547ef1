#include "burnlink/ChipFile.h"

namespace burnlink {

bool CChipFile::load(const CBurnlinkFolders& folders)
{
    m_chips.clear();
    if (!m_file.load(folders.find(QStringLiteral("CHIPDEF.INI"))))
        return false;
    for (const QString& section : m_file.sectionNames()) {
        if (CChipDefinition::HasRequiredKeys(m_file, section))
            m_chips << section;
    }
    return true;
}

CChipDefinition CChipFile::definition(const QString& chip) const
{
    return CChipDefinition::Load(m_file, chip);
}

} // namespace burnlink
