#pragma once

// The eight devices that the simulator plays, for the tests that go through
// every page of each, and the language those tests show their pages in.

#include "model/Family.h"
#include "shell/LanguageCatalogue.h"

#include <gtest/gtest.h>
#include <QtGlobal>

#include <array>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace test {

struct SimulatedDevice
{
    const char* simulated; // the simulator's name for it
    model::Family family;
    int startPage; // the key of the page its document opens on
};

inline constexpr SimulatedDevice kSimulatedDevices[] = {
    {"vantorix3", model::Family::Vantorix3, 20}, {"vantorix4", model::Family::Vantorix4, 270},
    {"vazu", model::Family::Vazu, 210},          {"halvaro", model::Family::Halvaro, 251},
    {"kv6", model::Family::KelvraKV6, 1},        {"kv7", model::Family::KelvraKV7, 10},
    {"raror2", model::Family::Raror2, 200},      {"raror3", model::Family::Raror3, 351},
};

inline void PrintTo(const SimulatedDevice& device, std::ostream* out)
{
    *out << device.simulated;
}

// The pages of one device that one case of a sweep takes: every `of`-th item,
// from `shard` on, so that no case runs long.
struct PageShard
{
    SimulatedDevice device;
    int shard = 0;
    int of = 1;
};

inline void PrintTo(const PageShard& shard, std::ostream* out)
{
    *out << shard.device.simulated << ' ' << shard.shard + 1 << '/' << shard.of;
}

// The cases of a sweep, `of[i]` of them for the i-th simulated device.
inline std::vector<PageShard> pageShards(const std::array<int, std::size(kSimulatedDevices)>& of)
{
    std::vector<PageShard> all;
    for (std::size_t d = 0; d < of.size(); ++d) {
        for (int n = 0; n < of[d]; ++n)
            all.push_back({kSimulatedDevices[d], n, of[d]});
    }
    return all;
}

inline std::string pageShardName(const testing::TestParamInfo<PageShard>& info)
{
    return std::string(info.param.device.simulated) + "_" + std::to_string(info.param.shard + 1) + "of" +
           std::to_string(info.param.of);
}

// With NEREVO_PAGE_LANGUAGE=1 the windows are shown in English (for the
// pictures); a test may also ask for a language itself.
struct ScopedPageLanguage
{
    explicit ScopedPageLanguage(int language = 0)
    {
        if (language == 0)
            language = qEnvironmentVariableIntValue("NEREVO_PAGE_LANGUAGE");
        if (language != 0)
            LanguageCatalogue::Install(language);
    }
    ~ScopedPageLanguage() { LanguageCatalogue::Install(0); }
    ScopedPageLanguage(const ScopedPageLanguage&) = delete;
    ScopedPageLanguage& operator=(const ScopedPageLanguage&) = delete;
};

} // namespace test
