#include "SoundCues.h"

#include "core/Drill.h"
#include "platform/SettingsStore.h"
#include "platform/UserInterface.h"

#include <QDir>

SoundCues::SoundCues(Drill &drill, QString programFolder) : m_d(drill), m_folder(std::move(programFolder)) {}

QString SoundCues::wavePath(const QString &baseName) const
{
    return QDir::toNativeSeparators(m_folder + QLatin1Char('/') + baseName + QStringLiteral(".wav"));
}

void SoundCues::play(const QString &baseName)
{
    if (m_d.s.SoundOnOff != QLatin1String(Settings::SoundOn))
        return;
    m_d.ui.playWave(wavePath(baseName));
}

void SoundCues::PlayGoodSound() { play(QStringLiteral("laser")); }
void SoundCues::PlayMissSound() { play(QStringLiteral("sound8")); }

void SoundCues::GetSoundStatus()
{
    m_d.s.SoundOnOff = m_d.settings.sound();
}

void SoundCues::SaveSoundStatus(const QString &SoundChange)
{
    m_d.settings.saveSound(SoundChange);
}
