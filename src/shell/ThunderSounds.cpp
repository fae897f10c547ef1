/*
 * Reads the thunder WAVE images from the program's resources, hands each to its own sound object
 * in Load, and then plays them by index or switches them all on and off.
 */
#include "shell/ThunderSounds.h"

#include <QFile>

QByteArray CThunderSounds::Image(int index)
{
    // Indexes count from 0 but resource names from 1: index 0 is thunder1.wav, index 7 is
    // thunder8.wav.
    QFile file(QStringLiteral(":/sounds/thunder%1.wav").arg(index + 1));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

int CThunderSounds::Load()
{
    int loaded = 0;
    for (int i = 0; i < kCount; ++i) {
        if (m_sounds[static_cast<std::size_t>(i)].Load(Image(i)))
            ++loaded;
    }
    return loaded;
}

void CThunderSounds::Play(int index)
{
    if (index >= 0 && index < kCount)
        m_sounds[static_cast<std::size_t>(index)].Play();
}

void CThunderSounds::SetEnabled(bool enabled)
{
    for (auto& s : m_sounds)
        s.SetEnabled(enabled);
}
