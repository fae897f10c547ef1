/*
 * Builds a driver instance over a simulated bus and gives the tests short ways to send it
 * requests. addAndStart creates bus and device and takes them through the start; open and close
 * then switch the shared clock between gated and free turns around a session. All requests pass
 * through send, which waits only for those that need no further turn. TearDown removes a device
 * that a test left in place.
 */
#include "DriverFixture.h"

namespace serlane::test {

std::vector<std::uint8_t> u32(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

std::uint32_t u32At(const CRequest& request, std::size_t at)
{
    const auto& b = request.buffer;
    // Bytes are promoted to int before a shift, so the top byte is made unsigned first; 0x80
    // shifted by 24 would not fit an int. The buffer must hold 4 bytes from at on.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::vector<std::uint8_t> readsThatNeverTimeOut()
{
    std::vector<std::uint8_t> timeouts;
    // Only the read constant is set. At 10 a turn it takes over 214 million turns to reach it.
    for (const std::uint32_t value : {0u, 0u, 0x7FFFFFFFu, 0u, 0u})
        for (const auto b : u32(value))
            timeouts.push_back(b);
    return timeouts;
}

void DriverTest::TearDown()
{
    clock.runFree();
    if (device && !device->isRemoved()) {
        pnp(PnpMinor::SurpriseRemoval);
        pnp(PnpMinor::RemoveDevice);
    }
    device.reset();
}

void DriverTest::addAndStart(const CSimulatedBus::Options& options)
{
    bus = std::make_unique<CSimulatedBus>(options);
    // The lambda looks up device when it is called, so it can be set before add has filled the
    // pointer.
    power.setDispatch([this](const RequestPtr& request) { device->dispatch(request); });
    const CPortDevice::Environment environment{*bus, directory, power, clock, [this](std::string& name) {
                                                   name = portName;
                                                   return Status::Success;
                                               }};
    ASSERT_EQ(CPortDevice::add(environment, device), Status::Success);
    DeviceCapabilities capabilities;
    auto query = CRequest::pnp(PnpMinor::QueryCapabilities);
    query->capabilities = &capabilities;
    ASSERT_EQ(send(query)->status(), Status::Success);
    ASSERT_EQ(pnp(PnpMinor::StartDevice), Status::Success);
}

Status DriverTest::pnp(PnpMinor minor)
{
    return send(CRequest::pnp(minor))->status();
}

RequestPtr DriverTest::send(const RequestPtr& request)
{
    device->dispatch(request);
    // These kinds may stay pending until the test grants a turn or acts again, so waiting here
    // could block the test for good.
    if (request->kind != RequestKind::Read && request->kind != RequestKind::Write &&
        !(request->kind == RequestKind::DeviceControl && request->ioctl == SerialIoctl::WaitOnMask) &&
        request->kind != RequestKind::Power)
        request->waitForCompletion();
    return request;
}

RequestPtr DriverTest::control(SerialIoctl code, std::vector<std::uint8_t> input, std::uint32_t output)
{
    return send(CRequest::control(code, std::move(input), output));
}

void DriverTest::open()
{
    // Gating comes before the create so that the new thread already stops at its first pause.
    clock.gate();
    ASSERT_EQ(send(CRequest::create(RequestKind::Create))->status(), Status::Success);
    clock.turns(0); // the first turn has run; the thread waits in its pause
}

void DriverTest::close()
{
    clock.runFree();
    send(CRequest::create(RequestKind::Close));
}

} // namespace serlane::test
