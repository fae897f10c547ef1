#pragma once

// A serial port as the bus engine and the demo link use it: opened by its COM
// number, with its line settings, a timed reader that stops at a terminator
// byte, and an optional receive callback.
//
// The port itself is a platform::ISerialPort; received bytes wake the waits
// through its notifier, so reading never spins.

#include "link/IoController.h"
#include "link/SerialCommState.h"
#include "platform/SerialPort.h"

#include <QByteArray>
#include <QMetaObject>

#include <cstdint>
#include <functional>
#include <memory>

namespace devlink {

// The device path of COM n (n taken modulo 256), or an empty text when the
// machine has no such port.
[[nodiscard]] QString ComPortPath(int portNumber);

class CSerialComm : public CIoController
{
public:
    using ReceiveCallback = std::function<void(void* argument, std::uint32_t errorBits)>;

    explicit CSerialComm(const QString& path);
    // For tests and for callers that bring their own port.
    explicit CSerialComm(std::unique_ptr<platform::ISerialPort> port);
    ~CSerialComm() override;

    // Opens the port and raises RTS and DTR.
    bool Open() override;
    bool Close() override;
    [[nodiscard]] bool IsOpen() const override;

    bool SetState(const CSerialCommState& state);
    bool GetState(CSerialCommState& state) const override;

    // Reads up to `count` bytes (0: what is queued). Byte mode stops right
    // after the terminator or when `timeLeftMs` has passed, and takes that
    // time off `timeLeftMs`; block mode waits up to `timeLeftMs` for the first
    // byte and then takes what is there. Returns the number of bytes read.
    std::size_t Read(char* buffer, std::size_t count, char terminator, bool byteMode,
                     std::uint32_t& timeLeftMs);

    // Calls `callback` (or OnReceive) whenever at least `threshold` bytes are
    // waiting. False when one is already started.
    bool StartReader(ReceiveCallback callback, void* argument, std::uint32_t threshold);
    bool StopReader();
    virtual void OnReceive(void* argument, std::uint32_t errorBits);

    void SetTimeoutMs(std::uint32_t ms) { m_timeoutMs = ms; }
    [[nodiscard]] std::uint32_t TimeoutMs() const { return m_timeoutMs; }

    [[nodiscard]] platform::ISerialPort& Port() { return *m_port; }

private:
    std::unique_ptr<platform::ISerialPort> m_port;
    std::uint32_t m_timeoutMs = 0;
    bool m_readerStopped = true;
    QMetaObject::Connection m_reader;
    CSerialCommState m_state;
};

} // namespace devlink
