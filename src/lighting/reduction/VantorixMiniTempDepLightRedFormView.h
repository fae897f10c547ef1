#pragma once

// The Vazu's light reduction page: no sensor choice; its units follow the
// controller's first temperature sensor.

#include "lighting/reduction/TempDepLightRedFormView.h"

class CVantorixMiniTempDepLightRedFormView : public CTempDepLightRedFormView
{
    Q_OBJECT
public:
    explicit CVantorixMiniTempDepLightRedFormView(QWidget* parent = nullptr)
        : CTempDepLightRedFormView(kVazuLightReduction, parent)
    {}
};
