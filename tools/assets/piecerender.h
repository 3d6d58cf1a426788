#pragma once

#include "pieceshapes.h"

#include <QImage>
#include <QPainter>

enum class PieceStyle { Standard, Merrowind };

// One piece picture pair as the board blits it: AND the mask, then XOR the sprite.
struct PieceImages {
    QImage sprite; // the piece in its colours on pure black
    QImage mask;   // the piece's shape in pure black on pure white
};

inline constexpr int kPieceImageSize = 48;

// Draws the pieces of both sets at any size; the 48 x 48 board pictures, the palette,
// the icon and the splash all come from here.
class PieceArtist
{
public:
    // Reads the chess glyphs of the Standard set from a font file.
    bool loadStandardFont(const QString &fontFile, QString *error);

    // Paints a piece so that its 100 x 100 design box fills `box`.
    void draw(QPainter &painter, PieceStyle style, PieceKind kind, PieceSide side, const QRectF &box) const;

    // Paints a piece where its 48 x 48 picture has it, centred in the inner 46 x 46 block.
    void drawOnBox(QPainter &painter, PieceStyle style, PieceKind kind, PieceSide side) const;

    // The sprite and mask pair of a piece, drawn centred in the inner 46 x 46 block.
    PieceImages render(PieceStyle style, PieceKind kind, PieceSide side) const;

private:
    void drawStandard(QPainter &painter, PieceKind kind, PieceSide side) const;
    static void drawMerrowind(QPainter &painter, PieceKind kind, PieceSide side, qreal unitsPerPixel);

    std::array<GlyphPiece, 6> m_glyphs;
};

// Puts a piece onto a picture the way the board does: the inner 46 x 46 block of the
// mask with AND at `topLeft`, then the same block of the sprite with XOR.
void blitPiece(QImage &target, QPoint topLeft, const PieceImages &piece);
