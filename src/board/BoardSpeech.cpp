#include "BoardSpeech.h"

#include <QStringList>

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

QString describe(const BoardGrid &grid, bool blackSide, bool blackToMove)
{
    QStringList pieces;
    for (const auto &kind : Kinds) {
        // Real squares in order a1, b1 ... h8, each looked up on the screen.
        for (int rank = 1; rank <= 8; ++rank) {
            for (int file = 1; file <= 8; ++file) {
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
    QString text = blackToMove ? QStringLiteral("Black to move.") : QStringLiteral("White to move.");
    if (!pieces.isEmpty())
        text += QLatin1Char(' ') + pieces.join(QStringLiteral(", ")) + QLatin1Char('.');
    return text;
}

} // namespace BoardSpeech
