#include "Lines.h"
#include "PlayWindow.h"
#include "history/HistoryStore.h"
#include "historyview/HistoryWindow.h"
#include "historyview/SourcesView.h"

#include <QGroupBox>
#include <QTableWidget>
#include <QTextBlock>

namespace {
// A clock the test moves by hand, starting now (the History window plots the last weeks).
struct HandClock {
    std::shared_ptr<QDateTime> now = std::make_shared<QDateTime>(QDateTime::currentDateTimeUtc());
    void setOn(Drill &drill)
    {
        drill.history.clock = [now = now] { return *now; };
    }
    void pass(qint64 seconds) { *now = now->addSecs(seconds); }
};

QStringList rows(const QString &folder)
{
    HistoryStore store(folder);
    QStringList out;
    store.forEachAttempt([&](const Attempt &a) {
        out << QStringLiteral("%1/%2 %3 %4s %5+%6-")
                   .arg(a.book).arg(a.puzzle).arg(resultName(a.result)).arg(a.seconds)
                   .arg(a.rightPresses).arg(a.wrongPresses);
    });
    return out;
}

// The links a text view holds, as addresses.
QStringList anchors(const QTextDocument *document)
{
    QStringList out;
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isAnchor())
                out << it.fragment().charFormat().anchorHref();
        }
    }
    out.removeDuplicates();
    return out;
}

void playToTheEnd(PlayWindow &w)
{
    for (int i = 0; i < 10 && w.state().LineEnded != -1; ++i)
        w.rightPress();
    QCOMPARE(w.state().LineEnded, qint16(-1));
}
} // namespace

