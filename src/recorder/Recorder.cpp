/*
 * Records puzzles for a collection. Edit mode clears the board, then each press opens a piece
 * palette, and a second press on the palette puts the chosen piece on the pressed square. Record
 * mode copies the position as the start; after that, presses alternate between lifting a piece and
 * putting it down, and each put-down adds a five-character move to the puzzle's move list. Save
 * appends recordedLine to the collection file. The held piece and its source square, and the
 * palette's place and target square, are kept in members between the two presses of each pair.
 */
#include "Recorder.h"

#include "board/BoardRenderer.h"
#include "board/BoardState.h"
#include "board/BoardView.h"
#include "board/Surface.h"
#include "collections/CollectionFile.h"
#include "collections/CollectionTables.h"
#include "collections/PuzzleState.h"
#include "platform/TextNumber.h"
#include "platform/UserInterface.h"

#include <QCoreApplication>

Recorder::Recorder(Parts parts) : m(parts) {}

void Recorder::cmdEditBoardClick()
{
    // Entering edit mode resets the recorded count, empties the SQL arrays, blanks every square
    // with a space and sets every move slot to five spaces.
    m.press.EditMode = 1;
    RecordedCount = 0;
    m.tables.ClearSQLArrays();
    m.position.Board.clear(QLatin1Char(' '));
    for (QString &entry : m.puzzle.MoveList)
        entry = QStringLiteral("     ");
    m.view.DrawRollUpBoard();
    m.view.ShowCBoard();
}

void Recorder::Command1Click()
{
    // The start position is copied here. boardPress tests RecordMode before EditMode, so recording
    // takes over presses even if edit mode is still set.
    RecordedBoard = m.position.Board;
    m.press.RecordMode = 1;
}

QByteArray Recorder::recordedLine() const
{
    // After the fixed prefix, the squares are written rank 1 to 8, files 1 to 8 within each rank,
    // with empty squares as '*'. Then come the moves at five characters each, the '0' end marker,
    // 600 spaces and a closing 'x'.
    QByteArray line = "1          2          ";
    for (int r = 1; r <= 8; ++r) {
        for (int f = 1; f <= 8; ++f) {
            const QChar cell = RecordedBoard.at(f, r);
            line += cell == QLatin1Char(' ') ? '*' : cell.toLatin1();
        }
    }
    for (int i = 0; i < RecordedCount; ++i)
        line += fixedWidth(m.puzzle.MoveList[i].toLatin1(), 5);
    line += '0';
    line += QByteArray(600, ' ');
    line += 'x';
    return line;
}

bool Recorder::cmdSaveClick()
{
    // On a failed write the error is shown and false is returned, so the recording stays for
    // another try.
    if (const auto error = CollectionIo::append(QLatin1String(FileName), recordedLine())) {
        m.ui.message(*error);
        return false;
    }
    m.ui.message(QCoreApplication::translate("Recorder", "Saved."));
    return true;
}

void Recorder::SaveEditMove()
{
    m.view.ShowCBoard();
}

void Recorder::boardPress(float X, float Y)
{
    if (m.press.RecordMode == 1)
        recordPress();
    else if (m.press.EditMode == 1)
        editPress(X, Y);
}

void Recorder::recordPress()
{
    auto &board = m.position.Board;
    // Row 1 at the top of the view is rank 8, so rank = 9 - ClickRow.
    const int file = m.press.ClickCol, rank = 9 - m.press.ClickRow;
    // A first press lifts the piece off the board. The move limit is checked before the lift, so a
    // full line never leaves a piece half moved.
    if (PieceInHand != 1) {
        if (RecordedCount >= MaxMoves) {
            m.ui.message(QCoreApplication::translate(
                             "Recorder", "A puzzle keeps at most %1 recorded moves (a castling counts as two), "
                                         "and this line has them all. Press Save to keep it.")
                             .arg(MaxMoves));
            return;
        }
        FromRankText = QString::number(rank);
        FromFileText = QString::number(file);
        HeldPiece = board.at(file, rank);
        board.at(file, rank) = QLatin1Char(' ');
        m.view.ShowCBoard();
        PieceInHand = 1;
        return;
    }
    PieceInHand = 0;
    board.at(file, rank) = HeldPiece;
    // The move is written as from-rank, from-file, to-rank, to-file. For example, lifting at file
    // 5 rank 2 and putting down at file 5 rank 4 gives "2544" padded to "2544 ".
    m.puzzle.MoveList[RecordedCount] = (FromRankText + FromFileText + QString::number(rank) + QString::number(file))
                                           .leftJustified(5, QLatin1Char(' '));
    ++RecordedCount;
    HeldPiece = QLatin1Char(' ');
    m.view.ShowCBoard();
}

void Recorder::editPress(float X, float Y)
{
    EditFile = m.press.ClickCol;
    EditRank = qint16(9 - m.press.ClickRow);
    SaveEditMove();
    m.ui.processEvents();
    PaletteOpen = 1;
    PaletteX = qint16(roundHalfEven(X));
    PaletteY = qint16(roundHalfEven(Y));
    // Near the right or bottom edge the palette opens to the left or above, so it stays on the board.
    PaletteDX = X > 180 ? -200 : 0;
    PaletteDY = Y > 180 ? -80 : 0;
    // The palette is drawn at the pressed pixel plus the edge offsets, and CheckForPickedPiece
    // measures from that same origin.
    m.board.drawPalette(PaletteX + PaletteDX, PaletteY + PaletteDY);
    m.view.showPicBoard();
}

void Recorder::pickFromPalette(float X, float Y)
{
    // On this path ClickCol and ClickRow hold rounded pixel coordinates, not square numbers.
    m.press.ClickCol = qint16(roundHalfEven(X));
    m.press.ClickRow = qint16(roundHalfEven(Y));
    CheckForPickedPiece();
}

void Recorder::CheckForPickedPiece()
{
    const int x = m.press.ClickCol, y = m.press.ClickRow;
    const int ox = PaletteX + PaletteDX, oy = PaletteY + PaletteDY;
    // The pieces in the palette's column order; the upper row gives the lower-case letter and the
    // lower row the upper-case one.
    static const char pieces[] = "pkbrqc";
    // The palette closes on any press, including a press that hits no piece.
    PaletteOpen = 0;
    for (int i = 0; i < 6; ++i) {
        // Columns are 30 pixels wide from 7 pixels in, with open bounds. With the origin at x =
        // 100, a press at 150 falls in column 1 (137 to 167) and picks 'k'. A press exactly on a
        // border picks nothing.
        if (!(ox + 7 + 30 * i < x && x < ox + 37 + 30 * i))
            continue;
        QChar picked;
        if (oy + 9 < y && y < oy + 39)
            picked = QLatin1Char(pieces[i]);
        else if (oy + 39 < y && y < oy + 69)
            picked = QChar(QLatin1Char(pieces[i])).toUpper();
        else
            return;
        // A press with LastButton 2 empties the target square instead of placing the piece.
        if (m.press.LastButton == 2)
            picked = QLatin1Char(' ');
        m.position.Board.at(EditFile, EditRank) = picked;
        m.view.ShowCBoard();
        return;
    }
}
