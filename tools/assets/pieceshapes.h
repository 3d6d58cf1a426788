#pragma once

#include <QPainterPath>
#include <QString>

#include <array>
#include <optional>

enum class PieceKind { King, Queen, Rook, Bishop, Knight, Pawn };
enum class PieceSide { White, Black };

inline constexpr std::array<PieceKind, 6> kAllKinds = {PieceKind::King,   PieceKind::Queen,
                                                       PieceKind::Rook,   PieceKind::Bishop,
                                                       PieceKind::Knight, PieceKind::Pawn};

// File-name letter of a piece kind: k q r b n p.
char kindLetter(PieceKind kind);

// The outlines of one piece, in a 100 x 100 design box shared by the whole set so
// that the pieces keep their sizes relative to each other (a pawn is shorter than
// a king). Both paths are meant to be filled, not stroked.
struct GlyphPiece {
    QPainterPath silhouette; // the outer shape with every hole closed
    QPainterPath outline;    // the hollow "white" glyph: contour and inner lines
    QPainterPath solid;      // the "black" glyph: solid body with cut-out details
};

// The six glyph pairs of a chess font, scaled into the design box. Returns nothing
// when the font file cannot be read or lacks the chess symbols.
std::optional<std::array<GlyphPiece, 6>> loadGlyphPieces(const QString &fontFile, QString *error);

// A piece drawn with our own geometry, also in the 100 x 100 design box.
struct ShapedPiece {
    QPainterPath body;    // filled silhouette
    QPainterPath details; // open strokes drawn over the body (collars, slits, eye)
};

ShapedPiece merrowindShape(PieceKind kind);
