#pragma once

#include "MainWindowLayout.h"

#include <functional>

class Drill;
class QMainWindow;

// What the dialogs are wired to: the main window as their parent, the drill,
// the controls, and the window's activation, which follows each modal dialog.
struct DialogSite {
    QMainWindow &window;
    Drill &drill;
    const MainControls &controls;
    std::function<int()> activationCount;
    // After one of our modal dialogs closed: the activation runs once, whatever the window system does.
    std::function<void(int countBefore)> activateAfterDialog;
};

// Connects the menu items and the recorder's buttons of the main window to the
// dialogs and windows around the drill: print, speed, options, help, feedback,
// about, and Edit / Record / Save.
void wireDialogs(const DialogSite &site);
