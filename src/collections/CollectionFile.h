#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

// One line of a collection file: book, puzzle, 64 board cells, the 512-character
// move field and the status, at their fixed widths. A line too short to hold a
// record is kept as it stands (unusable) so that no rewrite ever loses it.
//
// A record holds no copy of its line: it points into the bytes of the file as
// read, which all records of one read share. A file of many short lines so costs
// its own bytes and a few dozen bytes a line, whatever the lines hold.
struct PuzzleRecord {
  private:
    // First, so that the small members below pack behind them: 56 bytes a record.
    QByteArray m_text; // shared: the file as read, or this line alone
    qsizetype m_at = 0;
    qsizetype m_size = 0;
    int m_book = 0;
    int m_puzzle = 0;
    bool m_inRange = false;

  public:
    static constexpr int BookWidth = 11;
    static constexpr int PuzzleWidth = 11;
    static constexpr int BoardWidth = 64;
    static constexpr int MovesWidth = 512;
    static constexpr int StatusWidth = 50;
    static constexpr int MinimumLine = BookWidth + PuzzleWidth + BoardWidth + MovesWidth + 1; // 599
    static constexpr int LineWidth = MinimumLine + StatusWidth - 1;                           // 648

    char status = ' ';
    bool unusable = false; // too short to hold a record

    // The fields at their fixed widths; empty for an unusable line.
    QByteArray book() const { return field(0, BookWidth); }
    QByteArray puzzle() const { return field(BookWidth, PuzzleWidth); }
    QByteArray board() const { return field(BookWidth + PuzzleWidth, BoardWidth); }
    QByteArray moves() const { return field(BookWidth + PuzzleWidth + BoardWidth, MovesWidth); }
    // The line as read, without its line end.
    QByteArray rawLine() const { return QByteArray(m_text.constData() + m_at, m_size); }

    int bookNumber() const { return m_book; }
    int puzzleNumber() const { return m_puzzle; }
    // Book 1-5 and puzzle 1-10: the only records that can be shown and scored.
    bool inRange() const { return m_inRange; }
    // The record as written back: a puzzle (inRange) in its 648-character form;
    // any other line exactly as it was read, whatever its length.
    QByteArray toLine() const;
    void appendLineTo(QByteArray &out) const;
    qsizetype lineSize() const { return inRange() ? LineWidth : m_size; }

    // The line of `size` bytes at `at` in text, which the record shares.
    static PuzzleRecord within(const QByteArray &text, qsizetype at, qsizetype size);
    static PuzzleRecord fromLine(const QByteArray &line) { return within(line, 0, line.size()); }
    // A record of spaces, as an empty slot of a book reads.
    static PuzzleRecord blank();
    // The same record holding only its own line, so that keeping it does not keep the whole file.
    PuzzleRecord compacted() const;

  private:
    QByteArray field(int at, int width) const
    {
        return unusable ? QByteArray() : QByteArray(m_text.constData() + m_at + at, width);
    }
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

// How a collection file stood when it was read: which file, its size and its
// modification and change times. Records read from a file still stand for it while
// it stands the same, unless it was changed so shortly before the read that a later
// change might carry the same times (a file system's clock ticks coarsely).
struct FileStamp {
    FileIdentity file;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool settled = false; // its status last changed well before the stamp was taken
    bool known = false;   // a plain file that could be asked

    bool sameAs(const FileStamp &o) const
    {
        return known && o.known && file == o.file && size == o.size && modifiedNs == o.modifiedNs &&
               changedNs == o.changedNs;
    }
    // Of the file open as descriptor fd, or of the file at path.
    static FileStamp ofDescriptor(int fd);
    static FileStamp of(const QString &path);

    // How long before the stamp the file's last change must lie for it to be settled:
    // 2 s by default, a coarse file system clock's tick and more. Tests shorten it.
    static void setSettleTime(qint64 ns);
    static qint64 settleTime();
};

// A whole collection file: the pass-grade line as read and every record in file order.
struct CollectionData {
    QByteArray grade = "100";
    QVector<PuzzleRecord> records;
    FileIdentity origin; // set by CollectionIo::read
    FileStamp stamp;     // set by CollectionIo::read, as the file stood when its bytes were read

    // Lines may end in CR LF or LF alone; a missing final line end is accepted.
    // The records share the bytes (pass them moved to spare a copy of a big grade line).
    static CollectionData parse(QByteArray bytes);
    // Grade line and every record, each followed by CR LF.
    QByteArray serialize() const;
};

// Reading and writing files; errors come back as a message naming the file and the reason.
// Every write holds the folder's write lock (SafeFile::FolderLock), so two programs of
// ours never interleave; each replacement is atomic and synced, folder included.
struct CollectionIo {
    static std::optional<QString> read(const QString &path, CollectionData &out);
    // How many files read has read and parsed since the program started.
    static int readCount();
    // Atomic: a failure part-way leaves the old file whole. A file whose mode
    // bits forbid writing is refused, whoever runs the program, and so is a path
    // that no longer leads to the file data.origin names. After a write, origin
    // names the new file, so the next rewrite recognises it.
    static std::optional<QString> write(const QString &path, CollectionData &data);
    // Read, merge, write under the lock: merge gets the file as it stands now and
    // brings this program's changes into it; it sets write to false to leave the
    // file as it is, or returns an error to refuse. On success out holds the file's
    // records as merged (and written).
    using Merge = std::function<std::optional<QString>(CollectionData &current, bool &write)>;
    static std::optional<QString> update(const QString &path, const Merge &merge, CollectionData &out);
    // Appends one line and CR LF, creating the file if missing. The line always
    // starts a line of its own, even when the file's last line has no line end.
    // Synced before it returns (and the folder too when the file is new).
    static std::optional<QString> append(const QString &path, const QByteArray &line);
};

// Space-padded or cut to exactly width characters.
QByteArray fixedWidth(const QByteArray &text, int width);
