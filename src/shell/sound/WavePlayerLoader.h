#pragma once

#include <memory>

class QObject;
class WavePlayer;

// Finds and loads the sound module: beside the program (the build tree), then
// in its installed library folder. Without the module the program stays
// silent, as it does for a missing wave file.
class WavePlayerLoader {
  public:
    explicit WavePlayerLoader(QObject *parent);
    ~WavePlayerLoader();

    // Starts loading the module on another thread, so that the first cue does
    // not wait for it; the window's thread never blocks on it before then.
    static void preload();

    // The player, made on the first call (loading the module unless preloaded);
    // null when the module cannot be loaded.
    WavePlayer *player();

  private:
    QObject *m_parent;
    std::unique_ptr<WavePlayer> m_player;
    bool m_tried = false;
};
