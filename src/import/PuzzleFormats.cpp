/*
 * Reads PGN, EPD and puzzle CSV files into PuzzleInput records. puzzleFormatOf() chooses the
 * format by file extension, and otherwise by the file's opening text. A PuzzleReader pulls lines
 * from a QIODevice, and its next() passes each call to one per-format parser, which returns one
 * puzzle per call. An entry that cannot be read is still returned, carrying its error.
 * readPuzzles() and the read* helpers run a reader over an in-memory copy of the bytes to collect
 * every puzzle. The PGN parser keeps state between calls, because a game ends only when the next
 * game's first tag line is read.
 */
#include "PuzzleFormats.h"

#include <QBuffer>
#include <QRegularExpression>

namespace {
// The start position given to a PGN game that has no FEN tag.
const QString InitialFen = QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");

// The main line of a PGN movetext: comments, variations, move numbers, NAGs and the result left out.
QStringList mainLine(const QString &text, QString *error)
{
    // flat gathers only the text outside comments and variations, and depth counts the open
    // parentheses. For example, "1. e4 (1. d4) e5 {good} 2. Nf3 1-0" gives the moves e4, e5 and
    // Nf3.
    QString flat;
    int depth = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Braces are handled at any depth, so a ')' inside a comment within a variation does not
        // change depth.
        if (c == QLatin1Char('{')) {
            const int end = text.indexOf(QLatin1Char('}'), i);
            if (end < 0) {
                *error = QStringLiteral("a comment is not closed");
                return {};
            }
            i = end;
            flat += QLatin1Char(' ');
        } else if (c == QLatin1Char(';')) {
            // The comment runs to the end of its line; i is set on the newline, and the loop's ++i
            // steps past it.
            const int end = text.indexOf(QLatin1Char('\n'), i);
            i = end < 0 ? int(text.size()) : end;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            if (--depth < 0) {
                *error = QStringLiteral("a variation closes that was never opened");
                return {};
            }
        } else if (depth == 0) {
            flat += c;
        }
    }
    if (depth != 0) {
        *error = QStringLiteral("a variation is not closed");
        return {};
    }
    // Strips move numbers such as "12." and "12...", so "1.e4" becomes "e4" and "12...Nf6" becomes
    // "Nf6".
    static const QRegularExpression number(QStringLiteral("^\\d+\\.+"));
    QStringList moves;
    for (QString token : flat.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        token.remove(number);
        // A token that was only a move number is empty by now; tokens starting with '$' are NAGs.
        if (token.isEmpty() || token.startsWith(QLatin1Char('$')))
            continue;
        // A result ends the main line; any tokens after it are dropped.
        if (token == QLatin1String("1-0") || token == QLatin1String("0-1") || token == QLatin1String("1/2-1/2") ||
            token == QLatin1String("*"))
            break;
        moves.append(token);
    }
    return moves;
}
} // namespace

PuzzleFormat puzzleFormatOf(const QString &path, const QByteArray &bytes)
{
    // The extension is matched in any case and wins over the content, so a ".csv" file is read as
    // CSV whatever it holds.
    const QString lower = path.toLower();
    if (lower.endsWith(QLatin1String(".pgn")))
        return PuzzleFormat::Pgn;
    if (lower.endsWith(QLatin1String(".epd")))
        return PuzzleFormat::Epd;
    if (lower.endsWith(QLatin1String(".csv")))
        return PuzzleFormat::LichessCsv;
    // Only the first 4096 bytes are looked at. The tests run in order: a leading '[' means PGN,
    // then a first line with two or more commas means CSV, and only then does " bm " mean EPD.
    const QString start = QString::fromUtf8(bytes.left(4096)).trimmed();
    if (start.startsWith(QLatin1Char('[')))
        return PuzzleFormat::Pgn;
    if (start.startsWith(QLatin1String("PuzzleId,")) ||
        start.section(QLatin1Char('\n'), 0, 0).count(QLatin1Char(',')) >= 2)
        return PuzzleFormat::LichessCsv;
    if (start.contains(QLatin1String(" bm ")))
        return PuzzleFormat::Epd;
    return PuzzleFormat::Unknown;
}

