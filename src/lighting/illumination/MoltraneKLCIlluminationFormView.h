#pragma once

// The light program page of a channel of the Halvaro edition of the Vazu: points or switching pairs, moon
// phase, colour and the program's description.

#include "lighting/illumination/Vantorix4IlluminationFormView.h"

class CMoltraneKLCIlluminationFormView final : public CVantorix4IlluminationFormView
{
    Q_OBJECT
public:
    explicit CMoltraneKLCIlluminationFormView(QWidget* parent = nullptr)
        : CVantorix4IlluminationFormView(kHalvaroLightProgram, parent)
    {}
};
