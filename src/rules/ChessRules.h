#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The rules of chess, enough to name moves and to check them: legal moves,
// check and mate, and standard algebraic notation (SAN). The drill itself
// trusts its stored lines; this is what lets it say what a move was, read a
// typed move, and lets the importer check positions without an engine.
namespace chess {

// Squares 0..63: a1 = 0, b1 = 1 ... h8 = 63.
constexpr int fileOf(int square) { return square % 8; }
constexpr int rankOf(int square) { return square / 8; }
constexpr int squareAt(int file, int rank) { return rank * 8 + file; }
// "e4"; empty outside the board.
QString squareName(int square);
// The square a name like "e4" gives, or -1.
int squareNamed(const QString &name);

struct Move {
    int from = -1;
    int to = -1;
    char promotion = 0; // 'q', 'r', 'b' or 'n'; 0 for none

    bool operator==(const Move &other) const = default;
    // "e7e8q"
    QString uci() const;
};

class Position {
  public:
    // FEN letters ("KQRBNP" White, "kqrbnp" Black), '.' for an empty square.
    std::array<char, 64> board{};
    bool whiteToMove = true;
    // Castling rights: 1 White short, 2 White long, 4 Black short, 8 Black long.
    int castling = 0;
    int enPassant = -1; // the square a pawn may take on en passant, or -1
    int halfmove = 0;
    int fullmove = 1;

    Position() { board.fill('.'); }
    static Position initial();
    // Refuses what no game can reach and a move generator must never meet:
    // bad fields, a side without exactly one king, a pawn on its last rank, the
    // side not to move in check.
    static std::optional<Position> fromFen(const QString &fen, QString *error = nullptr);
    QString fen() const;

    char at(int square) const { return board[size_t(square)]; }
    std::vector<Move> legalMoves() const;
    bool isLegal(const Move &move) const;
    // The position after a move taken from legalMoves() (anything else gives an unchanged copy).
    Position after(const Move &move) const;
    bool inCheck() const;
    bool isCheckmate() const;

    // "Nbd7", "exd6", "O-O", "e8=Q+", "Qh7#". A move that is not legal here is named
    // plainly by its squares ("Rh1-h8"), so a caller can always say something.
    QString san(const Move &move) const;
    // Reads a typed move: SAN with or without "x", "+", "#" and "=", castling with O or 0,
    // the piece letter in either case except "b" (a pawn's file), or UCI ("e2e4").
    // A pawn reaching its last rank without a piece becomes a queen.
    std::optional<Move> parseMove(const QString &text, QString *error = nullptr) const;

    // Sets the castling rights the board shows: every king and rook still at home.
    void impliedCastling();

  private:
    bool attacked(int square, bool byWhite) const;
    int kingSquare(bool white) const;
    void pseudoMoves(std::vector<Move> &out) const;
};

// The number of leaf positions at a depth: the standard check of a move generator.
std::uint64_t perft(const Position &position, int depth);

} // namespace chess
