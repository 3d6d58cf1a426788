/*
 * Keeps the credits file that sits beside a collection: a header line, then one tab-separated line
 * for each filled place. replace() reads the current lines, drops those whose places are dropped
 * or taken by a new credit, adds the new ones, and write() saves them sorted by place. lineOf()
 * and fromLine() turn a credit into a line and back, and read() skips any line that does not
 * parse.
 */
#include "ImportCredits.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>

namespace {
// Written as the first line; fromLine() skips it because it starts with '#'.
const QString Header = QStringLiteral("# Puzzles imported into this collection: book.puzzle, source, link, file");

// A field never holds the separators: a tab or a line end in a file's own text
// would break the line.
QString field(QString text)
{
    // A 250-character text becomes its first 197 characters plus "...", 200 in all.
    constexpr int Longest = 200;
    text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text = text.trimmed();
    return text.size() <= Longest ? text : text.left(Longest - 3) + QStringLiteral("...");
}

std::optional<QString> write(const QString &path, QList<ImportCredits::Credit> credits)
{
    // Sorting by place puts 1.3 before 2.1, whatever order the credits arrived in.
    std::sort(credits.begin(), credits.end(), [](const auto &a, const auto &b) { return a.place < b.place; });
    QString text = Header + QLatin1Char('\n');
    for (const auto &c : credits)
        text += ImportCredits::lineOf(c) + QLatin1Char('\n');
    // QSaveFile replaces the old file only on commit(), so a failed write leaves the old credits
    // as they were.
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString());
    return std::nullopt;
}
} // namespace

QString ImportCredits::creditsFile(const QString &collectionFile)
{
    return collectionFile + QStringLiteral(".credits");
}

QString ImportCredits::lineOf(const Credit &c)
{
    // Place 312 becomes "3.12" and place 305 becomes "3.5"; fromLine() reads both back as 3 * 100
    // + puzzle.
    return QStringLiteral("%1.%2\t%3\t%4\t%5")
        .arg(c.place / 100)
        .arg(c.place % 100)
        .arg(field(c.source), field(c.link), field(c.file));
}

std::optional<ImportCredits::Credit> ImportCredits::fromLine(const QString &line)
{
    // This covers the header and the empty piece left after the file's last line end.
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
        return std::nullopt;
    const QStringList f = line.split(QLatin1Char('\t'));
    const QStringList place = f.value(0).split(QLatin1Char('.'));
    bool bookOk = false, puzzleOk = false;
    // "3.12" gives 312. Fields missing from a short line come back empty through value().
    const int book = place.value(0).toInt(&bookOk), puzzle = place.value(1).toInt(&puzzleOk);
    if (!bookOk || !puzzleOk)
        return std::nullopt; // a line edited by hand into something else is skipped, not fatal
    return Credit{book * 100 + puzzle, f.value(1), f.value(2), f.value(3)};
}

QList<ImportCredits::Credit> ImportCredits::read(const QString &collectionFile)
{
    QList<Credit> out;
    QFile file(creditsFile(collectionFile));
    // With no file there are no credits, which is not an error.
    if (!file.open(QIODevice::ReadOnly))
        return out;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (const auto credit = fromLine(line))
            out.append(*credit);
    }
    return out;
}

std::optional<QString> ImportCredits::replace(const QString &collectionFile, const QList<int> &dropped,
                                              const QList<Credit> &added)
{
    // With nothing to add and no file yet, no file is created just to hold a header.
    if (added.isEmpty() && !QFileInfo::exists(creditsFile(collectionFile)))
        return std::nullopt;
    QList<Credit> all;
    for (const Credit &old : read(collectionFile)) {
        // A new credit for a place that is already listed replaces that place's line rather than
        // adding a second one.
        const bool taken = std::any_of(added.begin(), added.end(), [&](const Credit &c) { return c.place == old.place; });
        if (!taken && !dropped.contains(old.place))
            all.append(old);
    }
    all += added;
    return write(creditsFile(collectionFile), all);
}
