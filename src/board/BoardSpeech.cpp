/*
 * Turns the position into spoken text: square and piece names and whole-board, per-kind and
 * per-line lists. Screen squares map to grid cells the same way on either side, while their chess
 * names flip for a Black-side collection. piecesWhere walks the real squares, maps each to its
 * screen square and grid cell, and names the matching pieces in the fixed order that describe,
 * piecesOfKind and alongLine share.
 */
#include "BoardSpeech.h"

#include <QCoreApplication>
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
// The grid is kept as drawn: screen row r is grid rank 9 - r on either side, so screen row 8 is
// grid rank 1.
int gridRank(ScreenSquare s)
{
    return 9 - s.row;
}

bool onBoard(int n)
{
    return n >= 1 && n <= 8;
}

// Piece kinds in the order a description lists them, with their cell letters.
// Named whole with their colour: other languages bend the colour to the piece.
constexpr struct {
    char letter;
    const char *white;
    const char *black;
} Kinds[] = {{'c', QT_TRANSLATE_NOOP("BoardSpeech", "white king"), QT_TRANSLATE_NOOP("BoardSpeech", "black king")},
             {'q', QT_TRANSLATE_NOOP("BoardSpeech", "white queen"), QT_TRANSLATE_NOOP("BoardSpeech", "black queen")},
             {'r', QT_TRANSLATE_NOOP("BoardSpeech", "white rook"), QT_TRANSLATE_NOOP("BoardSpeech", "black rook")},
             {'b', QT_TRANSLATE_NOOP("BoardSpeech", "white bishop"), QT_TRANSLATE_NOOP("BoardSpeech", "black bishop")},
             {'k', QT_TRANSLATE_NOOP("BoardSpeech", "white knight"), QT_TRANSLATE_NOOP("BoardSpeech", "black knight")},
             {'p', QT_TRANSLATE_NOOP("BoardSpeech", "white pawn"), QT_TRANSLATE_NOOP("BoardSpeech", "black pawn")}};

// Case is dropped before matching, so both sides share one table; "*", " " and any other code find
// no kind. The names are only marked for translation here and translated in pieceName under the
// same context.
const char *kindName(QChar code, bool black)
{
    const char lower = code.toLower().toLatin1();
    for (const auto &kind : Kinds)
        if (kind.letter == lower)
            return black ? kind.black : kind.white;
    return nullptr;
}

// Lower case is the user's side, which is Black in a Black-side collection.
bool isBlackPiece(QChar code, bool blackSide)
{
    // From White's side an upper-case code gives false == false, so the opponent is Black; from
    // Black's side the user's lower-case pieces are.
    return code.isLower() == blackSide;
}
} // namespace

QString squareName(ScreenSquare square, bool blackSide)
{
    if (!onBoard(square.column) || !onBoard(square.row))
        return {};
    // The bottom-left screen square (1, 8) is a1 from White's side and h8 from Black's, where the
    // file is 9 - column and the rank is the row.
    const int file = blackSide ? 9 - square.column : square.column;
    const int rank = blackSide ? square.row : 9 - square.row;
    return QString(QLatin1Char(char('a' + file - 1))) + QString::number(rank);
}

std::optional<ScreenSquare> screenSquare(QChar file, QChar rank, bool blackSide)
{
    // The inverse of squareName: "e4" gives screen (5, 5) from White's side and (4, 4) from
    // Black's; an upper-case file letter is accepted, a digit 0 or 9 is not.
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
    const char *kind = kindName(code, isBlackPiece(code, blackSide));
    if (!kind)
        return {};
    return QCoreApplication::translate("BoardSpeech", kind);
}

