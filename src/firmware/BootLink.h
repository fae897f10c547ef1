#pragma once

// The device's link as a boot loader sees it: bytes as they are, no frames.
//
// While a BootLink holds the link, the bus engine refuses every framed
// exchange, so no page, poll or dialog timer can write into the boot
// loader's stream. The owner lets go only for its own framed requests.

#include "platform/Clock.h"

#include <QByteArray>

class CQorDevice;

namespace firmware {

class CBootLink
{
public:
    explicit CBootLink(CQorDevice& device);
    ~CBootLink();
    CBootLink(const CBootLink&) = delete;
    CBootLink& operator=(const CBootLink&) = delete;

    // Lets the owner's own framed requests through, and takes the link back.
    void release();
    void take();

    // False when nothing could be written (no link, or a short write).
    bool send(const QByteArray& bytes);
    // Up to `count` bytes within `limit`.
    [[nodiscard]] QByteArray receive(int count, platform::Millis limit);
    // One byte within the answer time-out; -1 when none came.
    [[nodiscard]] int receiveByte();
    void discardInput();
    // The answer time-out of the port, the socket and the engine.
    void setTimeout(platform::Millis timeout);
    [[nodiscard]] platform::Millis timeout() const { return m_timeout; }
    bool setBaudRate(int baud);
    [[nodiscard]] bool isOpen() const;

private:
    CQorDevice& m_device;
    platform::Millis m_timeout{5000};
};

} // namespace firmware
