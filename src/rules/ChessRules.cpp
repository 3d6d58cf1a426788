/*
 * Implements chess rules on a 64-character board where '.' is empty and upper case is white. The
 * castling table and the two-rank pawn step of 16 assume square = rank * 8 + file. fromFen checks
 * and builds a Position, and pseudoMoves lists moves without looking at check. after applies a
 * move with its side effects. legalMoves keeps the moves that leave the mover's king unattacked,
 * and san, parseMove, isCheckmate and perft are all built on it.
 */
#include "ChessRules.h"

#include <QRegularExpression>
#include <QStringList>
#include <cctype>

namespace chess {

namespace {

// '.' is not upper case, so an empty square never counts as white; ownPiece excludes it
// explicitly.
bool isWhite(char piece) { return piece >= 'A' && piece <= 'Z'; }
bool isEmpty(char piece) { return piece == '.'; }
char kind(char piece) { return char(std::tolower(static_cast<unsigned char>(piece))); }
bool ownPiece(char piece, bool white) { return !isEmpty(piece) && isWhite(piece) == white; }

constexpr int KnightSteps[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
constexpr int KingSteps[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
constexpr int RookDirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int BishopDirs[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

bool onBoard(int file, int rank) { return file >= 0 && file < 8 && rank >= 0 && rank < 8; }

// Castling: the king's and rook's squares and the right's bit.
struct CastlingWay {
    // right is the castling bit: 1 = K, 2 = Q, 4 = k, 8 = q, matching the FEN letters.
    int right, kingFrom, kingTo, rookFrom, rookTo;
};
// For example, the first entry moves the king 4 to 6 and the rook 7 to 5; the third entry is the
// same on rank 8.
constexpr CastlingWay CastlingWays[4] = {
    {1, 4, 6, 7, 5}, {2, 4, 2, 0, 3}, {4, 60, 62, 63, 61}, {8, 60, 58, 56, 59}};

} // namespace

QString squareName(int square)
{
    // Squares outside 0..63 give an empty name.
    if (square < 0 || square > 63)
        return {};
    return QString(QLatin1Char(char('a' + fileOf(square)))) + QLatin1Char(char('1' + rankOf(square)));
}

int squareNamed(const QString &name)
{
    // Only a lower-case file letter followed by a rank digit is read; anything else gives -1.
    if (name.size() != 2 || name[0] < QLatin1Char('a') || name[0] > QLatin1Char('h') || name[1] < QLatin1Char('1') ||
        name[1] > QLatin1Char('8'))
        return -1;
    return squareAt(name[0].unicode() - 'a', name[1].unicode() - '1');
}

QString Move::uci() const
{
    QString text = squareName(from) + squareName(to);
    // The promotion letter is appended as stored, lower case, for example "e7e8q".
    if (promotion)
        text += QLatin1Char(promotion);
    return text;
}

Position Position::initial()
{
    // The fixed FEN passes every check in fromFen, so the optional holds a value.
    return *fromFen(QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"));
}

std::optional<Position> Position::fromFen(const QString &fen, QString *error)
{
    const auto fail = [error](const QString &why) -> std::optional<Position> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // simplified collapses runs of whitespace, so extra spaces do not create empty fields.
    const QStringList fields = fen.simplified().split(QLatin1Char(' '));
    // The halfmove and fullmove fields may be left out.
    if (fields.size() < 4 || fields.size() > 6)
        return fail(QStringLiteral("a FEN needs four to six fields"));
    Position p;
    const QStringList ranks = fields[0].split(QLatin1Char('/'));
    if (ranks.size() != 8)
        return fail(QStringLiteral("the placement needs eight ranks"));
    int kings[2] = {0, 0};
    for (int i = 0; i < 8; ++i) {
        // The first FEN rank is rank 8, which is index 7.
        const int rank = 7 - i;
        int file = 0;
        for (const QChar c : ranks[i]) {
            if (c >= QLatin1Char('1') && c <= QLatin1Char('8')) {
                file += c.unicode() - '0';
                continue;
            }
            if (!QStringLiteral("KQRBNPkqrbnp").contains(c))
                return fail(QStringLiteral("unknown piece letter \"%1\"").arg(c));
            // A ninth piece on a rank is refused here. Digits that run past eight squares are
            // caught by the count check after the loop.
            if (file > 7)
                return fail(QStringLiteral("rank %1 holds more than eight squares").arg(rank + 1));
            const char piece = char(c.unicode());
            if (kind(piece) == 'p' && (rank == 0 || rank == 7))
                return fail(QStringLiteral("a pawn on rank %1").arg(rank + 1));
            if (kind(piece) == 'k')
                ++kings[isWhite(piece) ? 0 : 1];
            p.board[size_t(squareAt(file, rank))] = piece;
            ++file;
        }
        if (file != 8)
            return fail(QStringLiteral("rank %1 does not hold eight squares").arg(rank + 1));
    }
    if (kings[0] != 1 || kings[1] != 1)
        return fail(QStringLiteral("each side needs exactly one king"));
    if (fields[1] != QLatin1String("w") && fields[1] != QLatin1String("b"))
        return fail(QStringLiteral("the side to move is not \"w\" or \"b\""));
    p.whiteToMove = fields[1] == QLatin1String("w");
    static const QRegularExpression rights(QStringLiteral("^(-|K?Q?k?q?)$"));
    // The pattern allows "-" or K, Q, k, q in that order, each at most once. The pattern also
    // matches an empty field, so isEmpty refuses it separately.
    if (fields[2].isEmpty() || !rights.match(fields[2]).hasMatch())
        return fail(QStringLiteral("unreadable castling rights \"%1\"").arg(fields[2]));
    for (const QChar c : fields[2])
        p.castling |= c == QLatin1Char('K') ? 1 : c == QLatin1Char('Q') ? 2 : c == QLatin1Char('k') ? 4
                                                                         : c == QLatin1Char('q') ? 8 : 0;
    // A right without its king and rook at home could never be used: drop it rather than refuse the position.
    for (const CastlingWay &way : CastlingWays) {
        const char king = way.kingFrom == 4 ? 'K' : 'k', rook = way.kingFrom == 4 ? 'R' : 'r';
        if (p.at(way.kingFrom) != king || p.at(way.rookFrom) != rook)
            p.castling &= ~way.right;
    }
    if (fields[3] != QLatin1String("-")) {
        const int ep = squareNamed(fields[3]);
        // The en passant square must be on rank 6 (index 5) when White moves, behind a black pawn
        // that just advanced two squares, and on rank 3 when Black moves.
        if (ep < 0 || rankOf(ep) != (p.whiteToMove ? 5 : 2))
            return fail(QStringLiteral("unreadable en passant square \"%1\"").arg(fields[3]));
        p.enPassant = ep;
    }
    if (fields.size() > 4)
        p.halfmove = qMax(0, fields[4].toInt());
    if (fields.size() > 5)
        p.fullmove = qMax(1, fields[5].toInt());
    // Refuses a position where the side that just moved left its own king in check.
    if (p.attacked(p.kingSquare(!p.whiteToMove), p.whiteToMove))
        return fail(QStringLiteral("the side that is not to move is in check"));
    return p;
}

QString Position::fen() const
{
    QString text;
    // Runs of empty squares are counted and written as a digit before the next piece or at the
    // rank's end.
    for (int rank = 7; rank >= 0; --rank) {
        int gap = 0;
        for (int file = 0; file < 8; ++file) {
            const char piece = at(squareAt(file, rank));
            if (isEmpty(piece)) {
                ++gap;
                continue;
            }
            if (gap)
                text += QString::number(gap);
            gap = 0;
            text += QLatin1Char(piece);
        }
        if (gap)
            text += QString::number(gap);
        if (rank)
            text += QLatin1Char('/');
    }
    QString rights;
    if (castling & 1)
        rights += QLatin1Char('K');
    if (castling & 2)
        rights += QLatin1Char('Q');
    if (castling & 4)
        rights += QLatin1Char('k');
    if (castling & 8)
        rights += QLatin1Char('q');
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(text, whiteToMove ? QStringLiteral("w") : QStringLiteral("b"), rights.isEmpty() ? QStringLiteral("-") : rights,
             enPassant < 0 ? QStringLiteral("-") : squareName(enPassant))
        .arg(halfmove)
        .arg(fullmove);
}

void Position::impliedCastling()
{
    // Any rights already set are discarded; the result depends only on which kings and rooks stand
    // on their home squares.
    castling = 0;
    for (const CastlingWay &way : CastlingWays) {
        const char king = way.kingFrom == 4 ? 'K' : 'k', rook = way.kingFrom == 4 ? 'R' : 'r';
        if (at(way.kingFrom) == king && at(way.rookFrom) == rook)
            castling |= way.right;
    }
}

int Position::kingSquare(bool white) const
{
    const char king = white ? 'K' : 'k';
    for (int sq = 0; sq < 64; ++sq)
        if (at(sq) == king)
            return sq;
    // Returns -1 when there is no such king; attacked treats -1 as not attacked.
    return -1;
}

bool Position::attacked(int square, bool byWhite) const
{
    if (square < 0)
        return false;
    const int f = fileOf(square), r = rankOf(square);
    const auto holds = [&](int file, int rank, char pieceKind) {
        if (!onBoard(file, rank))
            return false;
        const char piece = at(squareAt(file, rank));
        return ownPiece(piece, byWhite) && kind(piece) == pieceKind;
    };
    // An attacking pawn stands one rank behind the square from its own side's view: a white pawn
    // attacks rank r from rank r - 1.
    const int pawnRank = byWhite ? r - 1 : r + 1;
    if (holds(f - 1, pawnRank, 'p') || holds(f + 1, pawnRank, 'p'))
        return true;
    for (const auto &s : KnightSteps)
        if (holds(f + s[0], r + s[1], 'n'))
            return true;
    for (const auto &s : KingSteps)
        if (holds(f + s[0], r + s[1], 'k'))
            return true;
    // Each ray stops at the first piece. A queen counts on both the straight and the diagonal
    // rays.
    const auto slides = [&](const int (&dirs)[4][2], char straight) {
        for (const auto &d : dirs) {
            for (int file = f + d[0], rank = r + d[1]; onBoard(file, rank); file += d[0], rank += d[1]) {
                const char piece = at(squareAt(file, rank));
                if (isEmpty(piece))
                    continue;
                if (ownPiece(piece, byWhite) && (kind(piece) == straight || kind(piece) == 'q'))
                    return true;
                break;
            }
        }
        return false;
    };
    return slides(RookDirs, 'r') || slides(BishopDirs, 'b');
}

void Position::pseudoMoves(std::vector<Move> &out) const
{
    const bool white = whiteToMove;
    const auto add = [&](int from, int file, int rank) {
        const int to = squareAt(file, rank);
        // Empty squares and enemy pieces are added as targets; own pieces block.
        if (!ownPiece(at(to), white))
            out.push_back({from, to, 0});
    };
    for (int from = 0; from < 64; ++from) {
        const char piece = at(from);
        if (!ownPiece(piece, white))
            continue;
        const int f = fileOf(from), r = rankOf(from);
        switch (kind(piece)) {
        case 'p': {
            const int step = white ? 1 : -1, home = white ? 1 : 6, last = white ? 7 : 0;
            const auto pawnTo = [&](int to) {
                if (rankOf(to) == last) {
                    for (char promotion : {'q', 'r', 'b', 'n'})
                        out.push_back({from, to, promotion});
                } else {
                    out.push_back({from, to, 0});
                }
            };
            if (onBoard(f, r + step) && isEmpty(at(squareAt(f, r + step)))) {
                pawnTo(squareAt(f, r + step));
                // The double step is nested under the empty single step, so both squares must be
                // empty and the pawn must be on its home rank.
                if (r == home && isEmpty(at(squareAt(f, r + 2 * step))))
                    out.push_back({from, squareAt(f, r + 2 * step), 0});
            }
            for (int df : {-1, 1}) {
                if (!onBoard(f + df, r + step))
                    continue;
                const int to = squareAt(f + df, r + step);
                // A diagonal step needs an enemy piece on the target square, or the target must be
                // the en passant square.
                if ((!isEmpty(at(to)) && !ownPiece(at(to), white)) || to == enPassant)
                    pawnTo(to);
            }
            break;
        }
        case 'n':
            for (const auto &s : KnightSteps)
                if (onBoard(f + s[0], r + s[1]))
                    add(from, f + s[0], r + s[1]);
            break;
        case 'k':
            for (const auto &s : KingSteps)
                if (onBoard(f + s[0], r + s[1]))
                    add(from, f + s[0], r + s[1]);
            for (const CastlingWay &way : CastlingWays) {
                if (!(castling & way.right) || way.kingFrom != from)
                    continue;
                const int low = qMin(way.kingFrom, way.rookFrom), high = qMax(way.kingFrom, way.rookFrom);
                bool clear = true;
                // Every square strictly between king and rook must be empty, which includes the
                // b-file square on the queen side.
                for (int sq = low + 1; sq < high; ++sq)
                    clear = clear && isEmpty(at(sq));
                // The square the king passes over, e.g. (4 + 6) / 2 = 5. The king's landing square
                // is checked later, by legalMoves.
                const int passed = (way.kingFrom + way.kingTo) / 2;
                if (clear && !attacked(way.kingFrom, !white) && !attacked(passed, !white))
                    out.push_back({from, way.kingTo, 0});
            }
            break;
        default: {
            const bool straight = kind(piece) == 'r' || kind(piece) == 'q';
            const bool diagonal = kind(piece) == 'b' || kind(piece) == 'q';
            const auto slide = [&](const int (&dirs)[4][2]) {
                for (const auto &d : dirs) {
                    for (int file = f + d[0], rank = r + d[1]; onBoard(file, rank); file += d[0], rank += d[1]) {
                        add(from, file, rank);
                        if (!isEmpty(at(squareAt(file, rank))))
                            break;
                    }
                }
            };
            if (straight)
                slide(RookDirs);
            if (diagonal)
                slide(BishopDirs);
        }
        }
    }
}

Position Position::after(const Move &move) const
{
    Position next = *this;
    const char piece = at(move.from);
    // A move from an empty square returns an unchanged copy, with the same side still to move.
    if (move.from < 0 || move.to < 0 || isEmpty(piece))
        return next;
    const bool capture = !isEmpty(at(move.to));
    // Promotion letters are stored in lower case and made upper case for a white pawn.
    next.board[size_t(move.to)] = move.promotion ? (isWhite(piece) ? char(std::toupper(move.promotion)) : move.promotion)
                                                 : piece;
    next.board[size_t(move.from)] = '.';
    // An en passant capture removes the pawn on the target's file and the mover's starting rank.
    if (kind(piece) == 'p' && move.to == enPassant)
        next.board[size_t(squareAt(fileOf(move.to), rankOf(move.from)))] = '.';
    // A king moving two squares is castling, so the matching rook is moved too.
    if (kind(piece) == 'k' && qAbs(move.to - move.from) == 2) {
        for (const CastlingWay &way : CastlingWays) {
            if (way.kingFrom == move.from && way.kingTo == move.to) {
                next.board[size_t(way.rookTo)] = next.board[size_t(way.rookFrom)];
                next.board[size_t(way.rookFrom)] = '.';
            }
        }
    }
    // A right is lost when its king or rook leaves home, or when anything lands on the rook's home
    // square.
    for (const CastlingWay &way : CastlingWays)
        if (move.from == way.kingFrom || move.from == way.rookFrom || move.to == way.rookFrom)
            next.castling &= ~way.right;
    // After a two-rank pawn step the en passant square is the midpoint: e2 (12) to e4 (28) gives
    // 20, which is e3.
    next.enPassant = kind(piece) == 'p' && qAbs(move.to - move.from) == 16 ? (move.from + move.to) / 2 : -1;
    next.halfmove = kind(piece) == 'p' || capture ? 0 : halfmove + 1;
    if (!whiteToMove)
        ++next.fullmove;
    next.whiteToMove = !whiteToMove;
    return next;
}

std::vector<Move> Position::legalMoves() const
{
    std::vector<Move> pseudo, legal;
    pseudo.reserve(64);
    pseudoMoves(pseudo);
    for (const Move &move : pseudo) {
        const Position next = after(move);
        // A move is kept only if the mover's king is not attacked in the position after it.
        if (!next.attacked(next.kingSquare(whiteToMove), !whiteToMove))
            legal.push_back(move);
    }
    return legal;
}

bool Position::isLegal(const Move &move) const
{
    // Regenerates all legal moves on each call and compares them with the given move.
    for (const Move &m : legalMoves())
        if (m == move)
            return true;
    return false;
}

bool Position::inCheck() const { return attacked(kingSquare(whiteToMove), !whiteToMove); }

bool Position::isCheckmate() const { return inCheck() && legalMoves().empty(); }

QString Position::san(const Move &move) const
{
    const char piece = move.from >= 0 && move.from < 64 ? at(move.from) : '.';
    const bool capture = move.to >= 0 && move.to < 64 && (!isEmpty(at(move.to)) || (kind(piece) == 'p' && move.to == enPassant));
    if (isEmpty(piece) || !isLegal(move)) {
        // An empty source square or an illegal move is written in long form, such as "Nb1-c3" or
        // "e2xe4".
        const QString letter = isEmpty(piece) || kind(piece) == 'p' ? QString() : QString(QLatin1Char(char(std::toupper(piece))));
        return letter + squareName(move.from) + (capture ? QLatin1Char('x') : QLatin1Char('-')) + squareName(move.to);
    }
    QString text;
    if (kind(piece) == 'k' && qAbs(move.to - move.from) == 2) {
        text = move.to > move.from ? QStringLiteral("O-O") : QStringLiteral("O-O-O");
    } else if (kind(piece) == 'p') {
        if (capture)
            text = QString(QLatin1Char(char('a' + fileOf(move.from)))) + QLatin1Char('x');
        text += squareName(move.to);
        if (move.promotion)
            text += QStringLiteral("=%1").arg(QLatin1Char(char(std::toupper(move.promotion))));
    } else {
        text = QLatin1Char(char(std::toupper(piece)));
        // Any other piece of the same kind and colour that can also reach the target needs
        // disambiguation. Knights on b1 and f1 going to d2 share a rank, which adds the file:
        // "Nbd2". Rooks on a1 and a5 going to a3 share a file, which adds the rank: "R1a3".
        bool rival = false, sameFile = false, sameRank = false;
        for (const Move &other : legalMoves()) {
            if (other.to != move.to || other.from == move.from || at(other.from) != piece)
                continue;
            rival = true;
            sameFile = sameFile || fileOf(other.from) == fileOf(move.from);
            sameRank = sameRank || rankOf(other.from) == rankOf(move.from);
        }
        if (rival && (!sameFile || sameRank))
            text += QLatin1Char(char('a' + fileOf(move.from)));
        if (rival && sameFile)
            text += QLatin1Char(char('1' + rankOf(move.from)));
        if (capture)
            text += QLatin1Char('x');
        text += squareName(move.to);
    }
    const Position next = after(move);
    // The suffix is '#' when the opponent is in check and has no legal move, and '+' when it is
    // only in check.
    if (next.inCheck())
        text += next.legalMoves().empty() ? QLatin1Char('#') : QLatin1Char('+');
    return text;
}

std::optional<Move> Position::parseMove(const QString &typed, QString *error) const
{
    const auto fail = [error](const QString &why) -> std::optional<Move> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    QString text = typed.trimmed();
    // Trailing check marks and annotation marks such as "+", "#", "!" and "?" are dropped before
    // the move is read.
    while (!text.isEmpty() && QStringLiteral("+#!?").contains(text.back()))
        text.chop(1);
    if (text.isEmpty())
        return fail(QStringLiteral("nothing was typed"));
    const std::vector<Move> legal = legalMoves();
    static const QRegularExpression castling(QStringLiteral("^O-?O(-?O)?$"));
    // Case is ignored and zeros are read as the letter O, so "0-0" and "o-o-o" both match.
    const QString castle = text.toUpper().replace(QLatin1Char('0'), QLatin1Char('O'));
    if (castling.match(castle).hasMatch()) {
        const bool kingside = castle.count(QLatin1Char('O')) == 2;
        const int king = kingSquare(whiteToMove);
        for (const Move &m : legal)
            if (m.from == king && m.to == king + (kingside ? 2 : -2))
                return m;
        return fail(QStringLiteral("castling is not possible here"));
    }
    // The coordinate form, such as "e2e4" or "e7-e8q", with an optional hyphen and an optional
    // promotion letter.
    static const QRegularExpression uci(QStringLiteral("^([a-h][1-8])-?([a-h][1-8])([qrbnQRBN])?$"));
    if (const auto match = uci.match(text); match.hasMatch()) {
        const char promotion = match.captured(3).isEmpty() ? 0 : char(match.captured(3).toLower()[0].unicode());
        Move wanted{squareNamed(match.captured(1)), squareNamed(match.captured(2)), promotion};
        // A pawn reaching the last rank with no letter given promotes to a queen.
        if (!promotion && kind(at(wanted.from)) == 'p' && (rankOf(wanted.to) == 0 || rankOf(wanted.to) == 7))
            wanted.promotion = 'q';
        for (const Move &m : legal)
            if (m == wanted)
                return m;
        return fail(QStringLiteral("%1 is illegal here").arg(typed.trimmed()));
    }
    QString plain = text;
    // Lower-case piece letters n, r, q and k are raised to upper case; 'b' is left alone so that
    // it still reads as a b-file pawn.
    if (QStringLiteral("nrqk").contains(plain[0]))
        plain[0] = plain[0].toUpper();
    // The capture mark only before the square moved to, the promotion's "=" only before
    // its piece: "e=4" is no move, though "e4" is.
    static const QRegularExpression sanForm(
        QStringLiteral("^([KQRBN])?([a-h])?([1-8])?[xX:]?([a-h][1-8])(?:=?([QRBNqrbn]))?$"));
    const auto match = sanForm.match(plain);
    if (!match.hasMatch())
        return fail(QStringLiteral("\"%1\" is not a move").arg(typed.trimmed()));
    const char pieceKind = match.captured(1).isEmpty() ? 'p' : char(match.captured(1).toLower()[0].unicode());
    const int to = squareNamed(match.captured(4));
    const int fromFile = match.captured(2).isEmpty() ? -1 : match.captured(2)[0].unicode() - 'a';
    const int fromRank = match.captured(3).isEmpty() ? -1 : match.captured(3)[0].unicode() - '1';
    char promotion = match.captured(5).isEmpty() ? 0 : char(match.captured(5).toLower()[0].unicode());
    std::optional<Move> found;
    for (const Move &m : legal) {
        if (m.to != to || kind(at(m.from)) != pieceKind)
            continue;
        if ((fromFile >= 0 && fileOf(m.from) != fromFile) || (fromRank >= 0 && rankOf(m.from) != fromRank))
            continue;
        // When no promotion piece is typed, a promoting move matches only its queen choice; a
        // non-promoting move matches only when none is typed.
        if (m.promotion != (m.promotion && !promotion ? 'q' : promotion))
            continue;
        // A second match means the text did not pick out a single move.
        if (found)
            return fail(QStringLiteral("%1 could be more than one move").arg(typed.trimmed()));
        found = m;
    }
    if (!found)
        return fail(QStringLiteral("%1 is illegal here").arg(typed.trimmed()));
    return found;
}

std::uint64_t perft(const Position &position, int depth)
{
    // Depth 0 counts the position itself. At depth 1 the moves are counted without being applied,
    // e.g. 20 for the initial position.
    if (depth <= 0)
        return 1;
    const std::vector<Move> moves = position.legalMoves();
    if (depth == 1)
        return moves.size();
    std::uint64_t nodes = 0;
    for (const Move &move : moves)
        nodes += perft(position.after(move), depth - 1);
    return nodes;
}

} // namespace chess
