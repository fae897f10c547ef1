#pragma once

// The box shown while the connect command probes a device: a picture, a line
// of text and a running bar. It has no buttons; the application makes it once,
// hidden, and the connect command shows and hides it.

#include <QDialog>

class CIsConnectingDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit CIsConnectingDialog(QWidget* parent = nullptr);

protected:
    // The probe ends the box, not the user.
    void reject() override {}
};
