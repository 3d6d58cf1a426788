#pragma once

#include "events/DrillEvents.h"

#include <QString>

class Settings;
class UserInterface;
struct FeedbackState;

// The two cues: a click at every press on a board square and a buzz at every
// miss (a replay only demonstrates the line and stays silent on its misses).
// Playback is fire and forget; a missing file or device is simply silent.
class SoundCues : public DrillListener {
  public:
    SoundCues(UserInterface &ui, FeedbackState &state, Settings &settings, QString programFolder);

    void PlayGoodSound();
    void PlayMissSound();
    void GetSoundStatus();
    void SaveSoundStatus(const QString &SoundChange);

    QString wavePath(const QString &baseName) const;

    void squarePressed(const SquarePressed &) override;
    void missMarked(const MissMarked &) override;
    void replayStarted() override { m_replaying = true; }
    void replayEnded() override { m_replaying = false; }

  private:
    void playCue(const QString &baseName);
    UserInterface &m_ui;
    FeedbackState &m_state;
    Settings &m_settings;
    QString m_folder;
    bool m_replaying = false;
};
