#pragma once

// Burnlink's four arguments: chip, image file, "com<n>", "no_dialog".
// Any argument makes the run unattended.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace burnlink {

struct CommandLine
{
    bool automatic = false;
    QString chip;
    std::optional<QString> imagePath;
    std::uint8_t portIndex = 0; // COM(portIndex + 1); COM1 unless argument 3 names a port
    bool showProgress = true;

    // `arguments` without the program name.
    [[nodiscard]] static CommandLine parse(const QStringList& arguments);
};

} // namespace burnlink
