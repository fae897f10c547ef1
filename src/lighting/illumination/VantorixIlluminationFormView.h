#pragma once

// The illumination channel page of a Vantorix 3: no light source, the seasonal box from firmware 627, the
// points listed as the device holds them.

#include "lighting/illumination/Vantorix4IlluminationFormView.h"

class CVantorixIlluminationFormView final : public CVantorix4IlluminationFormView
{
    Q_OBJECT
public:
    explicit CVantorixIlluminationFormView(QWidget* parent = nullptr)
        : CVantorix4IlluminationFormView(kVantorix3LightProgram, parent)
    {}
};
