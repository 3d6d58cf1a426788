#pragma once

#include <QImage>
#include <QRgb>

// Pixel operations on the RGB32 drawing surfaces, written out by hand so that
// the three block-copy modes are bit-exact and the alpha byte stays opaque.
// Places and sizes are in board pixels; a surface made at a larger scale (its
// device pixel ratio) turns them into its own pixels, so the same drawing comes
// out sharp on a screen at 150 or 200 per cent or in a larger window.
namespace Surface {
enum class Mode { Copy, And, Xor };

QImage make(int width, int height, qreal scale = 1.0);

// The size in board pixels, whatever the scale.
QSize boardSize(const QImage &surface);

// Copies the w x h block at (sx, sy) of src onto dst at (dx, dy), clipped to both.
void blit(QImage &dst, int dx, int dy, const QImage &src, int sx, int sy, int w, int h, Mode mode);

// Fills the rectangle with both corners included, clipped to the surface.
void fill(QImage &dst, int x1, int y1, int x2, int y2, QRgb color);

// One-pixel outline with both corners on the line.
void outline(QImage &dst, int x1, int y1, int x2, int y2, QRgb color);

// Colours are stored with red in the low byte, then green, then blue.
inline QRgb fromStored(quint32 color)
{
    return qRgb(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}
inline quint32 toStored(QRgb rgb)
{
    return quint32(qRed(rgb)) | (quint32(qGreen(rgb)) << 8) | (quint32(qBlue(rgb)) << 16);
}
} // namespace Surface
