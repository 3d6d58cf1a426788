// Writing a finished import: the backup first, then the collection, then the record for an undo.
#include "PuzzleImport.h"

#include "ImportBackup.h"
#include "ImportCredits.h"

#include <QFileInfo>
#include "collections/CollectionFile.h"

std::optional<QString> PuzzleImport::apply(QString *summary)
{
    // Only an import that finished without being cancelled or failing is written.
    if (!isComplete())
        return QStringLiteral("The import did not finish; nothing was written.");
    const QList<int> books = booksReplaced();
    // An empty book list means no verdict was accepted, so there is nothing to place.
    if (books.isEmpty())
        return QStringLiteral("No puzzle was accepted; nothing was written.");
    if (auto error = ImportBackup::checkWritable(collectionFile()))
        return error;
    // Read again: statuses saved while the proofs ran must not be lost.
    CollectionData data;
    if (auto error = CollectionIo::read(collectionFile(), data))
        return error;
    QVector<PuzzleRecord> fresh;
    QList<int> filled;
    QList<ImportCredits::Credit> credits;
    for (const PuzzleVerdict &v : m_verdicts) {
        if (!v.accepted)
            continue;
        // Each record is one fixed-width line: the book and puzzle numbers padded to their widths,
        // then the board and moves, then a status field that starts with 'x' and is filled with
        // spaces. fromLine parses the line back.
        const QByteArray line = fixedWidth(QByteArray::number(v.book), PuzzleRecord::BookWidth) +
                                fixedWidth(QByteArray::number(v.puzzle), PuzzleRecord::PuzzleWidth) + v.stored.board +
                                v.stored.moves + 'x' + QByteArray(PuzzleRecord::StatusWidth - 1, ' ');
        fresh.append(PuzzleRecord::fromLine(line));
        // filled holds places as book * 100 + puzzle, the same encoding freePlaces uses.
        filled.append(v.book * 100 + v.puzzle);
        credits.append({v.book * 100 + v.puzzle, v.source, v.link, QFileInfo(m_request.puzzleFile).fileName()});
    }
    // Replacing, the books' records go; appending, only what stands in a place filled
    // (nothing, unless the place was taken while the proofs ran).
    const auto replaces = [&](const PuzzleRecord &r) {
        return r.inRange() && (m_request.append ? filled.contains(r.bookNumber() * 100 + r.puzzleNumber())
                                                : books.contains(r.bookNumber()));
    };
    QVector<PuzzleRecord> records;
    QVector<QByteArray> replaced;
    bool inserted = false;
    // The new records take the position of the first replaced record, keeping the collection's
    // order; when nothing is replaced they go at the end.
    for (const PuzzleRecord &r : std::as_const(data.records)) {
        if (replaces(r)) {
            replaced.append(r.toLine());
            if (!inserted)
                records += fresh;
            inserted = true;
            continue;
        }
        records.append(r);
    }
    if (!inserted)
        records += fresh;
    if (auto error = ImportBackup::keep(collectionFile(), replaced))
        return error; // the collection stays as it was
    data.records = records;
    // The backup is already written; if rewriting the collection fails, apply returns before the
    // credits and the undo record are touched.
    if (auto error = CollectionIo::write(collectionFile(), data))
        return error;
    QStringList text, places, bookNumbers;
    for (int n : books)
        bookNumbers << QString::number(n);
    const QString bookList = bookNumbers.join(QStringLiteral(", "));
    for (int place : std::as_const(filled))
        places << QStringLiteral("%1.%2").arg(place / 100).arg(place % 100);
    text << QStringLiteral("Written to %1: %2 puzzles in book.puzzle %3.")
                .arg(collectionFile())
                .arg(fresh.size())
                .arg(places.join(QStringLiteral(", ")));
    if (replaced.isEmpty())
        text << QStringLiteral("No record was replaced.");
    else
        text << QStringLiteral("The %1 records replaced (book %2) were kept in %3.")
                    .arg(replaced.size())
                    .arg(bookList)
                    .arg(backupFile());
    // Example: 23 new records replacing from book 1 leave book 3 with only puzzles 1-3.
    if (!m_request.append && fresh.size() % PuzzlesPerBook != 0)
        text << QStringLiteral("Book %1 holds puzzles 1-%2 only; the places after them are empty.")
                    .arg(books.last())
                    .arg(fresh.size() % PuzzlesPerBook);
    // The sources of the records replaced go with them (into the undo record), so that
    // no place keeps the credit of a puzzle that has left it.
    QList<int> replacedPlaces;
    for (const QByteArray &line : std::as_const(replaced)) {
        const PuzzleRecord r = PuzzleRecord::fromLine(line);
        replacedPlaces.append(r.bookNumber() * 100 + r.puzzleNumber());
    }
    QList<ImportCredits::Credit> replacedCredits;
    // Credits are read before replace changes them, so the undo record keeps the old credits of
    // both the replaced and the filled places.
    for (const ImportCredits::Credit &c : ImportCredits::read(collectionFile()))
        if (replacedPlaces.contains(c.place) || filled.contains(c.place))
            replacedCredits.append(c);
    if (auto error = ImportCredits::replace(collectionFile(), replacedPlaces, credits))
        text << QStringLiteral("The puzzles' sources could not be kept: %1").arg(*error);
    else
        text << QStringLiteral("Their sources are listed in %1.").arg(ImportCredits::creditsFile(collectionFile()));
    // A failure with the credits or the undo record does not undo the write; it is only added to
    // the summary.
    if (auto error = ImportBackup::recordImport(collectionFile(), filled, replaced, replacedCredits))
        text << QStringLiteral("The import cannot be undone: %1").arg(*error);
    else
        text << QStringLiteral("To take it back: brennolix --undo-import %1").arg(m_request.collection);
    if (summary)
        *summary = text.join(QLatin1Char('\n'));
    return std::nullopt;
}
