#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// One puzzle as a file gives it, before any proof.
struct PuzzleInput {
    int number = 0;           // 1, 2, ... in file order
    QString label;            // what the report calls it: an Event tag, an id, a line number
    QString fen;              // the start position; the initial array for an opening line
    bool openingLine = false; // a game without a position of its own
    QStringList moves;        // the line as written
    bool uci = false;         // moves in UCI ("e2e4") rather than SAN
    bool leadMove = false;    // the first move is the opponent's, played before the puzzle
    QString error;            // the entry could not be read; the reason
    int rating = -1;          // a puzzle CSV's Rating, when it has one
    QStringList themes;       // a puzzle CSV's Themes
    QString source;           // its id in the file: PuzzleId, a PGN Event, an EPD id
    QString link;             // where it comes from: GameUrl, a PGN Site
};

enum class PuzzleFormat { Pgn, Epd, LichessCsv, Unknown };

class QIODevice;

// Reads a puzzle file one puzzle at a time, so that a file of any size takes
// the memory of one puzzle: next() fills the next puzzle, false at the end.
class PuzzleReader {
  public:
    PuzzleReader(QIODevice &device, PuzzleFormat format) : m_device(device), m_format(format) {}
    bool next(PuzzleInput *puzzle);
    // For a pass that only counts: a PGN game's moves are not parsed (nothing
    // that chooses a puzzle depends on them).
    void skipMoves() { m_skipMoves = true; }

  private:
    bool readLine(QString *line);
    bool nextPgn(PuzzleInput *game);
    bool nextEpd(PuzzleInput *position);
    bool nextCsv(PuzzleInput *row);

    QIODevice &m_device;
    PuzzleFormat m_format;
    int m_lineNo = 0;
    int m_count = 0;
    QString m_pending; // a PGN tag line that starts the next game
    bool m_hasPending = false;
    bool m_skipMoves = false;
    // A puzzle CSV's columns: the database's own order unless a header names them.
    qsizetype m_ratingAt = 3, m_themesAt = 7, m_linkAt = 8;
};

// By the file's name, else by its first line.
PuzzleFormat puzzleFormatOf(const QString &path, const QByteArray &bytes);
QVector<PuzzleInput> readPuzzles(const QByteArray &bytes, PuzzleFormat format);

QVector<PuzzleInput> readPgn(const QByteArray &bytes);
QVector<PuzzleInput> readEpd(const QByteArray &bytes);
QVector<PuzzleInput> readLichessCsv(const QByteArray &bytes);
