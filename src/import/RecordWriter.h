#pragma once

#include "PuzzleProof.h"

#include <QByteArray>
#include <optional>

// A proven line in the collection's own terms: the 64-character board and the
// 512-character move field, exactly as the shipped records hold them.
struct StoredPuzzle {
    QByteArray board;
    QByteArray moves;
    // Same position, same puzzle; opening lines all start from one array, so their line tells them apart.
    QByteArray identity() const;
};

// White-side collections store the position as White sees it with the user's
// pieces in lower case; Black-side ones turned by 180 degrees and begin with
// White's move. A line for the other colour is colour-reversed first.
// Castling is two entries (king, then rook); a promotion is the pawn's move.
std::optional<StoredPuzzle> storePuzzle(const ProvenLine &line, bool blackSide, QString *why);
