#pragma once

// What every fuzz target shares: one Qt application, a prompt that answers
// every question with its default, and a scratch folder for file readers.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Sets up once; cheap on later calls. Clears the questions asked so far.
void init();
// The scratch folder, emptied of nothing: each target writes its own names.
[[nodiscard]] QString folder();
// Writes the input to `name` in the scratch folder and returns the path.
QString writeInput(const std::uint8_t* data, std::size_t size, const QString& name);
[[nodiscard]] inline QByteArray bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

} // namespace fuzz
