#include "link/PacketLink.h"

namespace devlink {

namespace {

constexpr char kEnd = static_cast<char>(0xC0);
constexpr char kEscape = static_cast<char>(0xDB);
constexpr char kEscapedEnd = static_cast<char>(0xDC);
constexpr char kEscapedEscape = static_cast<char>(0xDD);
constexpr std::uint16_t kResidue = 0xF0B8;
// The fixed head of every packet, as the lights expect it.
constexpr std::uint8_t kHead[] = {0x00, 0x00, 0x91, 0x10, 0x01};

std::uint16_t crcRegister(const QByteArray& bytes)
{
    std::uint16_t crc = 0xFFFF;
    for (char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) != 0 ? static_cast<std::uint16_t>((crc >> 1) ^ 0x8408)
                                 : static_cast<std::uint16_t>(crc >> 1);
    }
    return crc;
}

} // namespace

std::uint16_t Crc16X25(const QByteArray& bytes)
{
    return static_cast<std::uint16_t>(~crcRegister(bytes));
}

std::uint16_t Crc16X25Residue(const QByteArray& bytes)
{
    return crcRegister(bytes);
}

QByteArray BuildLinkPacket(std::uint16_t target, const QByteArray& payload)
{
    QByteArray p;
    for (std::uint8_t b : kHead)
        p.append(static_cast<char>(b));
    p.append(static_cast<char>(payload.size() + 2));
    p.append(static_cast<char>(target & 0xFF));
    p.append(static_cast<char>(target >> 8));
    p.append(payload);
    const std::uint16_t crc = Crc16X25(p);
    p.append(static_cast<char>(crc & 0xFF));
    p.append(static_cast<char>(crc >> 8));
    return p;
}

QByteArray SlipFrame(const QByteArray& packet)
{
    QByteArray f(1, kEnd);
    for (char c : packet) {
        if (c == kEnd)
            f.append(kEscape).append(kEscapedEnd);
        else if (c == kEscape)
            f.append(kEscape).append(kEscapedEscape);
        else
            f.append(c);
    }
    f.append(kEnd);
    return f;
}

bool ConvertPacketRecord(const PacketRecord& in, PacketRecord& out)
{
    if (in.length > in.data.size())
        return false;
    out.target = in.target;
    out.header = in.header;
    out.data = in.data;
    out.length = static_cast<std::uint8_t>(in.length + 4);
    return true;
}

bool UnpackPacketRecord(const PacketRecord& in, PacketRecord& out)
{
    if (in.length > 12)
        return false;
    out.target = in.target;
    out.header = in.header;
    out.data = in.data;
    out.length = static_cast<std::uint8_t>(in.length >= 4 ? in.length - 4 : 0);
    return true;
}

QByteArray RecordPayload(const PacketRecord& longForm)
{
    QByteArray payload;
    const int length = std::min<int>(longForm.length, 12);
    for (int i = 0; i < length; ++i)
        payload.append(static_cast<char>(i < 4 ? longForm.header[static_cast<std::size_t>(i)]
                                               : longForm.data[static_cast<std::size_t>(i - 4)]));
    return payload;
}

void CTransmitRing::put(char byte)
{
    m_bytes[static_cast<std::size_t>(m_write)] = byte;
    m_write = (m_write + 1) % kSize;
}

QByteArray CTransmitRing::takeAll()
{
    QByteArray out;
    while (m_read != m_write) {
        out.append(m_bytes[static_cast<std::size_t>(m_read)]);
        m_read = (m_read + 1) % kSize;
    }
    return out;
}

CTransmitRing& TransmitRing()
{
    static CTransmitRing ring;
    return ring;
}

bool SendLinkPacket(std::uint16_t target, const QByteArray& payload)
{
    if (payload.size() > kMaxPayload)
        return false;
    for (char c : SlipFrame(BuildLinkPacket(target, payload)))
        TransmitRing().put(c);
    return true;
}

void CSlipDecoder::store(char byte)
{
    if (m_frame.size() >= kMaxFrame) {
        m_frame.clear();
        m_state = State::Hunting;
        return;
    }
    m_frame.append(byte);
    m_state = State::InFrame;
}

void CSlipDecoder::feed(char byte)
{
    switch (m_state) {
    case State::Hunting:
        if (byte == kEnd) {
            m_frame.clear();
            m_state = State::InFrame;
        }
        return;
    case State::InFrame:
        if (byte == kEnd) {
            if (!m_frame.isEmpty() && m_onFrame)
                m_onFrame(m_frame);
            m_frame.clear();
        } else if (byte == kEscape) {
            m_state = State::AfterEscape;
        } else {
            store(byte);
        }
        return;
    case State::AfterEscape:
        if (byte == kEscapedEnd)
            store(kEnd);
        else if (byte == kEscapedEscape)
            store(kEscape);
        else {
            m_frame.clear();
            m_state = State::Hunting;
        }
        return;
    }
}

bool CheckLinkFrame(const QByteArray& frame)
{
    if (Crc16X25Residue(frame) != kResidue)
        return false;
    return (static_cast<std::uint8_t>(frame.at(0)) & 0x03) == 2;
}

} // namespace devlink
