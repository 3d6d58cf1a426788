#pragma once

#include "WindowPlace.h"

#include <QFont>

// The small plain font the dialogs are laid out for: their places and sizes
// come in twips, and a larger font would not fit the captions.
inline QFont dialogFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
}
