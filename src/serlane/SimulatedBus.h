#pragma once

// A USB device in software with one interface, a bulk-out and a bulk-in
// endpoint. It echoes, stays silent, sends an endless counting pattern, or
// relays its data to a terminal (a simulated chip behind a pseudo-terminal);
// its endpoints can stall, it can drop off the bus, and it records every
// transfer so that tests can see what the driver asked for.

#include "serlane/UsbBus.h"

#include <deque>
#include <fstream>
#include <mutex>
#include <thread>

namespace serlane {

class CSimulatedBus final : public IUsbBus
{
public:
    enum class Behaviour
    {
        Echo,
        Silent,
        Source,
        Relay
    };

    static constexpr std::uint8_t outEndpoint = 0x01;
    static constexpr std::uint8_t inEndpoint = 0x82;

    struct Options
    {
        Behaviour behaviour = Behaviour::Echo;
        bool remoteWakeup = false;
        std::string tracePath;
    };

    // `relayPath`: the terminal that Relay passes the data to and from.
    explicit CSimulatedBus(Options options, const std::string& relayPath = {});
    ~CSimulatedBus() override;

    // The configuration descriptor the device reports.
    static std::vector<std::uint8_t> configuration(bool remoteWakeup);
    void setConfiguration(std::vector<std::uint8_t> configuration);

    // Device side.
    void setBehaviour(Behaviour behaviour);
    void send(const std::vector<std::uint8_t>& bytes);
    void stall(std::uint8_t endpoint);
    // While held, the device takes no data: bulk-out transfers stay pending
    // until it is let go, then complete in order.
    void holdWrites(bool hold);
    // Pipe resets fail while set, as when the device no longer answers them.
    void failPipeResets(bool fail);
    void disconnect();
    void setPortStatus(std::uint32_t status);
    void failNext(PnpMinor minor, Status status);
    // Signals wake on the outstanding wait-wake request.
    bool wake();

    struct Counters
    {
        std::size_t inTransfers = 0;
        std::size_t outTransfers = 0;
        std::size_t maxInLength = 0;
        std::size_t maxOutLength = 0;
        std::size_t bytesOut = 0;
        std::size_t bytesIn = 0;
        std::size_t pipeResets = 0;
        std::size_t portResets = 0;
        std::size_t aborts = 0;
        std::size_t pendingIn = 0;
        std::size_t pendingOut = 0;
        std::size_t pendingWaitWake = 0;
        bool configured = false;
    };
    [[nodiscard]] Counters counters() const;
    [[nodiscard]] std::size_t queuedForHost() const;

    Status getDescriptor(std::uint8_t type, std::uint8_t index, std::uint16_t language,
                         std::span<std::uint8_t> buffer, std::size_t& received) override;
    Status selectConfiguration(std::span<const std::uint8_t> configuration,
                               const std::vector<InterfaceChoice>& interfaces,
                               std::vector<InterfaceInfo>& result) override;
    Status submitBulk(PipeHandle pipe, std::uint8_t* data, std::size_t length, TransferDone done) override;
    Status abortPipe(PipeHandle pipe) override;
    Status resetPipe(PipeHandle pipe) override;
    Status getPortStatus(std::uint32_t& status) override;
    Status resetPort() override;
    Status lowerPnp(PnpMinor minor, DeviceCapabilities* capabilities) override;
    Status lowerPower(const CRequest& request) override;
    void lowerWaitWake(const RequestPtr& request, std::function<void(Status)> done) override;
    Status lowerOther(const CRequest& request) override;

private:
    struct InTransfer
    {
        std::uint8_t* data;
        std::size_t length;
        TransferDone done;
    };
    using OutTransfer = InTransfer;
    using Outcome = std::pair<Status, std::size_t>;
    // A typed outcome lets the pair take the callback by move.
    using Completions = std::vector<std::pair<TransferDone, Outcome>>;

    void serveIn(Completions& out);
    void takeOut(OutTransfer transfer, Completions& out);
    void produce();
    void trace(const char* direction, std::size_t length);
    static void run(Completions& completions);
    void relayFromTerminal();

    mutable std::mutex m_mutex;
    Options m_options;
    std::vector<std::uint8_t> m_configuration;
    std::deque<std::uint8_t> m_toHost;
    std::deque<InTransfer> m_pendingIn;
    std::deque<OutTransfer> m_pendingOut;
    bool m_holdWrites = false;
    bool m_failPipeResets = false;
    bool m_connected = true;
    bool m_inHalted = false;
    bool m_outHalted = false;
    bool m_stallInNext = false;
    bool m_stallOutNext = false;
    std::uint32_t m_portStatus = usb::portEnabled | usb::portConnected;
    std::uint8_t m_sourceNext = 0;
    PnpMinor m_failMinor = PnpMinor::Other;
    Status m_failStatus = Status::Success;
    RequestPtr m_waitWake;
    std::function<void(Status)> m_waitWakeDone;
    Counters m_counters;
    std::ofstream m_trace;
    int m_relayFd = -1;
    int m_relayStop[2] = {-1, -1};
    std::thread m_relayThread;
};

} // namespace serlane
