#include "link/SerialComm.h"

#include "platform/PortDirectory.h"
#include "platform/Wait.h"

#include <QIODevice>

namespace devlink {

QString ComPortPath(int portNumber)
{
    const int n = ((portNumber % 256) + 256) % 256;
    return platform::comPortDevice(n).value_or(QString());
}

CSerialComm::CSerialComm(const QString& path) : CIoController(path), m_port(platform::makeSerialPort(path)) {}

CSerialComm::CSerialComm(std::unique_ptr<platform::ISerialPort> port)
    : CIoController(port->path()), m_port(std::move(port))
{}

CSerialComm::~CSerialComm()
{
    StopReader();
    m_port->close();
}

bool CSerialComm::Open()
{
    if (!m_port->open())
        return false;
    m_port->setRequestToSend(true);
    return m_port->setDataTerminalReady(true);
}

bool CSerialComm::Close()
{
    m_port->close();
    return true;
}

bool CSerialComm::IsOpen() const
{
    return m_port->isOpen();
}

bool CSerialComm::SetState(const CSerialCommState& state)
{
    platform::LineSettings s;
    s.baudRate = state.baudRate;
    s.dataBits = state.dataBits;
    s.parity = static_cast<platform::Parity>(state.parity);
    s.stopBits = static_cast<platform::StopBits>(state.stopBits);
    if (!m_port->setLine(s))
        return false;
    const auto rts = static_cast<RtsControl>(static_cast<std::uint16_t>(state.rtsControl) & 0x03);
    if (rts == RtsControl::On || rts == RtsControl::Off)
        m_port->setRequestToSend(rts == RtsControl::On);
    m_state = state;
    m_state.rtsControl = rts;
    return true;
}

bool CSerialComm::GetState(CSerialCommState& state) const
{
    if (!m_port->isOpen()) {
        state = CSerialCommState{};
        return false;
    }
    const platform::LineSettings s = m_port->line();
    state.baudRate = s.baudRate;
    state.dataBits = s.dataBits;
    state.parity = static_cast<std::uint8_t>(s.parity);
    state.stopBits = static_cast<std::uint8_t>(s.stopBits);
    state.rtsControl = m_state.rtsControl;
    return true;
}

std::size_t CSerialComm::Read(char* buffer, std::size_t count, char terminator, bool byteMode,
                              std::uint32_t& timeLeftMs)
{
    if (!m_port->isOpen())
        return 0;
    const auto start = platform::clock().now();
    const auto queued = static_cast<std::size_t>(m_port->bytesAvailable());
    const std::size_t target = count != 0 ? count : queued;
    const platform::Millis limit(timeLeftMs);

    if (!byteMode) {
        if (target == 0)
            return 0;
        platform::waitForBytes(*m_port, 1, limit);
        const QByteArray got = m_port->read(static_cast<std::int64_t>(target));
        std::copy(got.begin(), got.end(), buffer);
        return static_cast<std::size_t>(got.size());
    }

    std::size_t n = 0;
    while (n < target) {
        bool sawTerminator = false;
        if (m_port->bytesAvailable() > 0) {
            const QByteArray one = m_port->read(1);
            if (one.size() == 1) {
                buffer[n++] = one.at(0);
                sawTerminator = one.at(0) == terminator;
            }
        } else {
            const auto left = limit - platform::elapsedSince(start);
            if (left.count() > 0)
                platform::waitForBytes(*m_port, 1, left);
        }
        if (sawTerminator || platform::elapsedSince(start) >= limit || !m_port->isOpen())
            break;
    }
    const auto used = static_cast<std::uint32_t>(std::min<platform::Millis::rep>(
        platform::elapsedSince(start).count(), static_cast<platform::Millis::rep>(timeLeftMs)));
    timeLeftMs -= used;
    return n;
}

bool CSerialComm::StartReader(ReceiveCallback callback, void* argument, std::uint32_t threshold)
{
    if (!m_readerStopped)
        return false;
    m_readerStopped = false;
    // Runs on the owner's thread when the port announces bytes: the callback
    // only ever sees the port from the thread that owns it.
    auto check = [this, callback = std::move(callback), argument, threshold] {
        if (m_readerStopped || !m_port->isOpen())
            return;
        if (m_port->bytesAvailable() < static_cast<std::int64_t>(threshold))
            return;
        if (callback)
            callback(argument, 0);
        else
            OnReceive(argument, 0);
    };
    m_reader = QObject::connect(m_port->notifier(), &QIODevice::readyRead, m_port->notifier(), check);
    return true;
}

bool CSerialComm::StopReader()
{
    if (m_readerStopped)
        return true;
    QObject::disconnect(m_reader);
    m_readerStopped = true;
    return true;
}

void CSerialComm::OnReceive(void*, std::uint32_t) {}

} // namespace devlink
