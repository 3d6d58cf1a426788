#include "PuzzleImport.h"

#include "collections/Catalogue.h"
#include "collections/CollectionTables.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTimer>

PuzzleImport::PuzzleImport(const ImportRequest &request, QObject *parent) : QObject(parent), m_request(request) {}

PuzzleImport::~PuzzleImport() = default;

std::optional<QString> PuzzleImport::engineMissingMessage()
{
    if (!UciEngine::findStockfish().isEmpty())
        return std::nullopt;
    return QStringLiteral("Importing puzzles needs the chess engine Stockfish to prove them.\n"
                          "Install it with: sudo apt-get install stockfish");
}

QString PuzzleImport::collectionFile() const
{
    return CollectionTables::fileNameFor(m_request.collection);
}

std::optional<QString> PuzzleImport::prepare()
{
    for (int i = 0; i < Catalogue::Count; ++i) {
        if (QLatin1String(Catalogue::entries()[i].gameName) == m_request.collection)
            m_entry = &Catalogue::entries()[i];
    }
    if (!m_entry)
        return QStringLiteral("There is no collection \"%1\".").arg(m_request.collection);
    if (m_request.book < 0 || m_request.book > 5)
        return QStringLiteral("A book is 1 to 5, or all.");
    if (m_request.depth < 1 || m_request.depth > 60)
        return QStringLiteral("The depth is 1 to 60.");
    if (m_request.engine.isEmpty())
        m_request.engine = UciEngine::findStockfish();
    if (m_request.engine.isEmpty())
        return *engineMissingMessage();
    const QFileInfo info(m_request.puzzleFile);
    QFile file(m_request.puzzleFile);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot read \"%1\": %2")
            .arg(m_request.puzzleFile, info.exists() ? file.errorString() : QStringLiteral("no such file"));
    const QByteArray bytes = file.readAll();
    const PuzzleFormat format = puzzleFormatOf(m_request.puzzleFile, bytes);
    if (format == PuzzleFormat::Unknown)
        return QStringLiteral("\"%1\" is not a PGN, EPD or puzzle CSV file.").arg(m_request.puzzleFile);
    m_inputs = readPuzzles(bytes, format);
    if (m_inputs.isEmpty())
        return QStringLiteral("\"%1\" holds no puzzle.").arg(m_request.puzzleFile);
    CollectionData data;
    if (auto error = CollectionIo::read(collectionFile(), data))
        return error;
    return std::nullopt;
}

void PuzzleImport::start()
{
    m_engine = std::make_unique<UciEngine>(m_request.engine);
    m_engine->start();
    proveNext();
}

void PuzzleImport::cancel()
{
    if (m_done)
        return;
    m_cancelled = true;
    if (m_engine)
        m_engine->shutdown(); // the proof under way is answered with the failure, and nothing follows it
}

void PuzzleImport::proveNext()
{
    if (m_cancelled || m_verdicts.size() == m_inputs.size()) {
        if (m_engine)
            m_engine->shutdown();
        if (!m_cancelled)
            place();
        m_done = true;
        Q_EMIT finished();
        return;
    }
    // A long file need not be proven past what the books can hold.
    const int capacity = m_request.book == 0 ? 5 * PuzzlesPerBook : PuzzlesPerBook;
    if (acceptedCount() >= capacity) {
        for (qsizetype i = m_verdicts.size(); i < m_inputs.size(); ++i) {
            PuzzleVerdict rest;
            rest.number = m_inputs[i].number;
            rest.label = m_inputs[i].label;
            rest.reason = QStringLiteral("not proven: the books chosen are already full");
            m_verdicts.append(rest);
        }
        Q_EMIT progressed(total(), total());
        return proveNext();
    }
    if (!m_engine->running())
        m_engine->start(); // after an engine that died on the previous puzzle
    const PuzzleInput &input = m_inputs.at(m_verdicts.size());
    ProofSettings settings;
    settings.depth = m_request.depth;
    settings.moveTimeMs = m_request.moveTimeMs;
    settings.blackSide = m_entry->blackSide;
    m_proof = new PuzzleProof(*m_engine, input, settings, this);
    m_proof->run([this, input](const ProofOutcome &outcome) {
        if (m_cancelled && !m_done) {
            m_proof->deleteLater();
            QTimer::singleShot(0, this, [this] { proveNext(); });
            return;
        }
        PuzzleVerdict verdict;
        verdict.number = input.number;
        verdict.label = input.label;
        verdict.accepted = outcome.accepted;
        verdict.reason = outcome.reason;
        ProvenLine line = outcome.line;
        if (verdict.accepted && m_entry->mates && !line.endsInMate) {
            verdict.accepted = false;
            verdict.reason = QStringLiteral("the line does not end in mate");
        }
        if (verdict.accepted) {
            QString why;
            if (auto stored = storePuzzle(line, m_entry->blackSide, &why))
                verdict.stored = *stored;
            else {
                verdict.accepted = false;
                verdict.reason = why;
            }
        }
        m_verdicts.append(verdict);
        m_proof->deleteLater();
        Q_EMIT progressed(int(m_verdicts.size()), total());
        // The next puzzle starts from the event loop, not inside the engine's reply.
        QTimer::singleShot(0, this, [this] { proveNext(); });
    });
}

