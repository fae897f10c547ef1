// Set-point files and the tables imported into them.
#include "FuzzSupport.h"

#include "measurement/DnvFile.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::init();
    const QByteArray bytes = fuzz::bytes(data, size);
    (void)measurement::ParseDnvBytes(bytes);
    for (const int kind : {0, 1, 2}) {
        // A fresh vector for each kind, so that the rows of one import are not there when the next
        // begins.
        std::vector<measurement::CFileRow> rows;
        (void)measurement::ImportDnvRows(bytes, kind, rows);
    }
    return 0;
}
