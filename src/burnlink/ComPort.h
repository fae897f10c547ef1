#pragma once

// The COM port of the engine over the system's serial port: COM<n> is found
// in the port directory, opened through platform::makeSerialPort, and read and
// written through the platform's wait, so the window keeps painting while the
// chip works.

#include "burnlink/SerialPort.h"
#include "platform/SerialPort.h"

#include <memory>

namespace burnlink {

class CComPort final : public ISerialPort
{
public:
    CComPort() = default;
    ~CComPort() override;
    CComPort(const CComPort&) = delete;
    CComPort& operator=(const CComPort&) = delete;

    OpenFailure open(int number, int baud) override;
    void close() override;
    [[nodiscard]] bool isOpen() const override { return m_port && m_port->isOpen(); }
    OpenFailure setBaudRate(int baud) override;
    bool write(const QByteArray& bytes) override;
    PortStatus read(QByteArray& into, int count, platform::Millis timeout) override;
    bool takeLineError() override;
    void purge() override;

private:
    std::unique_ptr<platform::ISerialPort> m_port;
};

} // namespace burnlink
