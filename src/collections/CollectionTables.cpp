#include "CollectionTables.h"

#include "platform/TextNumber.h"

#include <algorithm>

#include <QCoreApplication>

CollectionTables::CollectionTables()
{
    ClearSQLArrays();
    clearScores();
}

QString CollectionTables::fileNameFor(const QString &gameName)
{
    return gameName.trimmed() + QStringLiteral(".txt");
}

void CollectionTables::ClearSQLArrays()
{
    BookPuzzles = QVector<PuzzleRecord>(1);
}

void CollectionTables::forgetRecords()
{
    recordsFile.clear();
    FileRecords = CollectionData();
    m_recordsStamp = FileStamp();
    m_gradeAsRead.clear();
    clearScores();
}

void CollectionTables::clearScores()
{
    for (auto &book : Scores)
        book.fill(QStringLiteral("0"));
}

const PuzzleRecord &CollectionTables::bookPuzzle(int n) const
{
    static const PuzzleRecord blank = PuzzleRecord::blank();
    return (n >= 1 && n < BookPuzzles.size()) ? BookPuzzles[n] : blank;
}

std::optional<QString> CollectionTables::LoadBookArray(const QString &GameToLoad, const QString &BookToLoad,
                                                       QByteArray &grade)
{
    BookFill = 1;
    CollectionFile = fileNameFor(GameToLoad);
    if (auto error = refreshRecords())
        return error;
    grade = FileRecords.grade;
    const int book = textToInt(BookToLoad);
    for (const PuzzleRecord &record : std::as_const(FileRecords.records)) {
        // Records that cannot be shown stay in the file but never become puzzles.
        if (!record.inRange() || record.bookNumber() != book)
            continue;
        // Only the first ten can be shown; a copy of its own line, so a book does not keep the whole file.
        if (BookPuzzles.size() <= ShownPerBook)
            BookPuzzles.append(record.compacted());
        ++BookFill;
    }
    return std::nullopt;
}

std::optional<QString> CollectionTables::LoadScores(QByteArray &grade)
{
    if (auto error = refreshRecords())
        return error;
    grade = FileRecords.grade;
    return std::nullopt;
}

std::optional<QString> CollectionTables::refreshRecords()
{
    // Records the file still stands for hold every change kept pending, and Scores
    // were filled from them: only a stamp taken at a read, which any change here clears.
    if (recordsFile == CollectionFile && m_recordsStamp.settled && m_recordsStamp.sameAs(FileStamp::of(CollectionFile)))
        return std::nullopt;
    // A failed read forgets the old records anyway: let them go before the new ones come.
    FileRecords = CollectionData();
    m_recordsStamp = FileStamp();
    CollectionData data;
    if (auto error = CollectionIo::read(CollectionFile, data)) {
        forgetRecords();
        return error;
    }
    FileRecords = std::move(data);
    m_recordsStamp = FileRecords.stamp;
    recordsFile = CollectionFile;
    m_gradeAsRead = FileRecords.grade;
    applyPending(FileRecords.records);
    fillScores();
    return std::nullopt;
}

void CollectionTables::fillScores()
{
    clearScores();
    // The last record of a puzzle gives its status: from the end, each cell is set once.
    std::array<std::array<bool, 11>, 6> set{};
    const QVector<PuzzleRecord> &records = FileRecords.records;
    for (auto record = records.crbegin(); record != records.crend(); ++record) {
        if (!record->inRange() || set[record->bookNumber()][record->puzzleNumber()])
            continue;
        set[record->bookNumber()][record->puzzleNumber()] = true;
        const QString status = QString(QLatin1Char(record->status)).trimmed();
        Scores[record->bookNumber()][record->puzzleNumber()] = status.isEmpty() ? QStringLiteral(" ") : status;
    }
}

bool CollectionTables::StatusChange::reaches(const PuzzleRecord &r) const
{
    if (book == 0)
        return true;
    return r.bookNumber() == book && r.puzzleNumber() == puzzle && puzzles.contains(identity(r));
}

void CollectionTables::applyPending(QVector<PuzzleRecord> &records, QList<const StatusChange *> *missed) const
{
    const auto pending = m_pending.constFind(CollectionFile);
    if (pending == m_pending.cend())
        return;
    for (const StatusChange &change : *pending) {
        bool reached = false;
        for (PuzzleRecord &record : records) {
            if (record.inRange() && change.reaches(record)) {
                record.status = change.mark;
                reached = true;
            }
        }
        if (!reached && change.aimed() && missed)
            missed->append(&change);
    }
}

