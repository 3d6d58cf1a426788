#include "PrintBoard.h"

#include "board/BoardRenderer.h"
#include "board/BoardView.h"
#include "board/Surface.h"
#include "PrintPage.h"
#include "platform/SettingsStore.h"
#include "platform/UserInterface.h"

namespace PrintBoard {

void paintPrintSquares(QImage &picBack, const QImage &tile)
{
    // Dark squares have an odd column + row; the tiles at x or y = 368 fall on the
    // board's one-pixel right edge or below it, and the clipping takes care of them.
    for (int x : {46, 138, 230, 322})
        for (int y : {0, 92, 184, 276, 368})
            Surface::blit(picBack, x, y, tile, 0, 0, 46, 46, Surface::Mode::Copy);
    for (int x : {0, 92, 184, 276, 368})
        for (int y : {46, 138, 230, 322})
            Surface::blit(picBack, x, y, tile, 0, 0, 46, 46, Surface::Mode::Copy);
}

QImage capturePrintPixels(const QImage &drawn)
{
    // The table holds board pixels: a board drawn for a larger screen is brought back to them.
    const QImage picWork = drawn.devicePixelRatio() == 1.0
                               ? drawn
                               : drawn.scaled(Surface::boardSize(drawn), Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation);
    QImage table(TableSize, TableSize, QImage::Format_RGB32);
    table.fill(Qt::white);
    const int w = std::min(picWork.width(), TableSize), h = std::min(picWork.height(), TableSize);
    for (int y = 1; y < h; ++y)
        for (int x = 1; x < w; ++x)
            table.setPixel(x, y, picWork.pixel(x, y));
    return table;
}

QImage drawSharp(const BoardRenderer &like, const PieceSets &sets, const BoardGrid &grid, bool blackMode,
                 qreal scale)
{
    BoardRenderer board(sets);
    board.BoardColor = like.BoardColor;
    board.SquareColor = like.SquareColor;
    board.ChessSet = like.ChessSet;
    board.setScale(scale);
    board.DrawRollUpBoard(); // the bare squares, whatever the scale
    paintPrintSquares(board.picBack, sets.printGrid(scale));
    board.ShowCBoard(grid, blackMode);
    return PrintPage::sharpBoardOf(board.picWork, scale);
}

QImage previewPicture(const QImage &printPixels, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const int w = std::min(size.width(), printPixels.width()), h = std::min(size.height(), printPixels.height());
    for (int y = 1; y < h; ++y)
        for (int x = 1; x < w; ++x)
            picture.setPixel(x, y, printPixels.pixel(x, y));
    return picture;
}

void mnuPrintClick(const Printable &board, const QImage &tile, const std::function<void()> &openPreview)
{
    paintPrintSquares(board.renderer.picBack, tile);
    board.view.ShowCBoard();
    board.ui.processEvents();
    openPreview();
    board.view.GetBoardColor(board.settings);
    board.view.DrawRollUpBoard();
    board.view.ShowCBoard();
}

} // namespace PrintBoard
