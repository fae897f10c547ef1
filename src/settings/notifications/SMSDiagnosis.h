#pragma once

// A small terminal to the GSM modem of an SMS module at bus address 34, for
// service work: the module passes every byte through until it gets ESC.
//
// While the terminal is open the link carries the modem's bytes, not the bus
// protocol: the device's poll and every page of the device pause, and the
// bus engine refuses framed exchanges. Closing sends ESC and gives the link
// back with its time-out.

#include "link/BusCode.h"
#include "platform/Clock.h"

#include <QDialog>

#include <optional>

class CQorDevice;
class QPlainTextEdit;
class QTimer;

class CSMSDiagnosis : public QDialog
{
    Q_OBJECT
public:
    CSMSDiagnosis(QWidget* parent, CQorDevice* device);

    // Writes the pass-through command and takes the link; the failure's code
    // (nothing else changed) when the module did not take the command.
    devlink::BusCode start();
    // Sends ESC and gives the link back, once. Closing the dialog does it; the
    // caller does it again after the dialog's loop, whatever ended that, so
    // that nothing is left to a destructor that may run without the device.
    void finish();
    // What went to the modem and what came from it, as the logs show them.
    [[nodiscard]] QPlainTextEdit* sentLog() const { return m_sent; }
    [[nodiscard]] QPlainTextEdit* receivedLog() const { return m_received; }
    // One timer tick: at most ten bytes from the modem.
    void OnTimer();
    // The byte a typed character goes out as: its Windows-1252 code; nothing
    // for a character that has none.
    [[nodiscard]] static std::optional<char> byteOf(QChar c);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    bool SendChar(char byte);

    CQorDevice* m_device;
    QPlainTextEdit* m_sent = nullptr;
    QPlainTextEdit* m_received = nullptr;
    QTimer* m_timer = nullptr;
    std::optional<platform::Millis> m_savedTimeout; // set while the terminal holds the link
};
