/*
 * Runs the command-line import and its undo. run() walks the arguments into an ImportRequest and
 * rejects any bad one with the usage text and status 2; --help and --undo-import finish at once,
 * so later arguments are never read. A PuzzleImport then reads the file in prepare() and proves
 * its puzzles while a local event loop waits for its finished signal, with progress printed to
 * err. Only with --yes does apply() write anything. The report and summaries go to out, and errors
 * and progress go to err.
 */
#include "ImportCommand.h"

#include "ImportBackup.h"
#include "PuzzleImport.h"

#include <QDir>
#include <QEventLoop>

namespace {
// Printed by --help, printed after every argument error by bad(), and returned by usage().
const char *const Usage =
    "usage: brennolix --import FILE --into NAME --book N|all [--append] [--depth D] [--time-limit S]\n"
    "                 [--engine PROGRAM] [--engines N] [--themes LIST] [--rating MIN-MAX] [--skip N] [--limit N] [--yes]\n"
    "       brennolix --undo-import NAME\n"
    "       brennolix --help | --version\n"
    "       brennolix [--author]   the training window (--author: with the recorder's buttons)\n"
    "\n"
    "  --import FILE       a PGN, EPD or puzzle CSV file (a relative path is taken from the current folder)\n"
    "  --into NAME         the collection, by its file name: mates1, WTactic2, Najdorf1 (any case)\n"
    "  --book N|all        the book to fill, 1 to 5, or all five\n"
    "  --append            fill only the book's free places; without it the book's records are replaced\n"
    "  --depth D           the engine's search depth, 1 to 60 (18 unless given)\n"
    "  --time-limit S      seconds a search may take before the import stops (60 up to depth 18,\n"
    "                      twice that for every three plies more)\n"
    "  --engine PROGRAM    a UCI engine other than Stockfish\n"
    "  --engines N         engines proving at once (one for each core unless given)\n"
    "  --themes LIST       only puzzles with any of these themes (a puzzle CSV's Themes), comma-separated\n"
    "  --rating MIN-MAX    only puzzles rated within the range (a puzzle CSV's Rating)\n"
    "  --skip N            leave out the file's first N puzzles\n"
    "  --limit N           stop after N puzzles accepted\n"
    "  --yes               write the accepted puzzles; without it nothing is written\n"
    "  --undo-import NAME  put back the records the last import into NAME replaced\n"
    "  --help, -h          print this and exit\n"
    "  --version           print the program's version and exit\n"
    "\n"
    "Exit status: 0 puzzles accepted (and written with --yes), 1 none accepted or the import stopped\n"
    "(engine failure, timeout), 2 bad arguments, an unreadable file or no engine, 3 not written.\n";

// The name is turned into its collection file first, and a name that maps to none gives status 2.
// A failed ImportBackup::undo gives status 3. Otherwise the summary goes to out with status 0,
// including when there was nothing to undo.
int undo(const QString &name, QTextStream &out, QTextStream &err)
{
    QString file;
    if (auto error = PuzzleImport::collectionFileFor(name, &file)) {
        err << *error << '\n';
        err.flush();
        return 2;
    }
    QString summary;
    if (auto error = ImportBackup::undo(file, &summary)) {
        err << *error << '\n';
        err.flush();
        return 3;
    }
    out << summary << '\n';
    out.flush();
    return 0;
}
} // namespace

const char *ImportCommand::usage()
{
    return Usage;
}

bool ImportCommand::requested(const char *argument)
{
    // Either option alone is enough to choose the command line; --into, --book and the other
    // options never are on their own.
    return qstrcmp(argument, "--import") == 0 || qstrcmp(argument, "--undo-import") == 0;
}

