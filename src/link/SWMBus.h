#pragma once

// The protocol engine of one connection: opens the link to one device (serial
// port or TCP) and reads and writes numbered parameters with the device bus
// protocol, in which every number travels as a string of nibbles.
//
// Every exchange with a device goes through one instance, owned by the device
// object while it is connected. All calls are synchronous on the user-interface
// thread; waits go through platform::waitUntil, except the bus lock and the
// write gap, which sleep without delivering events, so that a call nested in
// another one's wait finds the bus busy and gives up after 10 s.
//
// Every frame and answer is echoed to the logging category "nerevo.bus"
// (off by default); the values of parameters marked secret never are.

#include "link/BusCode.h"
#include "link/Connection.h"
#include "platform/Clock.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>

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
    // The family of a device type code (the device model supplies it).
    using FamilyResolver = std::function<std::uint8_t(std::uint8_t typeCode)>;

    explicit CSWMBus(const CConnection& connection, IResponseTimeMonitor* monitor = nullptr);
    ~CSWMBus();
    CSWMBus(const CSWMBus&) = delete;
    CSWMBus& operator=(const CSWMBus&) = delete;

    // Opens the link and identifies the device: type code (parameter 2) and
    // serial number (parameter 6). On a serial line the device must be of the
    // connection's family (255: any); without a family resolver any is taken.
    // COM port 0 tries every port present, in ascending number.
    bool Open(std::uint8_t& typeCode, std::uint32_t& serialNumber);
    void SetFamilyResolver(FamilyResolver resolver) { m_familyOf = std::move(resolver); }

    // The value of a secret parameter (a PIN, a password, a key) is never echoed.
    void MarkSecret(std::uint32_t parameter, bool secret = true);

    // Reads one parameter. After Ok the Last... getters hold the answer.
    [[nodiscard]] BusCode ReadValue(std::uint32_t parameter, bool sendPoll);
    // Ok with Acknowledged() false means the device refused the write. A value
    // that is not a finite number is refused with NotANumber and nothing is sent.
    [[nodiscard]] BusCode WriteValue(std::uint32_t parameter, double value);
    // At most 255 bytes; a longer block is refused with TooLong and nothing is sent.
    [[nodiscard]] BusCode WriteBlock(std::uint32_t parameter, const QByteArray& data, bool raw);

    // The last raw data, one character per byte (code 0 to 255).
    [[nodiscard]] QString GetAnswerText() const;

    // Raw traffic for the boot loaders: bytes as they are, unframed.
    [[nodiscard]] BusCode Send(const QByteArray& bytes);
    [[nodiscard]] BusCode SendSync();
    [[nodiscard]] BusCode SendText(const QString& text);
    // Collects up to `count` raw bytes, waiting at most `limit` for all of them;
    // returns what came (empty when nothing did or no link is open).
    [[nodiscard]] QByteArray ReceiveRaw(int count, platform::Millis limit);
    // Throws away whatever the device sent that nobody has read.
    void DiscardInput() { DrainTransports(); }
    // While raw traffic is on, the byte stream belongs to a boot loader:
    // every framed exchange fails at once with Busy and sends nothing.
    void SetRawTraffic(bool on) { m_rawTraffic = on; }
    [[nodiscard]] bool RawTraffic() const { return m_rawTraffic; }
    bool SetBaudRate(int baud);

    // The answer time-out of every try from now on, for the port and the socket too.
    void SetAnswerTimeout(platform::Millis timeout);
    [[nodiscard]] platform::Millis AnswerTimeout() const { return platform::Millis(m_connection.timeoutMs); }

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
    BusCode SendWrite(const QByteArray& request);
    BusCode TakeBus(std::uint32_t gapMs);
    void DrainTransports();
    BusCode ReceiveAnswer(QByteArray& answer);
    BusCode ReceiveAck(platform::TimePoint start);
    void ReportResponseTime(bool success, platform::TimePoint start);
    void EchoAnswer(BusCode result, const QByteArray& answer, std::uint32_t parameter,
                    platform::TimePoint start) const;
    void Reconnect();
    bool OpenSerialPort(int portNumber, std::uint8_t& typeCode, std::uint32_t& serialNumber);
    bool Identify(std::uint8_t& typeCode, std::uint32_t& serialNumber);
    [[nodiscard]] bool LinkUp() const;
    [[nodiscard]] std::int64_t BytesWaiting() const;
    QByteArray TakeBytes(std::int64_t maximum);
    void ClearLastValues();

    bool m_busy = false;
    bool m_rawTraffic = false;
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
    FamilyResolver m_familyOf;
    std::set<std::uint32_t> m_secretParameters;
    bool m_hideValues = false; // while a secret parameter is on the wire
};

} // namespace devlink
