/*
 * Paints the board's four surfaces: DrawRollUpBoard fills checkered squares into all of them,
 * ShowCBoard composes a position from picBack on picWork and copies it to PicBoard, and
 * RedrawBoard copies picWork back. Marks drawn over a position go through drawOver, which keeps
 * them in m_over so setScale can rebuild the surfaces and replay squares, position and marks in
 * order; each of the three full redraws empties that list.
 */
#include "BoardRenderer.h"

#include "platform/TextNumber.h"

#include <QFont>
#include <QPainter>
#include <cmath>

using namespace BoardGeometry;

BoardRenderer::BoardRenderer(const PieceSets &sets) : PicBoard(Surface::make(Width, Height)), m_sets(sets)
{
    SetBoardSize();
}

void BoardRenderer::SetBoardSize()
{
    // Resizing would throw the drawing away, so only surfaces of the wrong size are made anew.
    const QSize size = Surface::boardSize(PicBoard);
    for (QImage *surface : {&picBack, &picWork, &picWorkBoard}) {
        if (surface->size() != PicBoard.size() || surface->devicePixelRatio() != scale())
            *surface = Surface::make(size.width(), size.height(), scale());
    }
}

void BoardRenderer::setScale(qreal newScale)
{
    if (newScale <= 0.0 || newScale == scale())
        return;
    const QSize size = Surface::boardSize(PicBoard);
    PicBoard = Surface::make(size.width(), size.height(), newScale);
    SetBoardSize();
    // The records are moved out because DrawRollUpBoard and ShowCBoard clear m_over; replaying
    // through drawOver records them again.
    const auto over = std::move(m_over);
    m_over.clear();
    // Saved before DrawRollUpBoard resets it, so only a position that was shown is composed again.
    const bool positionShown = m_positionShown;
    DrawRollUpBoard();
    if (positionShown)
        ShowCBoard(m_shownGrid, m_shownBlackMode);
    for (const auto &draw : over)
        drawOver(draw);
}

void BoardRenderer::drawOver(std::function<void()> draw)
{
    draw();
    m_over.push_back(std::move(draw));
}

void BoardRenderer::drawPalette(int x, int y)
{
    // The palette is fetched inside the draw, so a replay after setScale gets the one made for the
    // new scale.
    drawOver([this, x, y] {
        const QImage palette = m_sets.palette(scale());
        const QSize size = Surface::boardSize(palette);
        Surface::blit(PicBoard, x, y, palette, 0, 0, size.width(), size.height(), Surface::Mode::Copy);
    });
}

void BoardRenderer::applyColorText(const QString &text)
{
    // The fmod keeps the value below 2^32 in size so the long long cast stays in range:
    // "4294967297" gives 1, and "-1" gives -1, stored as 0xFFFFFFFF.
    double value = std::nearbyint(textToNumber(text));
    if (!std::isfinite(value))
        value = 0.0; // "1e400" is no number a colour can be
    // Out-of-range texts wrap like a 32-bit integer rather than failing.
    BoardColor = quint32(static_cast<long long>(std::fmod(value, 4294967296.0)));
}

void BoardRenderer::ChangeRollSquareColor()
{
    // Any colour other than BoardColor turns into BoardColor, so a start of 0 still falls into the
    // alternation; a BoardColor of 0xFFFFFF makes every square white.
    SquareColor = (SquareColor == BoardColor) ? 0xFFFFFFu : BoardColor;
}

void BoardRenderer::DrawRollUpBoard()
{
    m_over.clear();
    m_positionShown = false;
    // Nine toggles per column (one before it, one per square) start neighbouring columns on
    // opposite colours; the 72 toggles in all leave SquareColor as it began, so repeated calls
    // paint the same pattern.
    for (int i = 1; i <= 8; ++i) {
        ChangeRollSquareColor();
        for (int j = 1; j <= 8; ++j) {
            ChangeRollSquareColor();
            const int x = Square * (i - 1), y = Square * (j - 1);
            const QRgb color = Surface::fromStored(SquareColor);
            for (QImage *surface : {&PicBoard, &picWorkBoard, &picWork, &picBack})
                Surface::fill(*surface, x, y, x + Square, y + Square, color);
        }
    }
}

const PieceSet::Picture *BoardRenderer::pictureFor(QChar code, bool blackMode) const
{
    // The user's lower-case pieces are looked up as upper case to get the Black pictures.
    if (blackMode)
        code = swapSides(code);
    const PieceSet *set = m_sets.byName(ChessSet, scale());
    return set ? set->forCode(code) : nullptr;
}

void BoardRenderer::ShowCBoard(const BoardGrid &grid, bool blackMode)
{
    using Surface::Mode;
    m_over.clear();
    m_shownGrid = grid;
    m_shownBlackMode = blackMode;
    m_positionShown = true;
    const QSize size = Surface::boardSize(PicBoard);
    Surface::blit(picWork, 0, 0, picBack, 0, 0, size.width(), size.height(), Mode::Copy);
    for (int f = 1; f <= 8; ++f) {
        for (int r = 1; r <= 8; ++r) {
            const PieceSet::Picture *picture = pictureFor(grid.at(f, r), blackMode);
            if (!picture)
                continue;
            // The mask is ANDed in before the sprite is XORed, so the square shows around the
            // piece; cells with no picture keep the bare square.
            Surface::blit(picWork, pieceX(f), pieceY(r), picture->mask, 1, 1, 46, 46, Mode::And);
            Surface::blit(picWork, pieceX(f), pieceY(r), picture->sprite, 1, 1, 46, 46, Mode::Xor);
        }
    }
    const QRgb black = qRgb(0, 0, 0);
    Surface::outline(picWork, 0, 0, size.width() - 1, size.height() - 1, black);
    Surface::blit(PicBoard, 0, 0, picWork, 0, 0, size.width(), size.height(), Mode::Copy);
    Surface::outline(PicBoard, 0, 0, size.width() - 1, size.height() - 1, black);
}

void BoardRenderer::RedrawBoard()
{
    m_over.clear();
    // Restores the composed position, wiping the end frame, notice and palette, which are drawn
    // only onto PicBoard.
    Surface::blit(PicBoard, 0, 0, picWork, 0, 0, Width, Height, Surface::Mode::Copy);
}

void BoardRenderer::drawEndFrame(int column, int row)
{
    // Column 3, row 2 gives a frame from (92, 46) to (137, 91).
    const int x = Square * (column - 1), y = Square * (row - 1);
    drawOver([this, x, y] { Surface::outline(PicBoard, x, y, x + 45, y + 45, qRgb(128, 128, 128)); });
}

void BoardRenderer::drawNotice(const QString &text)
{
    drawOver([this, text] { drawNoticeBox(text); });
}

void BoardRenderer::drawNoticeBox(const QString &text)
{
    // The black box, five pixels lower and to the right, shows as the cyan box's shadow.
    Surface::fill(PicBoard, 105, 105, 355, 165, qRgb(0, 0, 0));
    Surface::fill(PicBoard, 100, 100, 350, 160, qRgb(0, 255, 255));
    Surface::fill(PicBoard, 120, 120, 120, 120, qRgb(255, 255, 255));
    QPainter painter(&PicBoard);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0));
    painter.drawText(QRect(120, 120, 230, 40), Qt::AlignLeft | Qt::AlignTop, text);
}
