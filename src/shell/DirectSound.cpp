/*
 * Turns a RIFF/WAVE image in memory into a sound that can be started at once. Load has ParseWave
 * find the format and the samples, audioFormat maps the format to Qt's, and a QBuffer over those
 * samples feeds a QAudioSink. Play reuses both and does nothing until a Load has succeeded. A
 * process-wide counter follows construction and destruction.
 */
#include "shell/DirectSound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <cstring>

namespace {

int g_instances = 0;

std::uint32_t le32(const QByteArray& b, qsizetype at)
{
    // The top byte is widened before the shift, because 0x80 << 24 does not fit a signed int. The
    // bytes are read unchecked, so the caller checks the range.
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t le16(const QByteArray& b, qsizetype at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::optional<QAudioFormat> audioFormat(const WaveImage& wave)
{
    QAudioFormat f;
    f.setChannelCount(wave.channels);
    f.setSampleRate(static_cast<int>(wave.sampleRate));
    if (wave.formatTag == 1 && wave.bitsPerSample == 8)
        f.setSampleFormat(QAudioFormat::UInt8);
    else if (wave.formatTag == 1 && wave.bitsPerSample == 16)
        f.setSampleFormat(QAudioFormat::Int16);
    else if (wave.formatTag == 1 && wave.bitsPerSample == 32)
        f.setSampleFormat(QAudioFormat::Int32);
    else if (wave.formatTag == 3 && wave.bitsPerSample == 32)
        f.setSampleFormat(QAudioFormat::Float);
    else
        return std::nullopt;
    if (!f.isValid())
        return std::nullopt;
    return f;
}

} // namespace

std::optional<WaveImage> ParseWave(const QByteArray& image)
{
    if (image.size() < 12 || std::memcmp(image.constData(), "RIFF", 4) != 0 ||
        std::memcmp(image.constData() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    // The RIFF size counts from after itself.
    const qint64 end = 8 + static_cast<qint64>(le32(image, 4));
    if (end > image.size())
        return std::nullopt;

    WaveImage wave;
    bool haveFormat = false;
    qsizetype at = 12;
    // Ends once a format and a non-empty data chunk are found, in either order. Each round moves
    // at least 8 bytes on, so a chunk of size 0 cannot stall it.
    while (!(haveFormat && wave.dataSize > 0)) {
        if (at + 8 > end)
            return std::nullopt;
        const QByteArray id = image.mid(at, 4);
        const std::uint32_t size = le32(image, at + 4);
        const qint64 data = at + 8;
        if (data + static_cast<qint64>(size) > end)
            return std::nullopt;
        if (id == "fmt " && !haveFormat) {
            if (size < 14)
                return std::nullopt;
            wave.formatTag = le16(image, data);
            wave.channels = le16(image, data + 2);
            wave.sampleRate = le32(image, data + 4);
            wave.bitsPerSample = size >= 16 ? le16(image, data + 14) : 8;
            haveFormat = true;
        } else if (id == "data" && (!haveFormat || wave.dataSize == 0)) {
            wave.dataOffset = data;
            wave.dataSize = size;
        }
        // Chunks are padded to an even length: size 5 takes 6 bytes. A 16 byte format chunk at 12
        // has its content at 20 and the next chunk at 36.
        at = data + size + (size & 1);
    }
    return wave;
}

CDirectSound::CDirectSound()
{
    ++g_instances;
}

CDirectSound::~CDirectSound()
{
    if (m_sink)
        m_sink->stop();
    --g_instances;
}

int CDirectSound::InstanceCount()
{
    return g_instances;
}

bool CDirectSound::Load(const QByteArray& image)
{
    // The sink goes before the buffer it may still be reading. From here a failed load leaves the
    // object unloaded, whatever it held before.
    m_sink.reset();
    m_buffer.reset();
    m_dataSize = 0;
    // Looked for at every load: an output that appears later is found by the
    // next sound. There is no waiting for it, so start-up never stalls on a
    // computer without sound.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    const auto wave = ParseWave(image);
    if (!wave)
        return false;
    const auto format = audioFormat(*wave);
    if (!format || !device.isFormatSupported(*format))
        return false;

    m_image = image;
    m_dataSize = wave->dataSize;
    m_buffer = std::make_unique<QBuffer>();
    // fromRawData copies nothing, so m_image must stay unchanged as long as the buffer exists.
    m_buffer->setData(QByteArray::fromRawData(m_image.constData() + wave->dataOffset, wave->dataSize));
    if (!m_buffer->open(QIODevice::ReadOnly)) {
        m_buffer.reset();
        return false;
    }
    m_sink = std::make_unique<QAudioSink>(device, *format);
    return true;
}

void CDirectSound::Play()
{
    if (!m_enabled || !m_sink || !m_buffer || m_dataSize == 0)
        return;
    // Stopped and rewound first, since the last run left the buffer's position where its reading
    // ended.
    m_sink->stop();
    m_buffer->seek(0);
    m_sink->start(m_buffer.get());
}
