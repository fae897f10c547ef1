#pragma once

// The illumination channel page of a Vantorix Vazu: no copying, no controller description, no time shifts and
// no seasonal overlay.

#include "lighting/illumination/Vantorix4IlluminationFormView.h"

class CVantorixMiniIlluminationFormView final : public CVantorix4IlluminationFormView
{
    Q_OBJECT
public:
    explicit CVantorixMiniIlluminationFormView(QWidget* parent = nullptr)
        : CVantorix4IlluminationFormView(kVazuLightProgram, parent)
    {}
};
