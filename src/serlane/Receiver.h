#pragma once

// Moves the bytes. The open starts the receive thread, which fetches what the
// device sends on the bulk-in pipe into the receive buffer and serves from it
// the one pending read and the one pending wait-on-mask. Writes go straight
// to the bulk-out pipe in chunks.
//
// The thread keeps turning while a bulk-in transfer is outstanding, so that
// reads time out and the thread can end while the device is silent; the
// transfer is aborted before the thread ends. Waits for the requests in
// progress (query stop and remove, power-down) drain the port as well: the
// pending read ends as its time-out would, the pending wait-on-mask is
// cancelled, and the transfer is aborted, so that they never wait for the
// device to send.

#include "serlane/DriverClock.h"
#include "serlane/PortExtension.h"
#include "serlane/UsbPipes.h"
#include "serlane/WorkQueue.h"

#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace serlane {

class CReceiver
{
public:
    static constexpr std::size_t bufferSize = 122880;
    static constexpr std::size_t transferSize = 1024;
    static constexpr std::uint32_t maxReadLength = 4096;
    static constexpr std::size_t writeChunk = 1024;
    static constexpr std::chrono::milliseconds turnPause{10};
    static constexpr std::uint32_t readAllowance = 2501;

    CReceiver(PortExtension& ext, CUsbPipes& pipes, IDriverClock& clock);
    ~CReceiver();
    CReceiver(const CReceiver&) = delete;
    CReceiver& operator=(const CReceiver&) = delete;

    void create(CRequest& request);
    void close(CRequest& request);
    Status read(const RequestPtr& request);
    Status write(const RequestPtr& request);

    // Serial control's share of the data path.
    Status waitOnMask(const RequestPtr& request);
    void purge(std::uint32_t mask);

    Status start();
    void stop();
    // Ends the outstanding bulk-in transfer, for waits that must not depend
    // on the device sending.
    void abortTransfer();

    // While one lives, each turn ends the pending read with what is buffered
    // (a time-out) and cancels the pending wait-on-mask, however long their
    // own time-outs; it aborts the transfer outstanding when it begins. The
    // caller has already stopped new transfers.
    class Drain
    {
    public:
        explicit Drain(CReceiver& receiver);
        ~Drain();
        Drain(const Drain&) = delete;
        Drain& operator=(const Drain&) = delete;

    private:
        CReceiver& m_receiver;
    };

    [[nodiscard]] bool isRunning() const { return m_state.load() == RxState::Running; }

private:
    struct WriteContext;

    void loop();
    // Takes in what the last transfer left: its bytes, when the buffer can
    // hold them, and its failure. False while a transfer is outstanding or
    // its bytes must wait, so that no new one may start.
    bool append();
    void serveRead();
    void serveWait();
    void startTransfer();
    void transferDone(Status status, std::size_t transferred);
    void endThread();
    Status sendChunk(const std::shared_ptr<WriteContext>& context);
    void chunkDone(const std::shared_ptr<WriteContext>& context, Status status, std::size_t sent);
    void finishWrite(const std::shared_ptr<WriteContext>& context, Status status);
    void recoverLater(std::size_t pipe, Status failure);
    [[nodiscard]] bool fetchAllowed() const;

    PortExtension& m_ext;
    CUsbPipes& m_pipes;
    IDriverClock& m_clock;

    std::atomic<RxState> m_state{RxState::Idle};
    std::atomic<int> m_draining{0};
    std::thread m_thread;

    // Held while a bulk-in transfer is being started or aborted, never by a
    // completion.
    std::mutex m_submitLock;

    // Guards everything below: the thread, the dispatch routines and the
    // bus's completions all meet here.
    std::mutex m_lock;
    std::condition_variable m_transferEnded;
    RequestPtr m_readIrp;
    std::uint32_t m_readLength = 0;
    // Advances by 10 in each turn with a read pending; see serveRead for when it
    // starts again at 0.
    std::uint32_t m_elapsed = 0;
    int m_readsPending = 0;
    RequestPtr m_waitIrp;
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_count = 0;
    std::array<std::uint8_t, transferSize> m_transfer{};
    bool m_inFlight = false;
    std::size_t m_received = 0; // bytes of the last transfer not yet appended
    Status m_transferStatus = Status::Success;
    bool m_transferFailed = false;

    // Stall recovery runs here, outside the bus's completion context.
    CWorkQueue m_recovery;
};

} // namespace serlane
