#include "piecerender.h"

#include "board/PieceRaster.h"

#include <QLinearGradient>

namespace {

int kindIndex(PieceKind kind)
{
    for (int i = 0; i < 6; ++i)
        if (kAllKinds[i] == kind)
            return i;
    return 0;
}

const QColor kInk(0, 0, 0);
const QColor kWhiteFill(255, 255, 255);
const QColor kBlackFill(22, 22, 24);
const QColor kBlackRim(236, 236, 228);
const QColor kBlackDetail(196, 196, 188);

// Pixels the 100-unit design box takes in a 48 x 48 picture. The font's glyphs fill
// their box edge to edge; our own shapes leave a margin, so they get a larger box.
qreal pieceBox(PieceStyle style) { return style == PieceStyle::Standard ? 41.0 : 44.0; }

} // namespace

bool PieceArtist::loadStandardFont(const QString &fontFile, QString *error)
{
    auto glyphs = loadGlyphPieces(fontFile, error);
    if (!glyphs)
        return false;
    m_glyphs = *glyphs;
    return true;
}

void PieceArtist::draw(QPainter &painter, PieceStyle style, PieceKind kind, PieceSide side,
                       const QRectF &box) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(box.topLeft());
    painter.scale(box.width() / 100.0, box.height() / 100.0);
    if (style == PieceStyle::Standard)
        drawStandard(painter, kind, side);
    else
        drawMerrowind(painter, kind, side, 100.0 / box.width());
    painter.restore();
}

void PieceArtist::drawStandard(QPainter &painter, PieceKind kind, PieceSide side) const
{
    const GlyphPiece &g = m_glyphs[kindIndex(kind)];
    painter.setPen(Qt::NoPen);
    if (side == PieceSide::White) {
        // The hollow glyph alone would let the square show through its inside.
        painter.fillPath(g.silhouette, kWhiteFill);
        painter.fillPath(g.outline, kInk);
        return;
    }
    // A light rim keeps a black piece readable on a dark square; the glyph's cut-out
    // details show in a light grey.
    painter.strokePath(g.silhouette, QPen(kBlackRim, 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(g.silhouette, kBlackDetail);
    painter.fillPath(g.solid, kBlackFill);
}

void PieceArtist::drawMerrowind(QPainter &painter, PieceKind kind, PieceSide side, qreal unitsPerPixel)
{
    const ShapedPiece s = merrowindShape(kind);
    // Lit from the left: the gradient is what sets this set apart from the flat Standard.
    QLinearGradient shade(15, 0, 85, 0);
    const qreal line = std::max(3.0, 1.35 * unitsPerPixel);
    if (side == PieceSide::White) {
        shade.setColorAt(0.0, QColor(255, 255, 252));
        shade.setColorAt(0.55, QColor(246, 238, 220));
        shade.setColorAt(1.0, QColor(206, 192, 166));
        const QPen pen(QColor(44, 28, 16), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.fillPath(s.body, shade);
        painter.strokePath(s.body, pen);
        painter.strokePath(s.details, pen);
        return;
    }
    shade.setColorAt(0.0, QColor(92, 84, 78));
    shade.setColorAt(0.45, QColor(40, 34, 32));
    shade.setColorAt(1.0, QColor(14, 12, 12));
    painter.strokePath(s.body, QPen(QColor(238, 226, 196), 1.8 * line, Qt::SolidLine, Qt::RoundCap,
                                    Qt::RoundJoin));
    painter.fillPath(s.body, shade);
    painter.strokePath(s.details,
                       QPen(QColor(214, 196, 158), 0.8 * line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

PieceImages PieceArtist::render(PieceStyle style, PieceKind kind, PieceSide side) const
{
    constexpr int n = kPieceImageSize;
    // Premultiplied colour over a transparent start is exactly the piece composed on
    // black, and its alpha is the coverage the mask is cut from.
    QImage art(n, n, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    {
        QPainter painter(&art);
        drawOnBox(painter, style, kind, side);
    }

    PieceRaster::Cut cut = PieceRaster::cut(art);
    return PieceImages{std::move(cut.sprite), std::move(cut.mask)};
}

void PieceArtist::drawOnBox(QPainter &painter, PieceStyle style, PieceKind kind, PieceSide side) const
{
    const qreal box = pieceBox(style);
    const qreal offset = (kPieceImageSize - box) / 2.0;
    draw(painter, style, kind, side, QRectF(offset, offset, box, box));
}

void blitPiece(QImage &target, QPoint topLeft, const PieceImages &piece)
{
    for (int y = 0; y < kPieceImageSize - 2; ++y) {
        for (int x = 0; x < kPieceImageSize - 2; ++x) {
            const QPoint at = topLeft + QPoint(x, y);
            if (!target.rect().contains(at))
                continue;
            const QRgb under = target.pixel(at);
            const QRgb m = piece.mask.pixel(x + 1, y + 1);
            const QRgb s = piece.sprite.pixel(x + 1, y + 1);
            target.setPixel(at, qRgb((qRed(under) & qRed(m)) ^ qRed(s), (qGreen(under) & qGreen(m)) ^ qGreen(s),
                                     (qBlue(under) & qBlue(m)) ^ qBlue(s)));
        }
    }
}
