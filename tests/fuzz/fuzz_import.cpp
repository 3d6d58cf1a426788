// Fuzzes the import readers (PGN, EPD, puzzle CSV) and the FEN checks with
// whatever bytes a user's file may hold. Besides not crashing (AddressSanitizer
// and UBSan), each input must keep these promises:
//  - every reader numbers its puzzles 1, 2, ... in file order, and the format
//    guessed from the bytes reads them as that reader does;
//  - a FEN the parser accepts writes back to a FEN that parses to the same
//    position, and so does the position with its colours reversed, which
//    reversed again is the position itself;
//  - a SAN move named in the file turns into a legal move, landing on the square
//    the SAN names, and is then played without harm.
#include "import/FenPosition.h"
#include "import/PuzzleFormats.h"
#include "rules/ChessRules.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "fuzz_import: %s: %s\n", what, qPrintable(detail.left(200)));
    std::abort();
}

bool samePosition(const FenPosition &a, const FenPosition &b)
{
    return a.squares == b.squares && a.side == b.side && a.enPassant == b.enPassant;
}

void checkPosition(const PuzzleInput &input)
{
    QString error;
    const auto position = FenPosition::parse(input.fen, &error);
    if (!position) {
        if (error.isEmpty())
            fail("a FEN was refused without a reason", input.fen);
        return;
    }
    const auto again = FenPosition::parse(position->toFen());
    if (!again || !samePosition(*again, *position) || again->toFen() != position->toFen())
        fail("a FEN does not read back as written", input.fen);
    const FenPosition reversed = position->colourReversed();
    const auto reversedAgain = FenPosition::parse(reversed.toFen());
    if (!reversedAgain || !samePosition(*reversedAgain, reversed))
        fail("the reversed position is no FEN", input.fen);
    if (!samePosition(reversed.colourReversed(), *position))
        fail("reversing twice is not the position", input.fen);
    (void)position->impliedCastling();
    if (input.uci)
        return;
    // A few moves are enough: each looks over every legal move.
    const auto rules = chess::Position::fromFen(position->toFen());
    for (const QString &san : input.moves.mid(0, 4)) {
        const auto uci = sanToUci(san, *position, &error);
        if (!uci)
            continue;
        const chess::Move move{chess::squareNamed(uci->mid(0, 2)), chess::squareNamed(uci->mid(2, 2)),
                               uci->size() > 4 ? char((*uci)[4].unicode()) : char(0)};
        if (!rules || !rules->isLegal(move))
            fail("a SAN move became a move that is not legal", san);
        QString bare = san;
        while (!bare.isEmpty() && QStringLiteral("+#!?").contains(bare.back()))
            bare.chop(1);
        // Castling is read in either case, with O or 0; every other move names its square.
        const bool castling = bare.startsWith(QLatin1Char('O'), Qt::CaseInsensitive) || bare.startsWith(QLatin1Char('0'));
        if (!castling && !bare.contains(uci->mid(2, 2)))
            fail("a SAN move landed elsewhere", san + QLatin1Char(' ') + *uci);
        (void)playedMove(*position, *uci).toFen();
    }
}

void checkRead(const QVector<PuzzleInput> &inputs, const char *reader)
{
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        if (inputs[i].number != int(i + 1))
            fail("puzzles are not numbered in file order", QString::fromLatin1(reader));
        if (inputs[i].error.isEmpty())
            checkPosition(inputs[i]);
    }
}

bool sameRead(const QVector<PuzzleInput> &a, const QVector<PuzzleInput> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].fen != b[i].fen || a[i].moves != b[i].moves || a[i].error != b[i].error)
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QVector<PuzzleInput> pgn = readPgn(bytes), epd = readEpd(bytes), csv = readLichessCsv(bytes);
    checkRead(pgn, "PGN");
    checkRead(epd, "EPD");
    checkRead(csv, "CSV");
    const PuzzleFormat guessed = puzzleFormatOf(QStringLiteral("puzzles"), bytes);
    const QVector<PuzzleInput> *expected = guessed == PuzzleFormat::Pgn   ? &pgn
                                           : guessed == PuzzleFormat::Epd ? &epd
                                           : guessed == PuzzleFormat::LichessCsv ? &csv
                                                                                 : nullptr;
    if (expected && !sameRead(readPuzzles(bytes, guessed), *expected))
        fail("the guessed format reads otherwise than its reader", QString());
    return 0;
}
