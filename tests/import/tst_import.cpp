/*
 * Tests puzzle import from end to end: the PGN, EPD and Lichess CSV readers, the record writer
 * that turns a proven line into a stored board and move entries, engine proofs and their verdicts,
 * writing one book of a collection with a backup, cancelling, the command-line front end, and a
 * killed process. Every test runs in a temporary directory that initTestCase makes current. Before
 * each test, init copies four shipped collections in fresh and removes their backups, so no test
 * sees another's writes. Tests that need the engine skip when Stockfish is not found. prove()
 * writes the input, prepares, starts and waits; writing the collection is left to apply().
 */
#include "collections/CollectionFile.h"
#include "import/FenPosition.h"
#include "import/ImportCommand.h"
#include "import/PuzzleFormats.h"
#include "import/PuzzleImport.h"
#include "import/RecordWriter.h"
#include "import/UciEngine.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Small depth: the proofs below are short mates and clear wins.
constexpr int Depth = 10;

// Returns an empty array when the file cannot be opened, so comparing against a missing file
// compares against empty bytes.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // QVERIFY returns only from this helper on failure; the calling test goes on and fails later
    // on the missing file.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The second best move, 1.Rd6, leaves about +2: the sacrifice is the only answer.
const char *const MateInTwo =
    "[Event \"mate in two\"]\n[SetUp \"1\"]\n[FEN \"6rk/6p1/4R2p/p2pP2b/5Q2/2P2PB1/1q4PK/8 w - - 1 1\"]\n\n"
    "1. Rxh6+ {check} gxh6 (1... Kg7?? 2. Qf6#) 2. Qxh6# $1 1-0\n";
// Both rooks mate on the back rank, so Ra8# has a rival and this puzzle must be rejected as not
// the only answer.
const char *const TwoMates =
    "[Event \"two mates\"]\n[SetUp \"1\"]\n[FEN \"6k1/5ppp/8/8/8/8/8/RR4K1 w - - 0 1\"]\n\n1. Ra8# 1-0\n";
} // namespace

class ImportTest : public QObject {
    Q_OBJECT
  private:
    // Holds every file the tests write; it is removed with the test object.
    QTemporaryDir m_dir;
    // Saved in initTestCase and restored in cleanupTestCase, since the tests change the process's
    // current directory.
    QString m_oldDir;

    // An empty path means no engine was found, and the engine tests call QSKIP.
    bool haveEngine() const { return !UciEngine::findStockfish().isEmpty(); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Proves a puzzle file into a collection; the import is finished when this returns.
    std::unique_ptr<PuzzleImport> prove(const QByteArray &text, const QString &fileName, const QString &collection,
                                        int book = 1)
    {
        writeFile(path(fileName), text);
        ImportRequest request;
        request.puzzleFile = path(fileName);
        request.collection = collection;
        request.book = book;
        request.depth = Depth;
        auto import = std::make_unique<PuzzleImport>(request);
        const auto error = import->prepare();
        // A preparation error is only logged; the import is still started, so the verdicts carry
        // what went wrong.
        if (error)
            qWarning() << *error;
        QSignalSpy done(import.get(), &PuzzleImport::finished);
        import->start();
        // finished may already have fired inside start(), and the spy then holds it; otherwise
        // wait up to two minutes. The import is returned either way, so a timeout shows up in the
        // caller's checks.
        if (done.isEmpty())
            done.wait(120000);
        return import;
    }

  private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_oldDir = QDir::currentPath();
        // Relative names, such as those given to the command line and the child program, then
        // resolve inside the temporary directory.
        QDir::setCurrent(m_dir.path());
    }
    void cleanupTestCase() { QDir::setCurrent(m_oldDir); }
    void init()
    {
        // Every test starts from the shipped collections and no backup.
        for (const QString &name : {QStringLiteral("mates1"), QStringLiteral("mates2"), QStringLiteral("WTactic1"),
                                    QStringLiteral("Najdorf1")}) {
            // QFile::copy does not overwrite an existing file, so the old copy and its backup are
            // removed first.
            QFile::remove(path(name + ".txt"));
            QFile::remove(path(name + ".txt.bak"));
            // BRENNOLIX_COLLECTIONS is a build-time path to the shipped collections.
            QVERIFY(QFile::copy(QStringLiteral(BRENNOLIX_COLLECTIONS "/") + name + ".txt", path(name + ".txt")));
            // Makes the copy writable by its owner whatever permissions the shipped file had, so
            // apply() can rewrite it.
            QFile::setPermissions(path(name + ".txt"), QFile::ReadOwner | QFile::WriteOwner);
        }
    }

