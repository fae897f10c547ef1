#include "widgets/controls/FillingLevel.h"

#include "link/util/MyString.h"

#include <algorithm>
#include <cmath>

namespace widgets {

double FillingFraction(double level, double minimum, double maximum)
{
    if (maximum == minimum || !std::isfinite(level))
        return 0.0;
    return std::clamp((level - minimum) / (maximum - minimum), 0.0, 1.0);
}

bool IsSegmentFilled(double fraction, int index, int count)
{
    if (count <= 0)
        return false;
    // In half segments, so that a level exactly at a middle is not lost to rounding.
    return fraction * (2.0 * count) >= 2.0 * (count - index - 1) + 1.0 - 1e-9;
}

QString FillingPercentText(double fraction)
{
    return devlink::FormatNumber(std::round(fraction * 100.0), 0, false) + QStringLiteral(" %");
}

} // namespace widgets
