#pragma once

#include "CollectionFile.h"

#include <QHash>
#include <QString>
#include <array>
#include <functional>
#include <optional>

// The in-memory tables filled from the open collection: the records of the
// current book, every record of the file, and the status of each puzzle.
// A rewrite reads the file again under the folder's write lock and writes it with
// this program's changes merged in: the statuses it set itself (each on the puzzle
// it was set on, known by its position and line) and the grade line when it was
// changed here. Every other record keeps what the file holds at that moment, so a
// change made meanwhile by another program is kept, and shown from then on.
class CollectionTables {
  public:
    // Records of the current book, from index 1 in file order, as far as puzzle
    // ShownPerBook; index 0 stays blank. BookFill counts every record of the book, plus one.
    static constexpr int ShownPerBook = 10;
    QVector<PuzzleRecord> BookPuzzles;
    int BookFill = 1;
    // Every line of the file, usable or not, and the grade line as read.
    CollectionData FileRecords;
    // Status per book 1..5 and puzzle 1..10; "0" where the file has no record.
    std::array<std::array<QString, 11>, 6> Scores;
    QString CollectionFile;
    // The file FileRecords were read from; a rewrite under any other name is refused,
    // so the records of one collection can never land in another's file.
    QString recordsFile;

    CollectionTables();

    int RecordCount() const { return int(FileRecords.records.size()); }

    void ClearSQLArrays();
    // The two loads below read the file only when FileRecords may no longer stand for
    // it: a file that stands as it stood when they were read (and was not changed just
    // before) is not read again, so opening a collection parses it once.
    //
    // Loads the records of one book; on success grade holds the file's first line.
    // FileRecords and Scores come up to date with the file as well.
    std::optional<QString> LoadBookArray(const QString &GameToLoad, const QString &BookToLoad, QByteArray &grade);
    // Reads the whole file (CollectionFile as last set) into FileRecords and Scores.
    std::optional<QString> LoadScores(QByteArray &grade);
    // Rewrites the whole file with the grade line given, applying change to each of its
    // puzzles and every change still pending.
    std::optional<QString> rewrite(const QByteArray &grade, const std::function<void(PuzzleRecord &)> &change);

    // Gives a puzzle of CollectionFile a status (book 0: every record) and writes the file.
    // A change the file could not take stays pending for that file: every later read of it
    // shows the change, and its next successful write stores it. A change whose puzzle is
    // no longer in the file (replaced meanwhile by another program) is dropped, and said.
    std::optional<QString> setStatus(const QByteArray &grade, int book, int puzzle, char mark);
    bool hasPending(const QString &file) const { return m_pending.contains(file); }
    // The puzzles of these books of file were replaced by others (an import): a status
    // still pending for one of them belongs to a puzzle that is gone, not to its successor.
    void forgetPending(const QString &file, const QList<int> &books);

    // The record shown as puzzle n of the current book, or a blank one.
    const PuzzleRecord &bookPuzzle(int n) const;

    static QString fileNameFor(const QString &gameName);

  private:
    struct StatusChange {
        int book; // 0: every record
        int puzzle;
        char mark;
        // The board and line of each record it was made on: a puzzle put in its
        // place since (an import) is another puzzle, which the change must not reach.
        QList<QByteArray> puzzles;
        bool reaches(const PuzzleRecord &r) const;
        // Whether it was made on any puzzle at all (book 9, puzzle 12 reach none).
        bool aimed() const { return book == 0 || !puzzles.isEmpty(); }
    };
    static QByteArray identity(const PuzzleRecord &r) { return r.board() + r.moves(); }
    // Applies the pending changes of CollectionFile; the ones aimed at a puzzle that
    // none of the records is go to missed.
    void applyPending(QVector<PuzzleRecord> &records, QList<const StatusChange *> *missed = nullptr) const;
    // The merge and write of rewrite; written tells whether the file now holds every change.
    std::optional<QString> store(const QByteArray &grade, const std::function<void(PuzzleRecord &)> &change,
                                 bool &written);
    QByteArray m_gradeAsRead;
    void fillScores();
    // Makes FileRecords and Scores those of CollectionFile, reading it when needed.
    std::optional<QString> refreshRecords();
    // How the file stood when FileRecords were read; unknown once they were changed here.
    FileStamp m_recordsStamp;
    QHash<QString, QVector<StatusChange>> m_pending;

    void clearScores();
    // After a failed read nothing of the previous file may be written under the new name.
    void forgetRecords();
};
