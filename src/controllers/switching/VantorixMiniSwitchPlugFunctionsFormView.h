#pragma once

// "Schaltkanäle und Steckdosen" of a Vantorix Vazu: the controllers' socket
// page with the Vazu's row of differences (one state mask, no descriptions
// in the device, no currents, hours or power strips).

#include "controllers/switching/SwitchPlugFunctions300FormView.h"

class CVantorixMiniSwitchPlugFunctionsFormView final : public CSwitchPlugFunctions300FormView
{
    Q_OBJECT
public:
    using CSwitchPlugFunctions300FormView::CSwitchPlugFunctions300FormView;
};
