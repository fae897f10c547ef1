#include "burnlink/ChipTable.h"

#include <array>

namespace burnlink {

namespace {

struct Row
{
    const char* name{};
    ChipQuirks quirks;
};

// clang-format off
constexpr std::array kRows{
    //                    no prompt, no frame ack, 3-byte address, erase before download
    Row{"TQ32B110",     {true,  true,  false, true }},
    Row{"TQ32B120",     {true,  true,  false, true }},
    Row{"TQ32B130",     {false, true,  false, false}},
    Row{"TQ32B410",     {false, false, true,  false}},
    Row{"TQ32B420/430", {false, false, true,  false}},
};
// clang-format on

} // namespace

ChipQuirks quirksOf(const QString& chipName)
{
    for (const Row& row : kRows) {
        if (chipName == QLatin1String(row.name))
            return row.quirks;
    }
    return {};
}

ClassLimits limitsOf(bool linearChip)
{
    using std::chrono::seconds;
    return linearChip ? ClassLimits{seconds(360), seconds(100)} : ClassLimits{seconds(60), seconds(10)};
}

} // namespace burnlink
