/*
 * Builds requests of each kind and carries them from creation to their single completion. The
 * factories set the fields their kind needs and leave the rest at the class defaults. After that,
 * the completion callback, the cancel routine and blocked waiters meet in the state under m_mutex,
 * and both callables are moved out of it and run with the lock released. A completion callback has
 * to be installed before complete, which looks for it once.
 */
#include "serlane/Request.h"

#include <cstdlib>
#include <iostream>

namespace serlane {

CRequest::CRequest(RequestKind kind) : kind(kind) {}

std::shared_ptr<CRequest> CRequest::create(RequestKind kind)
{
    return std::make_shared<CRequest>(kind);
}

std::shared_ptr<CRequest> CRequest::read(std::uint32_t length)
{
    auto request = create(RequestKind::Read);
    request->length = length;
    request->buffer.resize(length);
    return request;
}

std::shared_ptr<CRequest> CRequest::write(std::vector<std::uint8_t> data)
{
    auto request = create(RequestKind::Write);
    // The size is taken before the move, which takes the contents out of data.
    request->length = static_cast<std::uint32_t>(data.size());
    request->buffer = std::move(data);
    return request;
}

std::shared_ptr<CRequest> CRequest::control(SerialIoctl code, std::vector<std::uint8_t> input,
                                            std::uint32_t outputLength)
{
    auto request = create(RequestKind::DeviceControl);
    request->ioctl = code;
    request->inputLength = static_cast<std::uint32_t>(input.size());
    request->outputLength = outputLength;
    request->buffer = std::move(input);
    // One buffer serves both directions, so it is as large as the larger of the two. Four input
    // bytes with an outputLength of 20 give 20 bytes, the last 16 zero; 20 input bytes with an
    // outputLength of 4 stay 20.
    if (request->buffer.size() < outputLength)
        request->buffer.resize(outputLength);
    return request;
}

std::shared_ptr<CRequest> CRequest::pnp(PnpMinor minor)
{
    auto request = create(RequestKind::Pnp);
    request->pnpMinor = minor;
    return request;
}

std::shared_ptr<CRequest> CRequest::systemPower(PowerMinor minor, SystemPowerState state)
{
    auto request = create(RequestKind::Power);
    request->powerMinor = minor;
    request->powerType = PowerType::System;
    request->systemState = state;
    return request;
}

std::shared_ptr<CRequest> CRequest::devicePower(PowerMinor minor, DevicePowerState state)
{
    auto request = create(RequestKind::Power);
    request->powerMinor = minor;
    request->powerType = PowerType::Device;
    request->deviceState = state;
    return request;
}

void CRequest::onCompletion(Completion completion)
{
    const std::lock_guard lock(m_mutex);
    m_completion = std::move(completion);
}

void CRequest::complete(Status status, std::size_t information)
{
    Completion completion;
    {
        const std::lock_guard lock(m_mutex);
        if (m_completed) {
            // Completing twice would hand the caller's buffer out twice.
            std::cerr << "serlane: request completed twice\n";
            std::abort();
        }
        m_completed = true;
        m_status = status;
        m_information = information;
        // From here on cancel finds no routine and returns false.
        m_cancelRoutine = nullptr;
        // Taken out under the lock and called after it, so the callback can use status() or
        // information(), which lock m_mutex again.
        completion = std::move(m_completion);
    }
    if (completion)
        completion(*this);
    m_done.notify_all();
}

void CRequest::markPending()
{
    const std::lock_guard lock(m_mutex);
    m_pending = true;
}

bool CRequest::isPending() const
{
    const std::lock_guard lock(m_mutex);
    return m_pending;
}

bool CRequest::isCompleted() const
{
    const std::lock_guard lock(m_mutex);
    return m_completed;
}

Status CRequest::status() const
{
    const std::lock_guard lock(m_mutex);
    return m_status;
}

std::size_t CRequest::information() const
{
    const std::lock_guard lock(m_mutex);
    return m_information;
}

Status CRequest::waitForCompletion()
{
    std::unique_lock lock(m_mutex);
    // The predicate lets a wait that starts after complete return at once, and it ignores spurious
    // wakeups.
    m_done.wait(lock, [this] { return m_completed; });
    return m_status;
}

void CRequest::setCancelRoutine(std::function<void()> routine)
{
    const std::lock_guard lock(m_mutex);
    m_cancelRoutine = std::move(routine);
}

bool CRequest::cancel()
{
    std::function<void()> routine;
    {
        const std::lock_guard lock(m_mutex);
        // Moving the routine out lets just one of several callers run it, and running it unlocked
        // lets it call back into this request.
        routine = std::move(m_cancelRoutine);
        m_cancelRoutine = nullptr;
    }
    if (!routine)
        return false;
    routine();
    return true;
}

} // namespace serlane
