#include "FenPosition.h"

#include <QRegularExpression>
#include <cstring>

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
    const auto fail = [error](const QString &why) -> std::optional<FenPosition> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const QStringList fields = fen.simplified().split(QLatin1Char(' '));
    if (fields.size() < 4 || fields.size() > 6)
        return fail(QStringLiteral("a FEN needs four to six fields"));
    FenPosition p;
    p.squares.fill('.');
    const QStringList ranks = fields[0].split(QLatin1Char('/'));
    if (ranks.size() != 8)
        return fail(QStringLiteral("the placement needs eight ranks"));
    int whiteKings = 0, blackKings = 0;
    for (int i = 0; i < 8; ++i) {
        const int rank = 8 - i;
        int file = 1;
        for (const QChar c : ranks[i]) {
            if (c >= QLatin1Char('1') && c <= QLatin1Char('8')) {
                file += c.unicode() - '0';
                continue;
            }
            if (!QStringLiteral("KQRBNPkqrbnp").contains(c))
                return fail(QStringLiteral("unknown piece letter \"%1\"").arg(c));
            if (file > 8)
                return fail(QStringLiteral("rank %1 holds more than eight squares").arg(rank));
            if ((c == QLatin1Char('P') || c == QLatin1Char('p')) && (rank == 1 || rank == 8))
                return fail(QStringLiteral("a pawn on rank %1").arg(rank));
            whiteKings += c == QLatin1Char('K');
            blackKings += c == QLatin1Char('k');
            p.squares[size_t((rank - 1) * 8 + file - 1)] = char(c.unicode());
            ++file;
        }
        if (file != 9)
            return fail(QStringLiteral("rank %1 does not hold eight squares").arg(rank));
    }
    if (whiteKings != 1 || blackKings != 1)
        return fail(QStringLiteral("each side needs exactly one king"));
    if (fields[1] != QLatin1String("w") && fields[1] != QLatin1String("b"))
        return fail(QStringLiteral("the side to move is not \"w\" or \"b\""));
    p.side = fields[1] == QLatin1String("w") ? 'w' : 'b';
    static const QRegularExpression rights(QStringLiteral("^(-|K?Q?k?q?)$"));
    if (fields[2].isEmpty() || !rights.match(fields[2]).hasMatch())
        return fail(QStringLiteral("unreadable castling rights \"%1\"").arg(fields[2]));
    p.castling = fields[2];
    if (fields[3] != QLatin1String("-") &&
        (!validSquare(fields[3]) || (fields[3][1] != QLatin1Char('3') && fields[3][1] != QLatin1Char('6'))))
        return fail(QStringLiteral("unreadable en passant square \"%1\"").arg(fields[3]));
    p.enPassant = fields[3];
    if (fields.size() > 4)
        p.halfmove = fields[4].toInt();
    if (fields.size() > 5)
        p.fullmove = qMax(1, fields[5].toInt());
    return p;
}

