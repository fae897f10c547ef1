#pragma once

// The packet link of the light demonstration: a second link to the lights,
// apart from the device bus. A packet is a fixed header, a 16-bit target
// (0xFFFF all lights), a payload and a CRC-16/X.25, framed with SLIP
// (RFC 1055). Packets go into one transmit ring that the demonstration's step
// empties into its port; what comes back is decoded frame by frame.

#include <QByteArray>

#include <array>
#include <cstdint>
#include <functional>

namespace devlink {

// The form in which callers hand a packet over: four header bytes and up to
// eight data bytes. In the long form the length counts the header too.
struct PacketRecord
{
    std::uint16_t target = 0;
    std::array<std::uint8_t, 4> header{};
    std::array<std::uint8_t, 8> data{};
    std::uint8_t length = 0;
};

inline constexpr int kMaxPayload = 30;
inline constexpr std::uint16_t kAllLights = 0xFFFF;

// CRC-16/X.25: polynomial 0x1021 reflected, start 0xFFFF, complemented.
[[nodiscard]] std::uint16_t Crc16X25(const QByteArray& bytes);
// The register after running over a frame including its CRC: 0xF0B8 when the frame is whole.
[[nodiscard]] std::uint16_t Crc16X25Residue(const QByteArray& bytes);

// The packet before framing: header, target, payload, CRC low byte first.
[[nodiscard]] QByteArray BuildLinkPacket(std::uint16_t target, const QByteArray& payload);
// 0xC0, the bytes with 0xC0 and 0xDB escaped, 0xC0.
[[nodiscard]] QByteArray SlipFrame(const QByteArray& packet);

bool ConvertPacketRecord(const PacketRecord& in, PacketRecord& out);
bool UnpackPacketRecord(const PacketRecord& in, PacketRecord& out);
// The payload of a long-form record: its header bytes, then its data.
[[nodiscard]] QByteArray RecordPayload(const PacketRecord& longForm);

// Frames a packet into the transmit ring; false (and nothing sent) above 30 payload bytes.
bool SendLinkPacket(std::uint16_t target, const QByteArray& payload);

// The transmit ring: 1024 bytes, process-wide.
class CTransmitRing
{
public:
    static constexpr int kSize = 1024;
    void put(char byte);
    // Takes every waiting byte.
    [[nodiscard]] QByteArray takeAll();
    [[nodiscard]] bool isEmpty() const { return m_read == m_write; }

private:
    std::array<char, kSize> m_bytes{};
    int m_write = 0;
    int m_read = 0;
};
CTransmitRing& TransmitRing();

// The SLIP decoder of received bytes; whole frames with a good CRC go to the handler.
class CSlipDecoder
{
public:
    using FrameHandler = std::function<void(const QByteArray& frame)>;
    static constexpr int kMaxFrame = 128;
    explicit CSlipDecoder(FrameHandler onFrame) : m_onFrame(std::move(onFrame)) {}
    void feed(char byte);

private:
    enum class State
    {
        Hunting,
        InFrame,
        AfterEscape
    };
    void store(char byte);
    State m_state = State::Hunting;
    QByteArray m_frame;
    FrameHandler m_onFrame;
};

// Checks a received frame: a frame whose CRC holds and whose first byte has 2
// in its low bits is a command of a light; nothing else in the program uses it.
bool CheckLinkFrame(const QByteArray& frame);

} // namespace devlink
