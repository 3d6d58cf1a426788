#pragma once

#include <QImage>
#include <QSize>
#include <functional>

class BoardRenderer;
class PieceSets;
struct BoardGrid;
class BoardView;
class Settings;
class UserInterface;

// The print style of the board: the dark squares carry a light dotted tile
// instead of the board colour, so a diagram prints cleanly in black and white.
namespace PrintBoard {

// Size of the PrintPixels table: indices 0..500 in both directions, 1..500 used.
constexpr int TableSize = 501;

// Copies the 46 x 46 print tile onto every dark square of picBack.
void paintPrintSquares(QImage &picBack, const QImage &tile);

// The PrintPixels table: entry (x, y) is pixel (x, y) of picWork for x, y in
// 1..500; where picWork has no such pixel the entry is white, as is row and column 0.
QImage capturePrintPixels(const QImage &picWork);

// The print-style board of `grid` drawn on its own surfaces at `scale` times its pixels
// (a printer's dots), in the colours and piece set of `like`: the board's own part, as
// PrintPage::sharpBoardOf gives it. The board on the screen is not touched.
QImage drawSharp(const BoardRenderer &like, const PieceSets &sets, const BoardGrid &grid, bool blackMode,
                 qreal scale);

// The preview picture of the given size: a white background with every pixel
// (x, y) >= (1, 1) that lies inside it taken from the table.
QImage previewPicture(const QImage &printPixels, QSize size);

// What printing draws on and shows the board with.
struct Printable {
    BoardRenderer &renderer;
    BoardView &view;
    UserInterface &ui;
    const Settings &settings;
};

// "&Print" on the main window: the board in print style, the preview opened
// (openPreview captures picWork), then the normal board colours back.
void mnuPrintClick(const Printable &board, const QImage &tile, const std::function<void()> &openPreview);

} // namespace PrintBoard
