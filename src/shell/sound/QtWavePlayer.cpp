// The sound module: wave playback through QSoundEffect, loaded on demand.
#include "WavePlayer.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QSoundEffect>
#include <QUrl>

namespace {
class QtWavePlayer : public WavePlayer {
  public:
    explicit QtWavePlayer(QObject *parent) : m_parent(parent) {}

    ~QtWavePlayer() override
    {
        // Qt's shared sample cache deadlocks when the program ends while it still decodes
        // a wave (its destructor holds the lock its loading thread waits for), and the
        // program would never exit. A wave decodes in milliseconds: let that finish first.
        const QDeadlineTimer deadline(2000);
        while (!deadline.hasExpired() && loading()) {
            QCoreApplication::processEvents();
            QThread::msleep(2);
        }
    }

    void play(const QString &path) override
    {
        // A new cue cuts off whatever is playing.
        for (const QPointer<QSoundEffect> &effect : std::as_const(m_effects)) {
            if (effect)
                effect->stop();
        }
        QPointer<QSoundEffect> &effect = m_effects[path];
        if (!effect) {
            effect = new QSoundEffect(m_parent);
            effect->setSource(QUrl::fromLocalFile(path));
        }
        effect->play();
    }

  private:
    bool loading() const
    {
        return std::any_of(m_effects.begin(), m_effects.end(), [](const QPointer<QSoundEffect> &effect) {
            return effect && effect->status() == QSoundEffect::Loading;
        });
    }

    QObject *m_parent;
    QMap<QString, QPointer<QSoundEffect>> m_effects;
};
} // namespace

extern "C" Q_DECL_EXPORT WavePlayer *brennolixCreateWavePlayer(QObject *parent)
{
    return new QtWavePlayer(parent);
}
