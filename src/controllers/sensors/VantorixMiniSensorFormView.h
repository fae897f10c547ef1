#pragma once

// The sensor page of a Vantorix Vazu: no description in the controller, no
// dynamic set point, no calibration tools, and a green display.

#include "controllers/sensors/Vantorix4SensorFormView.h"

class CVantorixMiniSensorFormView : public CVantorix4SensorFormView
{
    Q_OBJECT
public:
    explicit CVantorixMiniSensorFormView(QWidget* parent = nullptr)
        : CVantorix4SensorFormView(kVazuSensorTraits, parent)
    {}
};
