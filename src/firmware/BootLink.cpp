/*
 * Passes raw bytes between a boot loader and the device's bus, and holds the bus in raw mode from
 * construction to destruction except between release and take. Each call asks the device for its
 * bus again, so a link that is gone turns into a failure value or a call without effect.
 */
#include "firmware/BootLink.h"

#include "link/SWMBus.h"
#include "model/QorDevice.h"

namespace firmware {

CBootLink::CBootLink(CQorDevice& device) : m_device(device)
{
    take();
}

CBootLink::~CBootLink()
{
    release();
}

void CBootLink::release()
{
    if (devlink::CSWMBus* bus = m_device.bus())
        bus->SetRawTraffic(false);
}

void CBootLink::take()
{
    if (devlink::CSWMBus* bus = m_device.bus())
        bus->SetRawTraffic(true);
}

bool CBootLink::send(const QByteArray& bytes)
{
    devlink::CSWMBus* bus = m_device.bus();
    return bus != nullptr && devlink::ok(bus->Send(bytes));
}

QByteArray CBootLink::receive(int count, platform::Millis limit)
{
    devlink::CSWMBus* bus = m_device.bus();
    return bus != nullptr ? bus->ReceiveRaw(count, limit) : QByteArray();
}

int CBootLink::receiveByte()
{
    const QByteArray one = receive(1, m_timeout);
    // The cast keeps a received 0xFF at 255; as a signed char it would become -1 and look like a
    // time-out.
    return one.isEmpty() ? -1 : static_cast<std::uint8_t>(one.at(0));
}

void CBootLink::discardInput()
{
    if (devlink::CSWMBus* bus = m_device.bus())
        bus->DiscardInput();
}

void CBootLink::setTimeout(platform::Millis timeout)
{
    // Kept even without a bus, because receiveByte waits by this value.
    m_timeout = timeout;
    if (devlink::CSWMBus* bus = m_device.bus())
        bus->SetAnswerTimeout(timeout);
}

bool CBootLink::setBaudRate(int baud)
{
    devlink::CSWMBus* bus = m_device.bus();
    return bus != nullptr && bus->SetBaudRate(baud);
}

bool CBootLink::isOpen() const
{
    devlink::CSWMBus* bus = m_device.bus();
    return bus != nullptr && bus->IsOpen();
}

} // namespace firmware
