#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// The program's panels were drawn for a light desktop: grey frames, a silver
// talk panel, a white splash. On a dark palette (Fusion's, or a platform
// theme's) those fixed light colours would sit among dark widgets, or meet the
// palette's light text; there the panels take the palette's own roles instead.
// The board and the score labels keep their colours everywhere: they carry meaning.

// A palette is dark when its window is darker than the text drawn on it.
inline bool isDarkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

// Fills w with background and draws its text in text on a light palette; on a
// dark one with the palette's background and text roles given.
inline void setPanelColors(QWidget *w, const QColor &background, const QColor &text,
                           QPalette::ColorRole darkBackground = QPalette::Window,
                           QPalette::ColorRole darkText = QPalette::WindowText)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    const bool dark = isDarkPalette(p);
    p.setColor(QPalette::Window, dark ? p.color(darkBackground) : background);
    p.setColor(QPalette::WindowText, dark ? p.color(darkText) : text);
    w->setPalette(p);
}
