/*
 * Moves bytes between the bulk pipes and the port's requests. Dispatch calls park at most one read
 * and one wait under m_lock; the receive thread started by create takes in finished transfers,
 * serves both from one linear buffer and starts the next transfer. Writes need no thread: each
 * chunk's completion sends the following chunk. Transfers, reads, writes and waits hold a unit of
 * ioCount until they end, so a wait on that count covers them. Nested locks are taken in the order
 * openLock, m_submitLock, m_lock, settingsLock.
 */
#include "serlane/Receiver.h"

#include <cstring>

namespace serlane {

// One write in progress. Each chunk's callback holds a shared pointer to it, so it lives until the
// last completion. The sum of sent and remaining stays equal to the request's length: 2500 bytes
// go out as 1024, 1024 and 452.
struct CReceiver::WriteContext
{
    RequestPtr request;
    std::uint32_t remaining = 0;
    std::uint32_t sent = 0;
};

CReceiver::CReceiver(PortExtension& ext, CUsbPipes& pipes, IDriverClock& clock)
    : m_ext(ext), m_pipes(pipes), m_clock(clock)
{}

CReceiver::~CReceiver()
{
    stop();
}

// A count rather than a flag lets drains overlap: the thread goes on draining until the last one
// is destroyed.
CReceiver::Drain::Drain(CReceiver& receiver) : m_receiver(receiver)
{
    m_receiver.m_draining.fetch_add(1);
    m_receiver.abortTransfer();
}

CReceiver::Drain::~Drain()
{
    m_receiver.m_draining.fetch_sub(1);
}

// openLock keeps opens and closes from interleaving. The port is exclusive, so a second create is
// refused while openCount is 1.
void CReceiver::create(CRequest& request)
{
    const std::lock_guard open(m_ext.openLock);
    if (m_ext.deviceState.load() != DeviceState::Started || !m_pipes.hasInterface()) {
        request.complete(Status::InvalidDeviceState);
        return;
    }
    if (!request.hasFileObject) {
        request.complete(Status::InvalidParameter);
        return;
    }
    if (m_ext.openCount.load() >= 1) {
        request.complete(Status::InvalidDeviceState);
        return;
    }
    m_pipes.markOpen(true);
    {
        const std::lock_guard lock(m_lock);
        m_waitIrp.reset();
        m_readIrp.reset();
        m_readLength = 0;
        m_readsPending = 0;
    }
    m_ext.purgeFlags.store(0);
    m_ext.writesInProgress.store(0);
    const Status status = start();
    // Counted only once the thread runs, so that a failed start does not block the next create.
    if (status == Status::Success)
        m_ext.openCount.fetch_add(1);
    request.complete(status);
}

// Stopping joins the thread, so a read or wait still parked has been completed as cancelled before
// the close itself completes.
void CReceiver::close(CRequest& request)
{
    // A close always frees the port, whatever state the device is in.
    const std::lock_guard lock(m_ext.openLock);
    stop();
    m_pipes.markOpen(false);
    int open = m_ext.openCount.load();
    // Lowers the count but never below 0, so a close without a matching open leaves it at 0. A
    // failed exchange reloads the current value into open.
    while (open > 0 && !m_ext.openCount.compare_exchange_weak(open, open - 1)) {
    }
    request.complete(m_ext.deviceState.load() == DeviceState::Started ? Status::Success
                                                                      : Status::InvalidDeviceState);
}

// The state must be Running before the thread exists, because loop tests it first and would
// otherwise end at once. A call while the thread already runs changes nothing and succeeds. Both
// failure paths restore Idle so that a later start can try again.
Status CReceiver::start()
{
    RxState idle = RxState::Idle;
    if (!m_state.compare_exchange_strong(idle, RxState::Running))
        return Status::Success;
    try {
        const std::lock_guard lock(m_lock);
        m_buffer.assign(bufferSize, 0);
        m_count = 0;
        m_received = 0;
        m_transferFailed = false;
        m_ext.amountInInQueue.store(0);
    } catch (const std::bad_alloc&) {
        m_state.store(RxState::Idle);
        return Status::InvalidDeviceState;
    }
    try {
        m_thread = std::thread([this] { loop(); });
    } catch (const std::system_error&) {
        m_state.store(RxState::Idle);
        return Status::InvalidDeviceState;
    }
    return Status::Success;
}

// Only the caller that moves Running to Stopping aborts and joins; another returns at once. It
// must not be called on the receive thread, which cannot join itself, nor with m_lock held, which
// endThread needs.
void CReceiver::stop()
{
    RxState running = RxState::Running;
    if (!m_state.compare_exchange_strong(running, RxState::Stopping))
        return;
    abortTransfer();
    m_thread.join();
    // Idle is set only after the join, since start would otherwise assign to a thread that is
    // still joinable, which terminates the program.
    m_state.store(RxState::Idle);
}

void CReceiver::abortTransfer()
{
    // Whoever calls this has already forbidden new transfers (by the state,
    // the receive state or the power hold); the submit lock makes sure that
    // a transfer the thread is starting now is either seen here or not
    // started at all.
    const std::lock_guard submitting(m_submitLock);
    bool inFlight = false;
    {
        const std::lock_guard lock(m_lock);
        inFlight = m_inFlight;
    }
    // m_lock is already released here because the aborted transfer's completion, transferDone,
    // takes it.
    if (inFlight)
        m_pipes.abortPipe(CUsbPipes::readPipe);
}

bool CReceiver::fetchAllowed() const
{
    return m_ext.deviceState.load() == DeviceState::Started && !m_ext.fetchHeld.load();
}

void CReceiver::loop()
{
    while (m_state.load() == RxState::Running) {
        append();
        serveRead();
        serveWait();
        {
            const std::lock_guard lock(m_lock);
            m_ext.amountInInQueue.store(static_cast<std::uint32_t>(m_count));
        }
        m_clock.pause(turnPause);
        // The transfer outstanding at the turn's start may have ended since,
        // with bytes, a failure or an abort: what it left is taken in now,
        // so that the next transfer starts in this turn unless the buffer
        // cannot take its bytes.
        if (append())
            startTransfer();
    }
    endThread();
}

bool CReceiver::append()
{
    Status failure = Status::Success;
    bool room = true;
    {
        const std::lock_guard lock(m_lock);
        // The failure is copied out so that recovery runs without m_lock. It cannot coincide with
        // a transfer in flight, because loop starts one only after this method has collected the
        // previous result.
        if (m_transferFailed) {
            m_transferFailed = false;
            failure = m_transferStatus;
        }
        if (m_inFlight)
            return false;
        if (m_received > 0) {
            // A transfer's bytes are taken whole or not at all. With 122000 buffered and 1024
            // received, the sum 123024 exceeds 122880, so they wait until at least 144 bytes are
            // read.
            if (m_count + m_received > m_buffer.size()) {
                // The bytes wait in the transfer buffer until a read makes room.
                room = false;
            } else {
                std::memcpy(m_buffer.data() + m_count, m_transfer.data(), m_received);
                m_count += m_received;
                m_received = 0;
            }
        }
    }
    if (failure != Status::Success)
        m_pipes.recoverTransfer(CUsbPipes::readPipe, failure);
    return room;
}

// Ends the pending read once enough bytes are buffered, or with fewer when its time is up or a
// drain runs. A timed-out read still delivers what is there, possibly nothing.
void CReceiver::serveRead()
{
    RequestPtr done;
    Status status = Status::Success;
    std::size_t delivered = 0;
    {
        const std::lock_guard lock(m_lock);
        std::uint32_t want = m_readLength;
        if (want == 0)
            return;
        // Copied anew in each turn, so changed time-outs also apply to a read that is already
        // pending.
        serial::Timeouts timeouts;
        {
            const std::lock_guard settings(m_ext.settingsLock);
            timeouts = m_ext.timeouts;
        }
        // Time is counted in turns, not measured: the step matches turnPause in milliseconds, and
        // the two must change together.
        m_elapsed += 10;
        // Unsigned arithmetic that wraps, as applications that set a
        // multiplier of all ones expect.
        const std::uint32_t deadline =
            timeouts.readTotalTimeoutMultiplier * want + timeouts.readTotalTimeoutConstant + readAllowance;
        // The last test lets a read whose bytes have all arrived succeed even in the turn its
        // deadline passes.
        if ((m_elapsed >= deadline || m_draining.load() > 0) && m_count < want) {
            want = static_cast<std::uint32_t>(m_count);
            status = Status::Timeout;
        }
        if (m_count < want)
            return;
        if (want > 0) {
            std::memcpy(m_readIrp->buffer.data(), m_buffer.data(), want);
            m_count -= want;
            // The oldest byte stays at index 0. The ranges can overlap, hence memmove.
            std::memmove(m_buffer.data(), m_buffer.data() + want, m_count);
        }
        --m_readsPending;
        done = std::move(m_readIrp);
        m_readIrp.reset();
        m_readLength = 0;
        // Only a read completed here starts the count afresh: one ended by a
        // purge or by the thread's end leaves it where it stands.
        m_elapsed = 0;
        delivered = want;
    }
    // Completed outside m_lock with the slot already empty, so whoever this wakes can post the
    // next read at once. The unit goes last, so a wait on ioCount cannot end before the request
    // has.
    done->complete(status, delivered);
    m_ext.ioCount.release();
}

// Events follow what is buffered, not what is new: a wait posted while unread bytes remain
// completes in the next turn. Nothing is consumed, and the event character is searched for in the
// whole buffer.
void CReceiver::serveWait()
{
    RequestPtr done;
    std::uint32_t events = 0;
    {
        const std::lock_guard lock(m_lock);
        if (!m_waitIrp)
            return;
        const std::uint32_t mask = m_ext.waitMask.load();
        if ((mask & serial::evRxChar) != 0 && m_count > 0)
            events |= serial::evRxChar;
        if ((mask & serial::evRxFlag) != 0 && m_count > 0) {
            std::uint8_t eventChar = 0;
            {
                const std::lock_guard settings(m_ext.settingsLock);
                eventChar = m_ext.chars.eventChar;
            }
            if (std::memchr(m_buffer.data(), eventChar, m_count) != nullptr)
                events |= serial::evRxFlag;
        }
        if (events == 0 && m_draining.load() == 0)
            return;
        done = std::move(m_waitIrp);
        m_waitIrp.reset();
    }
    if (events == 0) {
        // Drained: no event may come while the wait for requests runs.
        done->complete(Status::Cancelled);
    } else {
        std::memcpy(done->buffer.data(), &events, sizeof events);
        done->complete(Status::Success, sizeof events);
    }
    m_ext.ioCount.release();
}

void CReceiver::startTransfer()
{
    // Held from the checks through the submission, so an abort cannot slip in between and miss the
    // transfer.
    const std::lock_guard submitting(m_submitLock);
    if (m_state.load() != RxState::Running || !fetchAllowed())
        return;
    {
        const std::lock_guard lock(m_lock);
        if (m_inFlight || m_received > 0)
            return;
        // Set before submitting, because transferDone may run before submitBulk returns; setting
        // it afterwards would overwrite the cleared flag and stall the receiver.
        m_inFlight = true;
    }
    const auto pipe = m_pipes.handle(CUsbPipes::readPipe);
    m_ext.ioCount.acquire();
    const Status status =
        pipe ? m_ext.bus->submitBulk(*pipe, m_transfer.data(), transferSize,
                                     [this](Status result, std::size_t n) { transferDone(result, n); })
             : Status::InvalidDeviceState;
    // Any result but Pending means that transferDone will not run, so its bookkeeping and the
    // release of the unit are done here.
    if (status != Status::Pending) {
        {
            const std::lock_guard lock(m_lock);
            m_inFlight = false;
        }
        m_transferEnded.notify_all();
        m_ext.ioCount.release();
        m_pipes.recoverTransfer(CUsbPipes::readPipe, status);
    }
}

// Only records the outcome for the thread's next append. The length is capped because it later
// sizes a copy out of m_transfer, and a failed transfer counts as no bytes.
void CReceiver::transferDone(Status status, std::size_t transferred)
{
    {
        const std::lock_guard lock(m_lock);
        m_received = succeeded(status) ? std::min(transferred, transferSize) : 0;
        if (!succeeded(status)) {
            m_transferStatus = status;
            m_transferFailed = true;
        }
        m_inFlight = false;
    }
    m_transferEnded.notify_all();
    m_ext.ioCount.release();
}

void CReceiver::endThread()
{
    abortTransfer();
    RequestPtr read;
    RequestPtr wait;
    {
        std::unique_lock lock(m_lock);
        // The bus writes into m_transfer and calls back into this object, so the thread must not
        // end while a transfer is outstanding.
        m_transferEnded.wait(lock, [this] { return !m_inFlight; });
        if (m_readIrp) {
            --m_readsPending;
            read = std::move(m_readIrp);
        }
        m_readIrp.reset();
        m_readLength = 0;
        wait = std::move(m_waitIrp);
        m_waitIrp.reset();
        m_buffer.clear();
        m_buffer.shrink_to_fit();
        m_count = 0;
        m_received = 0;
        m_transferFailed = false;
    }
    m_ext.amountInInQueue.store(0);
    if (read) {
        read->complete(Status::Cancelled);
        m_ext.ioCount.release();
    }
    if (wait) {
        wait->complete(Status::Cancelled);
        m_ext.ioCount.release();
    }
}

// Completes the request itself unless it returns Pending. A second read is refused rather than
// queued, and one of length 0 succeeds without taking the slot.
Status CReceiver::read(const RequestPtr& request)
{
    // Taken before the state is tested, so that someone who changes the state and then waits on
    // the count cannot miss this read.
    m_ext.ioCount.acquire();
    Status status = Status::Pending;
    if (m_ext.deviceState.load() != DeviceState::Started) {
        status = Status::InvalidDeviceState;
    } else if (request->length == 0) {
        status = Status::Success;
    } else {
        const std::lock_guard lock(m_lock);
        // Without a running thread nothing would ever complete the read.
        if (m_readIrp || !isRunning()) {
            status = Status::InvalidDeviceState;
        } else {
            request->markPending();
            ++m_readsPending;
            m_readIrp = request;
            // A longer request is served as if it asked for 4096 bytes and completes with at most
            // that many.
            m_readLength = std::min(request->length, maxReadLength);
        }
    }
    if (status != Status::Pending) {
        request->complete(status);
        m_ext.ioCount.release();
    }
    return status;
}

// Unlike read, a refusal neither completes the request nor takes a unit; the caller still has to
// complete it.
Status CReceiver::waitOnMask(const RequestPtr& request)
{
    const std::lock_guard lock(m_lock);
    if (m_waitIrp || m_ext.waitMask.load() == 0 || !isRunning())
        return Status::InvalidParameter;
    request->markPending();
    m_ext.ioCount.acquire();
    m_waitIrp = request;
    return Status::Pending;
}

void CReceiver::purge(std::uint32_t mask)
{
    // The flag is raised only when a write can consume it. Left over with none running, it would
    // cut the next write short after its first chunk.
    if ((mask & serial::purgeTxAbort) != 0 && m_ext.writesInProgress.load() > 0)
        m_ext.purgeFlags.fetch_or(purgeFlagAbortWrites);
    RequestPtr aborted;
    {
        const std::lock_guard lock(m_lock);
        // Only what came before the purge is dropped: the read pending now
        // and the bytes received so far.
        if ((mask & serial::purgeRxAbort) != 0 && m_readIrp) {
            --m_readsPending;
            aborted = std::move(m_readIrp);
            m_readIrp.reset();
            m_readLength = 0;
        }
        if ((mask & serial::purgeRxClear) != 0) {
            m_count = 0;
            // During a transfer m_received is already 0, and the bytes that transfer brings count
            // as later than the purge.
            if (!m_inFlight)
                m_received = 0;
            m_ext.amountInInQueue.store(0);
        }
    }
    if (aborted) {
        // A purged read succeeds with 0 bytes, whereas one caught by the thread's end is
        // cancelled.
        aborted->complete(Status::Success, 0);
        m_ext.ioCount.release();
    }
}

// Once the checks pass this returns Pending even if the first chunk fails, since finishWrite then
// completes the request with the failure.
Status CReceiver::write(const RequestPtr& request)
{
    m_ext.ioCount.acquire();
    Status status = Status::Pending;
    if (m_ext.deviceState.load() != DeviceState::Started || !m_pipes.hasInterface())
        status = Status::InvalidDeviceState;
    else if (request->length == 0)
        status = Status::Success;
    if (status != Status::Pending) {
        request->complete(status);
        m_ext.ioCount.release();
        return status;
    }
    auto context = std::make_shared<WriteContext>();
    context->request = request;
    context->remaining = request->length;
    request->markPending();
    // Raised before sending, because the chunk's completion may reach finishWrite, which lowers
    // it, before sendChunk returns.
    m_ext.writesInProgress.fetch_add(1);
    const Status sent = sendChunk(context);
    if (sent != Status::Pending) {
        recoverLater(CUsbPipes::writePipe, sent);
        finishWrite(context, sent);
    }
    return Status::Pending;
}

// Sends straight from the request's buffer, which the context keeps alive. Unless it returns
// Pending no completion follows, and the caller must finish the write.
Status CReceiver::sendChunk(const std::shared_ptr<WriteContext>& context)
{
    const std::size_t length = std::min<std::size_t>(context->remaining, writeChunk);
    const auto pipe = m_pipes.handle(CUsbPipes::writePipe);
    if (!pipe)
        return Status::InvalidDeviceState; // the configuration is gone
    return m_ext.bus->submitBulk(
        *pipe, context->request->buffer.data() + context->sent, length,
        [this, context](Status status, std::size_t n) { chunkDone(context, status, n); });
}

void CReceiver::chunkDone(const std::shared_ptr<WriteContext>& context, Status status, std::size_t sent)
{
    if (!succeeded(status)) {
        recoverLater(CUsbPipes::writePipe, status);
        finishWrite(context, status);
        return;
    }
    // The cap keeps remaining from wrapping below 0. A short chunk is resumed where it stopped:
    // after 1000 of 2500 bytes the next starts at offset 1000.
    const auto n = static_cast<std::uint32_t>(std::min<std::size_t>(sent, context->remaining));
    context->sent += n;
    context->remaining -= n;
    // An aborted write ends between chunks and reports success with the count so far, such as 1024
    // of 2500.
    if ((m_ext.purgeFlags.load() & purgeFlagAbortWrites) != 0 || context->remaining == 0) {
        finishWrite(context, Status::Success);
        return;
    }
    const Status next = sendChunk(context);
    if (next != Status::Pending) {
        recoverLater(CUsbPipes::writePipe, next);
        finishWrite(context, next);
    }
}

void CReceiver::finishWrite(const std::shared_ptr<WriteContext>& context, Status status)
{
    // fetch_sub returns the earlier value, so 1 means this was the last write. Until then the flag
    // stays up for the others to see.
    if (m_ext.writesInProgress.fetch_sub(1) == 1)
        m_ext.purgeFlags.fetch_and(~purgeFlagAbortWrites);
    RequestPtr request = std::move(context->request);
    request->complete(status, context->sent);
    m_ext.ioCount.release();
}

void CReceiver::recoverLater(std::size_t pipe, Status failure)
{
    if (succeeded(failure) || failure == Status::Cancelled || failure == Status::DeviceNotConnected)
        return;
    // The job holds a unit so that removal waits for it.
    m_ext.ioCount.acquire();
    m_recovery.post([this, pipe, failure] {
        m_pipes.recoverTransfer(pipe, failure);
        m_ext.ioCount.release();
    });
}

} // namespace serlane
