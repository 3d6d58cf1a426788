#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <optional>

// One line of a collection file: book, puzzle, 64 board cells, the 512-character
// move field and the status, at their fixed widths. A line too short to hold a
// record is kept as it stands (unusable) so that no rewrite ever loses it.
struct PuzzleRecord {
    static constexpr int BookWidth = 11;
    static constexpr int PuzzleWidth = 11;
    static constexpr int BoardWidth = 64;
    static constexpr int MovesWidth = 512;
    static constexpr int StatusWidth = 50;
    static constexpr int MinimumLine = BookWidth + PuzzleWidth + BoardWidth + MovesWidth + 1; // 599
    static constexpr int LineWidth = MinimumLine + StatusWidth - 1;                           // 648

    QByteArray book = QByteArray(BookWidth, ' ');
    QByteArray puzzle = QByteArray(PuzzleWidth, ' ');
    QByteArray board = QByteArray(BoardWidth, ' ');
    QByteArray moves = QByteArray(MovesWidth, ' ');
    char status = ' ';

    bool unusable = false;
    QByteArray rawLine; // the line as read, for unusable lines only

    int bookNumber() const;
    int puzzleNumber() const;
    // Book 1-5 and puzzle 1-10: the only records that can be shown and scored.
    bool inRange() const;
    // The record as written back: 648 characters, or the unusable line unchanged.
    QByteArray toLine() const;

    static PuzzleRecord fromLine(const QByteArray &line);
    static PuzzleRecord blank() { return PuzzleRecord(); }
};

// A whole collection file: the pass-grade line as read and every record in file order.
struct CollectionData {
    QByteArray grade = "100";
    QVector<PuzzleRecord> records;

    // Lines may end in CR LF or LF alone; a missing final line end is accepted.
    static CollectionData parse(const QByteArray &bytes);
    // Grade line and every record, each followed by CR LF.
    QByteArray serialize() const;
};

// Reading and writing files; errors come back as a message naming the file and the reason.
struct CollectionIo {
    static std::optional<QString> read(const QString &path, CollectionData &out);
    // Atomic: a failure part-way leaves the old file whole.
    static std::optional<QString> write(const QString &path, const CollectionData &data);
    // Appends one line and CR LF, creating the file if missing.
    static std::optional<QString> append(const QString &path, const QByteArray &line);
};

// Space-padded or cut to exactly width characters.
QByteArray fixedWidth(const QByteArray &text, int width);
