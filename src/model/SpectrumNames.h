#pragma once

// The light sources' names by id, loaded with the light planning's spectra.

#include <QString>

#include <cstdint>
#include <map>

namespace model {

// Replaces the table (the light planning loads it at start).
void setSpectrumNames(std::map<std::uint8_t, QString> table);
// The name of a light source; empty when unknown.
[[nodiscard]] QString spectrumName(std::uint8_t id);

} // namespace model
