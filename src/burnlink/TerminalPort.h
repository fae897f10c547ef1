#pragma once

// ISerialPort over a terminal device (a serial port, a USB serial adapter or a
// pseudo-terminal). Reads and writes wait through the platform's wait, so the
// window keeps painting while the chip works.

#include "burnlink/SerialPort.h"

#include <memory>

class QSocketNotifier;

namespace burnlink {

class CTerminalPort final : public ISerialPort
{
public:
    CTerminalPort();
    ~CTerminalPort() override;
    CTerminalPort(const CTerminalPort&) = delete;
    CTerminalPort& operator=(const CTerminalPort&) = delete;

    OpenFailure open(int number, int baud) override;
    void close() override;
    [[nodiscard]] bool isOpen() const override { return m_fd >= 0; }
    OpenFailure setBaudRate(int baud) override;
    bool write(const QByteArray& bytes) override;
    PortStatus read(QByteArray& into, int count, platform::Millis timeout) override;
    bool takeLineError() override;
    void purge() override;

    // Opens a device by path (tests, and ports outside the port directory).
    OpenFailure openDevice(const QString& path, int baud);

private:
    int m_fd = -1;
    int m_baud = 0;
    std::unique_ptr<QSocketNotifier> m_readNotifier;
    int m_lineErrors = 0;
};

} // namespace burnlink
