#pragma once

#include "BoardGrid.h"
#include "PieceSet.h"
#include "Surface.h"

#include <QImage>
#include <QString>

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

    // Gives the three hidden surfaces the size of PicBoard.
    void SetBoardSize();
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
    const PieceSets &m_sets;
};
