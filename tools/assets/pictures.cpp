#include "pictures.h"

#include <QPainterPath>
#include <QRawFont>
#include <QTransform>

namespace {

const QColor kDarkSquare(204, 204, 153);
const QColor kLightSquare(255, 255, 255);
const QColor kFrame(40, 40, 40);

} // namespace

QImage printTile()
{
    // Row 0 stays white so neighbouring tiles are parted by a light line; below it a
    // black dot on every odd row and odd column of a pale paper colour.
    QImage tile(47, 47, QImage::Format_RGB32);
    for (int y = 0; y < 47; ++y)
        for (int x = 0; x < 47; ++x) {
            QRgb c = qRgb(236, 233, 216);
            if (y == 0)
                c = qRgb(255, 255, 255);
            else if (y % 2 == 1 && x % 2 == 1)
                c = qRgb(0, 0, 0);
            tile.setPixel(x, y, c);
        }
    return tile;
}

QImage piecePalette(const PieceArtist &artist)
{
    QImage img(198, 78, QImage::Format_RGB32);
    QPainter p(&img);
    paintPalette(p, artist);
    return img;
}

void paintPalette(QPainter &p, const PieceArtist &artist)
{
    // The recorder's pick test knows this geometry: cells 30 pixels wide from x = 7,
    // rows from y = 9 to 39 and from 39 to 69.
    constexpr int left = 7, top = 9, cell = 30;
    // Raised blue bevel round a sunken panel.
    p.fillRect(QRect(0, 0, 198, 78), QColor(24, 64, 176));
    p.fillRect(0, 0, 198, 2, QColor(120, 160, 240));
    p.fillRect(0, 0, 2, 78, QColor(120, 160, 240));
    p.fillRect(0, 76, 198, 2, QColor(8, 24, 96));
    p.fillRect(196, 0, 2, 78, QColor(8, 24, 96));
    p.fillRect(4, 6, 190, 66, QColor(8, 24, 96));
    p.fillRect(5, 7, 189, 65, QColor(120, 160, 240));
    p.fillRect(5, 7, 188, 64, QColor(236, 233, 216));

    const PieceKind order[6] = {PieceKind::Pawn, PieceKind::Knight, PieceKind::Bishop,
                                PieceKind::Rook, PieceKind::Queen,  PieceKind::King};
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 6; ++i) {
            const QRect square(left + cell * i, top + cell * row, cell, cell);
            p.fillRect(square, (i + row) % 2 ? kDarkSquare : kLightSquare);
            artist.draw(p, PieceStyle::Standard, order[i], row == 0 ? PieceSide::White : PieceSide::Black,
                        QRectF(square).adjusted(2, 2, -2, -2));
        }
    }
    p.setPen(QColor(96, 96, 96));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawRect(left - 1, top - 1, 6 * cell + 1, 2 * cell + 1);
}

QImage programIcon(const PieceArtist &artist, int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    paintProgramIcon(p, artist, size);
    return img;
}

void paintProgramIcon(QPainter &p, const PieceArtist &artist, int size)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal s = size;
    const qreal border = std::max(1.0, s / 16.0);
    const QRectF outer(0, 0, s, s);
    QPainterPath frame;
    frame.addRoundedRect(outer, s / 8.0, s / 8.0);
    p.fillPath(frame, kFrame);

    // A corner of the board: two by two squares, the light one top left as on a
    // real board's a8 corner.
    const QRectF board = outer.adjusted(border, border, -border, -border);
    p.save();
    p.setClipRect(board);
    const qreal half = board.width() / 2.0;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            p.fillRect(QRectF(board.left() + c * half, board.top() + r * half, half, half),
                       (r + c) % 2 ? kDarkSquare : kLightSquare);
    p.restore();

    // The knight stands over the corner. Below 32 pixels shading, rim and inner lines
    // only blur, so the small sizes get a plain dark silhouette, drawn larger and cut
    // off at the plinth by the frame.
    if (size < 32) {
        const qreal k = board.width() * 1.15;
        const QRectF box(board.center().x() - k / 2.0 - board.width() * 0.04, board.top() - k * 0.03, k, k);
        QTransform t;
        t.translate(box.left(), box.top());
        t.scale(k / 100.0, k / 100.0);
        p.setClipRect(board);
        p.fillPath(t.map(merrowindShape(PieceKind::Knight).body), QColor(24, 20, 20));
    } else {
        const qreal k = board.width() * 0.98;
        const QRectF box(board.center().x() - k / 2.0, board.bottom() - k + board.width() * 0.03, k, k);
        artist.draw(p, PieceStyle::Merrowind, PieceKind::Knight, PieceSide::Black, box);
    }
}

namespace {

// A line of text as an outline, laid out from the font file's own advances.
QPainterPath textPath(const QRawFont &font, const QString &text)
{
    QPainterPath path;
    const auto glyphs = font.glyphIndexesForString(text);
    const auto advances = font.advancesForGlyphIndexes(glyphs);
    qreal x = 0;
    for (int i = 0; i < glyphs.size(); ++i) {
        path.addPath(font.pathForGlyph(glyphs[i]).translated(x, 0));
        x += advances[i].x();
    }
    return path;
}

struct Placed {
    int col, row;
    PieceKind kind;
    PieceSide side;
};

// A strip of board with pieces on it, squares `cell` pixels wide, dark frame round it.
void drawBoardStrip(QPainter &p, const PieceArtist &artist, PieceStyle style, QPointF topLeft, int cols,
                    int rows, qreal cell, std::initializer_list<Placed> pieces)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            p.fillRect(QRectF(topLeft.x() + c * cell, topLeft.y() + r * cell, cell, cell),
                       (r + c) % 2 ? kDarkSquare : kLightSquare);
    for (const Placed &piece : pieces)
        artist.draw(p, style, piece.kind, piece.side,
                    QRectF(topLeft.x() + piece.col * cell, topLeft.y() + piece.row * cell, cell, cell)
                        .adjusted(cell * 0.04, cell * 0.04, -cell * 0.04, -cell * 0.04));
    p.setPen(QPen(kFrame, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(topLeft.x() - 1, topLeft.y() - 1, cols * cell + 1, rows * cell + 1));
    p.restore();
}

} // namespace

