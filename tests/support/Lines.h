#pragma once

#include "TestCollection.h"

// The small collection most drill tests play: three puzzles in book 1, one in book 2.
//  1: castle short (king e1-g1, rook h1-f1), Black castles long, then a7-a8 promotes: three user moves.
//  2: rook a1-a2, Black's king e8-f8, rook a2-a8 ends it.
//  3: rook h1-h2 and nothing more.
//  book 2, puzzle 1: like 2.
namespace Lines {
using namespace TestCollection;

inline QByteArray puzzle1(char status = 'x')
{
    return record(1, 1, castlingBoard(), {"1517", "1816", "8583", "8184", "7181"}, status);
}
inline QByteArray puzzle2(char status = 'x')
{
    return record(1, 2, castlingBoard(), {"1121", "8586", "2181"}, status);
}
inline QByteArray puzzle3(char status = 'x') { return record(1, 3, castlingBoard(), {"1828"}, status); }
inline QByteArray book2(char status = 'x') { return record(2, 1, castlingBoard(), {"1121", "8586", "2181"}, status); }

inline QByteArray collection(const QByteArray &grade = "100")
{
    return file({puzzle1(), puzzle2(), puzzle3(), book2()}, grade);
}
} // namespace Lines
