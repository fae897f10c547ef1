// The flash programmer's chip definitions.
#include "FuzzSupport.h"

#include "burnlink/ChipFile.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::init();
    const QString folder = QDir(fuzz::folder()).filePath(QStringLiteral("chips"));
    // writeInput creates no folders, so this one has to exist first, or the open would fail and
    // the loader would find no file from this input.
    QDir().mkpath(folder);
    fuzz::writeInput(data, size, QStringLiteral("chips/CHIPDEF.INI"));
    burnlink::CChipFile file;
    if (file.load(burnlink::CBurnlinkFolders(folder, folder))) {
        for (const QString& chip : file.chips())
            (void)file.definition(chip);
    }
    return 0;
}