namespace {
QVector<PuzzleInput> readAllOf(const QByteArray &bytes, PuzzleFormat format)
{
    // QBuffer needs a non-const QByteArray, and bytes is const, so it reads from a copy.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    PuzzleReader reader(buffer, format);
    QVector<PuzzleInput> out;
    // Reusing p is possible because each parser assigns a whole new PuzzleInput through its out
    // pointer.
    PuzzleInput p;
    while (reader.next(&p))
        out.append(p);
    return out;
}
} // namespace

QVector<PuzzleInput> readPuzzles(const QByteArray &bytes, PuzzleFormat format)
{
    return readAllOf(bytes, format);
}

QVector<PuzzleInput> readPgn(const QByteArray &bytes)
{
    return readAllOf(bytes, PuzzleFormat::Pgn);
}

QVector<PuzzleInput> readEpd(const QByteArray &bytes)
{
    return readAllOf(bytes, PuzzleFormat::Epd);
}

QVector<PuzzleInput> readLichessCsv(const QByteArray &bytes)
{
    return readAllOf(bytes, PuzzleFormat::LichessCsv);
}

bool PuzzleReader::readLine(QString *line)
{
    if (m_device.atEnd())
        return false;
    // Both the '\n' and a preceding '\r' are cut, so LF and CRLF files read the same. m_lineNo
    // counts every line read, blank ones included.
    QByteArray bytes = m_device.readLine();
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    ++m_lineNo;
    *line = QString::fromUtf8(bytes);
    return true;
}

bool PuzzleReader::next(PuzzleInput *puzzle)
{
    switch (m_format) {
    case PuzzleFormat::Pgn:
        return nextPgn(puzzle);
    case PuzzleFormat::Epd:
        return nextEpd(puzzle);
    case PuzzleFormat::LichessCsv:
        return nextCsv(puzzle);
    // With an Unknown format no puzzle is ever read.
    case PuzzleFormat::Unknown:
        break;
    }
    return false;
}

bool PuzzleReader::nextPgn(PuzzleInput *out)
{
    // Matches [Name "value"], where the value may hold escaped quotes; the captured value keeps
    // its backslashes.
    static const QRegularExpression tag(QStringLiteral("^\\[(\\w+)\\s+\"((?:[^\"\\\\]|\\\\.)*)\"\\s*\\]$"));
    PuzzleInput game;
    QString movetext;
    bool inGame = false, inMoves = false;
    QString raw;
    for (;;) {
        // Comes first so that the tag line held back by the previous call opens this game.
        if (m_hasPending) {
            raw = m_pending;
            m_hasPending = false;
        } else if (!readLine(&raw)) {
            break;
        }
        const QString line = raw.trimmed();
        // A line starting with "[%" is taken as movetext, not as a tag.
        if (line.startsWith(QLatin1Char('[')) && !line.startsWith(QLatin1String("[%"))) {
            if (inMoves) {
                // The next game's first tag: kept for the next call.
                m_pending = raw;
                m_hasPending = true;
                break;
            }
            inGame = true;
            const QRegularExpressionMatch m = tag.match(line);
            // A line that looks like a tag but does not match still marks a game as begun, and is
            // otherwise ignored.
            if (!m.hasMatch())
                continue;
            const QString name = m.captured(1), value = m.captured(2);
            // An Event or Site of "?" or empty is ignored, so the label falls back to "game N"
            // below.
            if (name == QLatin1String("FEN"))
                game.fen = value;
            else if (name == QLatin1String("Event") && value != QLatin1String("?") && !value.isEmpty())
                game.label = game.source = value;
            else if (name == QLatin1String("Site") && value != QLatin1String("?") && !value.isEmpty())
                game.link = value;
            continue;
        }
        // Blank lines are skipped both before and after the movetext starts, so only a new tag
        // line or the end of the file ends a game.
        if (line.isEmpty() && !inMoves)
            continue;
        // Movetext with no tags before it still starts a game.
        if (!line.isEmpty()) {
            inGame = inMoves = true;
            movetext += line + QLatin1Char('\n');
        }
    }
    // Reached at the end of the device when no tag or movetext line was seen, which ends the
    // reading.
    if (!inGame)
        return false;
    game.number = ++m_count;
    QString error;
    // After skipMoves() a game's moves stay empty and no movetext error is ever set.
    if (!m_skipMoves)
        game.moves = mainLine(movetext, &error);
    if (!error.isEmpty())
        game.error = error;
    // A game with no FEN tag starts from the initial position and is marked as an opening line.
    if (game.fen.isEmpty()) {
        game.fen = InitialFen;
        game.openingLine = true;
    }
    if (game.label.isEmpty())
        game.label = QStringLiteral("game %1").arg(game.number);
    *out = game;
    return true;
}

