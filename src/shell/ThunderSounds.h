#pragma once

// The eight thunder sounds of the thunderstorm simulation, compiled into the
// program. The application loads them once at start-up, before it connects a
// device; a device page plays one for each flash of lightning.

#include "shell/DirectSound.h"

#include <array>

class CThunderSounds
{
public:
    static constexpr int kCount = 8;

    // Loads all eight; the number that loaded (0 without an audio output).
    int Load();
    // Plays sound `index` (0 to 7); other indexes and sounds that did not
    // load stay silent.
    void Play(int index);
    void SetEnabled(bool enabled);

    // The WAVE image of sound `index` as compiled in.
    [[nodiscard]] static QByteArray Image(int index);

private:
    std::array<CDirectSound, kCount> m_sounds;
};
