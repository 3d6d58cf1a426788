/*
 * Holds a position as a 64-character board plus the FEN fields. Every FenPosition built by parse
 * has passed chess::Position. toFen writes the position back. colourReversed mirrors the puzzle
 * for the other side, and playedMove applies a UCI move to the array directly. sanToUci and
 * uciToSan rebuild a chess::Position from toFen on each call.
 */
#include "FenPosition.h"

#include <QRegularExpression>
#include <cstring>

#include "rules/ChessRules.h"

namespace {
bool validSquare(const QString &s)
{
    return s.size() == 2 && s[0] >= QLatin1Char('a') && s[0] <= QLatin1Char('h') && s[1] >= QLatin1Char('1') &&
           s[1] <= QLatin1Char('8');
}
int fileOf(QChar c)
{
    return c.unicode() - 'a' + 1;
}
int rankOf(QChar c)
{
    return c.unicode() - '0';
}
} // namespace

std::optional<FenPosition> FenPosition::parse(const QString &fen, QString *error)
{
    // The rules refuse what the engine must never see: a rank of the wrong length, a missing
    // or second king, a pawn on the first or last rank, the side not to move in check.
    const auto rules = chess::Position::fromFen(fen, error);
    if (!rules)
        return std::nullopt;
    FenPosition p;
    // The rules' board is copied index for index, and this file then reads squares as (rank - 1) *
    // 8 + (file - 1).
    for (size_t i = 0; i < p.squares.size(); ++i)
        p.squares[i] = rules->board[i];
    // Castling and en passant are taken from the FEN the rules write back, not from the input
    // text; fields[2] and fields[3] need at least four fields there.
    const QStringList fields = rules->fen().split(QLatin1Char(' '));
    p.side = rules->whiteToMove ? 'w' : 'b';
    p.castling = fields[2];
    p.enPassant = fields[3];
    p.halfmove = rules->halfmove;
    p.fullmove = rules->fullmove;
    return p;
}

