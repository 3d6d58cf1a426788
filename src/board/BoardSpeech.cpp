#include "BoardSpeech.h"

#include <QHash>
#include <QStringList>
#include <functional>

namespace BoardSpeech {
namespace {
using BoardGeometry::ScreenSquare;

// Grid cell (file, rank) of a screen square: the grid is always indexed as drawn.
int gridFile(ScreenSquare s)
{
    return s.column;
}
int gridRank(ScreenSquare s)
{
    return 9 - s.row;
}

bool onBoard(int n)
{
    return n >= 1 && n <= 8;
}

// Piece kinds in the order a description lists them, with their cell letters.
constexpr struct {
    char letter;
    const char *name;
} Kinds[] = {{'c', "king"}, {'q', "queen"}, {'r', "rook"}, {'b', "bishop"}, {'k', "knight"}, {'p', "pawn"}};

const char *kindName(QChar code)
{
    const char lower = code.toLower().toLatin1();
    for (const auto &kind : Kinds)
        if (kind.letter == lower)
            return kind.name;
    return nullptr;
}

// Lower case is the user's side, which is Black in a Black-side collection.
bool isBlackPiece(QChar code, bool blackSide)
{
    return code.isLower() == blackSide;
}
} // namespace

QString squareName(ScreenSquare square, bool blackSide)
{
    if (!onBoard(square.column) || !onBoard(square.row))
        return {};
    const int file = blackSide ? 9 - square.column : square.column;
    const int rank = blackSide ? square.row : 9 - square.row;
    return QString(QLatin1Char(char('a' + file - 1))) + QString::number(rank);
}

std::optional<ScreenSquare> screenSquare(QChar file, QChar rank, bool blackSide)
{
    const int f = file.toLower().toLatin1() - 'a' + 1;
    const int r = rank.toLatin1() - '0';
    if (!onBoard(f) || !onBoard(r))
        return std::nullopt;
    if (blackSide)
        return ScreenSquare{9 - f, r};
    return ScreenSquare{f, 9 - r};
}

QString pieceName(QChar code, bool blackSide)
{
    const char *kind = kindName(code);
    if (!kind)
        return {};
    return (isBlackPiece(code, blackSide) ? QStringLiteral("black ") : QStringLiteral("white ")) + QLatin1String(kind);
}

QString squareText(const BoardGrid &grid, ScreenSquare square, bool blackSide)
{
    const QString name = squareName(square, blackSide);
    if (name.isEmpty())
        return {};
    const QString piece = pieceName(grid.at(gridFile(square), gridRank(square)), blackSide);
    return name + QStringLiteral(", ") + (piece.isEmpty() ? QStringLiteral("empty") : piece);
}

namespace {
// "White rook a1" for each piece on the real squares `wanted` accepts, in the
// order a description lists them: kinds from the king down, each in square order a1, b1 ... h8.
QStringList piecesWhere(const BoardGrid &grid, bool blackSide, const std::function<bool(char kind, int file, int rank)> &wanted)
{
    QStringList pieces;
    for (const auto &kind : Kinds) {
        for (int rank = 1; rank <= 8; ++rank) {
            for (int file = 1; file <= 8; ++file) {
                if (!wanted(kind.letter, file, rank))
                    continue;
                const ScreenSquare at =
                    *screenSquare(QLatin1Char(char('a' + file - 1)), QLatin1Char(char('0' + rank)), blackSide);
                const QChar code = grid.at(gridFile(at), gridRank(at));
                if (code.toLower() != QLatin1Char(kind.letter))
                    continue;
                QString name = pieceName(code, blackSide);
                name[0] = name[0].toUpper();
                pieces << name + QLatin1Char(' ') + squareName(at, blackSide);
            }
        }
    }
    return pieces;
}
} // namespace

QString describe(const BoardGrid &grid, bool blackSide, bool blackToMove)
{
    const QStringList pieces = piecesWhere(grid, blackSide, [](char, int, int) { return true; });
    QString text = blackToMove ? QStringLiteral("Black to move.") : QStringLiteral("White to move.");
    if (!pieces.isEmpty())
        text += QLatin1Char(' ') + pieces.join(QStringLiteral(", ")) + QLatin1Char('.');
    return text;
}

QString piecesOfKind(const BoardGrid &grid, bool blackSide, QChar sanLetter)
{
    static const QHash<QChar, QPair<char, QString>> kinds = {
        {QLatin1Char('K'), {'c', QStringLiteral("kings")}},   {QLatin1Char('Q'), {'q', QStringLiteral("queens")}},
        {QLatin1Char('R'), {'r', QStringLiteral("rooks")}},   {QLatin1Char('B'), {'b', QStringLiteral("bishops")}},
        {QLatin1Char('N'), {'k', QStringLiteral("knights")}}, {QLatin1Char('P'), {'p', QStringLiteral("pawns")}}};
    const auto kind = kinds.value(sanLetter.toUpper(), {0, QString()});
    if (!kind.first)
        return {};
    const QStringList pieces =
        piecesWhere(grid, blackSide, [&](char letter, int, int) { return letter == kind.first; });
    if (pieces.isEmpty())
        return QStringLiteral("No %1.").arg(kind.second);
    return pieces.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QString alongLine(const BoardGrid &grid, bool blackSide, QChar fileOrRank)
{
    const bool isFile = fileOrRank >= QLatin1Char('a') && fileOrRank <= QLatin1Char('h');
    const bool isRank = fileOrRank >= QLatin1Char('1') && fileOrRank <= QLatin1Char('8');
    if (!isFile && !isRank)
        return {};
    const int wanted = isFile ? fileOrRank.unicode() - 'a' + 1 : fileOrRank.unicode() - '0';
    const QStringList pieces = piecesWhere(grid, blackSide, [&](char, int file, int rank) {
        return (isFile ? file : rank) == wanted;
    });
    const QString name = (isFile ? QStringLiteral("File ") : QStringLiteral("Rank ")) + fileOrRank;
    if (pieces.isEmpty())
        return name + QStringLiteral(" is empty.");
    return name + QStringLiteral(": ") + pieces.join(QStringLiteral(", ")) + QLatin1Char('.');
}

} // namespace BoardSpeech
