#pragma once
#include "SimulatedDevice.h"

#include <memory>
#include <QDir>
#include <QObject>
#include <QString>

class CFdLink;

// The device's serial port: a pseudo-terminal published in the port directory
// as the link COM<n>, with a description file beside it. Both are removed again
// when the simulator ends. A dropped link hangs the terminal up and opens a new
// one under the same name.
class CPseudoTerminal : public QObject
{
    Q_OBJECT
public:
    CPseudoTerminal(CSimulatedDevice& device, int comNumber, int baud, QObject* parent = nullptr);
    ~CPseudoTerminal() override;

    // Opens the terminal and publishes it; returns an error text, empty on success.
    QString open();
    QString devicePath() const { return m_slavePath; }

    static QDir portDirectory();

private:
    QString openTerminal();
    void publish();
    void unpublish();
    void onClosed(bool dropped);

    CSimulatedDevice& m_device;
    int m_comNumber;
    int m_baud;
    int m_slaveFd = -1; // held open so that the line stays up while the program closes and reopens it
    QString m_slavePath;
    QString m_linkPath;
    QString m_descriptionPath;
    CFdLink* m_link = nullptr;
};