    // The readers, without the engine.
    void readsTheThreeFormats_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<bool>("lead");
        QTest::addColumn<QString>("error");
        // A PGN game with a comment, a variation, move numbers, a NAG and a result keeps only the
        // three mainline moves.
        QTest::newRow("pgn: comments, variations, numbers, NAGs and result left out")
            << QByteArray(MateInTwo) << int(PuzzleFormat::Pgn) << "6rk/6p1/4R2p/p2pP2b/5Q2/2P2PB1/1q4PK/8 w - - 1 1"
            << QStringList{"Rxh6+", "gxh6", "Qxh6#"} << false << "";
        // With no FEN tag, the start position is used and the game's moves are its line.
        QTest::newRow("pgn without a position: an opening line")
            << QByteArray("[Event \"?\"]\n\n1. e4 c5 2. Nf3 d6 *\n") << int(PuzzleFormat::Pgn)
            << "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1" << QStringList{"e4", "c5", "Nf3", "d6"}
            << false << "";
        // An unclosed brace yields an error; the moves are not compared because the error is set.
        QTest::newRow("pgn with an open comment")
            << QByteArray("[FEN \"8/8/8/8/8/8/8/K1k5 w - - 0 1\"]\n\n1. Kb1 {oops\n") << int(PuzzleFormat::Pgn)
            << "8/8/8/8/8/8/8/K1k5 w - - 0 1" << QStringList{} << false << "a comment is not closed";
        // In EPD the FEN has only four fields, and the bm answer becomes the single move.
        QTest::newRow("epd: bm and pv") << QByteArray(
                                               "6k1/5ppp/8/8/8/8/8/R5K1 w - - bm Ra8#; id \"back rank\"; pv Ra8#;\n")
                                        << int(PuzzleFormat::Epd) << "6k1/5ppp/8/8/8/8/8/R5K1 w - -"
                                        << QStringList{"Ra8#"} << false << "";
        // Two moves after bm are read, and the error counts them.
        QTest::newRow("epd: two best moves")
            << QByteArray("6k1/5ppp/8/8/8/8/8/RR4K1 w - - bm Ra8# Rb8#;\n") << int(PuzzleFormat::Epd)
            << "6k1/5ppp/8/8/8/8/8/RR4K1 w - -" << QStringList{"Ra8#", "Rb8#"} << false
            << "a second answer: bm names 2 moves";
        // In CSV the first move belongs to the opponent, so lead is true and all four moves are
        // kept.
        QTest::newRow("csv: the first move is the opponent's")
            << QByteArray(
                   "PuzzleId,FEN,Moves,Rating\nab12,1r4k1/5ppp/8/8/8/8/5PPP/R5K1 b - - 0 1,b8b2 a1a8 b2b8 a8b8,900\n")
            << int(PuzzleFormat::LichessCsv) << "1r4k1/5ppp/8/8/8/8/5PPP/R5K1 b - - 0 1"
            << QStringList{"b8b2", "a1a8", "b2b8", "a8b8"} << true << "";
    }
    void readsTheThreeFormats()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, format);
        QFETCH(QString, fen);
        QFETCH(QStringList, moves);
        QFETCH(bool, lead);
        QFETCH(QString, error);
        // Each row's text holds exactly one puzzle, so exactly one result is expected.
        const QVector<PuzzleInput> puzzles = readPuzzles(text, PuzzleFormat(format));
        QCOMPARE(puzzles.size(), 1);
        QCOMPARE(puzzles[0].fen, fen);
        // Moves are checked only when no error is expected; the open-comment row expects an empty
        // list without checking it.
        if (error.isEmpty())
            QCOMPARE(puzzles[0].moves, moves);
        QCOMPARE(puzzles[0].leadMove, lead);
        QCOMPARE(puzzles[0].error, error);
    }

    // The reader takes a file one puzzle at a time: a game ends where the next
    // one's tags begin (blank line or not, CR LF or LF), and each puzzle keeps its
    // file's id and link; a CSV header may put the columns in any order.
    void readsOnePuzzleAtATime()
    {
        // The first game uses CR LF and a blank line; the second uses LF and has no blank line,
        // either after its tag or before it, so the reader must split games where a new tag
        // begins.
        QByteArray pgn = "[Event \"first\"]\r\n[Site \"https://example.org/1\"]\r\n\r\n1. e4 e5 *\r\n"
                         "[Event \"second\"]\n1. d4 d5 2. c4 *\n";
        QBuffer games(&pgn);
        QVERIFY(games.open(QIODevice::ReadOnly));
        PuzzleReader pgnReader(games, PuzzleFormat::Pgn);
        PuzzleInput p;
        QVERIFY(pgnReader.next(&p));
        // Puzzles are numbered from 1 in file order.
        QCOMPARE(p.number, 1);
        QCOMPARE(p.source, QStringLiteral("first"));
        QCOMPARE(p.link, QStringLiteral("https://example.org/1"));
        QCOMPARE(p.moves, (QStringList{"e4", "e5"}));
        QVERIFY(pgnReader.next(&p));
        QCOMPARE(p.number, 2);
        QCOMPARE(p.source, QStringLiteral("second"));
        // The second game has no Site tag, so its link is empty.
        QCOMPARE(p.link, QString());
        QCOMPARE(p.moves, (QStringList{"d4", "d5", "c4"}));
        // next() returns false once the data is used up.
        QVERIFY(!pgnReader.next(&p));

        // Not the database's own column order.
        QByteArray csv = "PuzzleId,FEN,Moves,Themes,GameUrl,Rating\r\n"
              "ab12,1r4k1/5ppp/8/8/8/8/5PPP/R5K1 b - - 0 1,b8b2 a1a8,mateIn1,https://example.org/ab12,1234\r\n";
        // The header adds Themes and GameUrl ahead of Rating, so the reader has to find columns by
        // name, not by position.
        QBuffer rows(&csv);
        QVERIFY(rows.open(QIODevice::ReadOnly));
        PuzzleReader csvReader(rows, PuzzleFormat::LichessCsv);
        QVERIFY(csvReader.next(&p));
        QCOMPARE(p.source, QStringLiteral("ab12"));
        QCOMPARE(p.link, QStringLiteral("https://example.org/ab12"));
        QCOMPARE(p.rating, 1234);
        // The themes field is split into a list; the single theme gives a list of one.
        QCOMPARE(p.themes, QStringList{"mateIn1"});
        QVERIFY(!csvReader.next(&p));
    }

    // The record writer, without the engine: the entries the program plays.
    void storesLinesAsTheProgramPlaysThem_data()
    {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<bool>("lead");
        QTest::addColumn<bool>("blackSide");
        QTest::addColumn<QByteArray>("board");
        QTest::addColumn<QByteArray>("entries");
        // Each board is 64 characters: 8 + 48 + 8 here. One castling move gives two entries, the
        // king's and then the rook's.
        QTest::newRow("castling: king, then rook")
            << "4k3/8/8/8/8/8/8/4K2R w K - 0 1" << QStringList{"e1g1"} << false << false
            << QByteArray("****c**r" + QByteArray(48, '*') + "****C***") << QByteArray("1517 1816 0");
        // Promotion is stored as the pawn's move alone: one entry, with no piece letter.
        QTest::newRow("promotion: the pawn's move")
            << "7k/P7/8/8/8/8/8/K7 w - - 0 1" << QStringList{"a7a8q"} << false << false
            << QByteArray("c*******" + QByteArray(40, '*') + "p*******" + "*******C") << QByteArray("7181 0");
        // A black-to-move line is stored with its ranks flipped and its colours swapped.
        QTest::newRow("black to move: ranks flipped, colours swapped")
            << "r5k1/8/8/8/8/8/5PPP/6K1 b - - 0 1" << QStringList{"a8a1"} << false << false
            << QByteArray("r*****c*" + QByteArray(40, '*') + "*****PPP" + "******C*") << QByteArray("1181 0");
        // The lead move b8b2 is played onto the stored board, and only the user's move is stored,
        // giving the same entries as the row above.
        QTest::newRow("lead move played before a White-side puzzle")
            << "1r4k1/5ppp/8/8/8/8/5PPP/R5K1 b - - 0 1" << QStringList{"b8b2", "a1a8"} << true << false
            << QByteArray("r*****c*" + QByteArray("*R***ppp") + QByteArray(32, '*') + "*****PPP" + "******C*")
            << QByteArray("1181 0");
        // With the Black side chosen, the board is turned, and White's lead move e2e4 is stored
        // before the user's c7c5.
        QTest::newRow("Black side: turned, White's move first")
            << "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1" << QStringList{"e2e4", "c7c5"} << true << true
            << QByteArray("rkbcqbkrpppppppp" + QByteArray(32, '*') + "PPPPPPPPRKBCQBKR") << QByteArray("7454 2646 0");
    }
    void storesLinesAsTheProgramPlaysThem()
    {
        QFETCH(QString, fen);
        QFETCH(QStringList, moves);
        QFETCH(bool, lead);
        QFETCH(bool, blackSide);
        QFETCH(QByteArray, board);
        QFETCH(QByteArray, entries);
        ProvenLine line;
        line.startFen = fen;
        line.moves = moves;
        line.leadMove = lead;
        // The side to move is read from the FEN; the test assumes the FEN parses.
        const char mover = FenPosition::parse(fen)->side;
        // With a lead move the user is the other side. For the CSV row, FEN side 'b' with lead
        // true gives user 'w'.
        line.user = lead ? (mover == 'w' ? 'b' : 'w') : mover;
        QString why;
        // On failure the result is empty and why gives the reason, which QVERIFY2 prints.
        const auto stored = storePuzzle(line, blackSide, &why);
        QVERIFY2(stored, qPrintable(why));
        QCOMPARE(stored->board, board);
        // The expected entries are padded by fixedWidth to the record's move width before
        // comparing.
        QCOMPARE(stored->moves, fixedWidth(entries, PuzzleRecord::MovesWidth));
    }

    // Proofs against the real engine.
    void provesEachPuzzle_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("collection");
        QTest::addColumn<QString>("verdict"); // "accepted" or a piece of the reason
        QTest::newRow("a mate in two") << QByteArray(MateInTwo) << "a.pgn"
                                       << "mates2"
                                       << "accepted";
        // mates1 already holds this puzzle in book 3, so proving it for book 2 is refused.
        QTest::newRow("already in the collection (book 3 stays)") << QByteArray(MateInTwo) << "a.pgn"
                                                                  << "mates1"
                                                                  << "already in";
        QTest::newRow("two mates in one") << QByteArray(TwoMates) << "a.pgn"
                                          << "mates1"
                                          << "1.Ra8# (mate in 1) is not the only answer: 1.Rb8";
        // Rb8 is not a legal move here, because no rook stands on b1.
        QTest::newRow("illegal move")
            << QByteArray("[SetUp \"1\"]\n[FEN \"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1\"]\n\n1. Rb8# 1-0\n") << "a.pgn"
            << "mates1"
            << "illegal";
        // Zz9 does not parse as a move at all, which is a different reason from an illegal move.
        QTest::newRow("unreadable move") << QByteArray("6k1/5ppp/8/8/8/8/8/R5K1 w - - bm Zz9;\n") << "a.epd"
                                         << "mates1"
                                         << "not a move";
        QTest::newRow("epd single answer") << QByteArray("6k1/5ppp/8/8/8/8/8/R5K1 w - - bm Ra8#;\n") << "a.epd"
                                           << "mates1"
                                           << "accepted";
        // The lead move is played first, then the proof runs from the user's side.
        QTest::newRow("csv with its first move played")
            << QByteArray("PuzzleId,FEN,Moves\nab12,1r4k1/5ppp/8/8/8/8/5PPP/R5K1 b - - 0 1,b8b2 a1a8 b2b8 a8b8\n")
            << "a.csv"
            << "mates1"
            << "accepted";
        // With bare kings no move is better than another, so the named move cannot be the only
        // answer.
        QTest::newRow("a level ending: every move as good")
            << QByteArray("4k3/8/8/8/8/8/8/4K3 w - - bm Kd2;\n") << "a.epd"
            << "WTactic1"
            << "is not the only answer";
        // The reason quotes the engine's stronger move and its mate distance.
        QTest::newRow("a move the engine finds weaker")
            << QByteArray("6k1/5ppp/8/8/8/8/8/R5K1 w - - bm Ra7;\n") << "a.epd"
            << "WTactic1"
            << "is not the best move: 1.Ra8# (mate in 1) is stronger";
        // mates1 requires a mate, and a single bm move stops short of one.
        QTest::newRow("mate collection, no mate")
            << QByteArray("6rk/6p1/4R2p/p2pP2b/5Q2/2P2PB1/1q4PK/8 w - - bm Rxh6+;\n") << "a.epd"
            << "mates1"
            << "does not end in mate";
        QTest::newRow("castling right the board cannot show")
            << QByteArray("4k3/8/8/8/8/8/8/4K2R w - - bm Rh8+;\n") << "a.epd"
            << "mates1"
            << "castling right";
        // The d6 target in the FEN makes en passant possible, and the import refuses it.
        QTest::newRow("en passant right") << QByteArray("4k3/8/8/3pP3/8/8/8/4K3 w - d6 bm exd6;\n") << "a.epd"
                                          << "WTactic1"
                                          << "en passant";
        QTest::newRow("under-promotion") << QByteArray("8/P6k/8/8/8/8/8/K7 w - - bm a8=N;\n") << "a.epd"
                                         << "WTactic1"
                                         << "under-promotion";
        // The white rook on e1 checks the black king while it is White's turn, so the position
        // cannot arise.
        QTest::newRow("side not to move in check") << QByteArray("4k3/8/8/8/8/8/8/4R1K1 w - - bm Re7;\n") << "a.epd"
                                                   << "mates1"
                                                   << "not to move is in check";
        // Black has a better reply than Kb8, so the line's defence is rejected.
        QTest::newRow("the defence is not the strongest")
            << QByteArray(
                   "[FEN \"k7/1p1rr1pp/pR1p1p2/Q1pq4/P7/8/2P3PP/1R4K1 w - - 0 1\"]\n\n1. Rxa6+ Kb8 2. Ra8# 1-0\n")
            << "a.pgn"
            << "mates1"
            << "1...Kb8 is not the strongest defence";
        // The same CSV accepted into mates1 is refused for Najdorf1.
        QTest::newRow("Black side: a position of its own cannot be shown")
            << QByteArray("PuzzleId,FEN,Moves\nab12,1r4k1/5ppp/8/8/8/8/5PPP/R5K1 b - - 0 1,b8b2 a1a8 b2b8 a8b8\n")
            << "a.csv"
            << "Najdorf1"
            << "home squares";
        // The engine proof passes here; the refusal comes only from the book-1 copy already in
        // mates1.
        QTest::newRow("already in the collection: book 1 stays, so book 2 cannot repeat it")
            << QByteArray("5rk1/7p/8/6N1/8/8/1BB5/6K1 w - - bm Bxh7#;\n") << "a.epd"
            << "mates1"
            << "already in";
    }
    void provesEachPuzzle()
    {
        if (!haveEngine())
            QSKIP("Stockfish is not installed (sudo apt-get install stockfish)");
        QFETCH(QByteArray, text);
        QFETCH(QString, fileName);
        QFETCH(QString, collection);
        QFETCH(QString, verdict);
        // Every row proves into book 2; the "already in" rows rely on this.
        const auto import = prove(text, fileName, collection, 2);
        // Each input holds one puzzle, so exactly one verdict is expected.
        QCOMPARE(import->verdicts().size(), 1);
        const PuzzleVerdict &v = import->verdicts().first();
        if (verdict == QLatin1String("accepted"))
            QVERIFY2(v.accepted, qPrintable(v.reason));
        else
            QVERIFY2(!v.accepted && v.reason.contains(verdict), qPrintable(v.reason));
    }

    // WAC.055: at this depth the engine's first line is 1.Rf2 (about -1), and the key
    // 1.Qxg7+ is found only when it is searched on its own (a mate in 4).
    void keyThatIsNotTheEnginesFirstLine()
    {
        if (!haveEngine())
            QSKIP("Stockfish is not installed (sudo apt-get install stockfish)");
        writeFile(path("wac.epd"),
                  "r3r1k1/pp1q1pp1/4b1p1/3p2B1/3Q1R2/8/PPP3PP/4R1K1 w - - bm Qxg7+; id \"WAC.055\";\n");
        // A braced ImportRequest, so it takes the values in the order its members are declared.
        ImportRequest request{path("wac.epd"), QStringLiteral("WTactic1"), 2, 12};
        PuzzleImport import(request);
        // prepare() returns nullopt when there is no error.
        QCOMPARE(import.prepare(), std::nullopt);
        QSignalSpy done(&import, &PuzzleImport::finished);
        import.start();
        // Accepts a finished signal already emitted inside start(), or else waits for it.
        QVERIFY(done.count() == 1 || done.wait(120000));
        // On failure the whole report is printed.
        QVERIFY2(import.acceptedCount() == 1, qPrintable(import.report()));
    }

    // Only the chosen book changes; the backup holds the old records; a second import adds to the backup.
    void writesOnlyTheChosenBook()
    {
        if (!haveEngine())
            QSKIP("Stockfish is not installed (sudo apt-get install stockfish)");
        const QByteArray before = readAll(path("mates1.txt"));
        CollectionData old = CollectionData::parse(before);
        // Three games: MateInTwo with its event name changed, TwoMates, and a Black-to-move
        // back-rank mate. Two are expected to be accepted, since TwoMates fails as not the only
        // answer.
        const QByteArray text = QByteArray(MateInTwo).replace("mate in two", "a") + "\n" + TwoMates + "\n" +
                                "[FEN \"r5k1/8/8/8/8/8/5PPP/6K1 b - - 0 1\"]\n\n1... Ra1# 0-1\n";
        auto import = prove(text, "b.pgn", "mates1", 3);
        QCOMPARE(import->acceptedCount(), 2);
        // Proving alone never touches the collection; only apply() writes it.
        QVERIFY(readAll(path("mates1.txt")) == before); // nothing before the answer
        QCOMPARE(import->apply(), std::nullopt);

        // The rewritten file must parse again, with its grade unchanged.
        CollectionData now = CollectionData::parse(readAll(path("mates1.txt")));
        QCOMPARE(now.grade, old.grade);
        QVector<PuzzleRecord> oldBook3, newBook3;
        QList<QByteArray> oldOthers, newOthers;
        // Records are split by book; records outside book 3 are compared as whole lines, so any
        // byte change elsewhere fails.
        for (const PuzzleRecord &r : old.records)
            r.bookNumber() == 3 ? oldBook3.append(r) : oldOthers.append(r.toLine());
        for (const PuzzleRecord &r : now.records)
            r.bookNumber() == 3 ? newBook3.append(r) : newOthers.append(r.toLine());
        QCOMPARE(newOthers, oldOthers);
        QCOMPARE(newBook3.size(), 2);
        // The accepted puzzles are numbered from 1 within the book, in input order.
        QCOMPARE(newBook3[0].puzzleNumber(), 1);
        QCOMPARE(newBook3[1].puzzleNumber(), 2);
        QCOMPARE(newBook3[0].status, 'x');
        // Black to move, stored for White: the black rook and king became the user's, on rank 1.
        QCOMPARE(newBook3[1].board().left(8), QByteArray("r*****c*"));
        QCOMPARE(newBook3[1].moves().left(6), QByteArray("1181 0"));

        QByteArray backup;
        for (const PuzzleRecord &r : oldBook3)
            backup += r.toLine() + "\r\n";
        QCOMPARE(readAll(path("mates1.txt.bak")), backup);
        // A second import never overwrites the backup: it adds the records it replaces.
        auto again = prove(QByteArray(TwoMates) + "\n" + MateInTwo, "c.pgn", "mates1", 3);
        QCOMPARE(again->apply(), std::nullopt);
        // A second apply() adds to the backup: the old content must still be its prefix.
        QVERIFY(readAll(path("mates1.txt.bak")).startsWith(backup));
        // The backup must grow by exactly 2 * 650 bytes, no more.
        QCOMPARE(readAll(path("mates1.txt.bak")).size(), backup.size() + 2 * 650);
    }

    void cancelLeavesTheFileAlone()
    {
        if (!haveEngine())
            QSKIP("Stockfish is not installed (sudo apt-get install stockfish)");
        const QByteArray before = readAll(path("mates2.txt"));
        // Three copies give the run enough work that it is still going when cancel() is called.
        writeFile(path("d.pgn"), QByteArray(MateInTwo) + "\n" + MateInTwo + "\n" + MateInTwo);
        ImportRequest request{path("d.pgn"), QStringLiteral("mates2"), 1, Depth};
        PuzzleImport import(request);
        QCOMPARE(import.prepare(), std::nullopt);
        QSignalSpy progress(&import, &PuzzleImport::progressed);
        QSignalSpy done(&import, &PuzzleImport::finished);
        import.start();
        // Cancel only after the first progress signal, so it lands in the middle of a run.
        QVERIFY(progress.wait(60000));
        import.cancel();
        QVERIFY(done.count() == 1 || done.wait(10000));
        QVERIFY(import.isCancelled());
        // A cancelled run cannot have proven all three puzzles.
        QVERIFY(import.verdicts().size() < 3);
        // apply() after a cancel returns an error and writes nothing.
        QVERIFY(import.apply().has_value());
        QVERIFY(import.report().contains("Cancelled"));
        QCOMPARE(readAll(path("mates2.txt")), before);
        // No backup is made, because nothing was replaced.
        QVERIFY(!QFile::exists(path("mates2.txt.bak")));
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("says");
        const QString mate = QStringLiteral("m.pgn");
        // Without --yes the import still proves and exits 0, but it only tells the user to add
        // --yes.
        QTest::newRow("accepted, not written without --yes")
            << QStringList{"--import", mate, "--into", "mates2", "--book", "4", "--depth", "10"} << 0 << false
            << "add --yes";
        // "--book all" is accepted and the file is written.
        QTest::newRow("accepted and written")
            << QStringList{"--import", mate, "--into", "mates2", "--book", "all", "--depth", "10", "--yes"} << 0 << true
            << "Written to mates2.txt: 1 puzzles in book.puzzle 1.1";
        // Exit code 1 means the run worked but no puzzle was accepted.
        QTest::newRow("none accepted") << QStringList{"--import", "two.pgn", "--into", "mates2", "--book",
                                                      "1",        "--depth", "10",     "--yes"}
                                       << 1 << false << "0 of 1";
        // Exit code 2 marks bad arguments or input that stop the run before any proof.
        QTest::newRow("no such collection")
            << QStringList{"--import", mate, "--into", "mates9", "--book", "1"} << 2 << false << "no collection";
        QTest::newRow("book out of range")
            << QStringList{"--import", mate, "--into", "mates2", "--book", "6"} << 2 << false << "1 to 5";
        QTest::newRow("missing --book") << QStringList{"--import", mate, "--into", "mates2"} << 2 << false
                                        << "all needed";
        QTest::newRow("unreadable file") << QStringList{"--import", "nothing.pgn", "--into", "mates2", "--book", "1"}
                                         << 2 << false << "no such file";
        // "sub" is made as a directory in commandLine(), so reading it must fail with a folder
        // message.
        QTest::newRow("a folder") << QStringList{"--import", "sub", "--into", "mates2", "--book", "1"} << 2 << false
                                  << "Cannot read \"sub\": it is a folder";
        // "Mates9" matches no collection, so the known names are listed.
        QTest::newRow("collection in another case, names listed when unknown")
            << QStringList{"--import", mate, "--into", "Mates9", "--book", "1"} << 2 << false
            << "The collections are: mates1, mates2";
        QTest::newRow("--help prints the whole usage") << QStringList{"--help"} << 0 << false << "--undo-import NAME";
        QTest::newRow("bad time limit") << QStringList{"--import", mate, "--into",       "mates2",
                                                       "--book",   "1",  "--time-limit", "soon"}
                                        << 2 << false << "--time-limit needs seconds";
        // plain.txt holds only "hello", so no puzzle format is recognised.
        QTest::newRow("not a puzzle file")
            << QStringList{"--import", "plain.txt", "--into", "mates2", "--book", "1"} << 2 << false << "not a PGN";
    }
    void commandLine()
    {
        if (!haveEngine())
            QSKIP("Stockfish is not installed (sudo apt-get install stockfish)");
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(bool, written);
        QFETCH(QString, says);
        writeFile(path("m.pgn"), MateInTwo);
        writeFile(path("two.pgn"), TwoMates);
        writeFile(path("plain.txt"), "hello\n");
        // Creates the folder that the "a folder" row names.
        QDir(m_dir.path()).mkpath("sub");
        const QByteArray before = readAll(path("mates2.txt"));
        QString outText, errText;
        QTextStream out(&outText), err(&errText);
        // The argument list starts with a program name, like argv. Output goes to two strings, and
        // names are resolved against the temporary directory.
        const int code = ImportCommand::run(QStringList{"brennolix"} + arguments, out, err, m_dir.path());
        QVERIFY2(code == exitCode, qPrintable(outText + errText));
        // The expected text is matched ignoring case, in stdout and stderr together.
        QVERIFY2((outText + errText).contains(says, Qt::CaseInsensitive), qPrintable(outText + errText));
        // Only the rows that expect a write may change mates2.txt.
        QCOMPARE(readAll(path("mates2.txt")) != before, written);
    }

    // The program killed while it proves: the collection is whole and unchanged.
    void killedImportLeavesTheFileWhole()
    {
        if (!haveEngine())
            QSKIP("Stockfish is not installed (sudo apt-get install stockfish)");
        const QByteArray before = readAll(path("WTactic1.txt"));
        QByteArray many;
        // Six copies at depth 16 keep the child process busy long enough to kill it while it is
        // proving.
        for (int i = 0; i < 6; ++i)
            many += QByteArray(MateInTwo) + "\n";
        writeFile(path("k.pgn"), many);
        QProcess program;
        program.setWorkingDirectory(m_dir.path());
        // BRENNOLIX_PROGRAM is a build-time path to the program itself, run as a separate process.
        program.start(QStringLiteral(BRENNOLIX_PROGRAM),
                      {"--import", "k.pgn", "--into", "WTactic1", "--book", "1", "--depth", "16", "--yes"});
        QVERIFY(program.waitForStarted());
        program.setReadChannel(QProcess::StandardError);
        // The return value is not checked: after 30 seconds the kill happens anyway.
        program.waitForReadyRead(30000); // the first progress line: proofs are under way
        // kill() gives the child no chance to clean up, so the check below shows that the file is
        // never left partly written.
        program.kill();
        program.waitForFinished();
        QCOMPARE(readAll(path("WTactic1.txt")), before);
        CollectionData data;
        // CollectionIo::read returns nullopt on success; the file must read without error and have
        // as many records as before.
        QCOMPARE(CollectionIo::read(path("WTactic1.txt"), data), std::nullopt);
        QCOMPARE(data.records.size(), CollectionData::parse(before).records.size());
        QVERIFY(!data.records.isEmpty());
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(ImportTest)
#include "tst_import.moc"
