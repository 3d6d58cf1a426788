// The sound module: wave playback through QSoundEffect, loaded on demand.
#include "WavePlayer.h"

#include <QMap>
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

namespace {
class QtWavePlayer : public WavePlayer {
  public:
    explicit QtWavePlayer(QObject *parent) : m_parent(parent) {}

    void play(const QString &path) override
    {
        // A new cue cuts off whatever is playing.
        for (QSoundEffect *effect : std::as_const(m_effects))
            effect->stop();
        QSoundEffect *&effect = m_effects[path];
        if (!effect) {
            effect = new QSoundEffect(m_parent);
            effect->setSource(QUrl::fromLocalFile(path));
        }
        effect->play();
    }

  private:
    QObject *m_parent;
    QMap<QString, QSoundEffect *> m_effects;
};
} // namespace

extern "C" Q_DECL_EXPORT WavePlayer *brennolixCreateWavePlayer(QObject *parent)
{
    return new QtWavePlayer(parent);
}
