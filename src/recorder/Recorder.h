#pragma once

#include "board/BoardGrid.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class BoardRenderer;
class BoardView;
class CollectionTables;
class UserInterface;
struct BoardState;
struct PressState;
struct PuzzleState;

// The authoring recorder. "Edit" clears the board, and each press then opens a
// palette of pieces beside the pressed square; "Record" takes the position as
// the puzzle's start, after which every lift-and-put-down is a move of the line;
// "Save" appends the puzzle to endings1.txt. Moves are not checked: the author
// plays both sides, castling as king then rook.
class Recorder {
  public:
    struct Parts {
        UserInterface &ui;
        CollectionTables &tables;
        BoardState &position;
        PuzzleState &puzzle;
        PressState &press;
        BoardRenderer &board;
        BoardView &view;
    };
    explicit Recorder(Parts parts);

    // 102 entries of five characters and the end marker fill the reader's
    // 512-character move field; one more would be cut.
    static constexpr int MaxMoves = 102;
    static constexpr const char *FileName = "endings1.txt";

    BoardGrid RecordedBoard;
    qint16 RecordedCount = 0;
    qint16 PaletteOpen = 0;
    qint16 PaletteX = 0, PaletteY = 0;
    qint16 PaletteDX = 0, PaletteDY = 0;
    QString FromRankText, FromFileText;
    qint16 PieceInHand = 0;
    QChar HeldPiece = QLatin1Char(' ');
    // The square whose press opened the palette; a pick lands there.
    qint16 EditFile = 0, EditRank = 0;

    void cmdEditBoardClick();
    void Command1Click();
    // Appends the puzzle and says "Saved."; true when the program should now end.
    // A failed write is reported and the recording stays, so it can be tried again.
    bool cmdSaveClick();
    // The line Save writes, without its line end.
    QByteArray recordedLine() const;

    // A press on a square (ClickCol/ClickRow already set) while edit or record mode is on.
    void boardPress(float X, float Y);
    // The press after the palette opened: rounds the pixel into ClickCol/ClickRow and picks.
    void pickFromPalette(float X, float Y);
    void CheckForPickedPiece();
    void SaveEditMove();

  private:
    void recordPress();
    void editPress(float X, float Y);
    Parts m;
};
