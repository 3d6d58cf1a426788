#include "ImportCommand.h"

#include "PuzzleImport.h"

#include <QEventLoop>

namespace {
const char *const Usage = "usage: brennolix --import FILE --into NAME --book N|all [--depth D] [--yes]";
}

bool ImportCommand::requested(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("--import"));
}

int ImportCommand::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    ImportRequest request;
    bool yes = false, haveBook = false;
    const auto bad = [&err](const QString &why) {
        err << why << '\n' << Usage << '\n';
        err.flush();
        return 2;
    };
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        const auto value = [&](QString &into) {
            if (i + 1 >= arguments.size())
                return false;
            into = arguments.at(++i);
            return true;
        };
        QString v;
        if (a == QLatin1String("--yes")) {
            yes = true;
        } else if (a == QLatin1String("--import")) {
            if (!value(request.puzzleFile))
                return bad(QStringLiteral("--import needs a file"));
        } else if (a == QLatin1String("--into")) {
            if (!value(request.collection))
                return bad(QStringLiteral("--into needs a collection name"));
        } else if (a == QLatin1String("--book")) {
            if (!value(v))
                return bad(QStringLiteral("--book needs 1 to 5 or all"));
            bool ok = false;
            request.book = v == QLatin1String("all") ? 0 : v.toInt(&ok);
            if (v != QLatin1String("all") && (!ok || request.book < 1 || request.book > 5))
                return bad(QStringLiteral("--book needs 1 to 5 or all, not \"%1\"").arg(v));
            haveBook = true;
        } else if (a == QLatin1String("--depth")) {
            bool ok = false;
            if (!value(v) || (request.depth = v.toInt(&ok), !ok) || request.depth < 1 || request.depth > 60)
                return bad(QStringLiteral("--depth needs a number from 1 to 60"));
        } else {
            return bad(QStringLiteral("unknown argument \"%1\"").arg(a));
        }
    }
    if (request.puzzleFile.isEmpty() || request.collection.isEmpty() || !haveBook)
        return bad(QStringLiteral("--import, --into and --book are all needed"));

    PuzzleImport import(request);
    if (auto error = import.prepare()) {
        err << *error << '\n';
        err.flush();
        return 2;
    }
    QEventLoop loop;
    QObject::connect(&import, &PuzzleImport::finished, &loop, &QEventLoop::quit);
    QObject::connect(&import, &PuzzleImport::progressed, &loop, [&err](int done, int total) {
        err << "\rProving " << done << " of " << total << (done == total ? "\n" : "");
        err.flush();
    });
    import.start();
    loop.exec();
    out << import.report() << '\n';
    if (import.acceptedCount() == 0) {
        out.flush();
        return 1;
    }
    if (!yes) {
        out << "Nothing written: add --yes to replace the records.\n";
        out.flush();
        return 0;
    }
    if (auto error = import.apply()) {
        out.flush();
        err << *error << '\n';
        err.flush();
        return 3;
    }
    QStringList books;
    for (int b : import.booksReplaced())
        books << QString::number(b);
    out << "Written to " << import.collectionFile() << " (book " << books.join(QStringLiteral(", "))
        << "); the records replaced were added to " << import.backupFile() << ".\n";
    out.flush();
    return 0;
}
