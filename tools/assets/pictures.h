#pragma once

#include "piecerender.h"

#include <QImage>

// The dotted tile that replaces the dark squares in the print diagram.
QImage printTile();

// The recorder's piece palette: white pieces on the upper row, black on the lower,
// each in the order pawn, knight, bishop, rook, queen, king.
QImage piecePalette(const PieceArtist &artist);
void paintPalette(QPainter &painter, const PieceArtist &artist);

// The program icon at one edge length.
QImage programIcon(const PieceArtist &artist, int size);
void paintProgramIcon(QPainter &painter, const PieceArtist &artist, int size);

// The splash window's picture and the main window's small picture.
QImage splashPicture(const PieceArtist &artist, const QString &titleFontFile);
QImage smallPicture(const PieceArtist &artist);

// Every piece of both sets on white and on the default dark square, 1:1 and 3x,
// and both sets on a board in the opening position.
QImage piecePreview(const PieceArtist &artist);
