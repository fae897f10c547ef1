/*
 * Keeps one shared table of light source names; setting it replaces all entries, and looking up an
 * id never adds one.
 */
#include "model/SpectrumNames.h"

#include <map>

namespace model {
namespace {
std::map<std::uint8_t, QString>& names()
{
    // Created at the first call, so it exists whenever either function needs it.
    static std::map<std::uint8_t, QString> table;
    return table;
}
} // namespace

void setSpectrumNames(std::map<std::uint8_t, QString> table)
{
    names() = std::move(table);
}

QString spectrumName(std::uint8_t id)
{
    const auto it = names().find(id);
    return it == names().end() ? QString() : it->second;
}

} // namespace model
