/*
 * Builds the outlines of both piece sets in a 100 x 100 design box. loadGlyphPieces reads the
 * twelve chess symbols from a font file, fits them all with one common scale, and derives a
 * hole-free silhouette from each hollow glyph. merrowindShape instead builds each piece from
 * rectangles, ellipses, polygons and curves merged into one body, with open detail strokes kept in
 * a separate path. Each call builds new paths and keeps no state.
 */
#include "pieceshapes.h"

#include <QRawFont>
#include <QTransform>

char kindLetter(PieceKind kind)
{
    switch (kind) {
    case PieceKind::King: return 'k';
    case PieceKind::Queen: return 'q';
    case PieceKind::Rook: return 'r';
    case PieceKind::Bishop: return 'b';
    case PieceKind::Knight: return 'n';
    case PieceKind::Pawn: return 'p';
    }
    // Reached only when `kind` holds a value outside the six enumerators, for instance one made by
    // a cast.
    return '?';
}

namespace {

// Every contour filled solid and united: the glyph with its holes closed.
QPainterPath closeHoles(const QPainterPath &path)
{
    QPainterPath result;
    result.setFillRule(Qt::WindingFill);
    // Curves are flattened into polygons here, so the silhouette is a polygonal approximation.
    // Every contour, including one that bounds a hole, is filled solid and merged, so each hole
    // ends up covered.
    const auto contours = path.toSubpathPolygons();
    for (const QPolygonF &contour : contours) {
        QPainterPath piece;
        piece.addPolygon(contour);
        piece.closeSubpath();
        result = result.united(piece);
    }
    return result;
}

} // namespace

std::optional<std::array<GlyphPiece, 6>> loadGlyphPieces(const QString &fontFile, QString *error)
{
    // Outlines come straight from the font file, unhinted, so the result does not
    // depend on which fonts the machine happens to have configured.
    QRawFont font(fontFile, 400.0, QFont::PreferNoHinting);
    // `error` is written without a null check, so callers must always pass a valid pointer.
    if (!font.isValid()) {
        *error = QStringLiteral("cannot read the font file %1").arg(fontFile);
        return std::nullopt;
    }
    // Unicode orders the symbols king, queen, rook, bishop, knight, pawn, as kAllKinds.
    std::array<QPainterPath, 6> hollow;
    std::array<QPainterPath, 6> filled;
    QRectF bounds;
    for (int i = 0; i < 6; ++i) {
        for (int black = 0; black < 2; ++black) {
            // Two codes per kind: i = 0 gives U+2654 for the hollow king and U+265A for the filled
            // king; i = 5 gives U+2659 and U+265F for the pawns.
            const char32_t code = 0x2654 + i + 6 * black;
            const auto glyphs = font.glyphIndexesForString(QString::fromUcs4(&code, 1));
            // Glyph index 0 is the font's missing-glyph symbol, so it counts as absent. A string
            // that maps to more than one glyph is rejected as well.
            if (glyphs.size() != 1 || glyphs.front() == 0) {
                *error = QStringLiteral("%1 has no glyph for U+%2")
                             .arg(fontFile)
                             .arg(quint32(code), 4, 16, QLatin1Char('0'));
                return std::nullopt;
            }
            QPainterPath path = font.pathForGlyph(glyphs.front());
            if (path.isEmpty()) {
                *error = QStringLiteral("%1: empty outline for U+%2").arg(fontFile).arg(quint32(code), 4, 16);
                return std::nullopt;
            }
            // `bounds` collects all twelve glyphs, so the scale below fits the set's widest or
            // tallest glyph into 100 units.
            bounds = bounds.united(path.boundingRect());
            (black ? filled : hollow)[i] = path;
        }
    }
    // One transform for the whole set keeps the font's own proportions and baseline.
    // Each piece is then centred on its own horizontally.
    const qreal scale = 100.0 / std::max(bounds.width(), bounds.height());
    std::array<GlyphPiece, 6> pieces;
    for (int i = 0; i < 6; ++i) {
        // Horizontal centring uses the piece's own pair of glyphs, but vertical centring uses the
        // whole set's bounds, so every piece keeps the same baseline.
        const QRectF own = hollow[i].boundingRect().united(filled[i].boundingRect());
        QTransform t;
        t.translate(50.0, 50.0);
        t.scale(scale, scale);
        // The last step is applied to points first: p maps to (p - c) * scale + 50. With bounds
        // 300 wide and 360 tall, scale is 100 / 360, about 0.278, and the centre point lands on
        // (50, 50).
        t.translate(-own.center().x(), -bounds.center().y());
        pieces[i].outline = t.map(hollow[i]);
        pieces[i].solid = t.map(filled[i]);
        // Built from the hollow glyph so that its inner lines and holes cannot cut into the closed
        // shape.
        pieces[i].silhouette = closeHoles(pieces[i].outline);
    }
    return pieces;
}

