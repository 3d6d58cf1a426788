#include "Recorder.h"

#include "board/Surface.h"
#include "collections/CollectionFile.h"
#include "core/Drill.h"
#include "platform/TextNumber.h"
#include "platform/UserInterface.h"

Recorder::Recorder(Drill &drill, QImage palette) : m_d(drill), m_palette(std::move(palette)) {}

void Recorder::cmdEditBoardClick()
{
    auto &s = m_d.s;
    s.EditMode = 1;
    RecordedCount = 0;
    m_d.tables.ClearSQLArrays();
    s.Board.clear(QLatin1Char(' '));
    for (QString &entry : s.MoveList)
        entry = QStringLiteral("     ");
    m_d.DrawRollUpBoard();
    m_d.ShowCBoard();
}

void Recorder::Command1Click()
{
    RecordedBoard = m_d.s.Board;
    m_d.s.RecordMode = 1;
}

QByteArray Recorder::recordedLine() const
{
    QByteArray line = "1          2          ";
    for (int r = 1; r <= 8; ++r) {
        for (int f = 1; f <= 8; ++f) {
            const QChar cell = RecordedBoard.at(f, r);
            line += cell == QLatin1Char(' ') ? '*' : cell.toLatin1();
        }
    }
    for (int i = 0; i < RecordedCount; ++i)
        line += fixedWidth(m_d.s.MoveList[i].toLatin1(), 5);
    line += '0';
    line += QByteArray(600, ' ');
    line += 'x';
    return line;
}

bool Recorder::cmdSaveClick()
{
    if (const auto error = CollectionIo::append(QLatin1String(FileName), recordedLine())) {
        m_d.ui.message(*error);
        return false;
    }
    m_d.ui.message(QStringLiteral("Saved."));
    return true;
}

void Recorder::SaveEditMove()
{
    m_d.ShowCBoard();
}

void Recorder::boardPress(float X, float Y)
{
    if (m_d.s.RecordMode == 1)
        recordPress();
    else if (m_d.s.EditMode == 1)
        editPress(X, Y);
}

void Recorder::recordPress()
{
    auto &s = m_d.s;
    const int file = s.ClickCol, rank = 9 - s.ClickRow;
    if (PieceInHand != 1) {
        if (RecordedCount >= MaxMoves) {
            m_d.ui.message(QStringLiteral("A puzzle keeps at most %1 recorded moves (a castling counts as two), "
                                          "and this line has them all. Press Save to keep it.")
                               .arg(MaxMoves));
            return;
        }
        FromRankText = QString::number(rank);
        FromFileText = QString::number(file);
        HeldPiece = s.Board.at(file, rank);
        s.Board.at(file, rank) = QLatin1Char(' ');
        m_d.ShowCBoard();
        PieceInHand = 1;
        return;
    }
    PieceInHand = 0;
    s.Board.at(file, rank) = HeldPiece;
    s.MoveList[RecordedCount] = (FromRankText + FromFileText + QString::number(rank) + QString::number(file))
                                    .leftJustified(5, QLatin1Char(' '));
    ++RecordedCount;
    HeldPiece = QLatin1Char(' ');
    m_d.ShowCBoard();
}

void Recorder::editPress(float X, float Y)
{
    auto &s = m_d.s;
    EditFile = s.ClickCol;
    EditRank = qint16(9 - s.ClickRow);
    SaveEditMove();
    m_d.ui.processEvents();
    PaletteOpen = 1;
    PaletteX = qint16(roundHalfEven(X));
    PaletteY = qint16(roundHalfEven(Y));
    // Near the right or bottom edge the palette opens to the left or above, so it stays on the board.
    PaletteDX = X > 180 ? -200 : 0;
    PaletteDY = Y > 180 ? -80 : 0;
    Surface::blit(m_d.board.PicBoard, PaletteX + PaletteDX, PaletteY + PaletteDY, m_palette, 0, 0, 198, 78,
                  Surface::Mode::Copy);
    m_d.ui.showBoard(m_d.board.PicBoard);
}

void Recorder::pickFromPalette(float X, float Y)
{
    m_d.s.ClickCol = qint16(roundHalfEven(X));
    m_d.s.ClickRow = qint16(roundHalfEven(Y));
    CheckForPickedPiece();
}

void Recorder::CheckForPickedPiece()
{
    auto &s = m_d.s;
    const int x = s.ClickCol, y = s.ClickRow;
    const int ox = PaletteX + PaletteDX, oy = PaletteY + PaletteDY;
    static const char pieces[] = "pkbrqc";
    PaletteOpen = 0;
    for (int i = 0; i < 6; ++i) {
        if (!(ox + 7 + 30 * i < x && x < ox + 37 + 30 * i))
            continue;
        QChar picked;
        if (oy + 9 < y && y < oy + 39)
            picked = QLatin1Char(pieces[i]);
        else if (oy + 39 < y && y < oy + 69)
            picked = QChar(QLatin1Char(pieces[i])).toUpper();
        else
            return;
        if (s.LastButton == 2)
            picked = QLatin1Char(' ');
        s.Board.at(EditFile, EditRank) = picked;
        m_d.ShowCBoard();
        return;
    }
}
