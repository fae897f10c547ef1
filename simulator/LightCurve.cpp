#include "LightCurve.h"

namespace lightcurve {

namespace {
// Daylight, blue, royal blue, red, green, UV, moonlight, refugium.
constexpr int kPeaks[] = {100, 80, 90, 40, 30, 20, 5, 60};
constexpr int kChannelsInUse = 8;
} // namespace

int pointCount(int channel)
{
    return channel >= 0 && channel < kChannelsInUse ? 4 : 0;
}

Point point(int channel, int i)
{
    const int peak = kPeaks[channel % kChannelsInUse];
    if (channel == 6) { // moonlight: glows through the night
        const Point night[] = {{0, peak}, {360, 0}, {1260, 0}, {1439, peak}};
        return night[i];
    }
    const int start = 600 + 10 * channel;
    const Point day[] = {{start, 0}, {start + 90, peak}, {1140, peak}, {1230, 0}};
    return day[i];
}

int intensity(int channel, int minute)
{
    const int count = pointCount(channel);
    if (count == 0)
        return 0;
    Point before = point(channel, count - 1);
    before.minute -= 1440;
    for (int i = 0; i <= count; ++i) {
        Point after = i < count ? point(channel, i) : point(channel, 0);
        if (i == count)
            after.minute += 1440;
        if (minute < after.minute) {
            const int span = after.minute - before.minute;
            const int tenths = span <= 0 ? after.percent * 10
                                         : (before.percent * 10 * (after.minute - minute) +
                                            after.percent * 10 * (minute - before.minute)) /
                                               span;
            return tenths;
        }
        before = after;
    }
    return before.percent * 10;
}

} // namespace lightcurve
