#pragma once

#include <QIODevice>
#include <QTextStream>

class HistoryStore;

// Every attempt of the history as CSV, one row each in the order they ended,
// after the header row
// started,ended,collection,book,puzzle,result,seconds,right,wrong
// Times are UTC in ISO 8601, the collection is its file's base name ("mates1"),
// the result one of passed, missed, shown, left. False when the device would
// not take the rows.
bool writeHistoryCsv(HistoryStore &store, QIODevice &out);

// brennolix --export-history FILE.csv: the same export without a window.
// Exit status 0 when written, 1 when the history or the file failed, 2 on bad arguments.
namespace HistoryExportCommand {
bool requested(const char *argument);
// folder: the data folder holding the history; userDir: where a relative FILE lies.
int run(const QStringList &arguments, const QString &folder, const QString &userDir, QTextStream &err);
} // namespace HistoryExportCommand
