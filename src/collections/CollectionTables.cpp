#include "CollectionTables.h"

#include "platform/TextNumber.h"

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
    clearScores();
}

void CollectionTables::clearScores()
{
    for (auto &book : Scores)
        book.fill(QStringLiteral("0"));
}

const PuzzleRecord &CollectionTables::bookPuzzle(int n) const
{
    static const PuzzleRecord blank;
    return (n >= 1 && n < BookPuzzles.size()) ? BookPuzzles[n] : blank;
}

std::optional<QString> CollectionTables::LoadBookArray(const QString &GameToLoad, const QString &BookToLoad,
                                                       QByteArray &grade)
{
    BookFill = 1;
    CollectionFile = fileNameFor(GameToLoad);
    CollectionData data;
    if (auto error = CollectionIo::read(CollectionFile, data)) {
        forgetRecords();
        return error;
    }
    grade = data.grade;
    const int book = int(textToNumber(BookToLoad));
    for (const PuzzleRecord &record : std::as_const(data.records)) {
        // Records that cannot be shown stay in the file but never become puzzles.
        if (!record.inRange() || record.bookNumber() != book)
            continue;
        BookPuzzles.append(record);
        ++BookFill;
    }
    return std::nullopt;
}

std::optional<QString> CollectionTables::LoadScores(QByteArray &grade)
{
    CollectionData data;
    if (auto error = CollectionIo::read(CollectionFile, data)) {
        forgetRecords();
        return error;
    }
    FileRecords = std::move(data);
    recordsFile = CollectionFile;
    grade = FileRecords.grade;
    clearScores();
    for (const PuzzleRecord &record : std::as_const(FileRecords.records)) {
        if (!record.inRange())
            continue;
        const QString status = QString(QLatin1Char(record.status)).trimmed();
        Scores[record.bookNumber()][record.puzzleNumber()] = status.isEmpty() ? QStringLiteral(" ") : status;
    }
    return std::nullopt;
}

std::optional<QString> CollectionTables::rewrite(const QByteArray &grade,
                                                 const std::function<void(PuzzleRecord &)> &change)
{
    if (recordsFile.isEmpty() || recordsFile != CollectionFile)
        return QStringLiteral("The collection \"%1\" was not read, so it is not saved.").arg(CollectionFile);
    FileRecords.grade = grade;
    for (PuzzleRecord &record : FileRecords.records) {
        if (!record.unusable)
            change(record);
    }
    return CollectionIo::write(CollectionFile, FileRecords);
}
