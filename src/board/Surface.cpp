/*
 * Pixel operations on RGB32 surfaces whose device pixel ratio turns board-pixel places into the
 * image's own pixels. make gives an all-black surface of the scaled size, and boardSize turns that
 * back. blit scales its block, clips it to both images, then copies, ANDs or XORs whole 32-bit
 * words row by row. fill scales and clips an inclusive rectangle, and outline is four one-pixel
 * fills.
 */
#include "Surface.h"

#include <algorithm>
#include <cstring>

namespace Surface {

namespace {
// A board-pixel edge in the surface's own pixels.
int edge(int v, qreal scale)
{
    // At scale 1 the value passes through untouched; otherwise it is rounded, so 46 at 1.5 becomes
    // 69.
    return scale == 1.0 ? v : qRound(v * scale);
}
} // namespace

QImage make(int width, int height, qreal scale)
{
    QImage image(edge(width, scale), edge(height, scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(qRgb(0, 0, 0));
    return image;
}

QSize boardSize(const QImage &surface)
{
    const qreal scale = surface.devicePixelRatio();
    // A 72 x 72 surface at scale 1.5 gives 48 x 48.
    return QSize(qRound(surface.width() / scale), qRound(surface.height() / scale));
}

void blit(QImage &dst, int dx, int dy, const QImage &src, int sx, int sy, int w, int h, Mode mode)
{
    const qreal ds = dst.devicePixelRatio(), ss = src.devicePixelRatio();
    if (ds != 1.0 || ss != 1.0) {
        // Both ends of each span are scaled, so neighbouring blocks meet without a seam.
        const int x2 = edge(dx + w, ds), y2 = edge(dy + h, ds);
        dx = edge(dx, ds);
        dy = edge(dy, ds);
        sx = edge(sx, ss);
        sy = edge(sy, ss);
        // The width comes from the scaled end minus the scaled start: dx 1 and w 46 at 1.5 give dx
        // 2, x2 71 and w 69.
        w = x2 - dx;
        h = y2 - dy;
    }
    // Clip against the source, then against the destination.
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    w = std::min({w, src.width() - sx, dst.width() - dx});
    h = std::min({h, src.height() - sy, dst.height() - dy});
    if (w <= 0 || h <= 0)
        return;
    for (int row = 0; row < h; ++row) {
        const auto *s = reinterpret_cast<const quint32 *>(src.constScanLine(sy + row)) + sx;
        auto *d = reinterpret_cast<quint32 *>(dst.scanLine(dy + row)) + dx;
        switch (mode) {
        case Mode::Copy:
            // Copy keeps the source's alpha byte as it is.
            std::memcpy(d, s, size_t(w) * sizeof(quint32));
            break;
        case Mode::And:
            for (int i = 0; i < w; ++i)
                d[i] = (d[i] & s[i]) | 0xFF000000u;
            break;
        case Mode::Xor:
            for (int i = 0; i < w; ++i)
                d[i] = (d[i] ^ s[i]) | 0xFF000000u;
            break;
        }
    }
}

void fill(QImage &dst, int x1, int y1, int x2, int y2, QRgb color)
{
    if (const qreal scale = dst.devicePixelRatio(); scale != 1.0) {
        // A one-pixel line stays one board pixel thick.
        x2 = edge(x2 + 1, scale) - 1;
        y2 = edge(y2 + 1, scale) - 1;
        x1 = edge(x1, scale);
        y1 = edge(y1, scale);
    }
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, dst.width() - 1);
    y2 = std::min(y2, dst.height() - 1);
    const quint32 pixel = color | 0xFF000000u;
    for (int y = y1; y <= y2; ++y) {
        auto *d = reinterpret_cast<quint32 *>(dst.scanLine(y));
        std::fill(d + x1, d + x2 + 1, pixel);
    }
}

void outline(QImage &dst, int x1, int y1, int x2, int y2, QRgb color)
{
    // The corners are filled twice with the same colour, which changes nothing.
    fill(dst, x1, y1, x2, y1, color);
    fill(dst, x1, y2, x2, y2, color);
    fill(dst, x1, y1, x1, y2, color);
    fill(dst, x2, y1, x2, y2, color);
}

} // namespace Surface
