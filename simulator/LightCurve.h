#pragma once
// The day curve that the simulated lights follow: the programs the builder
// stores in the channels and the live intensities agree with it.
namespace lightcurve {

struct Point
{
    int minute;
    int percent;
};

// The channel's program: four points, or none for a channel that is not in use.
int pointCount(int channel);
Point point(int channel, int i);
// The intensity in tenths of a percent at the minute of the day.
int intensity(int channel, int minute);

} // namespace lightcurve
