#pragma once

// One section of CHIPDEF.INI: the control program, the flash address windows
// and the line speeds of a chip.

#include "burnlink/IniFile.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace burnlink {

struct FlashWindow
{
    std::uint32_t start = 0;
    std::uint32_t end = 0;  // inclusive
    std::uint32_t base = 0; // subtracted from device addresses on the wire

    [[nodiscard]] std::uint64_t size() const { return std::uint64_t(end) - start + 1; }
    [[nodiscard]] bool contains(std::uint32_t a) const { return a >= start && a <= end; }
};

class CChipDefinition
{
public:
    static constexpr int kMaxWindows = 10;

    // True when DownloadFile, LoadAddress, StartAddress, EndAddress, FlashSize,
    // Clock and Baud are all present and not empty.
    [[nodiscard]] static bool HasRequiredKeys(const CIniFile& file, const QString& section);
    // Reads a section; a missing section gives an empty definition.
    [[nodiscard]] static CChipDefinition Load(const CIniFile& file, const QString& section);

    QString name;
    QString downloadFile;
    std::uint32_t loadAddress = 0;
    std::vector<FlashWindow> windows;
    QStringList clocks;
    std::vector<int> baud;
    std::vector<int> baud2;
    // Why the definition cannot be used with a chip; empty when it can.
    QString problem;

    // A windowed chip's control program name starts with a lower-case "m".
    [[nodiscard]] bool isLinear() const { return !downloadFile.startsWith(QLatin1Char('m')); }
    // The speed of the boot ROM and the speed after the download, for a clock entry.
    [[nodiscard]] int bootBaud(int clockIndex) const;
    [[nodiscard]] int workingBaud(int clockIndex) const;

private:
    void check();
};

// The items of a comma-separated list, empty items skipped.
[[nodiscard]] QStringList splitList(const QString& value);
// A hexadecimal number as the chip file writes them: leading blanks, an optional
// 0x, digits up to the first other character; 0 without digits.
[[nodiscard]] std::uint32_t parseHexItem(const QString& item);

} // namespace burnlink
