#pragma once

#include <QScreen>
#include <QWidget>

// Places a window in the middle of its screen's free area before it is shown.
// Without a window manager nothing else would move it out of the corner.
inline void centreOnScreen(QWidget *window)
{
    if (const QScreen *screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}
