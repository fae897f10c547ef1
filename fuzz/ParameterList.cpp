// Parameter lists: settings backups and definition files.
#include "FuzzSupport.h"

#include "model/ParameterArray.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::init();
    const QString path = fuzz::writeInput(data, size, QStringLiteral("list.par"));
    CParameterArray list;
    // Only a list that loaded is formatted. The path is the same each time, as writeInput
    // truncates the previous input.
    if (list.LoadFromFile(path))
        (void)list.FormatLines();
    return 0;
}
