#pragma once

#include <QChar>
#include <array>
#include <optional>

// The position the user plays on: 9 x 9 one-character cells indexed (file, rank),
// only 1..8 used. Lower case is the user's side, upper case the opponent;
// "c" is the king because "k" is the knight; "*" and " " are empty.
struct BoardGrid {
    std::array<std::array<QChar, 9>, 9> cells{};

    BoardGrid() { clear(QLatin1Char(' ')); }
    QChar &at(int file, int rank) { return cells[file][rank]; }
    QChar at(int file, int rank) const { return cells[file][rank]; }
    void clear(QChar code)
    {
        for (auto &column : cells)
            column.fill(code);
    }
};

// Board geometry in pixels of PicBoard: 46-pixel squares, screen row = 9 - rank.
namespace BoardGeometry {
constexpr int Square = 46;
constexpr int Width = 369;
constexpr int Height = 367;

struct ScreenSquare {
    int column; // = file, 1..8 from the left
    int row;    // 1..8 from the top
};

// The square under a press, or none on a seam, the border or outside the board.
// Both bounds are strict: x = 46 is file 1, x = 47 no file, x = 48 file 2.
inline std::optional<ScreenSquare> pointToSquare(float x, float y)
{
    for (int c = 1; c <= 8; ++c) {
        if (!(Square * (c - 1) + 1 < x && x < Square * (c - 1) + 47))
            continue;
        for (int r = 1; r <= 8; ++r) {
            if (Square * (r - 1) + 1 < y && y < Square * (r - 1) + 47)
                return ScreenSquare{c, r};
        }
    }
    return std::nullopt;
}

// Top-left corner of a standing piece's 46 x 46 block.
inline int pieceX(int file) { return 2 + Square * (file - 1); }
inline int pieceY(int rank) { return 2 + Square * (8 - rank); }
} // namespace BoardGeometry

// Lower case becomes upper and the other way round, so the user's side is drawn
// with the Black pictures; empty codes stay as they are.
inline QChar swapSides(QChar code)
{
    const char c = code.toLatin1();
    if (c >= 'a' && c <= 'z')
        return QLatin1Char(char(c - 'a' + 'A'));
    if (c > 'A' && c <= 'Z') // the character-order test of the original rule: above "A"
        return QLatin1Char(char(c - 'A' + 'a'));
    return code;
}
