#pragma once

// A serial port as every part of the system uses it: the bus engine, the
// flash programmer and the firmware update.
//
// A port is opened by its device path (a terminal device, often a link in the
// port directory). Reading never blocks: bytes arrive through the event loop,
// so a caller waits for them with platform::waitUntil, which sleeps until the
// port's notifier fires. Only one opener at a time holds a port: a lock file
// keeps out a second one even when exclusive mode does not (root).

#include "platform/Clock.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

class QIODevice;

namespace platform {

enum class Parity : std::uint8_t
{
    None = 0,
    Odd = 1,
    Even = 2,
    Mark = 3,
    Space = 4
};

enum class StopBits : std::uint8_t
{
    One = 0,
    OneAndHalf = 1,
    Two = 2
};

struct LineSettings
{
    std::uint32_t baudRate = 38400;
    std::uint8_t dataBits = 8;
    Parity parity = Parity::None;
    StopBits stopBits = StopBits::One;
};

class ISerialPort
{
public:
    virtual ~ISerialPort() = default;

    // Opens the port for reading and writing and throws away whatever the
    // line still held from an earlier user. False when it is missing or taken.
    virtual bool open() = 0;
    virtual void close() = 0;
    [[nodiscard]] virtual bool isOpen() const = 0;
    [[nodiscard]] virtual QString path() const = 0;
    // Why the last open or line change failed, for the user.
    [[nodiscard]] virtual QString errorText() const = 0;

    virtual bool setLine(const LineSettings& settings) = 0;
    [[nodiscard]] virtual LineSettings line() const = 0;
    // Modem lines. A line that cannot carry them (a pseudo-terminal) counts as set.
    virtual bool setDataTerminalReady(bool on) = 0;
    virtual bool setRequestToSend(bool on) = 0;

    // Hands the bytes to the driver. The count accepted; -1 when the port failed.
    virtual std::int64_t write(const QByteArray& bytes) = 0;
    // Bytes accepted but not yet handed to the line.
    [[nodiscard]] virtual std::int64_t bytesToWrite() const = 0;

    // Bytes received and not yet read; never waits.
    [[nodiscard]] virtual std::int64_t bytesAvailable() const = 0;
    // Up to `maximum` received bytes; never waits.
    virtual QByteArray read(std::int64_t maximum) = 0;
    // Throws away everything received so far, in the driver too.
    virtual void clearInput() = 0;
    // Throws away what was accepted and not yet sent, in the driver too.
    virtual void clearOutput() = 0;
    // True once after the line reported a framing, overrun, parity or break
    // error since the port was opened or this was last asked. A line that
    // keeps no counts (a pseudo-terminal) never reports one.
    virtual bool takeLineError() = 0;

    // The device whose readyRead() signal announces received bytes, for
    // callers that react to them instead of waiting.
    [[nodiscard]] virtual QIODevice* notifier() = 0;
};

// A port on a terminal device path.
[[nodiscard]] std::unique_ptr<ISerialPort> makeSerialPort(const QString& devicePath);

// Waits until the port has received at least `count` bytes, or was closed, or
// the time ran out. True when the bytes are there.
bool waitForBytes(ISerialPort& port, std::int64_t count, Millis timeout);

} // namespace platform
