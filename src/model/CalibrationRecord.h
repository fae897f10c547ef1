#pragma once

#include <QString>

#include <cstdint>

// A calibration in progress, as the calibration wizard keeps it.
class CCalibrationRecord
{
public:
    // Reference value 0 or 1 with the kind's decimals and unit; false for any other.
    bool FormatReference(int which, QString& text) const;

    std::uint8_t sensorKind = 0;
    int sensorIndex = 0;
    double reference1 = 0;
    double reference2 = 0;
};
