#pragma once

#include <QString>

class Drill;

// The two cues: a click at every press on a board square and a buzz at every
// miss. Playback is fire and forget; a missing file or device is simply silent.
class SoundCues {
public:
    SoundCues(Drill &drill, QString programFolder);

    void PlayGoodSound();
    void PlayMissSound();
    void GetSoundStatus();
    void SaveSoundStatus(const QString &SoundChange);

    QString wavePath(const QString &baseName) const;

private:
    void play(const QString &baseName);
    Drill &m_d;
    QString m_folder;
};