FenPosition FenPosition::initial()
{
    return *parse(QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"));
}

QString FenPosition::placement() const
{
    QString out;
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
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(placement(), QString(QLatin1Char(side)), castling, enPassant)
        .arg(halfmove)
        .arg(fullmove);
}

char FenPosition::at(const QString &square) const
{
    return validSquare(square) ? at(fileOf(square[0]), rankOf(square[1])) : '.';
}

FenPosition FenPosition::colourReversed() const
{
    FenPosition r = *this;
    for (int rank = 1; rank <= 8; ++rank) {
        for (int file = 1; file <= 8; ++file) {
            const char c = at(file, 9 - rank);
            r.squares[size_t((rank - 1) * 8 + file - 1)] =
                c == '.'
                    ? '.'
                    : (QChar(c).isUpper() ? char(QChar(c).toLower().unicode()) : char(QChar(c).toUpper().unicode()));
        }
    }
    r.side = side == 'w' ? 'b' : 'w';
    QString rights;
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
    out[1] = QLatin1Char(char('9' - uci[1].unicode() + '0'));
    out[3] = QLatin1Char(char('9' - uci[3].unicode() + '0'));
    return out;
}

std::optional<QString> sanToUci(const QString &sanText, const FenPosition &position, const QStringList &legal,
                                QString *error)
{
    QString san = sanText;
    while (!san.isEmpty() && QStringLiteral("+#!?").contains(san.back()))
        san.chop(1);
    const auto fail = [&](const QString &why) -> std::optional<QString> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const bool white = position.side == 'w';
    if (san == QLatin1String("O-O") || san == QLatin1String("0-0") || san == QLatin1String("O-O-O") ||
        san == QLatin1String("0-0-0")) {
        const QString rank = white ? QStringLiteral("1") : QStringLiteral("8");
        const QString move =
            QStringLiteral("e") + rank + (san.size() > 3 ? QStringLiteral("c") : QStringLiteral("g")) + rank;
        const bool king = position.at(QStringLiteral("e") + rank) == (white ? 'K' : 'k');
        if (king && legal.contains(move))
            return move;
        return fail(QStringLiteral("%1 is illegal").arg(sanText));
    }
    static const QRegularExpression form(
        QStringLiteral("^([KQRBN])?([a-h])?([1-8])?x?([a-h][1-8])(?:=?([QRBNqrbn]))?$"));
    const QRegularExpressionMatch m = form.match(san);
    if (!m.hasMatch())
        return fail(QStringLiteral("\"%1\" is not a move").arg(sanText));
    const QChar piece = m.captured(1).isEmpty() ? QLatin1Char('P') : m.captured(1)[0];
    const QString fromFile = m.captured(2), fromRank = m.captured(3), to = m.captured(4);
    const QString promotion = m.captured(5).toLower();
    QStringList matches;
    for (const QString &move : legal) {
        if (move.mid(2, 2) != to)
            continue;
        const char moving = position.at(move.left(2));
        if (moving == '.' || QChar(moving).toUpper() != piece)
            continue;
        if (!fromFile.isEmpty() && move[0] != fromFile[0])
            continue;
        if (!fromRank.isEmpty() && move[1] != fromRank[0])
            continue;
        if (move.mid(4) != promotion)
            continue;
        matches.append(move);
    }
    if (matches.size() == 1)
        return matches.first();
    return fail(matches.isEmpty() ? QStringLiteral("%1 is illegal").arg(sanText)
                                  : QStringLiteral("%1 is ambiguous").arg(sanText));
}

namespace {
// Whether the king of the side to move stands attacked: only for the check sign of a move's name.
bool sideToMoveInCheck(const FenPosition &p)
{
    const bool white = p.side == 'w';
    int kf = 0, kr = 0;
    for (int r = 1; r <= 8; ++r)
        for (int f = 1; f <= 8; ++f)
            if (p.at(f, r) == (white ? 'K' : 'k'))
                kf = f, kr = r;
    const auto enemy = [&](int f, int r, const char *kinds) {
        if (f < 1 || f > 8 || r < 1 || r > 8)
            return false;
        const char c = p.at(f, r);
        return c != '.' && QChar(c).isUpper() != white && std::strchr(kinds, QChar(c).toLower().toLatin1()) != nullptr;
    };
    for (const auto &[df, dr] : {std::pair{1, 2}, {2, 1}, {-1, 2}, {-2, 1}, {1, -2}, {2, -1}, {-1, -2}, {-2, -1}})
        if (enemy(kf + df, kr + dr, "n"))
            return true;
    for (int df = -1; df <= 1; ++df)
        for (int dr = -1; dr <= 1; ++dr)
            if ((df || dr) && enemy(kf + df, kr + dr, "k"))
                return true;
    const int ahead = white ? 1 : -1;
    if (enemy(kf - 1, kr + ahead, "p") || enemy(kf + 1, kr + ahead, "p"))
        return true;
    for (int df = -1; df <= 1; ++df) {
        for (int dr = -1; dr <= 1; ++dr) {
            if (!df && !dr)
                continue;
            int f = kf + df, r = kr + dr;
            while (f >= 1 && f <= 8 && r >= 1 && r <= 8 && p.at(f, r) == '.')
                f += df, r += dr;
            if (enemy(f, r, df && dr ? "bq" : "rq"))
                return true;
        }
    }
    return false;
}

QString sanWithoutCheck(const QString &uci, const FenPosition &position, const QStringList &legal)
{
    const QString from = uci.left(2), to = uci.mid(2, 2);
    const char piece = char(QChar(position.at(from)).toUpper().toLatin1());
    const bool capture = position.at(to) != '.';
    if (piece == 'K' && qAbs(from[0].unicode() - to[0].unicode()) == 2)
        return to[0] == QLatin1Char('g') ? QStringLiteral("O-O") : QStringLiteral("O-O-O");
    if (piece == 'P') {
        const bool takes = from[0] != to[0]; // en passant lands on an empty square
        QString san = takes ? from.left(1) + QStringLiteral("x") + to : to;
        if (uci.size() > 4)
            san += QStringLiteral("=") + uci.mid(4, 1).toUpper();
        return san;
    }
    // Another piece of the same kind that reaches the same square: name the file, else the rank, else both.
    bool rival = false, sameFile = false, sameRank = false;
    for (const QString &other : legal) {
        if (other == uci || other.mid(2, 2) != to || position.at(other.left(2)) != position.at(from))
            continue;
        rival = true;
        sameFile = sameFile || other[0] == from[0];
        sameRank = sameRank || other[1] == from[1];
    }
    QString san{QLatin1Char(piece)};
    if (rival)
        san += !sameFile ? from.left(1) : !sameRank ? from.mid(1, 1) : from;
    return san + (capture ? QStringLiteral("x") : QString()) + to;
}
} // namespace

QString uciToSan(const QString &uci, const FenPosition &position, const QStringList &legal)
{
    if (uci.size() < 4 || !legal.contains(uci))
        return uci;
    const QString san = sanWithoutCheck(uci, position, legal);
    return sideToMoveInCheck(playedMove(position, uci)) ? san + QLatin1Char('+') : san;
}

FenPosition playedMove(const FenPosition &position, const QString &uci)
{
    FenPosition p = position;
    const auto index = [](const QString &sq) { return size_t((sq[1].unicode() - '1') * 8 + (sq[0].unicode() - 'a')); };
    const QString from = uci.left(2), to = uci.mid(2, 2);
    char piece = p.squares[index(from)];
    p.squares[index(from)] = '.';
    if ((piece == 'P' || piece == 'p') && (to[1] == QLatin1Char('8') || to[1] == QLatin1Char('1'))) {
        const char chosen = uci.size() > 4 ? char(uci[4].toLatin1()) : 'q';
        piece = piece == 'P' ? char(QChar(chosen).toUpper().toLatin1()) : chosen;
    }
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
    p.enPassant = QStringLiteral("-");
    p.castling = p.impliedCastling();
    return p;
}