namespace {

QPainterPath roundedRect(qreal x, qreal y, qreal w, qreal h, qreal r)
{
    QPainterPath p;
    p.addRoundedRect(QRectF(x, y, w, h), r, r);
    return p;
}

QPainterPath ellipse(qreal cx, qreal cy, qreal rx, qreal ry)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), rx, ry);
    return p;
}

// The closing edge joins the last point back to the first, so callers list each corner only once.
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(points)));
    p.closeSubpath();
    return p;
}

// An open segment that is meant to be stroked, not filled.
QPainterPath line(QPointF from, QPointF to)
{
    QPainterPath p(from);
    p.lineTo(to);
    return p;
}

// Merging into one outline means a stroke of the body traces only the outer edge, not the seams
// where the parts overlap.
QPainterPath unite(std::initializer_list<QPainterPath> parts)
{
    QPainterPath result;
    for (const QPainterPath &part : parts)
        result = result.united(part);
    return result;
}

// All pieces stand on the same plinth, which is what makes the set look like one set.
QPainterPath plinth(qreal halfWidth) { return roundedRect(50 - halfWidth, 85, 2 * halfWidth, 11, 3); }

ShapedPiece pawn()
{
    QPainterPath foot(QPointF(28, 86));
    foot.cubicTo(28, 72, 39, 64, 42, 56);
    foot.lineTo(58, 56);
    foot.cubicTo(61, 64, 72, 72, 72, 86);
    foot.closeSubpath();
    ShapedPiece s;
    // The line at y 85 runs along the plinth's top edge, from 24 to 76, just inside plinth(28)'s
    // span of 22 to 78, which keeps it clear of the rounded corners.
    s.body = unite({plinth(28), foot, roundedRect(33, 49, 34, 9, 4), ellipse(50, 35, 14.5, 14.5)});
    s.details.addPath(line({24, 85}, {76, 85}));
    s.details.addPath(line({36, 58}, {64, 58}));
    return s;
}

ShapedPiece rook()
{
    // Three battlements, at 24 to 34, 45 to 55 and 66 to 76, with the gaps cut down to y 23.
    const QPainterPath top = polygon({{24, 42},
                                      {24, 14},
                                      {34, 14},
                                      {34, 23},
                                      {45, 23},
                                      {45, 14},
                                      {55, 14},
                                      {55, 23},
                                      {66, 23},
                                      {66, 14},
                                      {76, 14},
                                      {76, 42}});
    // The tower ends at y 86, one unit into the plinth that starts at 85, so the union is a single
    // shape.
    const QPainterPath tower = polygon({{31, 40}, {69, 40}, {73, 86}, {27, 86}});
    ShapedPiece s;
    s.body = unite({plinth(29), tower, top});
    s.details.addPath(line({26, 42}, {74, 42}));
    s.details.addPath(line({24, 85}, {76, 85}));
    s.details.addPath(line({31, 75}, {69, 75}));
    return s;
}

ShapedPiece bishop()
{
    QPainterPath foot(QPointF(31, 86));
    foot.cubicTo(35, 76, 41, 70, 43, 64);
    foot.lineTo(57, 64);
    foot.cubicTo(59, 70, 65, 76, 69, 86);
    foot.closeSubpath();
    // The mitre is symmetric about x = 50 and reaches down to y 60, overlapping the collar that
    // spans 57 to 66.
    QPainterPath mitre(QPointF(50, 16));
    mitre.cubicTo(68, 27, 72, 48, 61, 60);
    mitre.lineTo(39, 60);
    mitre.cubicTo(28, 48, 32, 27, 50, 16);
    mitre.closeSubpath();
    ShapedPiece s;
    // The ball spans y 6 to 18, so it overlaps the mitre's tip at 16.
    s.body = unite({plinth(27), foot, roundedRect(34, 57, 32, 9, 4), mitre, ellipse(50, 12, 6, 6)});
    s.details.addPath(line({58, 29}, {47, 43}));
    s.details.addPath(line({36, 66}, {64, 66}));
    s.details.addPath(line({25, 85}, {75, 85}));
    return s;
}

