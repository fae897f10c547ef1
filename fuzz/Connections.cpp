// The connection list of the data folder.
#include "FuzzSupport.h"

#include "link/ConnectionArray.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::init();
    const QString folder = QDir(fuzz::folder()).filePath(QStringLiteral("connections"));
    QDir().mkpath(folder);
    // Clears what an earlier input left behind, so that each run depends on its own bytes. This
    // deletes the folder itself too, hence the second mkpath before writeInput.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    fuzz::writeInput(data, size, QStringLiteral("connections/Connections.dat"));
    devlink::CConnectionArray list(folder);
    for (int i = 0; i < list.GetCount(); ++i)
        (void)list.GetAt(i)->name.size();
    return 0;
}
