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

// Adds the credits of one import, in one atomic step.
std::optional<QString> record(const QString &collectionFile, const QList<Credit> &credits);

// Drops the lines of the places an undone import had filled.
std::optional<QString> forget(const QString &collectionFile, const QList<int> &places);

// The file's lines as credits, in place order; empty when there is no file.
QList<Credit> read(const QString &collectionFile);
} // namespace ImportCredits
