#pragma once

#include <QScreen>
#include <QWidget>

#include <algorithm>

// Places a window's client area in the middle of its screen's free area before
// it is shown. Without a window manager nothing else would move it out of the
// corner; placing the client area rather than the frame, whose size is not
// known before the window manager has framed it, makes it exact either way.
inline void centreOnScreen(QWidget *window)
{
    if (const QScreen *screen = window->screen())
        window->setGeometry(QRect(screen->availableGeometry().center() - window->rect().center(), window->size()));
}

// Places a window over the middle of the window it belongs to, on that window's
// screen, made no larger than the screen's free area and kept inside it: a window
// that opens in the screen's corner or runs off its bottom at a large scale is
// lost to the user. Without an owner it is centred on its screen.
inline void placeOver(QWidget *window, const QWidget *owner)
{
    const QWidget *top = owner ? owner->window() : nullptr;
    const QScreen *screen = top && top->screen() ? top->screen() : window->screen();
    if (!screen)
        return;
    const bool shown = top && top->isVisible();
    // The owner's frame tells how much the window manager will add around this one.
    const QMargins frame = shown ? QMargins(top->geometry().left() - top->frameGeometry().left(),
                                            top->geometry().top() - top->frameGeometry().top(),
                                            top->frameGeometry().right() - top->geometry().right(),
                                            top->frameGeometry().bottom() - top->geometry().bottom())
                                 : QMargins();
    const QRect free = screen->availableGeometry().marginsRemoved(frame);
    const QSize size = window->size().boundedTo(free.size());
    QRect place(QPoint(0, 0), size);
    place.moveCenter(shown ? top->geometry().center() : free.center());
    // Inside the free area, top left first, so that the title bar stays reachable.
    place.moveLeft(std::max(free.left(), std::min(place.left(), free.right() - size.width() + 1)));
    place.moveTop(std::max(free.top(), std::min(place.top(), free.bottom() - size.height() + 1)));
    window->setGeometry(place);
}
