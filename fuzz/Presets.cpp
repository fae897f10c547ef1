// The flow presets of the current pumps.
#include "FuzzSupport.h"

#include "editors/water/PumpPresetList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::init();
    const QString path = fuzz::writeInput(data, size, QStringLiteral("PumpPresets.json"));
    // The same file is loaded with both flag values, each into its own list, so no entries carry
    // over.
    CPumpPresetList older(false);
    (void)older.load(path, false);
    CPumpPresetList list;
    (void)list.load(path, true);
    return 0;
}