ShapedPiece knight()
{
    QPainterPath head(QPointF(75, 86));
    head.cubicTo(80, 64, 82, 38, 64, 21); // back of the neck up to the poll
    head.lineTo(61, 6);                   // ear
    head.lineTo(52, 17);
    head.cubicTo(43, 18, 34, 24, 29, 33); // forehead
    head.lineTo(15, 55);                  // face
    head.cubicTo(13, 61, 17, 67, 24, 67); // muzzle and chin
    head.lineTo(35, 64);
    head.cubicTo(41, 62, 46, 58, 51, 53); // jaw back to the throat
    // The chest ends at (31, 86) and closing returns to (75, 86), so the base sits one unit into
    // the plinth.
    head.cubicTo(44, 66, 32, 74, 31, 86); // chest
    head.closeSubpath();
    ShapedPiece s;
    s.body = unite({plinth(27), head});
    s.details.addPath(ellipse(41, 33, 2.6, 2.6));
    s.details.addPath(line({21, 59}, {24, 57}));
    QPainterPath mane(QPointF(63, 25));
    mane.cubicTo(73, 42, 73, 62, 69, 80);
    s.details.addPath(mane);
    s.details.addPath(line({25, 85}, {75, 85}));
    return s;
}

ShapedPiece queen()
{
    // Five crown points at x 14, 31, 50, 69 and 86, with lower notches in between.
    const QPainterPath crown = polygon({{28, 86},
                                        {14, 33},
                                        {33, 57},
                                        {31, 23},
                                        {45, 53},
                                        {50, 17},
                                        {55, 53},
                                        {69, 23},
                                        {67, 57},
                                        {86, 33},
                                        {72, 86}});
    ShapedPiece s;
    // Each ball sits near its crown point, such as (14, 31) against the point (14, 33), so it
    // covers the sharp tip.
    s.body = unite({plinth(31), crown, ellipse(14, 31, 5.5, 5.5), ellipse(31, 20, 5.5, 5.5),
                    ellipse(50, 13, 5.5, 5.5), ellipse(69, 20, 5.5, 5.5), ellipse(86, 31, 5.5, 5.5)});
    QPainterPath band(QPointF(27, 74));
    // A quadratic curve's midpoint is 0.25 * 74 + 0.5 * 68 + 0.25 * 74 = 71, so the band bows up
    // three units in the middle.
    band.quadTo(50, 68, 73, 74);
    s.details.addPath(band);
    s.details.addPath(line({21, 85}, {79, 85}));
    return s;
}

ShapedPiece king()
{
    // Two lobes that meet in a notch at (50, 51).
    QPainterPath crown(QPointF(28, 86));
    crown.cubicTo(19, 70, 8, 50, 21, 42);
    crown.cubicTo(32, 35, 44, 41, 50, 51);
    crown.cubicTo(56, 41, 68, 35, 79, 42);
    crown.cubicTo(92, 50, 81, 70, 72, 86);
    crown.closeSubpath();
    ShapedPiece s;
    // The ellipse spans y 29 to 51 and joins the cross above to the notch between the lobes.
    s.body = unite({plinth(31), crown, ellipse(50, 40, 8, 11), roundedRect(45.5, 3, 9, 32, 1.5),
                    roundedRect(38, 11, 24, 8.5, 1.5)});
    QPainterPath band(QPointF(27, 74));
    band.quadTo(50, 68, 73, 74);
    s.details.addPath(band);
    // A centre line from the ellipse's top area down to the notch where the lobes meet.
    s.details.addPath(line({50, 30}, {50, 51}));
    s.details.addPath(line({21, 85}, {79, 85}));
    return s;
}

} // namespace

ShapedPiece merrowindShape(PieceKind kind)
{
    switch (kind) {
    case PieceKind::King: return king();
    case PieceKind::Queen: return queen();
    case PieceKind::Rook: return rook();
    case PieceKind::Bishop: return bishop();
    case PieceKind::Knight: return knight();
    case PieceKind::Pawn: return pawn();
    }
    // Empty paths for an out-of-range kind, so callers draw nothing rather than fail.
    return {};
}
