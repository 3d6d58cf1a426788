/*
 * Reads four-digit line entries and matches them against fixed tables of the castlings the board
 * plays, one table for the user's king and one for the opponent's.
 */
#include "MoveEntry.h"

std::optional<MoveEntry> MoveEntry::parse(const QString &text)
{
    // Only surrounding spaces are forgiven: " 5254 " parses to {5, 2, 5, 4}, while "525", "5094"
    // or "0" give nothing.
    const QString entry = text.trimmed();
    if (entry.size() != 4)
        return std::nullopt;
    int d[4];
    for (int i = 0; i < 4; ++i) {
        const char c = entry[i].toLatin1();
        if (c < '1' || c > '8')
            return std::nullopt;
        d[i] = c - '0';
    }
    return MoveEntry{d[0], d[1], d[2], d[3]};
}

namespace {
// The d-file castlings serve the collections played from Black's side, whose kings start on file 4.
const Castling UserTable[] = {
    {1, 5, 1, 3, 1, 8, 4, 8, 1, 1, 4, 1},
    {1, 5, 1, 7, 8, 8, 6, 8, 8, 1, 6, 1},
    {1, 4, 1, 2, 1, 8, 3, 8, 1, 1, 3, 1},
    {1, 4, 1, 6, 8, 8, 5, 8, 8, 1, 5, 1},
};
const Castling OpponentTable[] = {
    {8, 5, 8, 7, 8, 1, 6, 1, 8, 8, 6, 8},
    {8, 4, 8, 6, 8, 1, 5, 1, 8, 8, 5, 8},
    {8, 4, 8, 2, 1, 1, 3, 1, 1, 8, 3, 8},
    {8, 5, 8, 3, 1, 1, 4, 1, 1, 8, 4, 8},
};

template <size_t N> const Castling *find(const Castling (&table)[N], const MoveEntry &entry)
{
    // Only the four entry digits are compared, and the first match comes back as a pointer into
    // the static table; callers still check which piece stands on the square.
    for (const Castling &c : table) {
        if (entry.is(c.d1, c.d2, c.d3, c.d4))
            return &c;
    }
    return nullptr;
}
} // namespace

const Castling *userCastling(const MoveEntry &entry) { return find(UserTable, entry); }
const Castling *opponentCastling(const MoveEntry &entry) { return find(OpponentTable, entry); }
