#pragma once

// The Vantorix 4's e-mail notifications: the page of the Vantorix 3 on the
// Vantorix 4's parameters, without a login word or a server address in use.

#include "settings/notifications/EmailVantorixFormView.h"

class CVantorix4EmailFormView : public CEmailVantorixFormView
{
    Q_OBJECT
public:
    explicit CVantorix4EmailFormView(QWidget* parent = nullptr) : CEmailVantorixFormView(kVantorix4, parent)
    {}
};
