#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// A position as a FEN gives it: the placement, side to move, castling rights and
// en passant square. Only what the importer needs: reading, writing, turning the
// colours round and naming the piece on a square. Moves are named and read by
// the program's chess rules (rules/ChessRules.h).
struct FenPosition {
    // Index (rank - 1) * 8 + (file - 1); FEN letters, '.' for an empty square.
    std::array<char, 64> squares{};
    char side = 'w';
    QString castling = QStringLiteral("-");
    QString enPassant = QStringLiteral("-");
    int halfmove = 0;
    int fullmove = 1;

    // Four to six fields. Refuses what the engine must never see: a rank of the
    // wrong length, a missing or second king, a pawn on the first or last rank.
    static std::optional<FenPosition> parse(const QString &fen, QString *error = nullptr);
    static FenPosition initial();

    QString toFen() const;
    char at(int file, int rank) const { return squares[size_t((rank - 1) * 8 + file - 1)]; }
    char at(const QString &square) const;
    // Ranks flipped, colours swapped, the other side to move: the same puzzle for the other colour.
    FenPosition colourReversed() const;
    // The rights the board shows without being told: every king and rook still at home.
    QString impliedCastling() const;
    // The placement only (the position's identity for the importer).
    QString placement() const;
};

// "e2e4" with ranks flipped ("e7e5"); a promotion letter is kept.
QString reverseMove(const QString &uci);

// The one legal move (in UCI) that a SAN text names in the position, or an error. The
// program's own chess rules decide what is legal.
std::optional<QString> sanToUci(const QString &san, const FenPosition &position, QString *error);

// The SAN of a legal move, with "+" or "#"; the UCI text itself when the move is not legal.
QString uciToSan(const QString &uci, const FenPosition &position);

// The position after a legal move given in UCI (castling moves the rook too; a
// promotion without a letter makes a queen). En passant is not played: the
// importer refuses it before it gets here.
FenPosition playedMove(const FenPosition &position, const QString &uci);