int ImportCommand::run(const QStringList &arguments, QTextStream &out, QTextStream &err, const QString &userDir)
{
    // Only the options given change the request; the others keep the request's own defaults.
    ImportRequest request;
    bool yes = false, haveBook = false;
    // Returns 2, so that each check can end run() with "return bad(...)".
    const auto bad = [&err](const QString &why) {
        err << why << "\n\n" << Usage;
        err.flush();
        return 2;
    };
    // Relative paths are resolved against the folder the user started in, not the program's
    // current folder; an absolute path passes through QDir::filePath unchanged.
    const QDir user(userDir);
    // Starts at 1 because argument 0 is the program itself.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        // Takes the option's value by moving i past it, so the loop does not see the value again
        // as an argument; gives false when the option is the last argument.
        const auto value = [&](QString &into) {
            if (i + 1 >= arguments.size())
                return false;
            into = arguments.at(++i);
            return true;
        };
        QString v;
        // Reset for each argument, so a value parsed for an earlier option never counts as ok
        // here.
        bool ok = false;
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out << Usage;
            out.flush();
            return 0;
        } else if (a == QLatin1String("--yes")) {
            yes = true;
        } else if (a == QLatin1String("--append")) {
            request.append = true;
        } else if (a == QLatin1String("--undo-import")) {
            if (!value(v))
                return bad(QStringLiteral("--undo-import needs a collection name"));
            // --into and --book are not needed for an undo, and nothing after this argument is
            // checked.
            return undo(v, out, err);
        } else if (a == QLatin1String("--import")) {
            if (!value(v))
                return bad(QStringLiteral("--import needs a file"));
            // puzzleFile holds the resolved path used for reading, and fileAsGiven holds the text
            // exactly as typed.
            request.puzzleFile = user.filePath(v);
            request.fileAsGiven = v;
        } else if (a == QLatin1String("--into")) {
            if (!value(request.collection))
                return bad(QStringLiteral("--into needs a collection name"));
        } else if (a == QLatin1String("--engine")) {
            if (!value(v))
                return bad(QStringLiteral("--engine needs a program"));
            // A bare name is looked up on the path, like a shell would.
            request.engine = v.contains(QLatin1Char('/')) ? user.filePath(v) : v;
        } else if (a == QLatin1String("--book")) {
            if (!value(v))
                return bad(QStringLiteral("--book needs 1 to 5 or all"));
            // "all", in any case, is stored as 0, the value that stands for all five books.
            request.book = v.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0 ? 0 : v.toInt(&ok);
            if (request.book != 0 && (!ok || request.book < 1 || request.book > 5))
                return bad(QStringLiteral("--book needs 1 to 5 or all, not \"%1\"").arg(v));
            // Needed because book 0 is a valid value, so the request's field alone cannot show
            // whether --book was given.
            haveBook = true;
        } else if (a == QLatin1String("--depth")) {
            // The comma operator stores the number and then tests ok, so "abc", "0" and "61" are
            // all refused.
            if (!value(v) || (request.depth = v.toInt(&ok), !ok) || request.depth < 1 || request.depth > 60)
                return bad(QStringLiteral("--depth needs a number from 1 to 60"));
        } else if (a == QLatin1String("--themes")) {
            // Empty parts are dropped, so "mateIn2,,fork" gives two themes and a lone "," gives an
            // empty list, which is refused.
            if (!value(v) || (request.themes = v.split(QLatin1Char(','), Qt::SkipEmptyParts)).isEmpty())
                return bad(QStringLiteral("--themes needs a list of themes, such as mateIn2,fork"));
            for (QString &theme : request.themes)
                theme = theme.trimmed();
        } else if (a == QLatin1String("--rating")) {
            // A missing value gives an empty range, which leaves low and high false. "1200-1800"
            // splits into two parts, but "-5-10" splits into three and is refused.
            const QStringList range = value(v) ? v.split(QLatin1Char('-')) : QStringList();
            bool low = false, high = false;
            if (range.size() == 2) {
                request.ratingMin = range[0].toInt(&low);
                request.ratingMax = range[1].toInt(&high);
            }
            if (!low || !high || request.ratingMin < 0 || request.ratingMax < request.ratingMin)
                return bad(QStringLiteral("--rating needs a range such as 1200-1800"));
        } else if (a == QLatin1String("--skip") || a == QLatin1String("--limit")) {
            // --skip accepts 0, while --limit needs at least 1; a missing value leaves ok false.
            const int n = value(v) ? v.toInt(&ok) : 0;
            if (!ok || n < (a == QLatin1String("--skip") ? 0 : 1))
                return bad(
                    QStringLiteral("%1 needs a whole number%2").arg(a, a == QLatin1String("--limit") ? " from 1" : ""));
            (a == QLatin1String("--skip") ? request.skip : request.limit) = n;
        } else if (a == QLatin1String("--time-limit")) {
            const double seconds = value(v) ? v.toDouble(&ok) : 0;
            // The negated test also refuses NaN, because every comparison with NaN is false.
            if (!ok || !(seconds >= 0.1 && seconds <= 86400))
                return bad(QStringLiteral("--time-limit needs seconds, from 0.1 to 86400"));
            // Fractions of a millisecond are cut off: 2.5 seconds becomes 2500 ms.
            request.moveTimeMs = int(seconds * 1000);
        } else if (a == QLatin1String("--engines")) {
            if (!value(v) || (request.engines = v.toInt(&ok), !ok) || request.engines < 1 || request.engines > 64)
                return bad(QStringLiteral("--engines needs a number from 1 to 64"));
        } else {
            // This also catches a stray value that follows an option taking none, such as "--yes
            // 3".
            return bad(QStringLiteral("unknown argument \"%1\"").arg(a));
        }
    }
    // Checked only after every argument is read, so these options may come in any order.
    if (request.puzzleFile.isEmpty() || request.collection.isEmpty() || !haveBook)
        return bad(QStringLiteral("--import, --into and --book are all needed"));

    PuzzleImport import(request);
    // The carriage return keeps rewriting one line of err with the running count.
    const auto reading = [&err](int read) {
        err << "\rReading: " << read << " puzzles";
        err.flush();
        return true;
    };
    // A file that cannot be read, or no engine, stops the command here with status 2, before any
    // proving.
    if (auto error = import.prepare(reading)) {
        err << *error << '\n';
        err.flush();
        return 2;
    }
    // The loop blocks run() until the import emits finished. The progress lambda has the loop as
    // its context, so the connection goes away with the loop.
    QEventLoop loop;
    QObject::connect(&import, &PuzzleImport::finished, &loop, &QEventLoop::quit);
    QObject::connect(&import, &PuzzleImport::progressed, &loop, [&err](int done, int total) {
        err << "\rProving " << done << " of " << total;
        err.flush();
    });
    // Printed before start(), so the line shows the total even before the first progress signal
    // arrives.
    err << "\rProving 0 of " << import.total();
    err.flush();
    import.start();
    loop.exec();
    // Ends the line that the carriage-return progress output kept rewriting.
    err << '\n';
    err.flush();
    // The report is printed in every case, even when nothing was accepted or the import stopped.
    out << import.report() << '\n';
    // A stopped import writes nothing, even when some of its puzzles were already accepted.
    if (!import.isComplete() || import.acceptedCount() == 0) {
        out.flush();
        return 1;
    }
    // Without --yes the status is still 0, and the message says which kind of write --yes would
    // make.
    if (!yes) {
        out << "Nothing written: add --yes to " << (request.append ? "add the puzzles" : "replace the records")
            << ".\n";
        out.flush();
        return 0;
    }
    QString summary;
    // out is flushed before the error so that the report appears ahead of it; a failed write gives
    // status 3.
    if (auto error = import.apply(&summary)) {
        out.flush();
        err << *error << '\n';
        err.flush();
        return 3;
    }
    out << summary << '\n';
    out.flush();
    return 0;
}
