#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Builds collection files for tests: records in the exact 648-character form.
namespace TestCollection {

// Board text from eight rank strings, rank 1 first, each 8 characters.
inline QByteArray board(const QStringList &ranksFromOne)
{
    QByteArray out;
    for (const QString &rank : ranksFromOne)
        out += rank.toLatin1().leftJustified(8, '*', true);
    return out.leftJustified(64, '*', true);
}

// The usual test position: White king e1 and rook h1 and a1, pawn a7; Black king e8, rook a8 and h8.
inline QByteArray castlingBoard()
{
    return board({"r***c**r", "********", "********", "********", "********", "********", "p*******",
                  "R***C**R"});
}

inline QByteArray record(int book, int puzzle, const QByteArray &boardText, const QStringList &entries,
                         char status = 'x')
{
    QByteArray moves;
    for (const QString &e : entries)
        moves += e.toLatin1().leftJustified(5, ' ', true);
    moves += "0";
    QByteArray line = QByteArray::number(book).leftJustified(11, ' ') + QByteArray::number(puzzle).leftJustified(11, ' ') +
                      boardText.leftJustified(64, '*', true) + moves.leftJustified(512, ' ', true);
    line += status;
    line += QByteArray(49, ' ');
    return line;
}

inline QByteArray file(const QList<QByteArray> &records, const QByteArray &grade = "100")
{
    QByteArray out = grade + "\r\n";
    for (const QByteArray &r : records)
        out += r + "\r\n";
    return out;
}

} // namespace TestCollection
