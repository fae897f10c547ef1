#pragma once

#include "burnlink/Progress.h"

#include <memory>

class QSoundEffect;

namespace burnlink {

// Plays the ERROR and END sounds of Customize.ini: a wave file or a beep.
class CSoundPlayer final : public ISoundPlayer
{
public:
    explicit CSoundPlayer(const CustomizeSettings& settings);
    ~CSoundPlayer() override;
    void play(SoundEvent event) override;
    // Plays a file at once, stopping what plays (the Sound page's Play button).
    static void playFile(const QString& path);
    static void stop();

private:
    const CustomizeSettings& m_settings;
};

} // namespace burnlink
