#pragma once

#include "PuzzleFormats.h"
#include "PuzzleProof.h"
#include "RecordWriter.h"

#include <QFile>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct CatalogueEntry;

struct ImportRequest {
    QString puzzleFile;
    QString collection; // file base name: "mates1", "Najdorf1"
    int book = 1;       // 1-5, or 0 for all five
    int depth = 18;
    int moveTimeMs = 0;  // per engine search; 0: scaled with the depth
    QString engine;      // empty: Stockfish where Debian puts it
    bool append = false; // fill the books' free places only, replacing nothing
    // Which of the file's puzzles to prove; the others are not proven at all.
    int skip = 0;       // the file's first puzzles left out
    QStringList themes; // any of these (a puzzle CSV's Themes); empty: every puzzle
    int ratingMin = -1; // a puzzle CSV's Rating within the range; -1: no bound
    int ratingMax = -1;
    int limit = 0; // stop after this many accepted; 0: as many as the books hold
    int engines = 0; // engines proving at once; 0: one for each core
    QString fileAsGiven; // the name as the user wrote it, for messages; empty: puzzleFile
};

struct PuzzleVerdict {
    int number = 0;
    QString label;
    QString source; // the file's own id and link, for the credits
    QString link;
    bool accepted = false;
    QString reason;
    int book = 0;
    int puzzle = 0;
    StoredPuzzle stored;
};

// One import: reads the puzzles, proves them with one engine per core, each proof
// a puzzle of its own (never blocking the event loop), takes the verdicts in the
// file's order, places the accepted ones in the chosen books
// and, only when asked, writes them: the records they replace are first added
// to "<name>.txt.bak", then the collection is rewritten in one atomic step.
// All or nothing: an engine that fails or runs out of time, or a cancel, stops
// the import, and then nothing can be written.
class PuzzleImport : public QObject {
    Q_OBJECT
  public:
    static constexpr int PuzzlesPerBook = 10;
    // 60 s a search up to depth 18, twice that for every three plies more: a search
    // costs about that much more with each ply.
    static int defaultTimeLimitMs(int depth);

    explicit PuzzleImport(const ImportRequest &request, QObject *parent = nullptr);
    ~PuzzleImport() override;

    // Checks the request and reads both files; the message tells what is wrong.
    // reading, when given, hears about once a second how many puzzles have been
    // read; it answers false to stop the reading (the message then says so).
    using Reading = std::function<bool(int puzzlesRead)>;
    std::optional<QString> prepare(const Reading &reading = {});

    // prepare() in three steps, for a window that reads the file on another thread:
    // open() checks the request and the file; counting() is the pass over the file,
    // which touches nothing of this import and tells reading every 1000 puzzles;
    // take() checks what it counted and readies the proofs.
    struct Count {
        int inFile = 0;
        int chosen = 0;
        bool stopped = false; // reading answered false
        QString problem;      // the file could not be read again
    };
    std::optional<QString> open();
    std::function<Count(const Reading &reading)> counting() const;
    std::optional<QString> take(const Count &count);
    void start();
    // Stops the engine; the collection is left as it is.
    void cancel();

    int total() const { return m_total; }
    // Puzzles in the file, before --skip, --themes and --rating chose among them.
    int inFile() const { return m_inFile; }
    int acceptedCount() const;
    bool isCancelled() const { return m_cancelled; }
    // The engine failed or ran out of time; failure() says where and why.
    bool isFailed() const { return !m_failure.isEmpty(); }
    QString failure() const { return m_failure; }
    // Finished with every puzzle judged: only then can it be written.
    bool isComplete() const { return m_done && !m_cancelled && !isFailed(); }
    const QVector<PuzzleVerdict> &verdicts() const { return m_verdicts; }
    QList<int> booksReplaced() const;
    QString collectionFile() const;
    QString backupFile() const { return collectionFile() + QStringLiteral(".bak"); }
    // The file of a collection named without regard to case; the message lists the names when there is none.
    static std::optional<QString> collectionFileFor(const QString &name, QString *file);
    const CatalogueEntry *collectionEntry() const { return m_entry; }
    QString report() const;

    // Checks that the collection can be written, keeps the records it replaces in the
    // backup, rewrites the collection and records the import for an undo; summary
    // says what was replaced.
    std::optional<QString> apply(QString *summary = nullptr);

    static std::optional<QString> engineMissingMessage();
    // How many engines prove at once: the request's number, else one for each core.
    int engineCount() const;

  Q_SIGNALS:
    void progressed(int done, int total);
    void finished();

  private:
    void proveNext();
    void startProof(int engine, const PuzzleInput &input, int sequence);
    void takeOutcome(int engine, const PuzzleInput &input, int sequence, const ProofOutcome &outcome);
    void takeInOrder();
    int wanted() const; // accepted puzzles after which nothing more is proven
    void stopEngines();
    void place();
    static bool isChosen(const ImportRequest &request, const PuzzleInput &puzzle);
    QString shownName() const; // the file as the user wrote it
    bool nextChosen(PuzzleInput *puzzle);
    QList<int> freePlaces() const; // book * 100 + puzzle, in the chosen books

    ImportRequest m_request;
    const CatalogueEntry *m_entry = nullptr;
    // The file is read as the proofs need it, one puzzle at a time.
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<PuzzleReader> m_reader;
    PuzzleFormat m_format = PuzzleFormat::Unknown;
    int m_total = 0;     // puzzles chosen
    int m_notProven = 0; // chosen puzzles left when the books were full
    QString m_notProvenReason;
    QVector<PuzzleVerdict> m_verdicts;
    QVector<ProvenLine> m_proven;
    std::vector<std::unique_ptr<UciEngine>> m_engines;
    std::vector<QPointer<PuzzleProof>> m_proofs; // the proof each engine runs, if any
    QMap<int, PuzzleVerdict> m_ahead;            // verdicts that wait for an earlier puzzle's
    int m_started = 0;                           // proofs started, numbering them in file order
    bool m_fileEnded = false;
    bool m_enough = false; // the books (or the limit) are filled: no more verdicts taken
    bool m_cancelled = false;
    bool m_done = false;
    QString m_failure;
    int m_inFile = 0;
};
