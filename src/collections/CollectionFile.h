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

    // Empty until read (blank when written): a file of many short lines costs
    // no more than its own bytes.
    QByteArray book;
    QByteArray puzzle;
    QByteArray board;
    QByteArray moves;
    char status = ' ';

    bool unusable = false; // too short to hold a record
    QByteArray rawLine;    // the line as read

    int bookNumber() const;
    int puzzleNumber() const;
    // Book 1-5 and puzzle 1-10: the only records that can be shown and scored.
    bool inRange() const;
    // The record as written back: a puzzle (inRange) in its 648-character form;
    // any other line exactly as it was read, whatever its length.
    QByteArray toLine() const;

    static PuzzleRecord fromLine(const QByteArray &line);
    // A record of spaces, as an empty slot of a book reads.
    static PuzzleRecord blank();
};

// Which file on disk a collection was read from (device and inode, after links
// are followed), so a rewrite can make sure it replaces that same file.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    bool known = false;
    bool operator==(const FileIdentity &o) const { return known == o.known && device == o.device && inode == o.inode; }

    static FileIdentity of(const QString &path);
};

// A whole collection file: the pass-grade line as read and every record in file order.
struct CollectionData {
    QByteArray grade = "100";
    QVector<PuzzleRecord> records;
    FileIdentity origin; // set by CollectionIo::read

    // Lines may end in CR LF or LF alone; a missing final line end is accepted.
    static CollectionData parse(const QByteArray &bytes);
    // Grade line and every record, each followed by CR LF.
    QByteArray serialize() const;
};

// Reading and writing files; errors come back as a message naming the file and the reason.
struct CollectionIo {
    static std::optional<QString> read(const QString &path, CollectionData &out);
    // Atomic: a failure part-way leaves the old file whole. A file whose mode
    // bits forbid writing is refused, whoever runs the program, and so is a path
    // that no longer leads to the file data.origin names. After a write, origin
    // names the new file, so the next rewrite recognises it.
    static std::optional<QString> write(const QString &path, CollectionData &data);
    // Appends one line and CR LF, creating the file if missing. The line always
    // starts a line of its own, even when the file's last line has no line end.
    static std::optional<QString> append(const QString &path, const QByteArray &line);
};

// Space-padded or cut to exactly width characters.
QByteArray fixedWidth(const QByteArray &text, int width);