QImage splashPicture(const PieceArtist &artist, const QString &titleFontFile)
{
    QImage img(197, 157, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    using K = PieceKind;
    constexpr PieceSide W = PieceSide::White, B = PieceSide::Black;
    // The top of a board with a back-rank mate on it: the rook has just arrived on d8.
    drawBoardStrip(p, artist, PieceStyle::Standard, QPointF(11, 6), 8, 4, 22,
                   {{6, 0, K::King, B},
                    {5, 1, K::Pawn, B},
                    {6, 1, K::Pawn, B},
                    {7, 1, K::Pawn, B},
                    {1, 2, K::Queen, B},
                    {2, 2, K::Bishop, B},
                    {3, 0, K::Rook, W},
                    {4, 3, K::Knight, W},
                    {0, 3, K::Pawn, W}});

    const QRawFont title(titleFontFile, 30.0, QFont::PreferNoHinting);
    if (title.isValid()) {
        QPainterPath word = textPath(title, QStringLiteral("Brennolix"));
        const QRectF b = word.boundingRect();
        word.translate(98.5 - b.center().x(), 128 - b.bottom() + 0.0);
        p.fillPath(word, QColor(52, 60, 40));
        QRawFont small(titleFontFile, 11.0, QFont::PreferNoHinting);
        QPainterPath sub = textPath(small, QStringLiteral("chess puzzle trainer"));
        const QRectF sb = sub.boundingRect();
        sub.translate(98.5 - sb.center().x(), 147 - sb.bottom());
        p.fillPath(sub, QColor(110, 110, 90));
    }
    return img;
}

QImage smallPicture(const PieceArtist &artist)
{
    QImage img(59, 33, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Two squares, big enough that the pieces read at a glance.
    drawBoardStrip(p, artist, PieceStyle::Standard, QPointF(2, 3), 2, 1, 28,
                   {{0, 0, PieceKind::King, PieceSide::White}, {1, 0, PieceKind::Knight, PieceSide::Black}});
    return img;
}

QImage piecePreview(const PieceArtist &artist)
{
    // Rows: Standard then Merrowind; in each, white pieces then black pieces, each on
    // a light and on a dark square. 1:1 on top, the same scaled 3x below.
    constexpr int sq = 46;
    const QList<QColor> squares = {kLightSquare, kDarkSquare};
    QImage small(12 * sq, 4 * sq, QImage::Format_RGB32);
    small.fill(Qt::gray);
    int row = 0;
    for (PieceStyle style : {PieceStyle::Standard, PieceStyle::Merrowind}) {
        for (int shade = 0; shade < 2; ++shade, ++row) {
            int col = 0;
            for (PieceSide side : {PieceSide::White, PieceSide::Black}) {
                for (PieceKind kind : kAllKinds) {
                    const QRect square(col * sq, row * sq, sq, sq);
                    {
                        QPainter p(&small);
                        p.fillRect(square, squares[(shade + col) % 2]);
                    }
                    blitPiece(small, square.topLeft(), artist.render(style, kind, side));
                    ++col;
                }
            }
        }
    }
    // Then a board in the opening position for each set, squares as the program paints them.
    const std::array<PieceKind, 8> backRank = {PieceKind::Rook,  PieceKind::Knight, PieceKind::Bishop,
                                               PieceKind::Queen, PieceKind::King,   PieceKind::Bishop,
                                               PieceKind::Knight, PieceKind::Rook};
    QList<QImage> boards;
    for (PieceStyle style : {PieceStyle::Standard, PieceStyle::Merrowind}) {
        QImage board(369, 367, QImage::Format_RGB32);
        {
            QPainter p(&board);
            for (int c = 0; c < 8; ++c)
                for (int r = 0; r < 8; ++r)
                    p.fillRect(46 * c, 46 * r, 47, 47, (c + r) % 2 ? kDarkSquare : kLightSquare);
        }
        for (int c = 0; c < 8; ++c) {
            const QPoint top(2 + 46 * c, 2);
            blitPiece(board, top, artist.render(style, backRank[c], PieceSide::Black));
            blitPiece(board, top + QPoint(0, 46), artist.render(style, PieceKind::Pawn, PieceSide::Black));
            blitPiece(board, top + QPoint(0, 276), artist.render(style, PieceKind::Pawn, PieceSide::White));
            blitPiece(board, top + QPoint(0, 322), artist.render(style, backRank[c], PieceSide::White));
        }
        boards << board;
    }

    const int boardsTop = small.height() + 8;
    const int zoomTop = boardsTop + 367 + 8;
    QImage out(small.width() * 3, zoomTop + small.height() * 3, QImage::Format_RGB32);
    out.fill(QColor(64, 64, 64));
    QPainter p(&out);
    p.drawImage(0, 0, small);
    p.drawImage(0, boardsTop, boards[0]);
    p.drawImage(369 + 8, boardsTop, boards[1]);
    p.drawImage(0, zoomTop, small.scaled(small.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    return out;
}
