/*
 * Turns a proven line into a collection record: a 64-letter board field and a fixed-width move
 * field. storePuzzle parses the start position and colour-reverses it and the moves when the
 * solving colour is not the collection's side. It then deals with the lead move: a White-side
 * record plays it onto the board, and a Black-side record requires one. It writes the board square
 * by square, then each move as square pairs, with castling adding a rook entry, and ends with the
 * '0' marker. identity() builds the key that tells records apart.
 */
#include "RecordWriter.h"

#include "collections/CollectionFile.h"

namespace {
// Checked against the entry count plus one, so the closing '0' counts as an entry.
constexpr int MaxEntries = 102; // whole entries in the move field, the end marker included

// Piece letters of the board field: the king is "c" because "k" is the knight.
char fieldLetter(char fen, char user)
{
    const char lower = char(QChar(fen).toLower().toLatin1());
    // Example: fen 'N' with user 'w' gives lower 'n', then letter 'k'; a White piece for a White
    // user stays lower case, 'k'. Fen 'k' gives 'c', and as an opponent's piece it becomes 'C'.
    char letter = lower == 'k' ? 'c' : lower == 'n' ? 'k' : lower;
    const bool white = QChar(fen).isUpper();
    const bool users = (user == 'w') == white;
    return users ? letter : char(QChar(letter).toUpper().toLatin1());
}

// The stored (file, rank) of a real square: Black-side records are turned by 180 degrees.
QByteArray entrySquares(const QString &square, bool blackSide)
{
    // Rank comes before file in the result. Example: "e2" gives file 5, rank 2, so "25"; on the
    // Black side file 4, rank 7, so "74".
    int file = square[0].unicode() - 'a' + 1, rank = square[1].unicode() - '0';
    if (blackSide) {
        file = 9 - file;
        rank = 9 - rank;
    }
    return QByteArray::number(rank) + QByteArray::number(file);
}
} // namespace

QByteArray StoredPuzzle::identity() const
{
    static const QByteArray initial = "rkbqcbkrpppppppp********************************PPPPPPPPRKBQCBKR";
    static const QByteArray turned = "rkbcqbkrpppppppp********************************PPPPPPPPRKBCQBKR";
    // Only a board equal to one of the two fixed starting arrays gets the move field appended,
    // since every opening line shares that board.
    return board == initial || board == turned ? board + moves : board;
}

std::optional<StoredPuzzle> storePuzzle(const ProvenLine &line, bool blackSide, QString *why)
{
    const auto fail = [why](const QString &reason) -> std::optional<StoredPuzzle> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    auto start = FenPosition::parse(line.startFen);
    if (!start)
        return fail(QStringLiteral("unreadable position"));
    FenPosition position = *start;
    QStringList moves = line.moves;
    const char side = blackSide ? 'b' : 'w';
    // After this, the user's pieces are the collection side's colour, which fieldLetter relies on
    // through side.
    if (line.user != side) {
        position = position.colourReversed();
        for (QString &m : moves)
            m = reverseMove(m);
    }
    if (blackSide && !line.leadMove)
        return fail(
            QStringLiteral("a Black-side collection starts every line with White's move, and this one has none"));
    // The board then shows the position after the opponent's move, and that move is dropped from
    // the entries.
    if (!blackSide && line.leadMove) {
        position = playedMove(position, moves.takeFirst());
    }
    StoredPuzzle stored;
    for (int rank = 1; rank <= 8; ++rank) {
        for (int file = 1; file <= 8; ++file) {
            // On the Black side both coordinates are mirrored, turning the board by 180 degrees
            // while the loop still runs rank by rank.
            const char c = blackSide ? position.at(9 - file, 9 - rank) : position.at(file, rank);
            stored.board += c == '.' ? '*' : fieldLetter(c, side);
        }
    }
    // The program puts the kings and queens of a Black-side collection on their home squares itself.
    if (blackSide && (stored.board.mid(3, 2) != "cq" || stored.board.mid(59, 2) != "CQ"))
        return fail(QStringLiteral("a Black-side collection shows kings and queens on their home squares only"));
    QByteArray entries;
    int count = 0;
    for (const QString &move : std::as_const(moves)) {
        const QString from = move.left(2), to = move.mid(2, 2);
        entries += entrySquares(from, blackSide) + entrySquares(to, blackSide) + ' ';
        ++count;
        // Read before the move is played at the end of the loop, while the mover still stands on
        // from.
        const char piece = position.at(from);
        // A king moving two files is castling. Example: e1g1 adds a second entry for h1f1.
        if ((piece == 'K' || piece == 'k') && qAbs(from[0].unicode() - to[0].unicode()) == 2) {
            const QString rank = from.mid(1, 1);
            const bool kingside = to[0] == QLatin1Char('g');
            entries += entrySquares((kingside ? QStringLiteral("h") : QStringLiteral("a")) + rank, blackSide) +
                       entrySquares((kingside ? QStringLiteral("f") : QStringLiteral("d")) + rank, blackSide) + ' ';
            ++count;
        }
        position = playedMove(position, move);
    }
    if (count + 1 > MaxEntries)
        return fail(QStringLiteral("the line is too long for the move field (%1 entries)").arg(count));
    entries += '0';
    // count excludes the '0' appended above.
    stored.moves = fixedWidth(entries, PuzzleRecord::MovesWidth);
    return stored;
}
