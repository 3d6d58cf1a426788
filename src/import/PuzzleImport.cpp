/*
 * Runs one puzzle import from request to report. open checks the request and the file, and
 * counting makes a separate pass that counts the puzzles and those the options choose. take keeps
 * those counts and readies a reader at the file's start for the proofs. start launches the
 * engines, and proveNext hands each idle one the next chosen puzzle through startProof;
 * takeOutcome turns each answer into a verdict, and takeInOrder files verdicts by start sequence
 * so the file's order holds. When the last proof has answered, place gives each accepted puzzle
 * its book and place, or a reason for refusing it, and finished is emitted.
 */
#include "PuzzleImport.h"

#include "collections/Catalogue.h"
#include "collections/CollectionTables.h"

#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <algorithm>

namespace {
// A file's own label can be anything, a whole line included: the report shows its start.
QString shortLabel(const QString &label)
{
    // Example: an 80-character label becomes its first 57 characters and three dots, 60 in all; a
    // label of 60 or fewer characters is shown whole.
    constexpr int Longest = 60;
    return label.size() <= Longest ? label : label.left(Longest - 3) + QStringLiteral("...");
}
} // namespace

// A puzzle must pass all three tests: its number is above skip; one requested theme matches one of
// its own, ignoring case (an empty list passes every puzzle); and, when either rating bound is
// set, its rating is known and within the bounds that are set.
bool PuzzleImport::isChosen(const ImportRequest &request, const PuzzleInput &p)
{
    // Example: skip 3 leaves out every puzzle numbered 3 or below.
    if (p.number <= request.skip)
        return false;
    if (!request.themes.isEmpty()) {
        bool any = false;
        for (const QString &theme : request.themes)
            any = any || p.themes.contains(theme, Qt::CaseInsensitive);
        if (!any)
            return false;
    }
    // Example: ratingMin 1500 with ratingMax -1 refuses a rating of 1400 and an unknown rating
    // (-1), and keeps 1500; with both bounds at -1 the rating is not looked at.
    return !((request.ratingMin >= 0 || request.ratingMax >= 0) &&
             (p.rating < 0 || (request.ratingMin >= 0 && p.rating < request.ratingMin) ||
              (request.ratingMax >= 0 && p.rating > request.ratingMax)));
}

bool PuzzleImport::nextChosen(PuzzleInput *puzzle)
{
    // Reads past unchosen puzzles; it returns false both when the file is exhausted and when take
    // has not yet created the reader.
    while (m_reader && m_reader->next(puzzle)) {
        if (isChosen(m_request, *puzzle))
            return true;
    }
    return false;
}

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

int PuzzleImport::defaultTimeLimitMs(int depth)
{
    // Example: depth 18 gives (18-18+2)/3 = 0 doublings, 60000 ms; depths 19 to 21 give one,
    // 120000 ms; depth 24 gives two, 240000 ms. Low depths stay at 0 doublings, and depth 60 is
    // capped at 10, giving 60000 << 10 = 61440000 ms.
    const int doublings = qBound(0, (depth - 18 + 2) / 3, 10);
    return 60000 << doublings;
}

namespace {
const CatalogueEntry *entryNamed(const QString &name)
{
    // A linear, case-insensitive search of the catalogue's game names: the first match wins, and
    // null means the name is unknown.
    for (int i = 0; i < Catalogue::Count; ++i) {
        if (QString::fromLatin1(Catalogue::entries()[i].gameName).compare(name, Qt::CaseInsensitive) == 0)
            return &Catalogue::entries()[i];
    }
    return nullptr;
}

QString unknownCollection(const QString &name)
{
    QStringList names;
    for (int i = 0; i < Catalogue::Count; ++i)
        names << QString::fromLatin1(Catalogue::entries()[i].gameName);
    return QStringLiteral("There is no collection \"%1\". The collections are: %2.")
        .arg(name, names.join(QStringLiteral(", ")));
}
} // namespace

std::optional<QString> PuzzleImport::collectionFileFor(const QString &name, QString *file)
{
    const CatalogueEntry *entry = entryNamed(name);
    if (!entry)
        return unknownCollection(name);
    *file = CollectionTables::fileNameFor(QString::fromLatin1(entry->gameName));
    return std::nullopt;
}

QString PuzzleImport::shownName() const
{
    return m_request.fileAsGiven.isEmpty() ? m_request.puzzleFile : m_request.fileAsGiven;
}

