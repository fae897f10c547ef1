#include "burnlink/ComPort.h"

#include "platform/PortDirectory.h"
#include "platform/Wait.h"

#include <algorithm>

namespace burnlink {

CComPort::~CComPort()
{
    close();
}

OpenFailure CComPort::open(int number, int baud)
{
    close();
    const std::optional<QString> device = platform::comPortDevice(number);
    if (!device)
        return OpenFailure::CannotOpen;
    auto port = platform::makeSerialPort(*device);
    if (!port->open())
        return OpenFailure::CannotOpen;
    platform::LineSettings line;
    line.baudRate = static_cast<std::uint32_t>(baud);
    line.dataBits = 8;
    line.parity = platform::Parity::None;
    line.stopBits = platform::StopBits::One;
    // The boot ROM is reached with DTR and RTS raised and no flow control.
    if (baud <= 0 || !port->setLine(line) || !port->setDataTerminalReady(true) ||
        !port->setRequestToSend(true))
        return OpenFailure::CannotChangeSettings;
    port->clearOutput();
    port->clearInput();
    port->takeLineError();
    m_port = std::move(port);
    return OpenFailure::None;
}

void CComPort::close()
{
    if (m_port)
        m_port->close();
    m_port.reset();
}

OpenFailure CComPort::setBaudRate(int baud)
{
    if (!isOpen())
        return OpenFailure::CannotReadSettings;
    platform::LineSettings line = m_port->line();
    line.baudRate = static_cast<std::uint32_t>(baud);
    if (baud <= 0 || !m_port->setLine(line))
        return OpenFailure::CannotChangeSettings;
    return OpenFailure::None;
}

bool CComPort::write(const QByteArray& bytes)
{
    if (!isOpen())
        return false;
    if (m_port->write(bytes) != bytes.size())
        return false;
    // Time for the bytes on the line, twice over, and a second for the driver.
    const int baud = std::max<int>(1, int(m_port->line().baudRate));
    const platform::Millis allowance(std::int64_t(bytes.size()) * 10 * 1000 * 2 / baud + 1000);
    platform::waitUntil([this] { return !m_port->isOpen() || m_port->bytesToWrite() == 0; }, allowance);
    return m_port->isOpen() && m_port->bytesToWrite() == 0;
}

PortStatus CComPort::read(QByteArray& into, int count, platform::Millis timeout)
{
    if (!isOpen())
        return PortStatus::Error;
    if (m_port->bytesAvailable() == 0)
        platform::waitForBytes(*m_port, 1, timeout);
    // A line that went away (a pulled cable) closes the port.
    if (!m_port->isOpen())
        return PortStatus::Error;
    const QByteArray got = m_port->read(count);
    if (got.isEmpty())
        return PortStatus::Timeout;
    into += got;
    return PortStatus::Ok;
}

bool CComPort::takeLineError()
{
    return isOpen() && m_port->takeLineError();
}

void CComPort::purge()
{
    if (!isOpen())
        return;
    m_port->clearOutput();
    m_port->clearInput();
}

} // namespace burnlink
