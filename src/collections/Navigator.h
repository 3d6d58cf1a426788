#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class CollectionTables;
class FileReports;
class UserInterface;
struct BoardState;
struct PuzzleState;

// Where the drill stands in a collection: reading a book, putting a puzzle's
// position and line in place, stepping between puzzles and finding the next
// one that still waits to be solved. It moves only its own pieces of the
// state; what follows a step (scores, the board, the talk) is the drill's call.
class Navigator {
  public:
    Navigator(UserInterface &ui, CollectionTables &tables, PuzzleState &puzzle, BoardState &position,
              FileReports &reports);

    // Reads the current book; the file's grade line, or nothing when the read failed (reported).
    std::optional<QByteArray> LoadBookRS();
    // Loads book b quietly, for the search of an open puzzle; the read's error, if any.
    std::optional<QString> loadBook(int book, QByteArray &grade);
    // Shows the book and puzzle numbers of the puzzle about to be set up.
    void showNumbers();
    // Puts the current puzzle's line into MoveList and its position on BoardGrid.
    void placePuzzle();

    // One puzzle on or back, round the book, the line from its start.
    void stepForward();
    void stepBack();
    void CheckForOpenPuzzle();
    void CheckForOpenLeftPuzzle();
    // No open puzzle among the book's first five and some of them passed.
    bool bookDone() const;
    // The first puzzle of the collection that is not passed, as (book, puzzle); none when all are.
    std::optional<std::pair<int, int>> firstOpenPuzzle() const;
    bool anyPassed() const;

    // The current puzzle's cell of Scores, and whether it still waits to be solved.
    QString cell() const;
    bool isOpen() const;
    char storedStatus() const;

  private:
    UserInterface &m_ui;
    CollectionTables &m_tables;
    PuzzleState &m_puzzle;
    BoardState &m_position;
    FileReports &m_reports;
};
