#pragma once

// One short sound held in memory as a RIFF/WAVE image, played on the default
// audio output. The thunderstorm simulation keeps eight of them (ThunderSounds)
// and plays one for each flash a device reports.
//
// Loading checks the image and prepares an output for its format; a sound
// that did not load never plays. Playing again while the sound still runs
// starts it from the beginning. All failures are silent.

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <optional>

class QAudioSink;
class QBuffer;

// What a WAVE image holds: its format and where its samples are.
struct WaveImage
{
    std::uint16_t formatTag = 0; // 1 PCM, 3 IEEE float
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bitsPerSample = 0;
    qsizetype dataOffset = 0;
    qsizetype dataSize = 0;
};

// Walks the chunks of a RIFF/WAVE image: the first "fmt " chunk (at least 14
// bytes) is the format, a "data" chunk gives the samples. Nothing when the
// image is not such a file, a chunk runs past the RIFF size, or either part
// is missing.
[[nodiscard]] std::optional<WaveImage> ParseWave(const QByteArray& image);

class CDirectSound
{
public:
    CDirectSound();
    virtual ~CDirectSound();
    CDirectSound(const CDirectSound&) = delete;
    CDirectSound& operator=(const CDirectSound&) = delete;

    // False when there is no audio output, the image is no usable WAVE image
    // or the output does not take its format.
    bool Load(const QByteArray& image);
    void Play();

    void SetEnabled(bool enabled) { m_enabled = enabled; }
    [[nodiscard]] bool IsEnabled() const { return m_enabled; }
    [[nodiscard]] bool IsLoaded() const { return m_sink != nullptr; }

    // The number of sounds alive in the process.
    [[nodiscard]] static int InstanceCount();

private:
    QByteArray m_image; // shares the caller's bytes
    qsizetype m_dataSize = 0;
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QAudioSink> m_sink;
    bool m_enabled = true;
};
