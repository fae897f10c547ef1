/*
 * Answers serial device-control requests against the settings held in the port extension. dispatch
 * checks the device state, counts the request in ioCount and calls handle, which looks up the
 * request's shape and size, then either passes it to the receiver or copies fields between the
 * system buffer and the extension under settingsLock. The size check comes before any field
 * access, because the byte accessor does no checking of its own. dispatch completes the request
 * with the status that comes back, unless that is Pending.
 */
#include "serlane/SerialControl.h"

#include <cstring>

namespace serlane {

namespace {

// Little-endian field access on a request's system buffer.
class Bytes
{
public:
    explicit Bytes(std::vector<std::uint8_t>& buffer) : m_buffer(buffer) {}
    [[nodiscard]] std::uint32_t u32(std::size_t at) const
    {
        // The top byte is widened to unsigned before the shift, because a value of 0x80 or more
        // moved up by 24 would not fit in an int. The bytes 80 25 00 00 give 0x2580, or 9600.
        return m_buffer[at] | (m_buffer[at + 1] << 8) | (m_buffer[at + 2] << 16) |
               (static_cast<std::uint32_t>(m_buffer[at + 3]) << 24);
    }
    [[nodiscard]] std::uint8_t u8(std::size_t at) const { return m_buffer[at]; }
    void put32(std::size_t at, std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            m_buffer[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    void put8(std::size_t at, std::uint8_t value) { m_buffer[at] = value; }
    void zero(std::size_t length) { std::fill_n(m_buffer.begin(), length, 0); }

private:
    std::vector<std::uint8_t>& m_buffer;
};

// Decides how the buffer lengths are checked: Set tests the input length, Get tests the output
// length and also reports bytes returned, Plain tests neither, and Refused ends the request with
// InvalidParameter.
enum class Shape
{
    Set,
    Get,
    Plain,
    Refused
};

struct Rule
{
    Shape shape;
    // Fewest bytes the tested side must have; a longer buffer is accepted. For a Get answered by
    // handle itself it is also the byte count reported.
    std::uint32_t needs;
};

Rule ruleFor(SerialIoctl code)
{
    using namespace serial;
    switch (code) {
    case SerialIoctl::SetBaudRate:
        return {Shape::Set, baudRateSize};
    case SerialIoctl::SetQueueSize:
        return {Shape::Set, queueSizeSize};
    case SerialIoctl::SetLineControl:
        return {Shape::Set, lineControlSize};
    case SerialIoctl::SetTimeouts:
        return {Shape::Set, timeoutsSize};
    case SerialIoctl::GetTimeouts:
        return {Shape::Get, timeoutsSize};
    case SerialIoctl::SetDtr:
    case SerialIoctl::ClrDtr:
    case SerialIoctl::SetRts:
    case SerialIoctl::ClrRts:
    case SerialIoctl::ConfigSize:
        return {Shape::Plain, 0};
    case SerialIoctl::GetWaitMask:
        return {Shape::Get, waitMaskSize};
    case SerialIoctl::SetWaitMask:
        return {Shape::Set, waitMaskSize};
    // The wait is sized as a Get, so a request with fewer than four output bytes is turned away
    // before it can pend.
    case SerialIoctl::WaitOnMask:
        return {Shape::Get, waitMaskSize};
    case SerialIoctl::Purge:
        return {Shape::Set, purgeMaskSize};
    case SerialIoctl::GetBaudRate:
        return {Shape::Get, baudRateSize};
    case SerialIoctl::GetLineControl:
        return {Shape::Get, lineControlSize};
    case SerialIoctl::GetChars:
        return {Shape::Get, charsSize};
    case SerialIoctl::SetChars:
        return {Shape::Set, charsSize};
    case SerialIoctl::GetHandflow:
        return {Shape::Get, handflowSize};
    case SerialIoctl::SetHandflow:
        return {Shape::Set, handflowSize};
    case SerialIoctl::GetModemStatus:
        return {Shape::Get, modemStatusSize};
    case SerialIoctl::GetCommStatus:
        return {Shape::Get, commStatusSize};
    case SerialIoctl::GetProperties:
        return {Shape::Get, propertiesSize};
    case SerialIoctl::GetDtrRts:
        return {Shape::Get, dtrRtsSize};
    // A code without a case above ends here, SetBreakOn and GetStats among them, so a new request
    // needs a rule here as well as a case in handle.
    default:
        return {Shape::Refused, 0};
    }
}

} // namespace

CSerialControl::CSerialControl(PortExtension& ext, CReceiver& receiver) : m_ext(ext), m_receiver(receiver) {}

Status CSerialControl::dispatch(const RequestPtr& request)
{
    if (m_ext.deviceState.load() != DeviceState::Started) {
        request->complete(Status::InvalidDeviceState);
        return Status::InvalidDeviceState;
    }
    // Held until complete has returned, so the count also covers the completion callback, which
    // runs on this thread.
    m_ext.ioCount.acquire();
    std::size_t returned = 0;
    const Status status = handle(request, returned);
    // A pending request is left for the receiver to complete; a second completion here would abort
    // the process.
    if (status != Status::Pending)
        request->complete(status, returned);
    m_ext.ioCount.release();
    return status;
}

Status CSerialControl::handle(const RequestPtr& request, std::size_t& returned)
{
    const Rule rule = ruleFor(request->ioctl);
    switch (rule.shape) {
    case Shape::Refused:
        return Status::InvalidParameter;
    case Shape::Set:
        if (request->inputLength < rule.needs)
            return Status::InvalidParameter;
        break;
    case Shape::Get:
        if (request->outputLength < rule.needs)
            return Status::BufferTooSmall;
        break;
    case Shape::Plain:
        break;
    }

    Bytes io(request->buffer);
    // The data-path requests take the receiver's lock; they run outside the
    // settings lock, which the receive thread takes inside its own.
    if (request->ioctl == SerialIoctl::WaitOnMask)
        return m_receiver.waitOnMask(request);
    if (request->ioctl == SerialIoctl::Purge) {
        const std::uint32_t mask = io.u32(0);
        // Needs at least one of the four purge bits and no other: 0xA passes, while 0 and 0x10 are
        // refused.
        if (mask == 0 || (mask & ~0xFu) != 0)
            return Status::InvalidParameter;
        m_receiver.purge(mask);
        return Status::Success;
    }

    // Held through the whole switch, so that among holders of this lock a structure of several
    // fields is read or replaced as a unit.
    const std::lock_guard settings(m_ext.settingsLock);
    switch (request->ioctl) {
    case SerialIoctl::SetBaudRate:
        m_ext.baudRate.store(io.u32(0));
        break;
    case SerialIoctl::GetBaudRate:
        io.put32(0, m_ext.baudRate.load());
        break;
    case SerialIoctl::SetQueueSize:
        m_ext.queueSize = {io.u32(0), io.u32(4)};
        break;
    case SerialIoctl::SetLineControl:
        m_ext.lineControl = {io.u8(0), io.u8(1), io.u8(2)};
        break;
    case SerialIoctl::GetLineControl:
        io.put8(0, m_ext.lineControl.stopBits);
        io.put8(1, m_ext.lineControl.parity);
        io.put8(2, m_ext.lineControl.wordLength);
        break;
    case SerialIoctl::SetTimeouts:
        // The initialiser is positional, so the offsets must follow the field order of the
        // structure: bytes 0 to 3 go to readIntervalTimeout, bytes 16 to 19 to
        // writeTotalTimeoutConstant.
        m_ext.timeouts = {io.u32(0), io.u32(4), io.u32(8), io.u32(12), io.u32(16)};
        break;
    case SerialIoctl::GetTimeouts: {
        const serial::Timeouts& t = m_ext.timeouts;
        io.put32(0, t.readIntervalTimeout);
        io.put32(4, t.readTotalTimeoutMultiplier);
        io.put32(8, t.readTotalTimeoutConstant);
        io.put32(12, t.writeTotalTimeoutMultiplier);
        io.put32(16, t.writeTotalTimeoutConstant);
        break;
    }
    case SerialIoctl::SetChars:
        m_ext.chars = {io.u8(0), io.u8(1), io.u8(2), io.u8(3), io.u8(4), io.u8(5)};
        break;
    case SerialIoctl::GetChars: {
        const serial::Chars& c = m_ext.chars;
        for (const auto& [at, value] : {std::pair{0, c.eofChar},
                                        {1, c.errorChar},
                                        {2, c.breakChar},
                                        {3, c.eventChar},
                                        {4, c.xonChar},
                                        {5, c.xoffChar}})
            io.put8(at, value);
        break;
    }
    case SerialIoctl::SetHandflow:
        m_ext.handFlow = {io.u32(0), io.u32(4), static_cast<std::int32_t>(io.u32(8)),
                          static_cast<std::int32_t>(io.u32(12))};
        break;
    case SerialIoctl::GetHandflow:
        io.put32(0, m_ext.handFlow.controlHandShake);
        io.put32(4, m_ext.handFlow.flowReplace);
        // The signed limit travels as its two's complement pattern: -1 leaves as FF FF FF FF, and
        // the cast in SetHandflow turns that back into -1.
        io.put32(8, static_cast<std::uint32_t>(m_ext.handFlow.xonLimit));
        io.put32(12, static_cast<std::uint32_t>(m_ext.handFlow.xoffLimit));
        break;
    case SerialIoctl::SetDtr:
        m_ext.dtrRts |= serial::dtrState;
        break;
    case SerialIoctl::ClrDtr:
        m_ext.dtrRts &= ~serial::dtrState;
        break;
    case SerialIoctl::SetRts:
        m_ext.dtrRts |= serial::rtsState;
        break;
    case SerialIoctl::ClrRts:
        m_ext.dtrRts &= ~serial::rtsState;
        break;
    case SerialIoctl::GetDtrRts:
        io.put8(0, m_ext.dtrRts & (serial::dtrState | serial::rtsState));
        break;
    case SerialIoctl::GetModemStatus:
        io.put8(0, m_ext.modemStatus);
        break;
    case SerialIoctl::GetWaitMask:
        io.put32(0, m_ext.waitMask.load());
        break;
    case SerialIoctl::SetWaitMask:
        m_ext.waitMask.store(io.u32(0));
        break;
    case SerialIoctl::GetCommStatus:
        // The buffer may still hold the request's input, so the whole structure is cleared first;
        // the queue count at offset 8 is the one field filled in afterwards.
        io.zero(serial::commStatusSize);
        io.put32(8, m_ext.amountInInQueue.load());
        break;
    case SerialIoctl::GetProperties:
        io.zero(serial::propertiesSize);
        break;
    default:
        break;
    }
    if (rule.shape == Shape::Get)
        returned = rule.needs;
    return Status::Success;
}

} // namespace serlane
