/*
 * Plays the wave file or the beep set for an event, through one QSoundEffect shared by the whole
 * process, so a new file cuts off the previous one whichever CSoundPlayer started it.
 */
#include "burnlink/SoundPlayer.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace burnlink {

namespace {

QSoundEffect*& effect()
{
    static QSoundEffect* e = nullptr;
    return e;
}

} // namespace

CSoundPlayer::CSoundPlayer(const CustomizeSettings& settings) : m_settings(settings) {}

CSoundPlayer::~CSoundPlayer() = default;

void CSoundPlayer::playFile(const QString& path)
{
    stop();
    if (!QFileInfo(path).isFile())
        return; // a file that cannot be played stays silent
    // Created on first use and owned by qApp, so a QApplication must exist by then.
    if (effect() == nullptr)
        effect() = new QSoundEffect(qApp);
    effect()->setSource(QUrl::fromLocalFile(path));
    effect()->play();
}

void CSoundPlayer::stop()
{
    if (effect() != nullptr)
        effect()->stop();
}

void CSoundPlayer::play(SoundEvent event)
{
    if (m_settings.soundOn == 0)
        return;
    // Any event other than Error uses the END settings.
    const bool error = event == SoundEvent::Error;
    if ((error ? m_settings.errorEnable : m_settings.endEnable) == 0)
        return;
    if ((error ? m_settings.errorType : m_settings.endType) != 0) {
        QApplication::beep();
        return;
    }
    playFile(error ? m_settings.errorWave : m_settings.endWave);
}

} // namespace burnlink
