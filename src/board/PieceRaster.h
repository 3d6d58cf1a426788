#pragma once

#include <QImage>

// Cuts a piece drawn over transparency into the pair the board blits: the board
// ANDs the mask, then XORs the sprite. The shape is every pixel at least half
// covered, with enclosed gaps closed, inside a one-pixel frame; the sprite holds
// the piece's colours on pure black, the mask its shape in black on white. The
// asset generator makes the shipped 48 x 48 pictures with it, the board its
// pictures at larger scales.
namespace PieceRaster {
struct Cut {
    QImage sprite;
    QImage mask;
};
// art: a square ARGB32_Premultiplied picture. The results are RGB32 of its size and scale.
Cut cut(const QImage &art);
} // namespace PieceRaster
