#pragma once
#include "Request.h"

#include <optional>
#include <QByteArray>
#include <utility>

// Takes frames off a byte stream. Bytes before a start byte, the 0xFF padding
// behind each frame and frames with a wrong checksum are dropped, as a device
// on a shared line does.
class CRequestParser
{
public:
    void feed(const QByteArray& bytes);
    // The next complete frame, or nothing until more bytes have arrived.
    std::optional<Request> next();
    // No part of a frame is waiting for its remaining bytes.
    bool idle() const;
    // The bytes not taken yet (the link went over to a boot loader).
    QByteArray takeRest() { return std::exchange(m_buffer, {}); }

private:
    enum class Outcome
    {
        Complete,
        NeedMore,
        Broken
    };
    Outcome parse(Request& request, qsizetype& length) const;

    QByteArray m_buffer;
};
