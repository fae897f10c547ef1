/*
 * Converts a factor to a trackbar position and back by mirroring it within the range (100 in 0 to
 * 120 sits at 20), or unchanged when upperEnd is below lowerEnd.
 */
#include "model/PowerBalancingFactor.h"

#include <algorithm>

int CPowerBalancingFactor::TrackbarMinimum() const
{
    return std::min(lowerEnd, upperEnd);
}

int CPowerBalancingFactor::TrackbarMaximum() const
{
    return std::max(lowerEnd, upperEnd);
}

int CPowerBalancingFactor::TrackbarPosition() const
{
    if (upperEnd < lowerEnd)
        return factor;
    return TrackbarMinimum() + TrackbarMaximum() - factor;
}

void CPowerBalancingFactor::SetFromTrackbar(int position)
{
    factor = upperEnd < lowerEnd ? position : TrackbarMinimum() + TrackbarMaximum() - position;
}
