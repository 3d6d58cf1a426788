/*
 * Tests the only-answer rule against a shared tab-separated case table. rows() picks the table's
 * lines of one kind, and score() turns a field such as "cp:-50", "mate:3" or "none" into an
 * optional EngineScore. The data functions turn those rows into test rows for isOnlyAnswer and
 * winChance. uciToSan is checked against fixed positions.
 */
#include "import/FenPosition.h"
#include "import/OnlyAnswer.h"

#include <QFile>
#include <QtTest>

// The rule's cases are shared with the content pipeline's test: both read one table.
class OnlyAnswerTest : public QObject {
    Q_OBJECT
  private:
    // Reads the whole table on each call. Lines starting with '#' are skipped, each other line is
    // trimmed and split on tabs, and a line whose first field equals kind yields its remaining
    // fields. A missing table stops the whole run through qFatal instead of skipping the tests.
    static QList<QStringList> rows(const QString &kind)
    {
        QFile file(qEnvironmentVariable("BRENNOLIX_TEST_DATA") + QStringLiteral("/only-answer-cases.tsv"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read the shared cases (BRENNOLIX_TEST_DATA=%s)", qPrintable(file.fileName()));
        QList<QStringList> found;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QStringList fields = QString::fromUtf8(line).trimmed().split(QLatin1Char('\t'));
            if (!line.startsWith('#') && fields.first() == kind)
                found.append(fields.mid(1));
        }
        return found;
    }
    // "none" gives no score. "mate:3" gives {true, 3} and "cp:-50" gives {false, -50}. Any other
    // text stops the run.
    static std::optional<EngineScore> score(const QString &text)
    {
        if (text == QLatin1String("none"))
            return std::nullopt;
        const QStringList parts = text.split(QLatin1Char(':'));
        if (parts.size() != 2 || (parts[0] != QLatin1String("cp") && parts[0] != QLatin1String("mate")))
            qFatal("unreadable score \"%s\" in the shared cases", qPrintable(text));
        return EngineScore{parts[0] == QLatin1String("mate"), parts[1].toInt()};
    }

  private Q_SLOTS:
    void onlyAnswer_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("only");
        const QList<QStringList> cases = rows(QStringLiteral("only"));
        QVERIFY(!cases.isEmpty());
        for (const QStringList &c : cases)
            QTest::addRow("%s against %s", qPrintable(c[0]), qPrintable(c[1])) << c[0] << c[1] << (c[2] == "1");
    }
    void onlyAnswer()
    {
        QFETCH(QString, move);
        QFETCH(QString, other);
        QFETCH(bool, only);
        // The move's score is dereferenced, so its column must never read "none"; the other move's
        // column may, standing for no alternative.
        QCOMPARE(OnlyAnswer::isOnlyAnswer(*score(move), score(other)), only);
    }

    void winChance_data()
    {
        QTest::addColumn<int>("cp");
        QTest::addColumn<double>("chance");
        const QList<QStringList> cases = rows(QStringLiteral("winchance"));
        QVERIFY(!cases.isEmpty());
        for (const QStringList &c : cases)
            QTest::addRow("%s cp", qPrintable(c[0])) << c[0].toInt() << c[1].toDouble();
    }
    void winChance()
    {
        QFETCH(int, cp);
        QFETCH(double, chance);
        // The tolerance of 0.00005 is half a unit in the table's fourth decimal place.
        QVERIFY2(qAbs(OnlyAnswer::winChance(cp) - chance) < 0.00005,
                 qPrintable(QString::number(OnlyAnswer::winChance(cp))));
    }

    // The engine's alternatives are named in SAN in the reports (the rules' own table covers the rest).
    void sanOfEngineMoves_data()
    {
        QTest::addColumn<QString>("fen");
        QTest::addColumn<QString>("uci");
        QTest::addColumn<QString>("san");
        QTest::newRow("capture") << "4k3/8/8/3p4/8/8/8/3QK3 w - - 0 1" << "d1d5" << "Qxd5";
        QTest::newRow("two rooks on one file, by rank") << "R7/8/8/7k/8/8/8/R3K3 w - - 0 1" << "a1a4" << "R1a4";
        QTest::newRow("pawn takes, promotes") << "1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1" << "a7b8q" << "axb8=Q+";
        // A king move of two squares is not legal here, so the UCI text comes back unchanged.
        QTest::newRow("not legal: kept as written") << "4k3/8/8/8/8/8/8/4K2R w K - 0 1" << "e1e3" << "e1e3";
    }
    void sanOfEngineMoves()
    {
        QFETCH(QString, fen);
        QFETCH(QString, uci);
        QFETCH(QString, san);
        QCOMPARE(uciToSan(uci, *FenPosition::parse(fen)), san);
    }
};

QTEST_GUILESS_MAIN(OnlyAnswerTest)
#include "tst_only_answer.moc"
