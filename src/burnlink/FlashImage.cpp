#include "burnlink/FlashImage.h"

#include <algorithm>
#include <cstring>

namespace burnlink {

namespace {

// A block that starts near the end of a buffer reads up to 511 bytes beyond it.
constexpr std::uint32_t kSlack = CFlashImage::kBlock;

std::unique_ptr<std::uint8_t[]> makeBuffer(std::uint32_t size)
{
    return std::unique_ptr<std::uint8_t[]>(new std::uint8_t[size + kSlack]);
}

} // namespace

CFlashImage::CFlashImage()
    : m_a(makeBuffer(kA.size)), m_b(makeBuffer(kB.size)), m_c(makeBuffer(kC.size)),
      m_linear(makeBuffer(kLinearSize))
{}

bool CFlashImage::canHold(bool linear, std::uint32_t firstStart, const FlashWindow& w)
{
    if (linear)
        return w.start >= firstStart && std::uint64_t(w.end) - firstStart < kLinearSize;
    for (const Region& r : {kA, kB, kC}) {
        if (w.start >= r.first && std::uint64_t(w.end) < std::uint64_t(r.first) + r.size)
            return true;
    }
    return false;
}

void CFlashImage::prepare(const CChipDefinition& chip, std::uint8_t fill)
{
    m_windows = chip.windows;
    m_linearChip = chip.isLinear();
    m_linearOrigin = m_windows.empty() ? 0 : m_windows.front().start;
    m_inWindows = 0;
    m_fill = fill;
    if (m_linearChip) {
        // Only the span the windows use is ever read, so only that is filled.
        std::uint64_t span = 0;
        for (const FlashWindow& w : m_windows)
            span = std::max<std::uint64_t>(span, std::uint64_t(w.end) - m_linearOrigin + 1);
        std::memset(m_linear.get(), fill, std::min<std::uint64_t>(span, kLinearSize) + kSlack);
    } else {
        std::memset(m_a.get(), fill, kA.size + kSlack);
        std::memset(m_b.get(), fill, kB.size + kSlack);
        std::memset(m_c.get(), fill, kC.size + kSlack);
    }
}

std::uint8_t* CFlashImage::locate(std::uint32_t address) const
{
    if (m_linearChip) {
        if (address < m_linearOrigin || address - m_linearOrigin >= kLinearSize)
            return nullptr;
        return m_linear.get() + (address - m_linearOrigin);
    }
    if (address >= kC.first && address - kC.first < kC.size)
        return m_c.get() + (address - kC.first);
    if (address >= kB.first && address - kB.first < kB.size)
        return m_b.get() + (address - kB.first);
    if (address < kA.size)
        return m_a.get() + address;
    return nullptr;
}

bool CFlashImage::isOutsideAddressWindows(std::uint32_t address) const
{
    return std::none_of(m_windows.begin(), m_windows.end(),
                        [address](const FlashWindow& w) { return w.contains(address); });
}

void CFlashImage::store(std::uint32_t address, const std::uint8_t* data, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i, ++address) {
        const bool inside = !isOutsideAddressWindows(address);
        if (m_linearChip && !inside)
            continue;
        std::uint8_t* slot = locate(address);
        if (slot == nullptr)
            continue;
        *slot = inside ? data[i] : 0xFF;
        if (inside)
            ++m_inWindows;
    }
}

std::uint8_t CFlashImage::at(std::uint32_t address) const
{
    const std::uint8_t* slot = locate(address);
    return slot != nullptr ? *slot : m_fill;
}

const std::uint8_t* CFlashImage::block(std::uint32_t address) const
{
    if (m_linearChip)
        return locate(address);
    // A windowed chip's block takes its buffer from its start address.
    if (address >= kC.first)
        return m_c.get() + std::min(address - kC.first, kC.size);
    if (address >= kB.first)
        return m_b.get() + std::min(address - kB.first, kB.size);
    return m_a.get() + std::min(address, kA.size);
}

} // namespace burnlink
