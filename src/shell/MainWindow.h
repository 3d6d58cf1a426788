#pragma once

#include "MainWindowLayout.h"

#include <QMainWindow>
#include <QPointer>
#include <QSettings>
#include <memory>

class Drill;
class PieceSets;
class QtUserInterface;
class Settings;
class QSystemTrayIcon;
class SoundDialog;
class ScaledLayout;

// frmBrennolix: builds the controls and menus, forwards each event to the drill
// with one call, and owns the window's life (load, activation, close).
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(QSettings &store, const QString &programFolder, bool authoring);
    ~MainWindow() override;

    // The load: host check, settings, the first collection. False when the host is refused.
    bool load();
    // The activation sequence, run at the first show and when focus comes back from our own windows.
    void activate();
    int activationCount() const { return m_activations; }
    // After one of our modal dialogs closed: the activation runs once, whether or
    // not the window system hands the focus back (it does not without a window manager).
    void activateAfterDialog(int countBefore);

    Drill &drill() { return *m_drill; }
    const MainControls &controls() const { return m_c; }

    // Widget pixels per pixel of the default layout: 1 at the size the window opens at.
    qreal zoom() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createMenus();
    void wireControls();
    void createKeys();
    void sendToTray();
    void openSoundDialog();
    // Draws the board again at the pixels the screen now shows it with; waits for a glide to end.
    void sharpenBoard();

    MainControls m_c;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<PieceSets> m_sets;
    std::unique_ptr<QtUserInterface> m_ui;
    std::unique_ptr<Drill> m_drill;
    QSystemTrayIcon *m_tray = nullptr;
    QPointer<SoundDialog> m_sound;
    ScaledLayout *m_layout = nullptr;
    bool m_shownOnce = false;
    bool m_activatedOnce = false;
    int m_activations = 0;
    bool m_activating = false;
    bool m_focusFromOwnWindow = false;
};
