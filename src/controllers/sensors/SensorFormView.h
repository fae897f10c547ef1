#pragma once

// The sensor page of a Vantorix 3.

#include "controllers/sensors/Vantorix4SensorFormView.h"

class CSensorFormView : public CVantorix4SensorFormView
{
    Q_OBJECT
public:
    explicit CSensorFormView(QWidget* parent = nullptr)
        : CVantorix4SensorFormView(kVantorix3SensorTraits, parent)
    {}
};