std::optional<QString> PuzzleImport::open()
{
    m_entry = entryNamed(m_request.collection);
    if (!m_entry)
        return unknownCollection(m_request.collection);
    // From here on the request keeps the catalogue's spelling, so collectionFile and the undo hint
    // name the collection as the catalogue does.
    m_request.collection = QString::fromLatin1(m_entry->gameName);
    // Book 0 stands for all five books; any value outside 0 to 5 is refused before any file is
    // touched.
    if (m_request.book < 0 || m_request.book > 5)
        return QStringLiteral("A book is 1 to 5, or all.");
    if (m_request.depth < 1 || m_request.depth > 60)
        return QStringLiteral("The depth is 1 to 60.");
    if (m_request.moveTimeMs <= 0)
        m_request.moveTimeMs = defaultTimeLimitMs(m_request.depth);
    // With no engine given, Stockfish is looked for; if none is found, open ends with the install
    // message.
    if (m_request.engine.isEmpty())
        m_request.engine = UciEngine::findStockfish();
    if (m_request.engine.isEmpty())
        return *engineMissingMessage();
    const QString shown = shownName();
    const QFileInfo info(m_request.puzzleFile);
    // m_file is created even when a check below fails, so its errorString is available for the
    // message.
    m_file = std::make_unique<QFile>(m_request.puzzleFile);
    if (info.isDir())
        return QStringLiteral("Cannot read \"%1\": it is a folder").arg(shown);
    if (!info.exists())
        return QStringLiteral("Cannot read \"%1\": no such file.").arg(shown);
    // Only a plain file is opened. The message gives the open error for a file, and "not a plain
    // file" for anything else that exists.
    if (!info.isFile() || !m_file->open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot read \"%1\": %2")
            .arg(shown, info.isFile() ? m_file->errorString() : QStringLiteral("not a plain file"));
    // The format is judged from the name and the first 4096 bytes; peek leaves the read position
    // at the start.
    const PuzzleFormat format = puzzleFormatOf(m_request.puzzleFile, m_file->peek(4096));
    if (format == PuzzleFormat::Unknown)
        return QStringLiteral("\"%1\" is not a PGN, EPD or puzzle CSV file.").arg(shown);
    m_format = format;
    return std::nullopt;
}

std::function<PuzzleImport::Count(const PuzzleImport::Reading &)> PuzzleImport::counting() const
{
    // Copies of the request and the file's name only: the pass may run on a thread of its own.
    return [request = m_request, format = m_format](const Reading &reading) {
        // The pass opens its own QFile, so it shares no read position with m_file.
        Count count;
        QFile file(request.puzzleFile);
        if (!file.open(QIODevice::ReadOnly)) {
            count.problem = file.errorString();
            return count;
        }
        PuzzleReader counter(file, format);
        // This reader skips moves; isChosen looks only at the number, themes and rating.
        counter.skipMoves();
        PuzzleInput puzzle;
        while (counter.next(&puzzle)) {
            ++count.inFile;
            count.chosen += isChosen(request, puzzle) ? 1 : 0;
            // reading is asked only every 1000 puzzles. A false answer sets stopped and ends the
            // count early, and take reports it as a cancel.
            if (reading && count.inFile % 1000 == 0 && !reading(count.inFile)) {
                count.stopped = true;
                break;
            }
        }
        return count;
    };
}

std::optional<QString> PuzzleImport::prepare(const Reading &reading)
{
    if (auto error = open())
        return error;
    // Heard about once a second, however fast the file is read.
    QElapsedTimer sinceReport;
    sinceReport.start();
    // The throttle captures sinceReport by reference, which holds because the pass runs to its end
    // inside this call. reading hears from it at most once a second.
    const Reading throttled = [&](int read) {
        if (!reading || sinceReport.elapsed() < 1000)
            return true;
        sinceReport.restart();
        return reading(read);
    };
    // Here the three steps of the threaded path run in one call on this thread.
    return take(counting()(throttled));
}

