#pragma once

// What the light program page of one illumination channel offers on each
// device: the controllers' pages edit the whole channel, the lights' pages
// its day program and a few options.

#include <cstdint>

enum class LevelText : std::uint8_t
{
    Truncated, // whole percent, the fraction dropped
    Rounded,   // whole percent, rounded
    OneDecimal,
};

enum class LightSourceSection : std::uint8_t
{
    None,
    Editable, // behind the firmware gate
    Display,  // behind the firmware gate, never written
};

enum class WriteScheme : std::uint8_t
{
    // The points when the settings changed, then settings, options, shifts
    // and burn-in when anything changed.
    Controller,
    // The whole channel; the options byte always has bits 0 to 2 set.
    Light,
    // Options, points and the settings word, each when its part changed.
    PerPart,
};

enum class OperatingHours : std::uint8_t
{
    None,
    Lamp,     // 10351 in the lamp-data block
    VazuLamp, // 10311, and 10469 from channel 16 on
};

// How the chart's labels are sized.
enum class ChartLabels : std::uint8_t
{
    Scaled,  // they grow and shrink with the chart
    Fixed11, // held at the chart's default size
    Fixed13,
};

struct LightProgramFeatures
{
    bool rainCloudsThunder = true;
    bool seasonal = true;
    int seasonalSince = 0;      // firmware gate of the seasonal box
    bool switchingPairs = true; // false: every channel is shown as points
    bool dimmableCheck = true;
    bool temperatureCheck = true;
    bool burnIn = true;
    OperatingHours hours = OperatingHours::Lamp;
    bool colour = true;
    bool pcDescription = true;
    bool controllerDescription = true;
    bool timeShifts = true;
    bool copy = true;
    LightSourceSection lightSource = LightSourceSection::Editable;
    bool overlay = true;
    bool sortBeforeListing = true;
    bool rowsBelowMaximum = false;
    LevelText levelText = LevelText::Truncated;
    int lineWidth = 1;
    bool blocksOnCopy = true;     // a copying or multichannel channel is not edited here
    bool hidesChartOnCopy = true; // false: a copying channel's curve is drawn with fixed points
    ChartLabels chartLabels = ChartLabels::Fixed13;
    bool showsMultichannelNotice = true;
    bool emptyChartDoubleClickAdds = true;
    bool needsModelEntry = false; // nothing is read until the device's model is recognised
    bool overlayHitEditsPoint = false;
    bool sortsEditedPair = true;
    bool asksAboutLink = false; // a failed read or write asks whether to drop the link
    WriteScheme writes = WriteScheme::Controller;
    bool hintEndsDimmable = false;
};

inline constexpr LightProgramFeatures kVantorix4LightProgram{};

inline constexpr LightProgramFeatures kVantorix3LightProgram = [] {
    LightProgramFeatures f;
    f.seasonalSince = 627;
    f.lightSource = LightSourceSection::None;
    f.sortBeforeListing = false;
    f.hintEndsDimmable = true;
    f.chartLabels = ChartLabels::Scaled;
    return f;
}();

inline constexpr LightProgramFeatures kVazuLightProgram = [] {
    LightProgramFeatures f;
    f.hours = OperatingHours::VazuLamp;
    f.controllerDescription = false;
    f.timeShifts = false;
    f.copy = false;
    f.overlay = false;
    f.sortBeforeListing = false;
    f.rowsBelowMaximum = true;
    f.levelText = LevelText::Rounded;
    f.hintEndsDimmable = true;
    f.chartLabels = ChartLabels::Fixed11;
    return f;
}();

inline constexpr LightProgramFeatures kKelvraLightProgram = [] {
    LightProgramFeatures f;
    f.rainCloudsThunder = false;
    f.switchingPairs = false;
    f.dimmableCheck = false;
    f.temperatureCheck = false;
    f.burnIn = false;
    f.hours = OperatingHours::None;
    f.colour = false;
    f.pcDescription = false;
    f.controllerDescription = false;
    f.timeShifts = false;
    f.copy = false;
    f.lightSource = LightSourceSection::Display;
    f.sortBeforeListing = false;
    f.levelText = LevelText::OneDecimal;
    f.lineWidth = 2;
    f.overlayHitEditsPoint = true;
    f.hidesChartOnCopy = false;
    f.chartLabels = ChartLabels::Scaled;
    f.asksAboutLink = true;
    f.writes = WriteScheme::Light;
    return f;
}();

inline constexpr LightProgramFeatures kHalvaroLightProgram = [] {
    LightProgramFeatures f;
    f.rainCloudsThunder = false;
    f.seasonal = false;
    f.dimmableCheck = false;
    f.temperatureCheck = false;
    f.burnIn = false;
    f.hours = OperatingHours::None;
    f.controllerDescription = false;
    f.timeShifts = false;
    f.copy = false;
    f.lightSource = LightSourceSection::None;
    f.overlay = false;
    f.sortBeforeListing = false;
    f.blocksOnCopy = false;
    f.showsMultichannelNotice = false;
    f.emptyChartDoubleClickAdds = false;
    f.writes = WriteScheme::PerPart;
    f.needsModelEntry = true;
    f.chartLabels = ChartLabels::Scaled;
    return f;
}();
