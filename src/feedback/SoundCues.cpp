/*
 * Plays the press click and the miss buzz as wave files from the program folder, and only while
 * the stored sound setting is on. The setting is read and saved through Settings.
 */
#include "SoundCues.h"

#include "FeedbackState.h"
#include "platform/SettingsStore.h"
#include "platform/UserInterface.h"

#include <QDir>

SoundCues::SoundCues(UserInterface &ui, FeedbackState &state, Settings &settings, QString programFolder)
    : m_ui(ui), m_state(state), m_settings(settings), m_folder(std::move(programFolder))
{
}

QString SoundCues::wavePath(const QString &baseName) const
{
    return QDir::toNativeSeparators(m_folder + QLatin1Char('/') + baseName + QStringLiteral(".wav"));
}

void SoundCues::playCue(const QString &baseName)
{
    // Any text other than Settings::SoundOn keeps the cue silent, including a setting that has not
    // been read yet.
    if (m_state.SoundOnOff != QLatin1String(Settings::SoundOn))
        return;
    m_ui.playWave(wavePath(baseName));
}

void SoundCues::PlayGoodSound()
{
    playCue(QStringLiteral("laser"));
}
void SoundCues::PlayMissSound()
{
    playCue(QStringLiteral("sound8"));
}

void SoundCues::GetSoundStatus()
{
    m_state.SoundOnOff = m_settings.sound();
}

void SoundCues::SaveSoundStatus(const QString &SoundChange)
{
    m_settings.saveSound(SoundChange);
}

void SoundCues::squarePressed(const SquarePressed &)
{
    // Sounds for every press, including those the program makes itself.
    PlayGoodSound();
}

void SoundCues::missMarked(const MissMarked &)
{
    if (!m_replaying)
        PlayMissSound();
}
