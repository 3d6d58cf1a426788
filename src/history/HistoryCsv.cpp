/*
 * Exports the history as CSV. Rows gather in one buffer that is written out each time it passes 64
 * KiB. The command line path opens the store itself and writes through a QSaveFile, so a failed
 * export leaves any earlier file at that path as it was.
 */
#include "HistoryCsv.h"

#include "HistoryStore.h"

#include <QDir>
#include <QSaveFile>
#include <QTextStream>
#include <cstring>

namespace {
// Quotes a field only when it holds a comma, a quote or a newline, doubling each quote inside: a"b
// becomes "a""b".
QString csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

const char *const Flag = "--export-history";
} // namespace

bool writeHistoryCsv(HistoryStore &store, QIODevice &out)
{
    QByteArray chunk = "started,ended,collection,book,puzzle,result,seconds,right,wrong\n";
    bool ok = true;
    store.forEachAttempt([&](const Attempt &a) {
        chunk += QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9\n")
                     .arg(a.started.toUTC().toString(Qt::ISODate), a.ended.toUTC().toString(Qt::ISODate),
                          csvField(a.collection))
                     .arg(a.book)
                     .arg(a.puzzle)
                     .arg(resultName(a.result))
                     .arg(a.seconds, 0, 'f', 1)
                     .arg(a.rightPresses)
                     .arg(a.wrongPresses)
                     .toUtf8();
        if (chunk.size() > (1 << 16)) {
            // After the first short write, ok stays false and later chunks are dropped without
            // being written.
            ok = ok && out.write(chunk) == chunk.size();
            chunk.clear();
        }
    });
    return ok && out.write(chunk) == chunk.size();
}

bool HistoryExportCommand::requested(const char *argument)
{
    return std::strcmp(argument, Flag) == 0;
}

int HistoryExportCommand::run(const QStringList &arguments, const QString &folder, const QString &userDir,
                              QTextStream &err)
{
    const qsizetype at = arguments.indexOf(QLatin1String(Flag));
    // The file name must follow the flag and must not look like another option.
    if (at < 0 || at + 1 >= arguments.size() || arguments.at(at + 1).startsWith(QLatin1String("--"))) {
        err << "Usage: brennolix --export-history FILE.csv\n";
        return 2;
    }
    // A relative FILE is resolved against userDir.
    const QString path = QDir(userDir).absoluteFilePath(arguments.at(at + 1));
    HistoryStore store(folder);
    const bool opened = store.open();
    // Said even when the open succeeded, e.g. that a damaged history was set aside and a new one
    // started.
    if (const auto problem = store.takeProblem())
        err << *problem << '\n';
    if (!opened)
        return 1;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        err << "Cannot write " << QDir::toNativeSeparators(path) << ": " << file.errorString() << '\n';
        return 1;
    }
    if (!writeHistoryCsv(store, file) || !file.commit()) {
        err << "Cannot write " << QDir::toNativeSeparators(path) << ": " << file.errorString() << '\n';
        return 1;
    }
    return 0;
}
