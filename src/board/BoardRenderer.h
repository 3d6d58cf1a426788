#pragma once

#include "BoardGrid.h"
#include "PieceSet.h"
#include "Surface.h"

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

// The four drawing surfaces of the board and the routines that paint them.
// Every picture is composed off screen on picWork and shown with one copy, so
// the user never sees a half-drawn board. picBack holds the bare squares,
// painted once per colour change and reused by every redraw.
class BoardRenderer {
public:
    explicit BoardRenderer(const PieceSets &sets);

    // The surfaces, named as the rest of the drill knows them.
    QImage PicBoard;
    QImage picBack;
    QImage picWork;
    QImage picWorkBoard;

    quint32 BoardColor = 0;
    quint32 SquareColor = 0;
    QString ChessSet = QStringLiteral("Standard");

    // Gives the three hidden surfaces the size and scale of PicBoard.
    void SetBoardSize();
    // Device pixels per board pixel: the window's zoom times the screen's pixel ratio.
    qreal scale() const { return PicBoard.devicePixelRatio(); }
    // Makes every surface anew at the scale and draws the last picture on them again,
    // with whatever was drawn over it since (end frame, notice, palette).
    void setScale(qreal scale);
    // Draws over the shown position and draws it again after a change of scale, until
    // the next position or bare board is drawn.
    void drawOver(std::function<void()> draw);
    // The recorder's piece palette, its top-left corner at (x, y).
    void drawPalette(int x, int y);
    // Sets BoardColor from the stored text (0 when it is not a number) (the caller repaints the squares).
    void applyColorText(const QString &text);
    void DrawRollUpBoard();
    void ChangeRollSquareColor();
    // Composes the position on picWork and copies it to PicBoard (the caller shows it).
    void ShowCBoard(const BoardGrid &grid, bool blackMode);
    void RedrawBoard();
    // Grey frame round the last landing square (file, screen row) on PicBoard.
    void drawEndFrame(int column, int row);
    // The notice box drawn straight onto PicBoard.
    void drawNotice(const QString &text);

    // The sprite/mask pair of a grid code in the current set after the side swap, or nullptr.
    const PieceSet::Picture *pictureFor(QChar code, bool blackMode) const;

private:
    void drawNoticeBox(const QString &text);

    const PieceSets &m_sets;
    BoardGrid m_shownGrid;
    bool m_shownBlackMode = false;
    bool m_positionShown = false;
    std::vector<std::function<void()>> m_over;
};
