#pragma once

class QWidget;

// When one of our windows beside the main window closes (sound, print preview,
// feedback, about), the main window is made active again and the board takes
// the keyboard: without a window manager, or with one that hands the focus
// elsewhere, keys would otherwise go nowhere or to the last control used.
void returnFocusWhenClosed(QWidget *window, QWidget *board);
