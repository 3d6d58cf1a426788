#include "CollectionFile.h"

#include "platform/TextNumber.h"

#include <QFile>
#include <QSaveFile>

QByteArray fixedWidth(const QByteArray &text, int width)
{
    QByteArray out = text.left(width);
    if (out.size() < width)
        out.append(QByteArray(width - out.size(), ' '));
    return out;
}

int PuzzleRecord::bookNumber() const { return int(textToNumber(QString::fromLatin1(book))); }
int PuzzleRecord::puzzleNumber() const { return int(textToNumber(QString::fromLatin1(puzzle))); }

bool PuzzleRecord::inRange() const
{
    if (unusable)
        return false;
    const int b = bookNumber(), p = puzzleNumber();
    return b >= 1 && b <= 5 && p >= 1 && p <= 10;
}

PuzzleRecord PuzzleRecord::fromLine(const QByteArray &line)
{
    PuzzleRecord record;
    if (line.size() < MinimumLine) {
        record.unusable = true;
        record.rawLine = line;
        return record;
    }
    int at = 0;
    record.book = line.mid(at, BookWidth);
    at += BookWidth;
    record.puzzle = line.mid(at, PuzzleWidth);
    at += PuzzleWidth;
    record.board = line.mid(at, BoardWidth);
    at += BoardWidth;
    record.moves = line.mid(at, MovesWidth);
    at += MovesWidth;
    record.status = line.at(at);
    return record;
}

QByteArray PuzzleRecord::toLine() const
{
    if (unusable)
        return rawLine;
    QByteArray line;
    line.reserve(LineWidth);
    line += fixedWidth(book, BookWidth);
    line += fixedWidth(puzzle, PuzzleWidth);
    line += fixedWidth(board, BoardWidth);
    line += fixedWidth(moves, MovesWidth);
    line += status;
    line += QByteArray(StatusWidth - 1, ' ');
    return line;
}

CollectionData CollectionData::parse(const QByteArray &bytes)
{
    CollectionData data;
    QList<QByteArray> lines = bytes.split('\n');
    // A final line end leaves one empty piece behind: that is not a line of its own.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    if (lines.isEmpty()) {
        data.grade.clear(); // an empty file has an empty grade line, written back as such
        return data;
    }
    data.grade = lines.takeFirst();
    data.records.reserve(lines.size());
    for (const QByteArray &line : std::as_const(lines))
        data.records.append(PuzzleRecord::fromLine(line));
    return data;
}

QByteArray CollectionData::serialize() const
{
    QByteArray out;
    out.reserve((records.size() + 1) * (PuzzleRecord::LineWidth + 2));
    out += grade;
    out += "\r\n";
    for (const PuzzleRecord &record : records) {
        out += record.toLine();
        out += "\r\n";
    }
    return out;
}

std::optional<QString> CollectionIo::read(const QString &path, CollectionData &out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot open the collection \"%1\": %2").arg(path, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("Cannot read the collection \"%1\": %2").arg(path, file.errorString());
    out = CollectionData::parse(bytes);
    return std::nullopt;
}

std::optional<QString> CollectionIo::write(const QString &path, const CollectionData &data)
{
    QSaveFile file(path);
    const QByteArray bytes = data.serialize();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("Cannot save the collection \"%1\": %2").arg(path, file.errorString());
    return std::nullopt;
}

std::optional<QString> CollectionIo::append(const QString &path, const QByteArray &line)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(line + "\r\n") != line.size() + 2)
        return QStringLiteral("Cannot add to the collection \"%1\": %2").arg(path, file.errorString());
    return std::nullopt;
}
