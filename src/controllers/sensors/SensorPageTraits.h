#pragma once

// What the sensor pages of the three controllers do differently. One page
// implementation reads these rows; each controller keeps its own page class.

#include "model/Family.h"

enum class SensorButtons
{
    Vantorix4, // adjustment, repair, range dialog, calibration from firmware 732
    Vantorix3, // adjustment and calibration counts in expert mode, range question
    None
};

struct SensorPageTraits
{
    model::Family family;
    bool deviceText;               // the description kept in the controller (text 18000 + i)
    bool dynamicSetPoint;          // flag bits 2 to 5 and their grid group
    int sensorIdSince;             // firmware that shows "Sensor-ID"; 0: never
    bool virtualTest;              // bits 12 to 19 of the first count mark a virtual input
    bool fahrenheitExtraDecimal;   // °F values get one decimal more than °C
    bool calibrationOutsideExpert; // "Kalibrierdaten" also outside expert mode
    bool calibrationEditable;      // the reference values can be typed
    bool writesCalibration;        // the page writes B+10 to B+13
    bool calibrationCopies;        // the second input's counts go to 982 and 983 too
    bool secondValueByKind;        // B+26 scaled by the kind's decimals (else tenths)
    bool twoAlarmModes;            // no "Aktiv, außer bei Wasserwechsel"
    bool programDisplayLook;       // the display follows the program's display settings
    bool switchingPoints;          // the list of the switching points derived from the settings
    SensorButtons buttons;
};

inline constexpr SensorPageTraits kVantorix4SensorTraits{
    model::Family::Vantorix4, true, true, 707, true, false, true, true, true, false, false, false, true, true,
    SensorButtons::Vantorix4};
inline constexpr SensorPageTraits kVantorix3SensorTraits{model::Family::Vantorix3,
                                                         true,
                                                         true,
                                                         643,
                                                         true,
                                                         true,
                                                         false,
                                                         false,
                                                         true,
                                                         true,
                                                         false,
                                                         false,
                                                         false,
                                                         false,
                                                         SensorButtons::Vantorix3};
inline constexpr SensorPageTraits kVazuSensorTraits{
    model::Family::Vazu, false, false, 0, false, false, false, false, false, false, true, true, false, true,
    SensorButtons::None};