std::optional<QString> PuzzleImport::take(const Count &count)
{
    const QString shown = shownName();
    if (count.stopped)
        return QStringLiteral("Cancelled while reading \"%1\"; nothing was written.").arg(shown);
    if (!count.problem.isEmpty())
        return QStringLiteral("Cannot read \"%1\": %2").arg(shown, count.problem);
    m_inFile = count.inFile;
    m_total = count.chosen;
    // An empty file and a file whose puzzles the options all leave out get different messages;
    // both end the import before any engine starts.
    if (m_inFile == 0)
        return QStringLiteral("\"%1\" holds no puzzle.").arg(shown);
    if (m_total == 0)
        return QStringLiteral("None of the %1 puzzles of \"%2\" is chosen by the options given.")
            .arg(m_inFile)
            .arg(shown);
    // The proving reader must begin at the file's first puzzle; a failed seek ends here with the
    // file's error.
    if (!m_file->seek(0))
        return QStringLiteral("Cannot read \"%1\": %2").arg(shown, m_file->errorString());
    m_reader = std::make_unique<PuzzleReader>(*m_file, m_format);
    // The collection is read and its contents dropped, so an unreadable collection is reported
    // now, before any proof is spent.
    CollectionData data;
    if (auto error = CollectionIo::read(collectionFile(), data))
        return error;
    return std::nullopt;
}

int PuzzleImport::engineCount() const
{
    // Example: 8 asked for (or 8 cores) with 3 puzzles chosen starts 3 engines; with 0 chosen the
    // lower bound still gives 1, and no request gets more than 64.
    const int asked = m_request.engines > 0 ? m_request.engines : QThread::idealThreadCount();
    return qBound(1, qMin(asked, m_total), 64);
}

void PuzzleImport::start()
{
    const int engines = engineCount();
    for (int e = 0; e < engines; ++e) {
        m_engines.push_back(std::make_unique<UciEngine>(m_request.engine));
        m_engines.back()->start();
    }
    // There is one proof slot per engine, all empty at first; a slot's index is the index of the
    // engine it drives.
    m_proofs.resize(size_t(engines));
    proveNext();
}

void PuzzleImport::stopEngines()
{
    // A proof under way is answered with the failure, and nothing follows it.
    for (auto &engine : m_engines)
        engine->shutdown();
}

void PuzzleImport::cancel()
{
    // Once the import is done nothing changes, so a late cancel cannot mark a finished import as
    // cancelled.
    if (m_done)
        return;
    m_cancelled = true;
    stopEngines();
}

int PuzzleImport::wanted() const
{
    // A long file need not be proven past what the books can hold, or past the number asked for.
    const int capacity = m_request.book == 0 ? 5 * PuzzlesPerBook : PuzzlesPerBook;
    // Example: with book 0 the books hold 50, so limit 7 gives 7 while limit 0 or 100 gives 50;
    // with a single book the cap is 10.
    return m_request.limit > 0 && m_request.limit < capacity ? m_request.limit : capacity;
}

void PuzzleImport::proveNext()
{
    // This guards the queued calls that takeOutcome keeps scheduling: after finished has been
    // emitted they do nothing.
    if (m_done)
        return;
    // A puzzle the file itself refutes is judged at once, inside startProof, and its
    // engine is free again: keep filling until every engine works or nothing is left.
    while (!m_cancelled && !isFailed() && !m_enough && !m_fileEnded) {
        // An engine is idle when its QPointer is null, either because takeOutcome cleared it or
        // because the proof object was deleted.
        const auto idle = std::find_if(m_proofs.begin(), m_proofs.end(), [](const auto &p) { return !p; });
        if (idle == m_proofs.end())
            break;
        PuzzleInput input;
        if (!nextChosen(&input)) {
            m_fileEnded = true;
            break;
        }
        // m_started numbers proofs from 0 in the order they start, which is the file's order of
        // chosen puzzles; takeInOrder relies on this.
        startProof(int(idle - m_proofs.begin()), input, m_started++);
    }
    for (const auto &proof : m_proofs) {
        if (proof)
            return; // the import ends when its last proof has answered
    }
    stopEngines();
    if (m_fileEnded && !m_cancelled && !isFailed() && !m_enough) {
        // The file ended early (changed since it was counted): what was proven is all there is.
        m_total = int(m_verdicts.size());
    }
    // Places are given only to an import that can still be written; a cancelled or failed import
    // keeps its verdicts unplaced.
    if (!m_cancelled && !isFailed())
        place();
    m_done = true;
    Q_EMIT finished();
}

