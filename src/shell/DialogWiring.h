#pragma once

class MainWindow;

// Connects the menu items and the recorder's buttons of the main window to the
// dialogs and windows around the drill: print, speed, options, help, feedback,
// about, and Edit / Record / Save.
void wireDialogs(MainWindow &window);
