#pragma once

#include <QScreen>
#include <QWidget>

// Places a window's client area in the middle of its screen's free area before
// it is shown. Without a window manager nothing else would move it out of the
// corner; placing the client area rather than the frame, whose size is not
// known before the window manager has framed it, makes it exact either way.
inline void centreOnScreen(QWidget *window)
{
    if (const QScreen *screen = window->screen())
        window->setGeometry(QRect(screen->availableGeometry().center() - window->rect().center(), window->size()));
}
