#pragma once

// The "System" page of a Vantorix 4: the Vantorix 3's page with the Vantorix
// 4's numbers, its bus group, its multifunction port and its line monitor.

#include "controllers/system/SystemFormView.h"

class CVantorix4SystemFormView : public CSystemFormView
{
    Q_OBJECT
public:
    explicit CVantorix4SystemFormView(QWidget* parent = nullptr)
        : CSystemFormView(kVantorix4SystemNumbers, parent)
    {}
};