void PuzzleImport::startProof(int engine, const PuzzleInput &input, int sequence)
{
    ProofSettings settings;
    settings.depth = m_request.depth;
    settings.moveTimeMs = m_request.moveTimeMs;
    settings.blackSide = m_entry->blackSide;
    // The proof is parented to this import and later deleted by takeOutcome; its slot holds a
    // QPointer, so that deletion also empties the slot.
    auto *proof = new PuzzleProof(*m_engines[size_t(engine)], input, settings, this);
    m_proofs[size_t(engine)] = proof;
    // The callback carries engine, input and sequence by value, so takeOutcome knows which slot to
    // free and where the verdict falls in order.
    proof->run([this, engine, input, sequence](const ProofOutcome &outcome) {
        takeOutcome(engine, input, sequence, outcome);
    });
}

void PuzzleImport::takeOutcome(int engine, const PuzzleInput &input, int sequence, const ProofOutcome &outcome)
{
    // If the slot is already empty, the proof is not deleted a second time.
    if (PuzzleProof *proof = m_proofs[size_t(engine)]) {
        m_proofs[size_t(engine)] = nullptr;
        proof->deleteLater();
    }
    // The next puzzle starts from the event loop, not inside the engine's reply.
    QTimer::singleShot(0, this, [this] { proveNext(); });
    if (m_cancelled || isFailed() || m_enough)
        return; // answered while the import stops: no verdict
    if (outcome.failed) {
        // No verdict for this puzzle, and none for those after it: the import stops.
        m_failure = QStringLiteral("puzzle %1 (%2): %3").arg(input.number).arg(shortLabel(input.label), outcome.reason);
        stopEngines();
        return;
    }
    PuzzleVerdict verdict;
    verdict.number = input.number;
    verdict.label = input.label;
    // The credit falls back to the label when the file gives no source.
    verdict.source = input.source.isEmpty() ? input.label : input.source;
    verdict.link = input.link;
    verdict.accepted = outcome.accepted;
    verdict.reason = outcome.reason;
    ProvenLine line = outcome.line;
    // A mate collection accepts only lines that end in mate, even when the engine proved every
    // move.
    if (verdict.accepted && m_entry->mates && !line.endsInMate) {
        verdict.accepted = false;
        verdict.reason = QStringLiteral("the line does not end in mate");
    }
    if (verdict.accepted) {
        QString why;
        // storePuzzle can still turn down a proven line, and its reason then becomes the verdict's
        // reason.
        if (auto stored = storePuzzle(line, m_entry->blackSide, &why))
            verdict.stored = *stored;
        else {
            verdict.accepted = false;
            verdict.reason = why;
        }
    }
    // The verdict is held by its sequence until every earlier puzzle has its verdict.
    m_ahead.insert(sequence, verdict);
    takeInOrder();
    // Progress counts both filed and waiting verdicts; once enough is reached, takeInOrder has
    // already reported total of total.
    if (!m_enough)
        Q_EMIT progressed(int(m_verdicts.size() + m_ahead.size()), total());
}

void PuzzleImport::takeInOrder()
{
    // Verdicts are kept in the file's order, whichever engine finished first, so the
    // books and the report come out as one engine would have made them.
    while (!m_enough && !m_ahead.isEmpty() && m_ahead.firstKey() == m_verdicts.size()) {
        m_verdicts.append(m_ahead.take(m_ahead.firstKey()));
        // Enough is declared only while puzzles are still left to prove; after the last verdict
        // the import simply ends in proveNext.
        if (acceptedCount() >= wanted() && m_verdicts.size() < m_total) {
            m_enough = true;
            // Example: with 50 puzzles chosen for one book, if the 10th acceptance comes as the
            // 14th verdict, 36 are left not proven.
            m_notProven = m_total - int(m_verdicts.size());
            // When wanted is below the books' capacity, the limit set the bound rather than the
            // books.
            m_notProvenReason = wanted() < (m_request.book == 0 ? 5 * PuzzlesPerBook : PuzzlesPerBook)
                                    ? QStringLiteral("%1 accepted, as many as asked for").arg(m_request.limit)
                                    : QStringLiteral("the books chosen are already full");
            // Waiting verdicts are dropped, so the report stops at the puzzle that filled the
            // books.
            m_ahead.clear();
            stopEngines(); // what the others prove now would not be taken
            Q_EMIT progressed(total(), total());
            return;
        }
    }
}

