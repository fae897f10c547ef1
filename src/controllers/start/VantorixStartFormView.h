#pragma once

// The "Allgemein" page of a Vantorix 3: the Vantorix 4's page with the
// Vantorix 3's parameter numbers and firmware gates.

#include "controllers/start/Vantorix4StartFormView.h"

class CVantorixStartFormView : public CVantorix4StartFormView
{
    Q_OBJECT
public:
    explicit CVantorixStartFormView(QWidget* parent = nullptr)
        : CVantorix4StartFormView(kVantorix3StartNumbers, parent)
    {}
};
