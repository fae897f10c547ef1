#pragma once
#include "SimulatedDevice.h"

#include <QTcpServer>

// The device's network module: accepts connections on loopback; each one is a
// link of its own to the same device.
class CTcpListener : public QTcpServer
{
    Q_OBJECT
public:
    CTcpListener(CSimulatedDevice& device, int baud, QObject* parent = nullptr);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    CSimulatedDevice& m_device;
    int m_baud;
};
