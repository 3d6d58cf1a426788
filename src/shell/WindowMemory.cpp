/*
 * Turns the main window's place into one text and back. placeText writes the place before
 * maximising, the maximised flag and the screen's name. restore reads the five numbers, finds a
 * screen with that name and checks that enough of the window would show on it. Only then does it
 * set the place, grown to the window's minimum size, and maximise the window if it was maximised.
 */
#include "WindowMemory.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>

namespace WindowMemory {

QString placeText(const QWidget &window)
{
    const QRect r = window.isMaximized() ? window.normalGeometry() : window.geometry();
    const QScreen *screen = window.screen();
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(window.isMaximized() ? 1 : 0)
        .arg(screen ? screen->name() : QString());
}

bool restore(QWidget &window, const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    // Fewer than six fields cannot be a saved place; the window keeps where it is.
    if (parts.size() < 6)
        return false;
    int v[5];
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        v[i] = parts[i].toInt(&ok);
        if (!ok)
            return false;
    }
    const QString name = parts.mid(5).join(QLatin1Char(' ')); // a screen's name may hold spaces
    const QRect place(v[0], v[1], v[2], v[3]);
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() != name)
            continue;
        // A window of which less than its top-left quarter would show is put back in the middle.
        const QRect visible = screen->availableGeometry().intersected(place);
        // For an 800 x 600 place, at least 200 x 150 of it must lie on the screen's free area; an
        // empty or negative size fails too.
        if (place.width() <= 0 || place.height() <= 0 || visible.width() < place.width() / 4 ||
            visible.height() < place.height() / 4)
            return false;
        window.setGeometry(QRect(place.topLeft(), place.size().expandedTo(window.minimumSize())));
        // Maximised after the place is set, so leaving maximised goes back to the saved place.
        if (v[4] == 1)
            window.setWindowState(window.windowState() | Qt::WindowMaximized);
        return true;
    }
    // No screen has the saved name any more.
    return false;
}

} // namespace WindowMemory