class TestHistoryWindow : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void solvedThenClosedKeepsThePassAndTheAttempt()
    {
        QTemporaryDir dir;
        PlayWindow::writeFile(dir.filePath("mates1.txt"), Lines::collection());
        PlayWindow w(dir.path());
        w.click("cmdNext");
        w.click("cmdNext");
        w.rightPress();
        QCOMPARE(w.caption("cmdAutoFinish"), QString("&Next"));
        w.window.reset();
        QCOMPARE(w.statuses(), QByteArray("xx x"));
        QCOMPARE(rows(dir.path()).size(), 1);
        QVERIFY(rows(dir.path()).constFirst().startsWith("1/3 passed"));
    }

    // Two attempts go to the database with their results, times and presses; the
    // open History window follows them, and its export holds them.
    void attemptsLandAndTheWindowFollows()
    {
        QTemporaryDir dir;
        PlayWindow::writeFile(dir.filePath("mates1.txt"), Lines::collection());
        PlayWindow w(dir.path());
        HandClock clock;
        clock.setOn(w.drill());
        w.menu("mnuHistory")->trigger();
        auto *history = w.window->findChild<HistoryWindow *>("frmHistory");
        QVERIFY(history && history->isVisible());
        QVERIFY(history->findChild<QLabel *>("lblEmpty")->isVisible());

        w.chooseCollection(0); // puzzle 1 set up again, on the test's clock
        clock.pass(42);
        w.missPress();
        playToTheEnd(w);
        w.click("cmdAutoFinish"); // on to puzzle 2
        clock.pass(5);
        playToTheEnd(w);
        QCOMPARE(rows(dir.path()), (QStringList{"1/1 missed 42s 1+1-", "1/2 passed 5s 2+0-"}));
        QVERIFY(w.boxes.said.isEmpty());

        QTRY_COMPARE(history->summary().attempts, 2);
        QVERIFY(!history->findChild<QLabel *>("lblEmpty")->isVisible());
        auto *hardest = history->findChild<QTableWidget *>("tblHardest");
        QCOMPARE(hardest->rowCount(), 1);
        QCOMPARE(hardest->item(0, 0)->text() + " " + hardest->item(0, 2)->text() + " " + hardest->item(0, 3)->text(),
                 QString("mates1 1 1"));
        QCOMPARE(history->summary().collections.size(), 1);
        QCOMPARE(history->summary().collections[0].size, 4);
        QCOMPARE(history->summary().collections[0].cycles.constFirst().puzzles, 2);
        // The plots in words, for a screen reader: one miss and one pass today, one cycle begun.
        const QString days = history->findChild<QWidget *>("chartDays")->accessibleDescription();
        QVERIFY2(days.startsWith("On ") && days.endsWith(": puzzles 2, right 50%."), qPrintable(days));
        QCOMPARE(history->findChild<QWidget *>("chartCycles")->accessibleDescription(),
                 QString("Cycle 1: 2 of 4 puzzles, 1 min, right 50%. In progress."));

        const QString csv = dir.filePath("export.csv");
        QVERIFY(!history->exportTo(csv));
        const QStringList lines = QString::fromUtf8(PlayWindow::readFile(csv)).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QString("started,ended,collection,book,puzzle,result,seconds,right,wrong"));
        QVERIFY2(lines[1].endsWith(",mates1,1,1,missed,42.0,1,1"), qPrintable(lines[1]));
        QVERIFY2(lines[2].endsWith(",mates1,1,2,passed,5.0,2,0"), qPrintable(lines[2]));
        QCOMPARE(lines[1].section(',', 0, 0), clock.now->addSecs(-47).toString(Qt::ISODate));
    }

    // The review takes the puzzle last missed before one that has waited longer,
    // then the other, then says when the next one falls due.
    void reviewPicksTheMissedPuzzleFirst()
    {
        QTemporaryDir dir;
        PlayWindow::writeFile(dir.filePath("mates1.txt"), Lines::collection());
        PlayWindow w(dir.path());
        HandClock clock;
        clock.pass(-3 * 24 * 3600);
        clock.setOn(w.drill());
        w.click("cmdNext");
        w.click("cmdNext");
        w.rightPress(); // puzzle 3 passed three days ago: due for two days now
        w.click("cmdAutoFinish");
        clock.pass(3 * 24 * 3600);
        w.click("cmdNext"); // puzzle 2, missed and left just now
        w.missPress();
        w.click("cmdNext"); // round to puzzle 1, never tried: passed puzzles are stepped over
        clock.pass(60);
        QCOMPARE(w.text("lblPuzzle"), QString("1"));

        w.menu("mnuReview")->trigger();
        QVERIFY(w.drill().reviewing());
        QCOMPARE(w.text("lblBook") + "/" + w.text("lblPuzzle"), QString("1/2"));
        QCOMPARE(w.window->findChild<QGroupBox *>("Frame6")->title(), QString("Books: 2 due"));
        playToTheEnd(w);
        w.click("cmdAutoFinish");
        QCOMPARE(w.text("lblBook") + "/" + w.text("lblPuzzle"), QString("1/3"));
        playToTheEnd(w);
        w.click("cmdAutoFinish");
        QVERIFY(!w.drill().reviewing());
        QTRY_COMPARE(w.boxes.said.size(), 1);
        QVERIFY2(w.boxes.said[0].startsWith("Review done. The next puzzle is due "), qPrintable(w.boxes.said[0]));
        QCOMPARE(w.window->findChild<QGroupBox *>("Frame6")->title(), QString("Books"));

        w.menu("mnuReview")->trigger();
        QVERIFY(!w.drill().reviewing());
        QTRY_COMPARE(w.boxes.said.size(), 2);
        QVERIFY2(w.boxes.said[1].startsWith("Nothing is due for review. The next puzzle is due "),
                 qPrintable(w.boxes.said[1]));
        QCOMPARE(rows(dir.path()).filter(" passed ").size(), 3);
        QCOMPARE(w.statuses(), QByteArray("x  x")); // the review's passes are in the file too
    }

    void damagedDatabaseIsSetAsideWithOneMessage()
    {
        QTemporaryDir dir;
        PlayWindow::writeFile(dir.filePath("mates1.txt"), Lines::collection());
        PlayWindow::writeFile(dir.filePath("history.sqlite"), "these are not the attempts you are looking for");
        PlayWindow w(dir.path());
        QTRY_COMPARE(w.boxes.said.size(), 1);
        QVERIFY2(w.boxes.said[0].contains("history.sqlite.bad"), qPrintable(w.boxes.said[0]));
        QCOMPARE(PlayWindow::readFile(dir.filePath("history.sqlite.bad")),
                 QByteArray("these are not the attempts you are looking for"));
        w.click("cmdNext");
        w.click("cmdNext");
        w.rightPress();
        w.click("cmdAutoFinish");
        w.menu("mnuHistory")->trigger();
        QTest::qWait(50);
        QCOMPARE(w.boxes.said.size(), 1);
        QCOMPARE(rows(dir.path()).size(), 1);
    }

    // The window lists where the collection's imported puzzles came from, the
    // puzzle on the board first; a line it cannot read is left out, and only a
    // web address becomes a link: the file could hold anything.
    void sourcesOfImportedPuzzles()
    {
        QTemporaryDir dir;
        PlayWindow::writeFile(dir.filePath("mates1.txt"), Lines::collection());
        PlayWindow::writeFile(dir.filePath("mates1.txt.credits"),
                              "1.1\tab12\thttps://example.org/training/ab12\tpuzzles.csv\n"
                              "first\tbroken\thttps://example.org/broken\tpuzzles.csv\n"
                              "1.2\tcd34\tjavascript:alert(1)\tpuzzles.csv\n"
                              "2.3\t<b>ef56</b>\tfile:///etc/passwd\tgames.pgn\n");
        PlayWindow w(dir.path());
        w.menu("mnuHistory")->trigger();
        auto *history = w.window->findChild<HistoryWindow *>("frmHistory");
        QVERIFY(history);
        SourcesView *sources = history->sources();
        QVERIFY(sources->isVisible());
        QList<QUrl> opened;
        sources->openLink = [&](const QUrl &url) { opened << url; };

        const QString shown = sources->toPlainText();
        QVERIFY2(shown.contains("On the board: ab12 (puzzles.csv)"), qPrintable(shown));
        for (const char *cell : {"Book 1, puzzle 2", "cd34", "javascript:alert(1)", "Book 2, puzzle 3",
                                 "<b>ef56</b>", "games.pgn", "file:///etc/passwd"})
            QVERIFY2(shown.contains(cell), qPrintable(shown));
        QVERIFY(!shown.contains("broken"));
        // What Orca says of it: the puzzle on the board and the list's length.
        QCOMPARE(sources->accessibleName(),
                 QString("On the board: ab12 (puzzles.csv) https://example.org/training/ab12 Imported into mates1: 3 puzzles."));
        QCOMPARE(anchors(sources->document()), QStringList{"https://example.org/training/ab12"});
        Q_EMIT sources->anchorClicked(QUrl("javascript:alert(1)"));
        Q_EMIT sources->anchorClicked(QUrl("https://example.org/training/ab12"));
        QCOMPARE(opened, QList<QUrl>{QUrl("https://example.org/training/ab12")});

        w.click("cmdNext"); // puzzle 2 on the board
        QVERIFY(sources->toPlainText().contains("On the board: cd34"));
        history->showSources(dir.filePath("mates2.txt"), 101);
        QCOMPARE(sources->toPlainText(), QStringLiteral("No imported puzzles in mates2."));
        QCOMPARE(sources->accessibleName(), sources->toPlainText());
    }
};

QTEST_MAIN(TestHistoryWindow)
#include "tst_history_window.moc"
