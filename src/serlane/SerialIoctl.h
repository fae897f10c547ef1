/*
 * Gives the request codes, flag bits, structure sizes and settings structures that device-control
 * handling is built on. A request carries a SerialIoctl code; CSerialControl maps that code to one
 * of the sizes, checks the buffer against it and then moves the fields by byte offset. A change to
 * a structure therefore has to be matched in its size constant and in those offsets.
 */
#pragma once

// The serial device-control requests and the layouts of their data.
// Every structure travels as little-endian bytes, in the field order given.

#include <cstdint>

namespace serlane {

enum class SerialIoctl
{
    SetBaudRate,
    SetQueueSize,
    SetLineControl,
    SetBreakOn,
    SetBreakOff,
    ImmediateChar,
    SetTimeouts,
    GetTimeouts,
    SetDtr,
    ClrDtr,
    ResetDevice,
    SetRts,
    ClrRts,
    SetXoff,
    SetXon,
    GetWaitMask,
    SetWaitMask,
    WaitOnMask,
    Purge,
    GetBaudRate,
    GetLineControl,
    GetChars,
    SetChars,
    GetHandflow,
    SetHandflow,
    GetModemStatus,
    GetCommStatus,
    XoffCounter,
    GetProperties,
    GetDtrRts,
    LsrmstInsert,
    ConfigSize,
    GetCommConfig,
    SetCommConfig,
    GetStats,
    ClearStats,
    GetModemControl,
    SetModemControl,
    SetFifoControl,
    // Default code of a new CRequest; CSerialControl refuses it, as it does any code that has no
    // rule there.
    Other,
};

namespace serial {

// Wait-mask events.
inline constexpr std::uint32_t evRxChar = 0x0001;
inline constexpr std::uint32_t evRxFlag = 0x0002;

// Purge mask bits.
inline constexpr std::uint32_t purgeTxAbort = 0x1;
inline constexpr std::uint32_t purgeRxAbort = 0x2;
inline constexpr std::uint32_t purgeTxClear = 0x4;
// The four purge bits together make 0xF, the range CSerialControl tests a purge mask against.
inline constexpr std::uint32_t purgeRxClear = 0x8;

// DTR and RTS state bits.
inline constexpr std::uint8_t dtrState = 0x1;
inline constexpr std::uint8_t rtsState = 0x2;

// Sizes of the structures as they travel.
inline constexpr std::uint32_t baudRateSize = 4;
inline constexpr std::uint32_t queueSizeSize = 8;
inline constexpr std::uint32_t lineControlSize = 3;
inline constexpr std::uint32_t timeoutsSize = 20;
inline constexpr std::uint32_t waitMaskSize = 4;
inline constexpr std::uint32_t purgeMaskSize = 4;
inline constexpr std::uint32_t charsSize = 6;
inline constexpr std::uint32_t handflowSize = 16;
inline constexpr std::uint32_t modemStatusSize = 1;
// This and propertiesSize have no structure here: the answer is zeroed in place, and for the comm
// status one field is then written at offset 8.
inline constexpr std::uint32_t commStatusSize = 20;
inline constexpr std::uint32_t propertiesSize = 64;
inline constexpr std::uint32_t dtrRtsSize = 1;

struct Timeouts
{
    std::uint32_t readIntervalTimeout = 0;
    std::uint32_t readTotalTimeoutMultiplier = 0;
    std::uint32_t readTotalTimeoutConstant = 0;
    std::uint32_t writeTotalTimeoutMultiplier = 0;
    std::uint32_t writeTotalTimeoutConstant = 0;
};

struct Chars
{
    std::uint8_t eofChar = 0;
    std::uint8_t errorChar = 0;
    std::uint8_t breakChar = 0;
    std::uint8_t eventChar = 0;
    std::uint8_t xonChar = 0;
    std::uint8_t xoffChar = 0;
};

struct Handflow
{
    std::uint32_t controlHandShake = 0;
    std::uint32_t flowReplace = 0;
    std::int32_t xonLimit = 0;
    std::int32_t xoffLimit = 0;
};

// Filled by position from bytes 0, 1 and 2, so swapping two fields would still compile but store
// the parity as the stop bits.
struct LineControl
{
    std::uint8_t stopBits = 0;
    std::uint8_t parity = 0;
    std::uint8_t wordLength = 0;
};

struct QueueSize
{
    std::uint32_t inSize = 0;
    std::uint32_t outSize = 0;
};

} // namespace serial
} // namespace serlane
