#pragma once

// The 1-10 V page of a Vantorix Vazu: the controllers' page with the Vazu's
// row of differences (one live-voltage answer, fixed columns, programming
// buttons by firmware).

#include "controllers/switching/OneToTenInterfaceFormView.h"

class CVantorixMiniOneToTenInterfaceFormView final : public COneToTenInterfaceFormView
{
    Q_OBJECT
public:
    using COneToTenInterfaceFormView::COneToTenInterfaceFormView;
};