void CollectionTables::forgetPending(const QString &file, const QList<int> &books)
{
    const auto pending = m_pending.find(file);
    if (pending == m_pending.end())
        return;
    // A reset (book 0) stays: it asks every puzzle of the file to start afresh, the new ones included.
    pending->removeIf([&books](const StatusChange &change) { return change.book != 0 && books.contains(change.book); });
    if (pending->isEmpty())
        m_pending.erase(pending);
}

std::optional<QString> CollectionTables::setStatus(const QByteArray &grade, int book, int puzzle, char mark)
{
    StatusChange change{book, puzzle, mark, {}};
    if (book != 0 && recordsFile == CollectionFile) {
        for (const PuzzleRecord &r : std::as_const(FileRecords.records)) {
            if (r.inRange() && r.bookNumber() == book && r.puzzleNumber() == puzzle &&
                !change.puzzles.contains(identity(r)))
                change.puzzles.append(identity(r));
        }
    }
    QVector<StatusChange> &pending = m_pending[CollectionFile];
    if (book == 0)
        pending.clear(); // a reset overrides every earlier change
    pending.append(change);
    bool written = false;
    return store(
        grade, [](PuzzleRecord &) {}, written);
}

std::optional<QString> CollectionTables::rewrite(const QByteArray &grade,
                                                 const std::function<void(PuzzleRecord &)> &change)
{
    bool written = false;
    return store(grade, change, written);
}

std::optional<QString> CollectionTables::store(const QByteArray &grade,
                                               const std::function<void(PuzzleRecord &)> &change, bool &written)
{
    written = false;
    if (recordsFile.isEmpty() || recordsFile != CollectionFile)
        return QCoreApplication::translate("CollectionFile", "The collection \"%1\" was not read, so it is not saved.")
            .arg(CollectionFile);
    // The records change here: from now on only a new read makes them the file's.
    m_recordsStamp = FileStamp();
    // In memory first: the grid shows the change whether or not the file takes it.
    FileRecords.grade = grade;
    applyPending(FileRecords.records);
    for (PuzzleRecord &record : FileRecords.records) {
        if (record.inRange())
            change(record);
    }
    fillScores();
    // A file with no puzzle in it is not a collection of ours (notes, a binary under
    // a collection's name): there is nothing to store, and writing would reshape it.
    const auto anyPuzzle = [](const CollectionData &data) {
        return std::any_of(data.records.cbegin(), data.records.cend(),
                           [](const PuzzleRecord &r) { return r.inRange(); });
    };
    if (!anyPuzzle(FileRecords)) {
        m_pending.remove(CollectionFile);
        return std::nullopt;
    }
    QStringList gone;
    CollectionData merged;
    auto error = CollectionIo::update(
        CollectionFile,
        [&](CollectionData &current, bool &write) -> std::optional<QString> {
            QList<const StatusChange *> missed;
            applyPending(current.records, &missed);
            if (!anyPuzzle(current)) {
                write = false;
                if (!missed.isEmpty())
                    return QCoreApplication::translate("CollectionFile",
                                                       "Cannot save the collection \"%1\": it holds no puzzle any more "
                                                       "(replaced since it was read).")
                        .arg(CollectionFile);
                return std::nullopt;
            }
            for (PuzzleRecord &record : current.records) {
                if (record.inRange())
                    change(record);
            }
            // The grade line is ours to write only when it was changed here.
            if (grade != m_gradeAsRead)
                current.grade = grade;
            for (const StatusChange *c : std::as_const(missed))
                gone << QCoreApplication::translate("CollectionFile", "puzzle %1 of book %2")
                            .arg(c->puzzle)
                            .arg(c->book);
            return std::nullopt;
        },
        merged);
    if (error)
        return error;
    written = true;
    m_pending.remove(CollectionFile);
    FileRecords = std::move(merged);
    m_gradeAsRead = FileRecords.grade;
    fillScores();
    if (!gone.isEmpty())
        return QCoreApplication::translate("CollectionFile",
                                           "The collection \"%1\" was saved without the status given to %2: another "
                                           "program replaced that puzzle since it was read.")
            .arg(CollectionFile, gone.join(QStringLiteral(", ")));
    return std::nullopt;
}
