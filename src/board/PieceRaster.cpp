#include "PieceRaster.h"

#include <vector>

namespace PieceRaster {
namespace {
// The raw premultiplied value; QImage::pixel() may hand back unpremultiplied colour.
QRgb premultiplied(const QImage &image, int x, int y)
{
    return reinterpret_cast<const QRgb *>(image.constScanLine(y))[x];
}
} // namespace

Cut cut(const QImage &art)
{
    const int n = art.width();
    // Binary shape: at least half covered, inside the frame.
    std::vector<char> inside(size_t(n) * n, 0);
    for (int y = 1; y < n - 1; ++y)
        for (int x = 1; x < n - 1; ++x)
            inside[y * n + x] = qAlpha(premultiplied(art, x, y)) >= 128;

    // Close enclosed gaps (between a knight's ear and head, say): a flood from the
    // frame marks what is really outside.
    std::vector<char> outside(size_t(n) * n, 0);
    std::vector<int> stack;
    for (int i = 0; i < n; ++i)
        for (int p : {i, (n - 1) * n + i, i * n, i * n + n - 1})
            if (!outside[p]) {
                outside[p] = 1;
                stack.push_back(p);
            }
    while (!stack.empty()) {
        const int p = stack.back();
        stack.pop_back();
        const int x = p % n, y = p / n;
        const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto &q : next) {
            if (q[0] < 0 || q[1] < 0 || q[0] >= n || q[1] >= n)
                continue;
            const int i = q[1] * n + q[0];
            if (!outside[i] && !inside[i]) {
                outside[i] = 1;
                stack.push_back(i);
            }
        }
    }

    Cut out{QImage(n, n, QImage::Format_RGB32), QImage(n, n, QImage::Format_RGB32)};
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const bool piece = !outside[y * n + x];
            const QRgb c = premultiplied(art, x, y);
            out.sprite.setPixel(x, y, piece ? qRgb(qRed(c), qGreen(c), qBlue(c)) : qRgb(0, 0, 0));
            out.mask.setPixel(x, y, piece ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    out.sprite.setDevicePixelRatio(art.devicePixelRatio());
    out.mask.setDevicePixelRatio(art.devicePixelRatio());
    return out;
}
} // namespace PieceRaster
