#pragma once

#include "PuzzleFormats.h"
#include "PuzzleProof.h"
#include "RecordWriter.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

struct CatalogueEntry;

struct ImportRequest {
    QString puzzleFile;
    QString collection; // file base name: "mates1", "Najdorf1"
    int book = 1;       // 1-5, or 0 for all five
    int depth = 18;
    int moveTimeMs = 60000; // per engine search
    QString engine;         // empty: Stockfish where Debian puts it
};

struct PuzzleVerdict {
    int number = 0;
    QString label;
    bool accepted = false;
    QString reason;
    int book = 0;
    int puzzle = 0;
    StoredPuzzle stored;
};

// One import: reads the puzzles, proves them one after another with the engine
// (never blocking the event loop), places the accepted ones in the chosen books
// and, only when asked, writes them: the records they replace are first added
// to "<name>.txt.bak", then the collection is rewritten in one atomic step.
class PuzzleImport : public QObject {
    Q_OBJECT
  public:
    static constexpr int PuzzlesPerBook = 10;

    explicit PuzzleImport(const ImportRequest &request, QObject *parent = nullptr);
    ~PuzzleImport() override;

    // Checks the request and reads both files; the message tells what is wrong.
    std::optional<QString> prepare();
    void start();
    // Stops the engine; the collection is left as it is.
    void cancel();

    int total() const { return int(m_inputs.size()); }
    int acceptedCount() const;
    bool isCancelled() const { return m_cancelled; }
    const QVector<PuzzleVerdict> &verdicts() const { return m_verdicts; }
    QList<int> booksReplaced() const;
    QString collectionFile() const;
    QString backupFile() const { return collectionFile() + QStringLiteral(".bak"); }
    const CatalogueEntry *collectionEntry() const { return m_entry; }
    QString report() const;

    // Appends the replaced records to the backup, then rewrites the collection.
    std::optional<QString> apply();

    static std::optional<QString> engineMissingMessage();

  Q_SIGNALS:
    void progressed(int done, int total);
    void finished();

  private:
    void proveNext();
    void place();

    ImportRequest m_request;
    const CatalogueEntry *m_entry = nullptr;
    QVector<PuzzleInput> m_inputs;
    QVector<PuzzleVerdict> m_verdicts;
    QVector<ProvenLine> m_proven;
    std::unique_ptr<UciEngine> m_engine;
    QPointer<PuzzleProof> m_proof;
    bool m_cancelled = false;
    bool m_done = false;
};
