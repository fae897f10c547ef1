// The e-mail settings of the data folder.
#include "FuzzSupport.h"

#include "settings/notifications/EmailSettings.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::init();
    const QString folder = QDir(fuzz::folder()).filePath(QStringLiteral("email"));
    // Nothing from an earlier input may reach this one. The folder goes as well and must be made
    // again, since writeInput opens files but creates no folders.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    fuzz::writeInput(data, size, QStringLiteral("email/EmailSettings.dat"));
    CEmailSettings settings(folder, nullptr);
    (void)settings.entries.size();
    return 0;
}
