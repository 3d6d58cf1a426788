#include "platform/AppPaths.h"
#include "MainWindow.h"
#include "SingleInstance.h"
#include "SplashWindow.h"
#include "Translations.h"
#include "collections/DataFolder.h"
#include "collections/SafeFile.h"
#include "history/HistoryCsv.h"
#include "import/ImportCommand.h"
#include "platform/SettingsStore.h"
#include "sound/WavePlayerLoader.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTimer>

#include <cstdio>

namespace {
// Makes the folder of the user's collections current (filled from the shipped
// ones on first use); what went wrong on the way is added to problems.
void enterDataFolder(const AppPaths &paths, QStringList &problems)
{
    DataFolder::choose(QDir::currentPath(),
                       QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/Brennolix"),
                       paths.shippedCollections, &problems);
}

// The command-line import needs no display: it runs before any window exists.
int runImport(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Brennolix"));
    QCoreApplication::setOrganizationName(QStringLiteral("Brennolix"));
    const AppPaths paths = AppPaths::locate();
    const QString userDir = QDir::currentPath(); // the command line's paths are the user's
    QStringList problems;
    enterDataFolder(paths, problems);
    QTextStream out(stdout), err(stderr);
    for (const QString &problem : std::as_const(problems))
        err << problem << '\n';
    return ImportCommand::run(QCoreApplication::arguments(), out, err, userDir);
}

// brennolix --export-history FILE.csv: no window, no display.
int runHistoryExport(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Brennolix"));
    QCoreApplication::setOrganizationName(QStringLiteral("Brennolix"));
    const QString userDir = QDir::currentPath();
    QStringList problems;
    enterDataFolder(AppPaths::locate(), problems);
    QTextStream err(stderr);
    for (const QString &problem : std::as_const(problems))
        err << problem << '\n';
    return HistoryExportCommand::run(QCoreApplication::arguments(), QDir::currentPath(), userDir, err);
}

// A later start asked for the window: bring forward whatever the user works in.
void raise(QWidget *splash, QWidget *window)
{
    if (window && window->isHidden()) {
        // Sent to the tray: back the way the tray icon brings it.
        if (auto *tray = window->findChild<QSystemTrayIcon *>(QStringLiteral("trayIcon")))
            Q_EMIT tray->activated(QSystemTrayIcon::Trigger);
        else
            window->show();
    }
    QWidget *front = window ? window : splash;
    if (!front || front->isHidden())
        return;
    front->setWindowState((front->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    front->raise();
    front->activateWindow();
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}
} // namespace

int main(int argc, char *argv[])
{
    // Answered before any application object: no display, no data folder, no lock.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--help") == 0 || qstrcmp(argv[i], "-h") == 0) {
            std::fputs(ImportCommand::usage(), stdout);
            return 0;
        }
        if (qstrcmp(argv[i], "--version") == 0) {
            std::printf("Brennolix %s\n", BRENNOLIX_VERSION);
            return 0;
        }
    }
    for (int i = 1; i < argc; ++i) {
        if (HistoryExportCommand::requested(argv[i]))
            return runHistoryExport(argc, argv);
        if (ImportCommand::requested(argv[i]))
            return runImport(argc, argv);
    }
    Q_INIT_RESOURCE(app);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brennolix"));
    QApplication::setOrganizationName(QStringLiteral("Brennolix"));
    QApplication::setApplicationVersion(QStringLiteral(BRENNOLIX_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("brennolix"));
    // Before any text is made: the data folder's and the lock's problems are told in it too.
    // The command-line commands above stay in English: scripts read what they print.
    Translations::installForSystem(app);
    const bool authoring = QApplication::arguments().contains(QStringLiteral("--author"));

    const AppPaths paths = AppPaths::locate();
    QStringList problems;
    enterDataFolder(paths, problems);

    // One program per data folder; a second start shows the first one's window.
    SingleInstance instance(QDir::currentPath());
    switch (instance.claim()) {
    case SingleInstance::Claim::Raised:
        return 0;
    case SingleInstance::Claim::Refused:
        QMessageBox::warning(nullptr, QStringLiteral("Brennolix"), instance.problem());
        return 1;
    case SingleInstance::Claim::First:
        if (!instance.problem().isEmpty())
            problems << instance.problem();
        break;
    }
    // Temporary files of a write that a kill or a crash cut short.
    if (instance.lockedAtNs() > 0)
        SafeFile::removeLeftovers(QDir::currentPath(), instance.lockedAtNs());

    if (auto setAside =
            Settings::setAsideUnreadable(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                         QStringLiteral("/Brennolix/Brennolix.ini")))
        problems << *setAside;
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Brennolix"),
                    QStringLiteral("Brennolix"));

    SplashWindow splash;
    std::unique_ptr<MainWindow> window;
    QObject::connect(&instance, &SingleInstance::raiseRequested, [&] { raise(&splash, window.get()); });
    QObject::connect(&splash, &SplashWindow::startRequested, [&] {
        window = std::make_unique<MainWindow>(store, paths.soundFolder, authoring);
        if (!problems.isEmpty())
            QMessageBox::warning(window.get(), QStringLiteral("Brennolix"), problems.join(QLatin1Char('\n')));
        if (!window->load()) {
            QApplication::quit();
            return;
        }
        window->show();
    });
    splash.show();
    instance.listen();
    if (!instance.problem().isEmpty() && !problems.contains(instance.problem()))
        problems << instance.problem();
    // Decoding the icon would hold up the splash's first showing and drawing; the
    // window manager takes it up whenever it is set.
    QTimer::singleShot(100, [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/brennolix.png"))); });
    // The audio libraries load on another thread while the splash is up, late
    // enough not to compete with its first showing; the first cue finds them ready.
    QTimer::singleShot(250, [] { WavePlayerLoader::preload(); });
    return app.exec();
}
