#pragma once

// The parts of a light planning project that the colour band and the lamp
// variant dialog work on: the light sources with their maximum brightness,
// and the light mixes of the day, each a brightness per light source and a
// colour temperature at a minute of the day.

#include <QColor>

#include <vector>

struct CLWPLightSource
{
    double maxBrightnessLumen = 0;
    double maxBrightnessWatt = 0;
};

struct CLWPLightMix
{
    std::vector<double> brightness; // percent, one per light source
    double kelvin = 6500;
};

// A light source's spectrum as far as the colour band uses it: its share of
// the brightness (overwritten while drawing) and its weight.
struct CLightSpectrum
{
    double factor1 = 1.0;
    double factor2 = 0.5;
};
using CLightSpectrumMixer = std::vector<CLightSpectrum>;

class CLumenweaveProject
{
public:
    struct TimedMix
    {
        int minute = 0;
        CLWPLightMix mix;
    };

    std::vector<CLWPLightSource> lightSources;
    std::vector<TimedMix> mixes; // by minute of the day

    // The mix at a minute, interpolated between the neighbouring mixes; the
    // day wraps over midnight. No mixes: an empty mix.
    [[nodiscard]] CLWPLightMix GetMixAtTime(int minute) const;
};

// The colour of a black body at that temperature.
[[nodiscard]] QColor KelvinToRgb(double kelvin);