QString squareText(const BoardGrid &grid, ScreenSquare square, bool blackSide)
{
    const QString name = squareName(square, blackSide);
    if (name.isEmpty())
        return {};
    // The cell is read at the screen square's grid coordinates, not at its chess name.
    const QString piece = pieceName(grid.at(gridFile(square), gridRank(square)), blackSide);
    return name + QStringLiteral(", ") +
           (piece.isEmpty() ? QCoreApplication::translate("BoardSpeech", "empty") : piece);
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
                // file and rank are real coordinates in 1..8 here, so screenSquare always
                // succeeds; the filter sees real squares while the grid is read at the drawn cell.
                const ScreenSquare at =
                    *screenSquare(QLatin1Char(char('a' + file - 1)), QLatin1Char(char('0' + rank)), blackSide);
                const QChar code = grid.at(gridFile(at), gridRank(at));
                if (code.toLower() != QLatin1Char(kind.letter))
                    continue;
                QString name = pieceName(code, blackSide);
                // The translated names are lower case for use mid-sentence; each list entry starts
                // with a capital.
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
    // Kings on e1 and e8 from White's side give "White to move. White king e1, Black king e8."; an
    // empty board gives the first sentence alone.
    const QStringList pieces = piecesWhere(grid, blackSide, [](char, int, int) { return true; });
    QString text = blackToMove ? QCoreApplication::translate("BoardSpeech", "Black to move.")
                               : QCoreApplication::translate("BoardSpeech", "White to move.");
    if (!pieces.isEmpty())
        text += QLatin1Char(' ') + pieces.join(QStringLiteral(", ")) + QLatin1Char('.');
    return text;
}

QString piecesOfKind(const BoardGrid &grid, bool blackSide, QChar sanLetter)
{
    // Built on each call, so the plural names follow the current translation; SAN's K and N map to
    // the cell letters c and k.
    const QHash<QChar, QPair<char, QString>> kinds = {
        {QLatin1Char('K'), {'c', QCoreApplication::translate("BoardSpeech", "kings")}},
        {QLatin1Char('Q'), {'q', QCoreApplication::translate("BoardSpeech", "queens")}},
        {QLatin1Char('R'), {'r', QCoreApplication::translate("BoardSpeech", "rooks")}},
        {QLatin1Char('B'), {'b', QCoreApplication::translate("BoardSpeech", "bishops")}},
        {QLatin1Char('N'), {'k', QCoreApplication::translate("BoardSpeech", "knights")}},
        {QLatin1Char('P'), {'p', QCoreApplication::translate("BoardSpeech", "pawns")}}};
    // Lower-case letters work too; any other letter finds the zero cell letter and gives the empty
    // result.
    const auto kind = kinds.value(sanLetter.toUpper(), {0, QString()});
    if (!kind.first)
        return {};
    const QStringList pieces =
        piecesWhere(grid, blackSide, [&](char letter, int, int) { return letter == kind.first; });
    if (pieces.isEmpty())
        return QCoreApplication::translate("BoardSpeech", "No %1.").arg(kind.second);
    return pieces.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QString alongLine(const BoardGrid &grid, bool blackSide, QChar fileOrRank)
{
    // Only lower-case file letters count, so "E" is neither a file nor a rank.
    const bool isFile = fileOrRank >= QLatin1Char('a') && fileOrRank <= QLatin1Char('h');
    const bool isRank = fileOrRank >= QLatin1Char('1') && fileOrRank <= QLatin1Char('8');
    if (!isFile && !isRank)
        return {};
    const int wanted = isFile ? fileOrRank.unicode() - 'a' + 1 : fileOrRank.unicode() - '0';
    // The test is on real coordinates, so "e" on a Black-side board lists the real e-file, drawn
    // in screen column 4.
    const QStringList pieces = piecesWhere(grid, blackSide, [&](char, int file, int rank) {
        return (isFile ? file : rank) == wanted;
    });
    const QString name = (isFile ? QCoreApplication::translate("BoardSpeech", "File %1")
                                 : QCoreApplication::translate("BoardSpeech", "Rank %1"))
                             .arg(fileOrRank);
    if (pieces.isEmpty())
        return QCoreApplication::translate("BoardSpeech", "%1 is empty.").arg(name);
    return QCoreApplication::translate("BoardSpeech", "%1: %2.").arg(name, pieces.join(QStringLiteral(", ")));
}

} // namespace BoardSpeech
