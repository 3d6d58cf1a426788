#pragma once

#include <QString>

class QObject;

// Plays wave files, a new one cutting off the one playing. The Qt Multimedia
// implementation lives in a module of its own (brennolix_sound), so its two
// dozen libraries (audio server, codecs, network) load when sound is first
// needed rather than before the splash can show.
class WavePlayer {
  public:
    virtual ~WavePlayer() = default;
    virtual void play(const QString &path) = 0;
};

// The module's one entry point; the player's effects are children of parent.
extern "C" {
using CreateWavePlayer = WavePlayer *(*)(QObject *parent);
}
#define BRENNOLIX_CREATE_WAVE_PLAYER "brennolixCreateWavePlayer"
