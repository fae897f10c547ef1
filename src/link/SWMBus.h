#pragma once

// The protocol engine of one connection: opens the link to one device (serial
// port or TCP) and reads and writes numbered parameters with the device bus
// protocol, in which every number travels as a string of nibbles.
//
// Every exchange with a device goes through one instance, owned by the device
// object while it is connected. All calls are synchronous on the user-interface
// thread; waits go through platform::waitUntil, except the bus lock, which
// sleeps without delivering events.

#include "link/BusCode.h"
#include "link/Connection.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

namespace devlink {

class CSerialComm;
class CMyAsyncSocket;

// Receives the response time of every try (the communication monitor).
class IResponseTimeMonitor
{
public:
    virtual ~IResponseTimeMonitor() = default;
    // Milliseconds of a try that got its answer (at least 5), 0 for a failed try.
    virtual void RecordResponseTime(std::uint16_t milliseconds) = 0;
};

class CSWMBus
{
public:
    explicit CSWMBus(const CConnection& connection, IResponseTimeMonitor* monitor = nullptr);
    ~CSWMBus();
    CSWMBus(const CSWMBus&) = delete;
    CSWMBus& operator=(const CSWMBus&) = delete;

    // Opens the link and identifies the device: type code (parameter 2) and
    // serial number (parameter 6).
    bool Open(std::uint8_t& typeCode, std::uint32_t& serialNumber);

    // Reads one parameter. After Ok the Last... getters hold the answer.
    [[nodiscard]] BusCode ReadValue(std::uint32_t parameter, bool sendPoll);
    // Ok with Acknowledged() false means the device refused the write.
    [[nodiscard]] BusCode WriteValue(std::uint32_t parameter, double value);
    // At most 255 bytes; a longer block is refused with TooLong and nothing is sent.
    [[nodiscard]] BusCode WriteBlock(std::uint32_t parameter, const QByteArray& data, bool raw);

    // The last raw data, one character per byte (code 0 to 255).
    [[nodiscard]] QString GetAnswerText() const;

    // Raw traffic for the boot loaders: bytes as they are, unframed.
    [[nodiscard]] BusCode Send(const QByteArray& bytes);
    [[nodiscard]] BusCode SendSync();
    [[nodiscard]] BusCode SendText(const QString& text);
    bool SetBaudRate(int baud);

    void SetDeviceAddress(std::uint8_t address) { m_deviceAddress = address; }
    [[nodiscard]] std::uint8_t DeviceAddress() const { return m_deviceAddress; }
    // While false, writes send only their frame and count a good send as acknowledged.
    void SetAcknowledgementWait(bool wait) { m_waitForAcknowledgement = wait; }
    [[nodiscard]] bool Acknowledged() const { return m_acknowledged; }
    [[nodiscard]] bool IsOpen() const;

    [[nodiscard]] double LastSignedValue() const { return m_lastSigned; }
    [[nodiscard]] double LastUnsignedValue() const { return m_lastUnsigned; }
    [[nodiscard]] std::uint32_t LastBitWord() const { return m_lastBitWord; }
    [[nodiscard]] const QByteArray& LastRawData() const { return m_lastRaw; }

    [[nodiscard]] const CConnection& Connection() const { return m_connection; }

private:
    // The implementation adds what it needs below; the public interface above is
    // what the device model relies on.
    bool m_busy = false;
    CConnection m_connection;
    std::unique_ptr<CSerialComm> m_serial;
    std::unique_ptr<CMyAsyncSocket> m_socket;
    IResponseTimeMonitor* m_monitor = nullptr;
    bool m_acknowledged = false;
    std::uint8_t m_deviceAddress = 1;
    std::uint8_t m_ownAddress = 32;
    std::uint8_t m_tries = 6;
    std::uint32_t m_writeGapMs = 10;
    std::uint32_t m_readGapMs = 0;
    double m_lastSigned = 0;
    double m_lastUnsigned = 0;
    std::uint32_t m_lastBitWord = 0;
    QByteArray m_lastRaw;
    bool m_waitForAcknowledgement = true;
};

} // namespace devlink
