#include "link/SWMBus.h"

#include "link/BusFrame.h"
#include "link/MyAsyncSocket.h"
#include "link/SerialComm.h"
#include "platform/PortDirectory.h"
#include "platform/Wait.h"
#include "platform/Windows1252.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

namespace devlink {

Q_LOGGING_CATEGORY(lcBus, "nerevo.bus", QtWarningMsg)

using namespace std::chrono_literals;

namespace {

constexpr auto kBusyLimit = 10000ms;
constexpr auto kBusyStep = 10ms;
constexpr auto kRs485Pause = 10ms;
constexpr auto kReconnectPause = 1000ms;
constexpr platform::Millis kGatherPause = 2ms;
constexpr std::uint32_t kInitialSocketTimeoutMs = 2000;
constexpr std::uint32_t kTypeParameter = 2;
constexpr std::uint32_t kSerialParameter = 6;
constexpr std::uint8_t kAnyFamily = 255;

// Clears the bus-busy flag on every way out of an operation.
class BusOwner
{
public:
    explicit BusOwner(bool& busy) : m_busy(busy) {}
    ~BusOwner() { m_busy = false; }
    BusOwner(const BusOwner&) = delete;
    BusOwner& operator=(const BusOwner&) = delete;

private:
    bool& m_busy;
};

// Marks the values on the wire as secret while it lives.
class SecretScope
{
public:
    SecretScope(bool& hide, bool secret) : m_hide(hide) { m_hide = secret; }
    ~SecretScope() { m_hide = false; }
    SecretScope(const SecretScope&) = delete;
    SecretScope& operator=(const SecretScope&) = delete;

private:
    bool& m_hide;
};

QString byteList(const QByteArray& bytes)
{
    QStringList parts;
    parts.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        parts.append(QStringLiteral("%1 = %2").arg(b).arg(b, 2, 16, QLatin1Char('0')));
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

CSWMBus::CSWMBus(const CConnection& connection, IResponseTimeMonitor* monitor)
    : m_connection(connection), m_monitor(monitor),
      m_tries(static_cast<std::uint8_t>(std::clamp(connection.tries, 1, 6)))
{}

CSWMBus::~CSWMBus() = default;

void CSWMBus::MarkSecret(std::uint32_t parameter, bool secret)
{
    if (secret)
        m_secretParameters.insert(parameter);
    else
        m_secretParameters.erase(parameter);
}

bool CSWMBus::IsOpen() const
{
    return LinkUp();
}

bool CSWMBus::LinkUp() const
{
    if (m_serial)
        return m_serial->IsOpen();
    return m_socket && m_socket->IsConnected();
}

std::int64_t CSWMBus::BytesWaiting() const
{
    if (m_serial)
        return m_serial->IsOpen() ? m_serial->Port().bytesAvailable() : 0;
    return m_socket ? m_socket->BytesAvailable() : 0;
}

QByteArray CSWMBus::TakeBytes(std::int64_t maximum)
{
    if (m_serial)
        return m_serial->Port().read(maximum);
    return m_socket ? m_socket->ReadAvailable(maximum) : QByteArray();
}

void CSWMBus::ClearLastValues()
{
    m_lastSigned = 0;
    m_lastUnsigned = 0;
    m_lastBitWord = 0;
    m_lastRaw.clear();
}

BusCode CSWMBus::TakeBus(std::uint32_t gapMs)
{
    // Sleeps on the clock without delivering events: a call that arrives
    // while another one waits cannot run the other one to its end, so it
    // gives up after 10 s.
    if (m_rawTraffic)
        return BusCode::Busy;
    platform::IClock& clock = platform::clock();
    const platform::TimePoint start = clock.now();
    const platform::TimePoint gapEnd = start + platform::Millis(gapMs);
    const platform::TimePoint giveUp = start + kBusyLimit;
    for (;;) {
        const platform::TimePoint now = clock.now();
        if (!m_busy && now >= gapEnd) {
            m_busy = true;
            return BusCode::Ok;
        }
        if (now > giveUp)
            return BusCode::Busy;
        // Whole milliseconds, rounded up, so that the gap is never cut short.
        const auto toGapEnd = std::chrono::ceil<platform::Millis>(gapEnd - now);
        const platform::Millis step = m_busy ? kBusyStep : toGapEnd;
        clock.sleepFor(std::max(step, platform::Millis(1)));
    }
}

void CSWMBus::DrainTransports()
{
    // A late answer to an earlier try must not be taken for this one's.
    if (m_serial && m_serial->IsOpen())
        m_serial->Port().clearInput();
    if (m_socket)
        m_socket->Drain();
}

void CSWMBus::ReportResponseTime(bool success, platform::TimePoint start)
{
    const auto ms = platform::elapsedSince(start).count();
    const std::uint16_t time =
        success ? static_cast<std::uint16_t>(std::clamp<platform::Millis::rep>(ms, 5, 0xFFFF)) : 0;
    qCDebug(lcBus).noquote() << "Antwortzeit:" << ms;
    if (m_monitor != nullptr)
        m_monitor->RecordResponseTime(time);
}

BusCode CSWMBus::Send(const QByteArray& bytes)
{
    if (m_connection.rs485Delay)
        platform::pause(kRs485Pause);
    if (m_serial) {
        if (!m_serial->IsOpen())
            return BusCode::NoLink;
        if (m_serial->Port().write(bytes) != bytes.size())
            return BusCode::ShortSerialWrite;
    } else {
        if (!m_socket || !m_socket->IsConnected())
            return BusCode::NoLink;
        if (m_socket->SendBytes(bytes) != static_cast<std::size_t>(bytes.size()))
            return BusCode::ShortSocketSend;
    }
    if (lcBus().isDebugEnabled()) {
        if (m_hideValues) {
            qCDebug(lcBus).noquote() << "Gesendete Zeichen: (secret value not shown)";
        } else {
            qCDebug(lcBus).noquote() << "Anzahl gesendeter Zeichen:" << bytes.size();
            qCDebug(lcBus).noquote() << "Gesendete Zeichen:" << byteList(bytes);
        }
    }
    return BusCode::Ok;
}

BusCode CSWMBus::SendSync()
{
    return Send(QByteArrayLiteral("SYNC"));
}

BusCode CSWMBus::SendText(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text)
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
    return Send(bytes);
}

QByteArray CSWMBus::ReceiveRaw(int count, platform::Millis limit)
{
    QByteArray received;
    if (count <= 0)
        return received;
    const platform::TimePoint deadline = platform::clock().now() + limit;
    for (;;) {
        if (BytesWaiting() > 0)
            received.append(TakeBytes(count - received.size()));
        if (received.size() >= count || !LinkUp())
            return received;
        const auto left = std::chrono::duration_cast<platform::Millis>(deadline - platform::clock().now());
        if (left.count() <= 0)
            return received;
        platform::waitUntil([this] { return BytesWaiting() > 0 || !LinkUp(); }, left);
    }
}

bool CSWMBus::SetBaudRate(int baud)
{
    if (!m_serial || baud <= 0)
        return false;
    CSerialCommState state;
    state.baudRate = static_cast<std::uint32_t>(baud);
    state.dataBits = 8;
    state.parity = 0;
    state.stopBits = 0;
    state.rtsControl = RtsControl::On;
    return m_serial->SetState(state);
}

QString CSWMBus::GetAnswerText() const
{
    return platform::fromWindows1252(m_lastRaw);
}

BusCode CSWMBus::ReceiveAnswer(QByteArray& answer)
{
    answer.clear();
    // The time-out counts from here, so that a long frame on a slow line does
    // not use up the device's time to answer.
    const platform::TimePoint deadline =
        platform::clock().now() + platform::Millis(std::max(0, m_connection.timeoutMs));
    auto left = [&] {
        return std::chrono::duration_cast<platform::Millis>(deadline - platform::clock().now());
    };

    if (m_serial) {
        platform::ISerialPort& port = m_serial->Port();
        if (!platform::waitUntil([&] { return !port.isOpen() || port.bytesToWrite() == 0; }, left()))
            return BusCode::Busy;
    }
    bool gathered = false;
    for (;;) {
        while (BytesWaiting() > 0 && answer.size() < frame::kMaxAnswer) {
            const QByteArray one = TakeBytes(1);
            if (one.isEmpty())
                break;
            // Whatever comes before the answer's SOH is line noise.
            if (answer.isEmpty() && one.at(0) != frame::kSoh)
                continue;
            answer.append(one);
            if (frame::answerComplete(answer))
                return BusCode::Ok;
        }
        if (answer.size() >= frame::kMaxAnswer)
            return BusCode::Ok;
        if (!LinkUp())
            return BusCode::NoLink;
        if (left().count() <= 0)
            return answer.isEmpty() ? BusCode::Busy : BusCode::Ok;
        // Once an answer has begun over the network, the rest follows within a few
        // byte times of the bus behind the module: let most of it gather instead of
        // waking for every byte. Only once: pausing again would oversleep the last
        // byte. A serial port hands over what its driver has gathered.
        if (!answer.isEmpty() && !m_serial && !gathered) {
            gathered = true;
            platform::clock().sleepFor(std::min(kGatherPause, left()));
        }
        platform::waitUntil([this] { return BytesWaiting() > 0 || !LinkUp(); }, left());
    }
}

BusCode CSWMBus::ReceiveAck(platform::TimePoint start)
{
    QByteArray answer;
    const BusCode received = ReceiveAnswer(answer);
    if (!ok(received))
        return received;
    if (answer == frame::acknowledgement(m_ownAddress, m_deviceAddress)) {
        m_acknowledged = true;
        return BusCode::Ok;
    }
    if (answer.size() == 10 && answer == frame::refusal(m_ownAddress, m_deviceAddress, answer.at(6))) {
        m_acknowledged = false;
        return BusCode::Ok;
    }
    EchoAnswer(BusCode::ShortAnswer, answer, 0, start);
    return BusCode::ShortAnswer;
}

void CSWMBus::EchoAnswer(BusCode result, const QByteArray& answer, std::uint32_t parameter,
                         platform::TimePoint start) const
{
    if (!lcBus().isDebugEnabled() || ok(result))
        return;
    qCDebug(lcBus).noquote() << "Antwortzeit:" << platform::elapsedSince(start).count();
    qCDebug(lcBus).noquote() << "Anzahl empfangene Zeichen:" << answer.size();
    // A late answer to a read of a secret parameter may arrive during any call.
    const auto echoed = frame::echoedParameter(answer);
    const bool secret = m_hideValues || (echoed && m_secretParameters.contains(*echoed));
    if (!secret)
        qCDebug(lcBus).noquote() << "Empfangene Zeichen:" << byteList(answer);
    qCDebug(lcBus).noquote() << " Code:" << parameter << "result" << static_cast<int>(result);
}

void CSWMBus::Reconnect()
{
    const QString address = m_socket->Address();
    const std::uint32_t port = m_socket->Port();
    m_socket->Close();
    platform::pause(kReconnectPause);
    m_socket->Connect(address, port);
}

BusCode CSWMBus::ReadValue(std::uint32_t parameter, bool sendPoll)
{
    if (const BusCode taken = TakeBus(m_readGapMs); !ok(taken))
        return taken;
    BusOwner owner(m_busy);
    SecretScope secret(m_hideValues, m_secretParameters.contains(parameter));
    ClearLastValues();

    BusCode result = BusCode::Busy;
    for (int attempt = 0; attempt < m_tries; ++attempt) {
        DrainTransports();
        const platform::TimePoint start = platform::clock().now();
        result = Send(frame::readRequest(m_deviceAddress, m_ownAddress, parameter));
        if (ok(result) && sendPoll)
            result = Send(frame::poll(m_deviceAddress, m_ownAddress));
        QByteArray answer;
        if (ok(result))
            result = ReceiveAnswer(answer);
        ReportResponseTime(ok(result), start);
        if (ok(result)) {
            frame::ValueAnswer value;
            result = frame::parseValueAnswer(answer, parameter, value);
            if (ok(result)) {
                m_lastSigned = value.signedValue;
                m_lastUnsigned = value.unsignedValue;
                m_lastBitWord = value.bitWord;
                m_lastRaw = value.raw;
                return BusCode::Ok;
            }
        }
        EchoAnswer(result, answer, parameter, start);
        // Over TCP every second failed try starts the connection afresh.
        if (attempt % 2 == 1 && m_socket && !m_serial)
            Reconnect();
    }
    return result;
}

BusCode CSWMBus::WriteValue(std::uint32_t parameter, double value)
{
    // A value that went wrong on its way here must not reach the device as some number.
    if (!std::isfinite(value))
        return BusCode::NotANumber;
    if (const BusCode taken = TakeBus(m_writeGapMs); !ok(taken))
        return taken;
    BusOwner owner(m_busy);
    SecretScope secret(m_hideValues, m_secretParameters.contains(parameter));
    return SendWrite(frame::writeRequest(m_deviceAddress, m_ownAddress, parameter, frame::wireValue(value)));
}

BusCode CSWMBus::WriteBlock(std::uint32_t parameter, const QByteArray& data, bool raw)
{
    // The count travels in one byte.
    if (data.size() > 255)
        return BusCode::TooLong;
    if (const BusCode taken = TakeBus(m_writeGapMs); !ok(taken))
        return taken;
    BusOwner owner(m_busy);
    SecretScope secret(m_hideValues, m_secretParameters.contains(parameter));
    return SendWrite(frame::blockRequest(m_deviceAddress, m_ownAddress, parameter, data, raw));
}

// A write's tries: the frame, a poll, and the acknowledgement. A frame that
// could not be sent fails its try, for values and blocks alike.
BusCode CSWMBus::SendWrite(const QByteArray& request)
{
    BusCode result = BusCode::Busy;
    for (int attempt = 0; attempt < m_tries; ++attempt) {
        DrainTransports();
        const platform::TimePoint start = platform::clock().now();
        result = Send(request);
        if (ok(result) && !m_waitForAcknowledgement) {
            m_acknowledged = true;
            ReportResponseTime(true, start);
            return BusCode::Ok;
        }
        if (ok(result))
            result = Send(frame::poll(m_deviceAddress, m_ownAddress));
        if (ok(result))
            result = ReceiveAck(start);
        ReportResponseTime(ok(result), start);
        if (ok(result))
            return result;
    }
    return result;
}

bool CSWMBus::Identify(std::uint8_t& typeCode, std::uint32_t& serialNumber)
{
    if (!ok(ReadValue(kTypeParameter, true)))
        return false;
    typeCode = static_cast<std::uint8_t>(m_lastBitWord & 0xFF);
    if (!ok(ReadValue(kSerialParameter, true)))
        return false;
    serialNumber = m_lastBitWord;
    return true;
}

void CSWMBus::SetAnswerTimeout(platform::Millis timeout)
{
    m_connection.timeoutMs = static_cast<int>(std::max<std::int64_t>(0, timeout.count()));
    const auto ms = static_cast<std::uint32_t>(m_connection.timeoutMs);
    if (m_serial)
        m_serial->SetTimeoutMs(ms);
    if (m_socket)
        m_socket->SetReceiveTimeoutMs(ms);
}

bool CSWMBus::OpenSerialPort(int portNumber, std::uint8_t& typeCode, std::uint32_t& serialNumber)
{
    const QString path = ComPortPath(portNumber);
    if (path.isEmpty())
        return false;
    m_serial = std::make_unique<CSerialComm>(path);
    if (!m_serial->Open())
        return false;
    m_serial->SetTimeoutMs(static_cast<std::uint32_t>(std::max(0, m_connection.timeoutMs)));
    if (!SetBaudRate(m_connection.baudRate))
        return false;
    if (!Identify(typeCode, serialNumber))
        return false;
    const std::uint8_t expected = m_connection.deviceFamily;
    return expected == kAnyFamily || !m_familyOf || m_familyOf(typeCode) == expected;
}

bool CSWMBus::Open(std::uint8_t& typeCode, std::uint32_t& serialNumber)
{
    m_serial.reset();
    m_socket.reset();

    if (m_connection.isTcp()) {
        m_socket = std::make_unique<CMyAsyncSocket>();
        m_socket->SetReceiveTimeoutMs(kInitialSocketTimeoutMs);
        if (m_connection.tcpPort < 0 ||
            !m_socket->Connect(m_connection.ipAddress, static_cast<std::uint32_t>(m_connection.tcpPort))) {
            m_socket.reset();
            return false;
        }
        m_socket->SetReceiveTimeoutMs(static_cast<std::uint32_t>(std::max(0, m_connection.timeoutMs)));
        return Identify(typeCode, serialNumber);
    }

    if (m_connection.comPort != 0)
        return OpenSerialPort(m_connection.comPort, typeCode, serialNumber);

    // Find the port: note every port that opens, then ask each for its device.
    std::vector<int> candidates;
    for (const platform::PortEntry& entry : platform::listComPorts()) {
        if (entry.number < 0 || entry.number > 255)
            continue;
        auto probe = platform::makeSerialPort(entry.devicePath);
        if (probe->open()) {
            probe->close();
            candidates.push_back(entry.number);
        }
    }
    for (const int number : candidates) {
        if (OpenSerialPort(number, typeCode, serialNumber))
            return true;
        m_serial.reset();
        m_socket.reset();
    }
    return false;
}

} // namespace devlink
