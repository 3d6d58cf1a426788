/*
 * Reads the text a UCI engine prints. parseSearch keeps, for each multipv number, the last exact
 * score and the first move of its line. parseBoard picks the FEN, the check state and the perft-1
 * move list out of a board report. EngineScore puts centipawn and mate scores on one scale for
 * comparing, and turns them into readable text.
 */
#include "EngineReplies.h"

#include <QMap>
#include <QRegularExpression>

int EngineScore::rank() const
{
    // Clamping keeps centipawns within ±50000, below every mate rank; mate in 3 ranks 99997, and
    // mated in 2 (value -2) ranks -99998, under mated in 5 at -99995.
    if (!mate)
        return qBound(-50000, value, 50000);
    return value > 0 ? 100000 - value : -100000 - value;
}

QString EngineScore::text() const
{
    if (!mate)
        return QStringLiteral("%1 cp").arg(value);
    return value > 0 ? QStringLiteral("mate in %1").arg(value) : QStringLiteral("mated in %1").arg(-value);
}

QVector<EngineLine> parseSearch(const QStringList &lines)
{
    static const QRegularExpression info(
        QStringLiteral("^info .*?\\bmultipv (\\d+) score (cp|mate) (-?\\d+)(.*?) pv (\\S+)"));
    QMap<int, EngineLine> byNumber;
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = info.match(line);
        // Group 4 is the text between the score and "pv"; lines with a lowerbound or upperbound
        // there are not exact scores and are skipped.
        if (!m.hasMatch() || m.captured(4).contains(QLatin1String("bound")))
            continue;
        EngineLine l;
        l.score.mate = m.captured(2) == QLatin1String("mate");
        l.score.value = m.captured(3).toInt();
        l.move = m.captured(5);
        // The QMap orders lines by multipv number, and a later line with the same number
        // overwrites an earlier one, so the last line printed wins.
        byNumber[m.captured(1).toInt()] = l;
    }
    return QVector<EngineLine>(byNumber.begin(), byNumber.end());
}

BoardReport parseBoard(const QStringList &lines)
{
    BoardReport report;
    static const QRegularExpression perft(QStringLiteral("^([a-h][1-8][a-h][1-8][qrbn]?): \\d+$"));
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("Fen: ")))
            report.fen = line.mid(5).trimmed();
        else if (line.startsWith(QLatin1String("Checkers:")))
            report.inCheck = !line.mid(9).trimmed().isEmpty();
        else if (const QRegularExpressionMatch m = perft.match(line); m.hasMatch())
            report.legal.append(m.captured(1));
    }
    return report;
}
