#pragma once

#include <QList>
#include <QString>
#include <optional>

// Where each imported puzzle came from: "<name>.txt.credits" beside the
// collection, one line per place an import filled, tab-separated:
//   book.puzzle  source id  link  file
// (a puzzle CSV's PuzzleId and GameUrl, a PGN game's Event and Site, an EPD
// position's id). A later import into the same place takes the line's place.
namespace ImportCredits {
struct Credit {
    int place = 0;  // book * 100 + puzzle
    QString source; // the puzzle's id in its file, or its label
    QString link;   // empty when the file gives none
    QString file;   // the file's name, without its folder
};

QString creditsFile(const QString &collectionFile);

// Drops the lines of the places given and adds the credits, in one atomic step:
// an import drops the places it replaced and adds those it filled, an undo the
// other way round.
std::optional<QString> replace(const QString &collectionFile, const QList<int> &dropped,
                               const QList<Credit> &added);

// One credit as a line of the file (without its end), and back; nullopt for a
// line that is no credit.
QString lineOf(const Credit &credit);
std::optional<Credit> fromLine(const QString &line);

// The file's lines as credits, in place order; empty when there is no file.
QList<Credit> read(const QString &collectionFile);
} // namespace ImportCredits
