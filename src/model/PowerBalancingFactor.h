#pragma once

#include <QString>

#include <cstdint>

// One illumination channel's share of a Kelvra KV7 light's power.
class CPowerBalancingFactor
{
public:
    // The trackbar position that shows the factor; the top of the trackbar
    // always stands for the upper end.
    [[nodiscard]] int TrackbarPosition() const;
    [[nodiscard]] int TrackbarMinimum() const;
    [[nodiscard]] int TrackbarMaximum() const;
    void SetFromTrackbar(int position);

    std::int32_t factor = 100;
    std::int32_t lowerEnd = 0;
    std::int32_t upperEnd = 120;
    QString name;
    std::int32_t reserved = 0xFFFFFF; // carried with every copy; nothing reads it
};
