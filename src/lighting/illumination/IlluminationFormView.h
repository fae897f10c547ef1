#pragma once

// The light program page of a Kelvra light's channel: points only, moon phase and seasonal lighting, and the
// light source shown but not changed.

#include "lighting/illumination/Vantorix4IlluminationFormView.h"

class CIlluminationFormView final : public CVantorix4IlluminationFormView
{
    Q_OBJECT
public:
    explicit CIlluminationFormView(QWidget* parent = nullptr)
        : CVantorix4IlluminationFormView(kKelvraLightProgram, parent)
    {}
};
