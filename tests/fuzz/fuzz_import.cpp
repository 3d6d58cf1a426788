// Fuzzes the import readers (PGN, EPD, puzzle CSV) and the FEN checks with
// whatever bytes a user's file may hold. Besides not crashing (AddressSanitizer
// and UBSan), each input must keep these promises:
//  - every reader numbers its puzzles 1, 2, ... in file order, and the format
//    guessed from the bytes reads them as that reader does;
//  - a FEN the parser accepts writes back to a FEN that parses to the same
//    position, and so does the position with its colours reversed, which
//    reversed again is the position itself;
//  - a SAN move named in the file turns into one of the moves offered, landing on
//    the square the SAN names; a move offered is then played without harm.
#include "import/FenPosition.h"
#include "import/PuzzleFormats.h"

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

// Every move from a square of the side to move to any other square: a superset of
// the legal moves, which the engine gives in the program. Promotions to a queen.
QStringList everyMove(const FenPosition &p)
{
    QStringList out;
    for (int from = 0; from < 64; ++from) {
        const char piece = p.squares[size_t(from)];
        if (piece == '.' || (p.side == 'w') != (piece >= 'A' && piece <= 'Z'))
            continue;
        const QString start = QString(QLatin1Char(char('a' + from % 8))) + QLatin1Char(char('1' + from / 8));
        for (int to = 0; to < 64; ++to) {
            if (to == from)
                continue;
            QString move = start + QLatin1Char(char('a' + to % 8)) + QLatin1Char(char('1' + to / 8));
            if ((piece == 'P' && to / 8 == 7) || (piece == 'p' && to / 8 == 0))
                move += QLatin1Char('q');
            out << move;
        }
    }
    return out;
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
    // A few moves are enough: each looks over every move offered.
    const QStringList offered = everyMove(*position);
    for (const QString &san : input.moves.mid(0, 4)) {
        const auto uci = sanToUci(san, *position, offered, &error);
        if (!uci)
            continue;
        if (!offered.contains(*uci))
            fail("a SAN move became a move that was not offered", san);
        QString bare = san;
        while (!bare.isEmpty() && QStringLiteral("+#!?").contains(bare.back()))
            bare.chop(1);
        if (!bare.startsWith(QLatin1Char('O')) && !bare.startsWith(QLatin1Char('0')) && !bare.contains(uci->mid(2, 2)))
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