void PuzzleImport::place()
{
    // Within the file, a repeated position counts once.
    QHash<QByteArray, int> seen;
    // proven counts accepted puzzles after duplicates within the file are removed, but before
    // duplicates against the collection.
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
    // Example: 23 proven with book 0 uses (23+9)/10 = 3 books, 1 to 3; with book 3, the capacity
    // of 10 gives one book, book 3.
    const int usedBooks = (qMin(proven, capacity) + PuzzlesPerBook - 1) / PuzzlesPerBook;
    QSet<int> replaced;
    // Appending replaces no book, so replaced stays empty and every existing record counts against
    // duplicates.
    for (int b = 0; b < usedBooks && !m_request.append; ++b)
        replaced.insert(firstBook + b);
    const QList<int> free = m_request.append ? freePlaces() : QList<int>();
    // Against what stays in the collection: the records of the books not replaced.
    CollectionData data;
    QHash<QByteArray, QString> kept;
    // read returns no message on success; if the collection cannot be read, nothing is compared
    // against it.
    if (!CollectionIo::read(collectionFile(), data)) {
        for (const PuzzleRecord &r : std::as_const(data.records)) {
            // Only records of books that stay count, because a position in a book about to be
            // replaced may come back in this same import.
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
        if (m_request.append ? slot >= free.size() : slot >= capacity) {
            v.accepted = false;
            v.reason = m_request.append      ? QStringLiteral("proven, but no free place is left")
                       : m_request.book == 0 ? QStringLiteral("proven, but the five books are full")
                                             : QStringLiteral("proven, but the book is full");
            continue;
        }
        // Example: replacing from book 1, slot 12 goes to book 2 puzzle 3; appending, a free place
        // of 304 goes to book 3 puzzle 4.
        v.book = m_request.append ? free[slot] / 100 : firstBook + slot / PuzzlesPerBook;
        v.puzzle = m_request.append ? free[slot] % 100 : slot % PuzzlesPerBook + 1;
        ++slot;
    }
}

QList<int> PuzzleImport::freePlaces() const
{
    CollectionData data;
    QSet<int> taken;
    if (!CollectionIo::read(collectionFile(), data)) {
        for (const PuzzleRecord &r : std::as_const(data.records)) {
            // A place is encoded as book * 100 + puzzle, which decodes without overlap since a
            // book holds 10 puzzles.
            if (r.inRange())
                taken.insert(r.bookNumber() * 100 + r.puzzleNumber());
        }
    }
    QList<int> free;
    // Book 0 scans books 1 to 5, and any other value scans that book alone; free places come out
    // in book and then puzzle order, the order in which place fills them.
    for (int b = m_request.book == 0 ? 1 : m_request.book; b <= (m_request.book == 0 ? 5 : m_request.book); ++b) {
        for (int p = 1; p <= PuzzlesPerBook; ++p) {
            if (!taken.contains(b * 100 + p))
                free.append(b * 100 + p);
        }
    }
    return free;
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
        // Books are listed in the order of their first accepted verdict, each once.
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
    // This line appears only when the options left some of the file's puzzles out.
    if (m_inFile != total())
        out << QStringLiteral("%1 of the file's %2 puzzles chosen by the options given.").arg(total()).arg(m_inFile);
    for (const PuzzleVerdict &v : m_verdicts) {
        const QString head = QStringLiteral("%1 (%2): ").arg(v.number).arg(shortLabel(v.label));
        out << head + (v.accepted ? QStringLiteral("accepted, book %1 puzzle %2").arg(v.book).arg(v.puzzle)
                                  : QStringLiteral("refused: ") + v.reason);
    }
    // m_notProven is above zero only when enough stopped the proofs early.
    if (m_notProven > 0)
        out << QStringLiteral("The other %1 puzzles: not proven: %2").arg(m_notProven).arg(m_notProvenReason);
    if (m_cancelled)
        out << QStringLiteral("Cancelled after %1 of %2 puzzles; nothing was written.")
                   .arg(m_verdicts.size())
                   .arg(total());
    else if (isFailed())
        out << QStringLiteral("Stopped at %1\nThe import was abandoned after %2 of %3 puzzles; nothing was written.")
                   .arg(m_failure)
                   .arg(m_verdicts.size())
                   .arg(total());
    else
        out << QStringLiteral("%1 of %2 puzzles accepted.").arg(acceptedCount()).arg(total());
    return out.join(QLatin1Char('\n'));
}
