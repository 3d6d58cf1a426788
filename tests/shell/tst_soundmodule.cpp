#include "sound/WavePlayer.h"

#include <QLibrary>
#include <QObject>
#include <QTest>
#include <memory>

// The sound module is loaded at run time, so nothing at link time checks that
// it exports its entry point or that its player survives a real cue.
class TestSoundModule : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void moduleMakesAPlayerThatPlaysAndCutsOff()
    {
        QLibrary module(QStringLiteral(BRENNOLIX_SOUND_MODULE));
        module.setLoadHints(QLibrary::PreventUnloadHint);
        QVERIFY2(module.load(), qPrintable(module.errorString()));
        auto create = reinterpret_cast<CreateWavePlayer>(module.resolve(BRENNOLIX_CREATE_WAVE_PLAYER));
        QVERIFY(create);
        QObject owner;
        std::unique_ptr<WavePlayer> player(create(&owner));
        QVERIFY(player);
        // With no audio device the effects stay silent; a second cue cuts off the first.
        player->play(QStringLiteral(BRENNOLIX_SOURCE_ASSETS "/sounds/laser.wav"));
        player->play(QStringLiteral(BRENNOLIX_SOURCE_ASSETS "/sounds/sound8.wav"));
        player->play(QStringLiteral(BRENNOLIX_SOURCE_ASSETS "/sounds/laser.wav"));
        QCOMPARE(owner.children().size(), 2); // one effect per file, made once
    }
};

QTEST_MAIN(TestSoundModule)
#include "tst_soundmodule.moc"
