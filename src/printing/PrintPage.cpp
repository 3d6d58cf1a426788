/*
 * Turns a captured board picture into one printed page: the title centred at the top, the board
 * under it with an outline, file letters under the board and rank digits to its left, and the side
 * to move below, the whole block centred on the page. boardOf crops the board out of the print
 * picture at screen scale, and sharpBoardOf crops the same area from a picture drawn at a larger
 * scale. draw always takes the board's size from boardOf, and takes its pixels from the sharp
 * image when one is given. Every change draw makes to the painter lies between its save and
 * restore.
 */
#include "PrintPage.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

namespace {
// Square is the side of one board square in picture pixels, so eight squares span 368 pixels; the
// width and height bound the crop in boardOf and sharpBoardOf.
constexpr int BoardWidth = 369, BoardHeight = 367, Square = 46;

QFont pageFont(double points, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
} // namespace

QImage PrintPage::boardOf(const QImage &picture)
{
    // The crop starts at (1, 1) to skip row and column 0. Intersecting it with the picture keeps
    // it inside smaller pictures: a 200 x 200 picture gives a 199 x 199 crop from (1, 1).
    return picture.copy(QRect(1, 1, BoardWidth - 1, BoardHeight - 1) & picture.rect().adjusted(1, 1, 0, 0));
}

QImage PrintPage::sharpBoardOf(const QImage &drawn, qreal scale)
{
    // The boardOf rectangle multiplied by scale. At scale 2 it is (2, 2, 736, 732); toAlignedRect
    // rounds fractional scales outward to whole pixels.
    const QRect board = QRectF(scale, scale, (BoardWidth - 1) * scale, (BoardHeight - 1) * scale).toAlignedRect();
    QImage part = drawn.copy(board & drawn.rect());
    part.setDevicePixelRatio(1.0);
    return part;
}

void PrintPage::draw(QPainter &painter, const QRectF &page, const QImage &picture, const PrintCaption &caption,
                     double screenToPage, const QImage &sharp)
{
    const QImage board = boardOf(picture);
    // The board keeps its screen size: at 6.25 dots per pixel, a 368-pixel board becomes 2300
    // dots.
    const QSizeF boardSize(board.width() * screenToPage, board.height() * screenToPage);
    const QFont titleFont = pageFont(14, true), labelFont = pageFont(9, false), moveFont = pageFont(11, false);
    const QFontMetricsF title(titleFont, painter.device()), label(labelFont, painter.device()),
        move(moveFont, painter.device());
    const double gap = title.height() * 0.6;
    // The rank column is one digit wide plus half a gap; the text box below stops gap / 2 short of
    // the board, which leaves that space between the digits and the board.
    const double rankWidth = label.horizontalAdvance(QStringLiteral("8")) + gap / 2;

    // The block: title, gap, board with its files, gap, side to move; centred both ways.
    const double blockHeight = title.height() + gap + boardSize.height() + label.height() + gap + move.height();
    // When the block is taller than the page, it starts at the page top and runs past the bottom
    // rather than above the top.
    const double top = page.top() + std::max(0.0, (page.height() - blockHeight) / 2);
    // Only the board's width is centred, so the rank column to its left does not push the board
    // sideways.
    const double boardLeft = page.left() + (page.width() - boardSize.width()) / 2;
    const QRectF boardRect(QPointF(boardLeft, top + title.height() + gap), boardSize);

    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(titleFont);
    painter.drawText(QRectF(page.left(), top, page.width(), title.height()), Qt::AlignHCenter | Qt::AlignTop,
                     caption.title);
    // Both images are stretched into the same boardRect, so a sharp image must cover the same area
    // as boardOf, as sharpBoardOf's crop does.
    painter.drawImage(boardRect, sharp.isNull() ? board : sharp);
    // An outline all round: the picture has the board's lines on its right and bottom only.
    const double line = screenToPage;
    painter.setPen(QPen(Qt::black, line));
    // The pen is one screen pixel wide in page units. Growing the rectangle by half a line puts
    // the whole stroke outside the board's pixels.
    painter.drawRect(boardRect.adjusted(-line / 2, -line / 2, line / 2, line / 2));

    // Each square's name at the middle of its column and row; picture pixel 0 of the
    // board is the grid's column 1, so the squares start one pixel to the left.
    painter.setFont(labelFont);
    for (int i = 0; i < 8; ++i) {
        // For column 0 the middle is (0 + 23 - 1) = 22 screen pixels from the board's left edge,
        // then scaled to page units.
        const double middle = (i * Square + Square / 2.0 - 1) * screenToPage;
        // When the board is turned, i = 0 gives file 'h' and rank '1' instead of 'a' and '8'.
        const QChar file = QLatin1Char(char(caption.blackSide ? 'h' - i : 'a' + i));
        const QChar rank = QLatin1Char(char(caption.blackSide ? '1' + i : '8' - i));
        // The box is two squares wide and centred on the column's middle, so a centred letter sits
        // under its column.
        painter.drawText(QRectF(boardRect.left() + middle - Square * screenToPage, boardRect.bottom(),
                                2.0 * Square * screenToPage, label.height()),
                         Qt::AlignHCenter | Qt::AlignTop, QString(file));
        painter.drawText(QRectF(boardRect.left() - rankWidth, boardRect.top() + middle - label.height() / 2,
                                rankWidth - gap / 2, label.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString(rank));
    }
    painter.setFont(moveFont);
    // The side to move goes below the file letters, one gap further down.
    painter.drawText(QRectF(page.left(), boardRect.bottom() + label.height() + gap, page.width(), move.height()),
                     Qt::AlignHCenter | Qt::AlignTop, caption.sideToMove);
    painter.restore();
}