bool PuzzleReader::nextEpd(PuzzleInput *out)
{
    QString raw;
    while (readLine(&raw)) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        PuzzleInput p;
        p.number = ++m_count;
        // The label is the line number until an id operation replaces it.
        p.label = QStringLiteral("line %1").arg(m_lineNo);
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A short line is still returned as an entry carrying its error, not skipped, so the
        // numbering keeps matching the file.
        if (fields.size() < 4) {
            p.error = QStringLiteral("a position needs four fields");
            *out = p;
            return true;
        }
        // The first four fields are the board, the side to move, castling and en passant; EPD has
        // no move counters.
        p.fen = fields.mid(0, 4).join(QLatin1Char(' '));
        QStringList bm, pv;
        // The operations after the fourth field are split at ';'. For example, bm Nf3; id "p1";
        // gives bm = [Nf3] and an id of p1, with its quotes removed.
        for (const QString &op : line.section(QLatin1Char(' '), 4).split(QLatin1Char(';'))) {
            const QString text = op.trimmed();
            const QString code = text.section(QLatin1Char(' '), 0, 0);
            QString value = text.section(QLatin1Char(' '), 1).trimmed();
            if (value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')) && value.size() >= 2)
                value = value.mid(1, value.size() - 2);
            if (code == QLatin1String("bm"))
                bm = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            else if (code == QLatin1String("pv"))
                pv = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            else if (code == QLatin1String("id") && !value.isEmpty())
                p.label = p.source = value;
        }
        // Only the first fault found is kept, and the moves are filled in below in every case.
        if (bm.isEmpty())
            p.error = QStringLiteral("no best move (bm)");
        else if (bm.size() > 1)
            p.error = QStringLiteral("a second answer: bm names %1 moves").arg(bm.size());
        else if (!pv.isEmpty() && pv.first() != bm.first())
            p.error = QStringLiteral("pv does not start with the best move %1").arg(bm.first());
        // A pv, when there is one, is the line to prove; otherwise the single bm is.
        p.moves = pv.isEmpty() ? bm : pv;
        *out = p;
        return true;
    }
    return false;
}

bool PuzzleReader::nextCsv(PuzzleInput *out)
{
    QString raw;
    while (readLine(&raw)) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        // A header is recognised only on the file's first line. Its column positions replace the
        // defaults, and a column it lacks becomes -1 and is not read.
        if (m_lineNo == 1 && line.startsWith(QLatin1String("PuzzleId"))) {
            const QStringList header = line.split(QLatin1Char(','));
            m_ratingAt = header.indexOf(QStringLiteral("Rating"));
            m_themesAt = header.indexOf(QStringLiteral("Themes"));
            m_linkAt = header.indexOf(QStringLiteral("GameUrl"));
            continue;
        }
        const QStringList fields = line.split(QLatin1Char(','));
        PuzzleInput p;
        p.number = ++m_count;
        // A CSV's moves are UCI, and the first of them is the opponent's move that leads into the
        // puzzle.
        p.uci = true;
        p.leadMove = true;
        p.source = fields.value(0).trimmed();
        p.label = p.source.isEmpty() ? QStringLiteral("line %1").arg(m_lineNo) : p.source;
        if (m_linkAt >= 0)
            p.link = fields.value(m_linkAt).trimmed();
        if (fields.size() < 3) {
            p.error = QStringLiteral("a line needs PuzzleId, FEN and Moves");
        } else {
            // For example, "x1,<fen>,e2e4 e7e5,1500" gives the moves e2e4 and e7e5, and, with the
            // default columns, a rating of 1500.
            p.fen = fields[1].trimmed();
            p.moves = fields[2].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            bool ok = false;
            const int rating = m_ratingAt >= 0 ? fields.value(m_ratingAt).trimmed().toInt(&ok) : 0;
            // A missing or non-numeric rating becomes -1.
            p.rating = ok ? rating : -1;
            if (m_themesAt >= 0)
                p.themes = fields.value(m_themesAt).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // A single move is only the opponent's lead move, which leaves nothing for the user to
            // play.
            if (p.moves.size() < 2)
                p.error = QStringLiteral("Moves holds no move after the opponent's");
        }
        *out = p;
        return true;
    }
    return false;
}
