#pragma once

#include <QString>
#include <optional>

// One entry of a line: rank and file left, rank and file reached, each 1..8.
struct MoveEntry {
    int d1, d2, d3, d4;

    // The entry's text with surrounding spaces removed must be exactly four digits 1-8.
    static std::optional<MoveEntry> parse(const QString &text);
    bool is(int a, int b, int c, int d) const { return d1 == a && d2 == b && d3 == c && d4 == d; }
};

// A castling the drill recognises: the king's entry and the rook's glide (screen
// squares) and cells (file, rank).
struct Castling {
    int d1, d2, d3, d4;
    int glideFromX, glideFromY, glideToX, glideToY;
    int rookFromFile, rookFromRank, rookToFile, rookToRank;
};

// The four castlings of the user's king ("c") and of the opponent's ("C").
const Castling *userCastling(const MoveEntry &entry);
const Castling *opponentCastling(const MoveEntry &entry);
