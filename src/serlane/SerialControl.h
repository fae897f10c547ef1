#pragma once

// The serial device-control requests. Settings are kept so that a get
// returns what the last set stored; none of them reaches the device, which
// runs at its own speed whatever baud rate or handshake is set.

#include "serlane/PortExtension.h"
#include "serlane/Receiver.h"

namespace serlane {

class CSerialControl
{
public:
    CSerialControl(PortExtension& ext, CReceiver& receiver);

    // Completes the request unless it pends (a wait on mask).
    Status dispatch(const RequestPtr& request);

private:
    Status handle(const RequestPtr& request, std::size_t& returned);

    PortExtension& m_ext;
    CReceiver& m_receiver;
};

} // namespace serlane