FenPosition FenPosition::initial()
{
    // The dereference relies on the start position always parsing.
    return *parse(QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"));
}

QString FenPosition::placement() const
{
    QString out;
    // Ranks run from 8 down to 1 and files from a to h, as FEN lists them. A run of empty squares
    // becomes one digit, written before the next piece and at the rank's end, so a rank with only
    // a king on e1 gives "4K3".
    for (int rank = 8; rank >= 1; --rank) {
        int empty = 0;
        for (int file = 1; file <= 8; ++file) {
            const char c = at(file, rank);
            if (c == '.') {
                ++empty;
                continue;
            }
            if (empty)
                out += QString::number(empty);
            empty = 0;
            out += QLatin1Char(c);
        }
        if (empty)
            out += QString::number(empty);
        if (rank > 1)
            out += QLatin1Char('/');
    }
    return out;
}

QString FenPosition::toFen() const
{
    // The four-string arg fills %1 to %4 at once, and the two ints then fill %5 and %6.
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(placement(), QString(QLatin1Char(side)), castling, enPassant)
        .arg(halfmove)
        .arg(fullmove);
}

char FenPosition::at(const QString &square) const
{
    // A malformed square name reads as empty instead of indexing outside the array.
    return validSquare(square) ? at(fileOf(square[0]), rankOf(square[1])) : '.';
}

FenPosition FenPosition::colourReversed() const
{
    FenPosition r = *this;
    for (int rank = 1; rank <= 8; ++rank) {
        for (int file = 1; file <= 8; ++file) {
            // Rank r of the result takes rank 9 - r of this board with the case swapped, so a
            // white pawn on e2 becomes a black pawn on e7.
            const char c = at(file, 9 - rank);
            r.squares[size_t((rank - 1) * 8 + file - 1)] =
                c == '.'
                    ? '.'
                    : (QChar(c).isUpper() ? char(QChar(c).toLower().unicode()) : char(QChar(c).toUpper().unicode()));
        }
    }
    r.side = side == 'w' ? 'b' : 'w';
    QString rights;
    // Each letter of "KQkq" is kept when its opposite-colour right exists, which keeps FEN order:
    // "Kq" becomes "Qk".
    for (const QChar c : QStringLiteral("KQkq")) {
        const QChar swapped = c.isUpper() ? c.toLower() : c.toUpper();
        if (castling.contains(swapped))
            rights += c;
    }
    r.castling = rights.isEmpty() ? QStringLiteral("-") : rights;
    if (enPassant != QLatin1String("-"))
        r.enPassant = QString(enPassant[0]) + QLatin1Char(enPassant[1] == QLatin1Char('3') ? '6' : '3');
    return r;
}

QString FenPosition::impliedCastling() const
{
    QString out;
    if (at(5, 1) == 'K' && at(8, 1) == 'R')
        out += QLatin1Char('K');
    if (at(5, 1) == 'K' && at(1, 1) == 'R')
        out += QLatin1Char('Q');
    if (at(5, 8) == 'k' && at(8, 8) == 'r')
        out += QLatin1Char('k');
    if (at(5, 8) == 'k' && at(1, 8) == 'r')
        out += QLatin1Char('q');
    return out.isEmpty() ? QStringLiteral("-") : out;
}

QString reverseMove(const QString &uci)
{
    if (uci.size() < 4)
        return uci;
    QString out = uci;
    // '9' - digit + '0' maps rank r to 9 - r: '2' gives '7', so "e2e4" becomes "e7e5"; the files
    // and the promotion letter are untouched.
    out[1] = QLatin1Char(char('9' - uci[1].unicode() + '0'));
    out[3] = QLatin1Char(char('9' - uci[3].unicode() + '0'));
    return out;
}

namespace {
std::optional<chess::Position> rulesPosition(const FenPosition &position, QString *error)
{
    return chess::Position::fromFen(position.toFen(), error);
}
} // namespace

std::optional<QString> sanToUci(const QString &san, const FenPosition &position, QString *error)
{
    const auto here = rulesPosition(position, error);
    if (!here)
        return std::nullopt;
    const auto move = here->parseMove(san, error);
    if (!move)
        return std::nullopt;
    return move->uci();
}

QString uciToSan(const QString &uci, const FenPosition &position)
{
    const auto here = rulesPosition(position, nullptr);
    // A position the rules reject, or a text shorter than four characters, comes back unchanged.
    if (!here || uci.size() < 4)
        return uci;
    const chess::Move move{chess::squareNamed(uci.mid(0, 2)), chess::squareNamed(uci.mid(2, 2)),
                           uci.size() > 4 ? char(uci[4].toLower().unicode()) : char(0)};
    return here->isLegal(move) ? here->san(move) : uci;
}

FenPosition playedMove(const FenPosition &position, const QString &uci)
{
    FenPosition p = position;
    // index does no bounds check, so uci must name real squares.
    const auto index = [](const QString &sq) { return size_t((sq[1].unicode() - '1') * 8 + (sq[0].unicode() - 'a')); };
    const QString from = uci.left(2), to = uci.mid(2, 2);
    char piece = p.squares[index(from)];
    p.squares[index(from)] = '.';
    if ((piece == 'P' || piece == 'p') && (to[1] == QLatin1Char('8') || to[1] == QLatin1Char('1'))) {
        // With no letter the pawn becomes a queen; a white pawn's letter is uppercased.
        const char chosen = uci.size() > 4 ? char(uci[4].toLatin1()) : 'q';
        piece = piece == 'P' ? char(QChar(chosen).toUpper().toLatin1()) : chosen;
    }
    // A king moving two files is castling: the rook on the same rank goes from h to f, or from a
    // to d.
    if ((piece == 'K' || piece == 'k') && qAbs(from[0].unicode() - to[0].unicode()) == 2) {
        const QString rank = from.mid(1, 1);
        const bool kingside = to[0] == QLatin1Char('g');
        const QString rookFrom = (kingside ? QStringLiteral("h") : QStringLiteral("a")) + rank;
        const QString rookTo = (kingside ? QStringLiteral("f") : QStringLiteral("d")) + rank;
        p.squares[index(rookTo)] = p.squares[index(rookFrom)];
        p.squares[index(rookFrom)] = '.';
    }
    p.squares[index(to)] = piece;
    p.side = p.side == 'w' ? 'b' : 'w';
    // The en passant square is always cleared, and castling rights are recomputed from where kings
    // and rooks stand instead of being carried over. The halfmove and fullmove counters are left
    // as they were.
    p.enPassant = QStringLiteral("-");
    p.castling = p.impliedCastling();
    return p;
}
