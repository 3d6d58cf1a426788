#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

// What a printed diagram says around the board.
struct PrintCaption {
    QString title;       // the collection, book and puzzle: "Mates 1, book 2, puzzle 3"
    QString sideToMove;  // "White to move"
    bool blackSide = false; // the board is drawn turned: files h to a, ranks 1 to 8 from the top
};

namespace PrintPage {

// The board's own pixels in the print picture: the picture's row and column 0
// are the unused edge of the print table, and the board is 369 x 367 pixels.
QImage boardOf(const QImage &picture);

// One page: the caption over the board, the files under it and the ranks to its
// left, the side to move below, the whole block centred in page. screenToPage
// turns a screen pixel into the page's units, so the board keeps its screen size.
// sharp, when given, is the same board drawn at screenToPage times its pixels (the
// board pixel (1, 1) at its top left): printed in the picture's place, dot for dot.
void draw(QPainter &painter, const QRectF &page, const QImage &picture, const PrintCaption &caption,
          double screenToPage, const QImage &sharp = {});

// The board's own part of a board picture drawn at `scale`: boardOf at that scale.
QImage sharpBoardOf(const QImage &drawn, qreal scale);

} // namespace PrintPage
