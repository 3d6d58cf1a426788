#pragma once

#include "ImportCredits.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>
#include <optional>

// What an import replaces is never lost. "<name>.txt.bak" keeps one copy of
// every record an import (or an undo) replaced: a record replaced again takes
// the place of its older copy, so a retried import does not pile copies up.
// "<name>.txt.undo" holds what the last import replaced and the places it
// filled, so that it can be taken back; a line "credit<TAB>..." there keeps a
// replaced record's line of the credits file. Each file is written in one atomic step.
namespace ImportBackup {
QString backupFile(const QString &collectionFile);
QString undoFile(const QString &collectionFile);

// Whether the collection, its backup and their folder can be written: asked
// before anything is written, so a refused write leaves no trace either.
std::optional<QString> checkWritable(const QString &collectionFile);

// Adds the records (648-character lines) to the backup.
std::optional<QString> keep(const QString &collectionFile, const QVector<QByteArray> &records);

// The last import: the places it filled (book * 100 + puzzle), the records it
// replaced and the credit lines that went with them.
std::optional<QString> recordImport(const QString &collectionFile, const QList<int> &filled,
                                    const QVector<QByteArray> &replaced,
                                    const QList<ImportCredits::Credit> &replacedCredits = {});

// Takes the last import back: its puzzles leave, the records they replaced come
// back (with the statuses they had then, and their credit lines), and the undo record is gone.
// summary says what was done, or that there is nothing to undo.
std::optional<QString> undo(const QString &collectionFile, QString *summary);
} // namespace ImportBackup
