#pragma once

#include <QFont>
#include <QScreen>
#include <QWidget>

// The small plain font the dialogs are laid out for: their places and sizes
// come in twips, and a larger font would not fit the captions.
inline QFont dialogFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
}

// Places a dialog in the middle of its screen, where it stays when shown.
inline void centreOnScreen(QWidget *dialog)
{
    if (const QScreen *screen = dialog->screen())
        dialog->move(screen->availableGeometry().center() - dialog->rect().center());
}