void PuzzleImport::place()
{
    // Within the file, a repeated position counts once.
    QHash<QByteArray, int> seen;
    int proven = 0;
    for (PuzzleVerdict &v : m_verdicts) {
        if (!v.accepted)
            continue;
        const QByteArray id = v.stored.identity();
        if (seen.contains(id)) {
            v.accepted = false;
            v.reason = QStringLiteral("the same position as puzzle %1 of this file").arg(seen.value(id));
            continue;
        }
        seen.insert(id, v.number);
        ++proven;
    }
    const int capacity = m_request.book == 0 ? 5 * PuzzlesPerBook : PuzzlesPerBook;
    const int firstBook = m_request.book == 0 ? 1 : m_request.book;
    const int usedBooks = (qMin(proven, capacity) + PuzzlesPerBook - 1) / PuzzlesPerBook;
    QSet<int> replaced;
    for (int b = 0; b < usedBooks; ++b)
        replaced.insert(firstBook + b);
    // Against what stays in the collection: the records of the books not replaced.
    CollectionData data;
    QHash<QByteArray, QString> kept;
    if (!CollectionIo::read(collectionFile(), data)) {
        for (const PuzzleRecord &r : std::as_const(data.records)) {
            if (r.inRange() && !replaced.contains(r.bookNumber()))
                kept.insert(StoredPuzzle{r.board(), r.moves()}.identity(),
                            QStringLiteral("book %1 puzzle %2").arg(r.bookNumber()).arg(r.puzzleNumber()));
        }
    }
    int slot = 0;
    for (PuzzleVerdict &v : m_verdicts) {
        if (!v.accepted)
            continue;
        const QByteArray id = v.stored.identity();
        if (kept.contains(id)) {
            v.accepted = false;
            v.reason = QStringLiteral("a position already in the collection (%1)").arg(kept.value(id));
            continue;
        }
        if (slot >= capacity) {
            v.accepted = false;
            v.reason = m_request.book == 0 ? QStringLiteral("proven, but the five books are full")
                                           : QStringLiteral("proven, but the book is full");
            continue;
        }
        v.book = firstBook + slot / PuzzlesPerBook;
        v.puzzle = slot % PuzzlesPerBook + 1;
        ++slot;
    }
}

int PuzzleImport::acceptedCount() const
{
    int n = 0;
    for (const PuzzleVerdict &v : m_verdicts)
        n += v.accepted;
    return n;
}

QList<int> PuzzleImport::booksReplaced() const
{
    QList<int> books;
    for (const PuzzleVerdict &v : m_verdicts) {
        if (v.accepted && !books.contains(v.book))
            books.append(v.book);
    }
    return books;
}

QString PuzzleImport::report() const
{
    QStringList out;
    const QString book =
        m_request.book == 0 ? QStringLiteral("books 1-5") : QStringLiteral("book %1").arg(m_request.book);
    out << QStringLiteral("Importing %1 into %2 (%3), %4, depth %5")
               .arg(QFileInfo(m_request.puzzleFile).fileName(),
                    m_entry ? QString::fromLatin1(m_entry->caption) : QString(), collectionFile(), book)
               .arg(m_request.depth);
    for (const PuzzleVerdict &v : m_verdicts) {
        const QString head = QStringLiteral("%1 (%2): ").arg(v.number).arg(v.label);
        out << head + (v.accepted ? QStringLiteral("accepted, book %1 puzzle %2").arg(v.book).arg(v.puzzle)
                                  : QStringLiteral("refused: ") + v.reason);
    }
    if (m_cancelled)
        out << QStringLiteral("Cancelled after %1 of %2 puzzles; nothing was written.")
                   .arg(m_verdicts.size())
                   .arg(total());
    else
        out << QStringLiteral("%1 of %2 puzzles accepted.").arg(acceptedCount()).arg(total());
    return out.join(QLatin1Char('\n'));
}

std::optional<QString> PuzzleImport::apply()
{
    if (m_cancelled || !m_done)
        return QStringLiteral("The import did not finish; nothing was written.");
    const QList<int> books = booksReplaced();
    if (books.isEmpty())
        return QStringLiteral("No puzzle was accepted; nothing was written.");
    // Read again: statuses saved while the proofs ran must not be lost.
    CollectionData data;
    if (auto error = CollectionIo::read(collectionFile(), data))
        return error;
    QVector<PuzzleRecord> fresh;
    for (const PuzzleVerdict &v : m_verdicts) {
        if (!v.accepted)
            continue;
        const QByteArray line = fixedWidth(QByteArray::number(v.book), PuzzleRecord::BookWidth) +
                                fixedWidth(QByteArray::number(v.puzzle), PuzzleRecord::PuzzleWidth) + v.stored.board +
                                v.stored.moves + 'x' + QByteArray(PuzzleRecord::StatusWidth - 1, ' ');
        fresh.append(PuzzleRecord::fromLine(line));
    }
    QVector<PuzzleRecord> records;
    bool inserted = false;
    for (const PuzzleRecord &r : std::as_const(data.records)) {
        if (r.inRange() && books.contains(r.bookNumber())) {
            if (auto error = CollectionIo::append(backupFile(), r.toLine()))
                return error; // the collection stays as it was
            if (!inserted)
                records += fresh;
            inserted = true;
            continue;
        }
        records.append(r);
    }
    if (!inserted)
        records += fresh;
    data.records = records;
    return CollectionIo::write(collectionFile(), data);
}
