/*
 * Finds the sound module and makes the wave player from it. loadModule tries each folder in turn;
 * preload runs it once on another thread into one program-wide future; player() waits on that
 * future or loads in place, and tries only once per loader.
 */
#include "WavePlayerLoader.h"

#include "WavePlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <future>

namespace {
CreateWavePlayer loadModule()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    const QStringList folders = {programDir, QDir(programDir).filePath(QStringLiteral(BRENNOLIX_RELATIVE_LIBDIR))};
    for (const QString &folder : folders) {
        // Never unloaded: the effects it makes live until the program ends.
        QLibrary module(QDir(folder).filePath(QStringLiteral("brennolix_sound")));
        module.setLoadHints(QLibrary::PreventUnloadHint);
        if (!module.load())
            continue;
        if (auto create = reinterpret_cast<CreateWavePlayer>(module.resolve(BRENNOLIX_CREATE_WAVE_PLAYER)))
            return create;
    }
    return nullptr;
}

// One future shared by every loader in the program; it stays invalid until preload() runs, which
// is how player() tells whether a background load exists.
std::shared_future<CreateWavePlayer> &loading()
{
    static std::shared_future<CreateWavePlayer> future;
    return future;
}
} // namespace

WavePlayerLoader::WavePlayerLoader(QObject *parent) : m_parent(parent) {}

WavePlayerLoader::~WavePlayerLoader() = default;

void WavePlayerLoader::preload()
{
    if (!loading().valid())
        loading() = std::async(std::launch::async, loadModule).share();
}

WavePlayer *WavePlayerLoader::player()
{
    // After the first call the result is kept: a failed load stays null and is never retried.
    if (m_tried)
        return m_player.get();
    m_tried = true;
    // get() blocks until the background load finishes, and a shared_future may be read by more
    // than one loader.
    const CreateWavePlayer create = loading().valid() ? loading().get() : loadModule();
    if (create)
        m_player.reset(create(m_parent));
    return m_player.get();
}
