#pragma once

#include <QString>

class QWidget;

// The main window's size and place between runs, kept as one settings text:
// "x y width height maximised screen" (the client area, as before maximising).
namespace WindowMemory {
QString placeText(const QWidget &window);
// Puts the window where the text says, when that screen is still there and the
// window would stand on it; otherwise leaves it where it is and returns false.
bool restore(QWidget &window, const QString &text);
} // namespace WindowMemory
