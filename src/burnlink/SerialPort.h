#pragma once

// The one COM port through which Burnlink reaches the chip's boot ROM.
//
// The engine sees only this interface; the program uses a terminal device,
// tests may put anything behind it.

#include "platform/Clock.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace burnlink {

enum class PortStatus
{
    Ok,
    Timeout,
    Error
};

// Why a port could not be opened: the number of the message that says so.
enum class OpenFailure
{
    None = 0,
    CannotOpen = 206,
    CannotReadSettings = 210,
    CannotChangeSettings = 211
};

class ISerialPort
{
public:
    virtual ~ISerialPort() = default;

    // Opens COM<number> at `baud`, 8 data bits, no parity, one stop bit, no flow
    // control, DTR and RTS raised, and discards what was left in the buffers.
    virtual OpenFailure open(int number, int baud) = 0;
    virtual void close() = 0;
    [[nodiscard]] virtual bool isOpen() const = 0;
    // Changes only the line speed of the open port.
    virtual OpenFailure setBaudRate(int baud) = 0;

    // Writes every byte or fails; a write that cannot finish in time fails too.
    virtual bool write(const QByteArray& bytes) = 0;
    // Reads up to `count` bytes, waiting at most `timeout` for the first of them.
    // Ok with at least one byte, Timeout with none, Error when the port failed.
    virtual PortStatus read(QByteArray& into, int count, platform::Millis timeout) = 0;

    // True once after the line reported a framing, overrun, parity or break error.
    virtual bool takeLineError() = 0;
    virtual void purge() = 0;
};

} // namespace burnlink
