#pragma once

// The decoded firmware image: what the flash should hold, by device address.
//
// A windowed chip keeps its flash in three address ranges, each with a buffer
// of its own (A: 0x00000000-0x002FFFFF, B: 0x00400000-0x005FFFFF,
// C: 0x20000000-0x201FFFFF). A linear chip keeps one buffer of 64 MiB counted
// from the start of its first address window. The buffers are made once; every
// decode refills the part the chip uses.

#include "burnlink/ChipDefinition.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace burnlink {

class CFlashImage
{
public:
    static constexpr std::uint32_t kBlock = 512;

    CFlashImage();

    // True when the buffers of the chip class can hold window `w` (linear: counted from `firstStart`).
    [[nodiscard]] static bool canHold(bool linear, std::uint32_t firstStart, const FlashWindow& w);

    // Selects the chip and fills what it uses with `fill`.
    void prepare(const CChipDefinition& chip, std::uint8_t fill);
    // Stores a run of bytes from a file: inside an address window the byte
    // itself, in a windowed chip's buffer range outside every window 0xFF,
    // anything else is dropped.
    void store(std::uint32_t address, const std::uint8_t* data, std::size_t count);
    // How many bytes of the file landed inside an address window since prepare().
    [[nodiscard]] std::uint64_t bytesInWindows() const { return m_inWindows; }

    // The image byte at a device address inside the chip's buffers.
    [[nodiscard]] std::uint8_t at(std::uint32_t address) const;
    // The 512 bytes of the block that starts at a device address; they may
    // reach past the window's end.
    [[nodiscard]] const std::uint8_t* block(std::uint32_t address) const;
    [[nodiscard]] bool isOutsideAddressWindows(std::uint32_t address) const;

private:
    struct Region
    {
        std::uint32_t first;
        std::uint32_t size;
    };
    static constexpr Region kA{0x00000000, 0x300000};
    static constexpr Region kB{0x00400000, 0x200000};
    static constexpr Region kC{0x20000000, 0x200000};
    static constexpr std::uint32_t kLinearSize = 0x4000000;

    // The buffer and index of a device address; nullptr when none holds it.
    [[nodiscard]] std::uint8_t* locate(std::uint32_t address) const;

    std::unique_ptr<std::uint8_t[]> m_a, m_b, m_c, m_linear;
    std::vector<FlashWindow> m_windows;
    bool m_linearChip = true;
    std::uint32_t m_linearOrigin = 0;
    std::uint64_t m_inWindows = 0;
    std::uint8_t m_fill = 0xFF;
};

} // namespace burnlink
