#pragma once

// The Vantorix 4's light reduction page: the Vantorix 3's with its numbers.

#include "lighting/reduction/TempDepLightRedFormView.h"

class CVantorix4TempDepLightRedFormView : public CTempDepLightRedFormView
{
    Q_OBJECT
public:
    explicit CVantorix4TempDepLightRedFormView(QWidget* parent = nullptr)
        : CTempDepLightRedFormView(kVantorix4LightReduction, parent)
    {}
};
