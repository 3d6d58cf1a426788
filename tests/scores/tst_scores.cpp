/*
 * Checks how the drill scores tries and misses, stores pass or fail for each puzzle, resets a
 * collection and shows the book grid. Each test starts a DrillFixture on a collection text whose
 * first line is the pass mark. It sets the try and miss counters by hand or through presses, then
 * calls one drill or ScoreKeeper entry point. It then reads the labels, sounds and grid kept by
 * the fake user interface, and the status bytes written back to mates1.txt. A status of ' ' marks
 * a passed puzzle and x a failed one.
 */
#include "DrillFixture.h"
#include "Lines.h"

#include <QTest>

using Label = UserInterface::Label;

class TestScores : public QObject {
    Q_OBJECT

    static std::unique_ptr<DrillFixture> started(const QByteArray &bytes = Lines::collection())
    {
        return DrillFixture::started(bytes);
    }

  private Q_SLOTS:
    void averageAgainstThePassMark_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("misses");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("green");
        // The shown figure is the share of tries without a miss: 2 of 3 is 66.7, shown as 67.
        QTest::newRow("2 of 3") << "100" << 3 << 1 << "67" << false;
        QTest::newRow("1 of 2") << "100" << 2 << 1 << "50" << false;
        // 5 of 8 is exactly 62.5 and shows as 62, so a half does not round up here.
        QTest::newRow("5 of 8") << "100" << 8 << 3 << "62" << false;
        QTest::newRow("3 of 4, pass 100") << "100" << 4 << 1 << "75" << false;
        QTest::newRow("4 of 4") << "100" << 4 << 0 << "100" << true;
        // Green means the average reached the pass mark, here 75 against 70.
        QTest::newRow("3 of 4, pass 70") << "70" << 4 << 1 << "75" << true;
        // A pass mark with no leading number counts as 100, so 75 stays red.
        QTest::newRow("pass mark not a number counts as 100") << "hard" << 4 << 1 << "75" << false;
        // Only the leading number counts, so a mark of "70 percent" is passed at 75.
        QTest::newRow("pass mark with text") << "70 percent" << 4 << 1 << "75" << true;
    }
    void averageAgainstThePassMark()
    {
        QFETCH(QString, grade);
        QFETCH(int, tries);
        QFETCH(int, misses);
        QFETCH(QString, shown);
        QFETCH(bool, green);
        auto f = started(Lines::collection(grade.toLatin1()));
        // Status is seeded with Miss so the test can see whether SayAverage changes it: a green
        // average turns it to Go, and a red one leaves it.
        f->ui.texts[Label::Status] = "Miss";
        f->s().TryCount = qint16(tries);
        f->s().MissCount = qint16(misses);
        f->drill->scores.SayAverage();
        QCOMPARE(f->ui.texts[Label::Average], shown);
        QCOMPARE(f->ui.colors[Label::Average], green ? qRgb(0, 255, 0) : qRgb(255, 0, 0));
        QCOMPARE(f->ui.texts[Label::Status], green ? QString("Go") : QString("Miss"));
    }

    void countCaption()
    {
        // countText takes tries and misses and gives tries minus misses over tries, with the first
        // figure right-aligned in two places; more misses than tries gives -1/1.
        QCOMPARE(ScoreKeeper::countText(3, 1), QString(" 2/3"));
        QCOMPARE(ScoreKeeper::countText(4, 1), QString(" 3/4"));
        QCOMPARE(ScoreKeeper::countText(1, 2), QString("-1/1"));
    }

    void leavingAPuzzle_data()
    {
        QTest::addColumn<QByteArray>("grade");
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("misses");
        QTest::addColumn<char>("stored");
        // 90 percent meets 80, so the puzzle is stored as passed, ' '.
        QTest::newRow("pass 80, 90 percent") << QByteArray("80") << 10 << 1 << ' ';
        QTest::newRow("pass 100, one miss") << QByteArray("100") << 4 << 1 << 'x';
        // With no tries, the percent is at least 0 but below 100, as these two rows show.
        QTest::newRow("no clicks, pass 100") << QByteArray("100") << 0 << 0 << 'x';
        QTest::newRow("no clicks, pass 0") << QByteArray("0") << 0 << 0 << ' ';
        // A pass mark too large for a double, whether written as a float literal or as 400 digits,
        // is never met, even at 100 percent.
        QTest::newRow("pass beyond a double, no miss") << QByteArray("1e400") << 4 << 0 << 'x';
        QTest::newRow("pass of 400 digits, no miss") << QByteArray(400, '9') << 4 << 0 << 'x';
        // A pass mark below the smallest positive double is met at 75 percent.
        QTest::newRow("pass below a double's least, one miss") << QByteArray("1e-400") << 4 << 1 << ' ';
    }
    void leavingAPuzzle()
    {
        QFETCH(QByteArray, grade);
        QFETCH(int, tries);
        QFETCH(int, misses);
        QFETCH(char, stored);
        auto f = started(Lines::collection(grade));
        f->s().TryCount = qint16(tries);
        f->s().MissCount = qint16(misses);
        // The average is set with percentOf so that it agrees with the counters set above.
        f->s().AveragePercent = ScoreKeeper::percentOf(tries, misses);
        f->drill->cmdNextClick();
        // Next writes the verdict as the first status byte of the file and zeroes the counters and
        // their labels.
        QCOMPARE(f->statuses("mates1.txt").at(0), stored);
        QCOMPARE(f->s().TryCount, qint16(0));
        QCOMPARE(f->ui.texts[Label::Count], QString("0"));
        QCOMPARE(f->ui.texts[Label::Average], QString("0"));
        // The pass mark line is written back byte for byte, however long or odd it is.
        QVERIFY(f->read("mates1.txt").startsWith(grade + "\r\n"));
    }

    void resetAnsweredNo()
    {
        auto f = started(TestCollection::file({Lines::puzzle1('X'), Lines::puzzle2(' ')}));
        const QByteArray before = f->read("mates1.txt");
        f->ui.answerYes = false;
        f->drill->mnuResetClick();
        QCOMPARE(f->ui.questions, QStringList{"Reset?"});
        QCOMPARE(f->ui.messages.last(), QString("Reset Cancelled"));
        // A refused reset leaves the file exactly as it was.
        QCOMPARE(f->read("mates1.txt"), before);
    }

    void resetAnsweredYesWithPressesDuringThePause()
    {
        auto f = started(TestCollection::file({Lines::puzzle1(' '), Lines::puzzle2('X'), Lines::puzzle3(' ')}));
        // Puzzle 1 is passed, so the drill opens on puzzle 2.
        QCOMPARE(f->s().PuzzleNo, qint16(2));
        f->press(1, 2); // half-way through puzzle 2
        // Each event pass advances the fake clock by 0.05 seconds, so the reset's pause spans many
        // passes and the hook below runs during it.
        f->ui.tickPerEvent = 0.05;
        int secondResets = 0;
        f->ui.onProcessEvents = [&] {
            // The hook acts only while ResetBusy is -1 and no move is being judged, and at most
            // three times.
            if (f->s().ResetBusy != -1 || secondResets >= 3 || f->drill->judge.judging())
                return;
            ++secondResets;
            f->drill->mnuResetClick(); // asked again, changes nothing more
            if (secondResets == 1) {
                f->press(1, 8); // a press during the pause is ignored: the old puzzle is gone
                f->press(3, 3);
            }
        };
        const double start = f->ui.clock;
        f->drill->mnuResetClick();
        f->ui.onProcessEvents = nullptr;
        // The pause lasted at least two seconds of fake time, and each repeated reset asked its
        // question again: four questions in all.
        QVERIFY(f->ui.clock - start >= 2.0);
        QCOMPARE(secondResets, 3);
        QCOMPARE(f->ui.questions.size(), 4);
        // Reset marks every puzzle x and restarts at puzzle 1 with no tries and no move made.
        QCOMPARE(f->statuses("mates1.txt"), QByteArray("xxx"));
        QCOMPARE(f->s().TryCount, qint16(0));
        QCOMPARE(f->s().MoveIndex, qint16(0));
        QCOMPARE(f->s().ResetBusy, qint16(0));
        QCOMPARE(f->s().PuzzleNo, qint16(1));
        QCOMPARE(f->s().MoveIndex, qint16(0));
        // The first press after the reset is checked against puzzle 1's first move.
        f->press(7, 1);
        QCOMPARE(f->s().Board.at(7, 1), QChar('c'));
    }

    void resetAfterAFinishedLineStartsAfresh()
    {
        auto f = started();
        f->drill->cmdAutoFinishClick();
        // Auto finish ends the line and leaves LineEnded at -1.
        QCOMPARE(f->s().LineEnded, qint16(-1));
        f->ui.tickPerEvent = 0.1;
        f->drill->mnuResetClick();
        // The reset restores the finish button's caption.
        QCOMPARE(f->ui.finishCaption, QString("&Finish for me..."));
        f->press(7, 1); // judged against puzzle 1, not taken as "go on"
        QCOMPARE(f->s().Board.at(7, 1), QChar('c'));
        QCOMPARE(f->statuses("mates1.txt"), QByteArray("xxxx"));
    }

    void gridRowsForAFileWithThreeBooks()
    {
        auto f = started(
            TestCollection::file({Lines::puzzle1(' '), Lines::puzzle2('X'),
                                  TestCollection::record(2, 1, TestCollection::castlingBoard(), {"1121"}),
                                  TestCollection::record(3, 1, TestCollection::castlingBoard(), {"1121"}, 'q')}));
        const auto &rows = f->ui.gridRows;
        // There is one row for each book from 1 to 5: the book number right-aligned in two places,
        // then ten status cells, with 0 where no puzzle exists.
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows[0], (QStringList{" 1", " ", "X", "0", "0", "0", "0", "0", "0", "0", "0"}));
        QCOMPARE(rows[2].mid(0, 3), (QStringList{" 3", "q", "0"}));
        QCOMPARE(rows[3], (QStringList{" 4", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
        QCOMPARE(rows[4][0], QString(" 5"));
        QCOMPARE(f->ui.gridRow, 1);
        // In rows[0], column 2 holds puzzle 2, the puzzle the drill opened on because puzzle 1 is
        // passed.
        QCOMPARE(f->ui.gridColumn, 2);
    }

    void gridPressOpensTheBook()
    {
        auto f = started(TestCollection::file(
            {Lines::puzzle1(), Lines::puzzle2(),
             TestCollection::record(3, 1, TestCollection::castlingBoard(), {"1828"}, ' '),
             TestCollection::record(3, 2, TestCollection::castlingBoard(), {"1121", "8586", "2181"})}));
        // Finish puzzle 1's line, then press the grid: the finished line does not carry over.
        f->drill->cmdAutoFinishClick();
        QCOMPARE(f->s().LineEnded, qint16(-1));
        f->drill->gridPressed(3);
        // Opening another book clears the ended line and skips that book's passed puzzles.
        QCOMPARE(f->s().LineEnded, qint16(0));
        QCOMPARE(f->s().BookNo, qint16(3));
        QCOMPARE(f->s().PuzzleNo, qint16(2)); // puzzle 1 of book 3 is passed
        QCOMPARE(f->ui.texts[Label::Book], QString("3"));
        // a1 to a2 (1121) is the first move of book 3's puzzle 2, so the rook lands on a2.
        f->press(1, 1);
        QCOMPARE(f->s().Board.at(1, 2), QChar('r'));
        QCOMPARE(f->statuses("mates1.txt"), QByteArray("Xx x"));
    }

    void gridPressOnAnEmptyBook()
    {
        auto f = started();
        f->drill->cmdNextClick();
        const QByteArray before = f->read("mates1.txt");
        f->drill->gridPressed(4);
        // Book 4 holds no puzzles, so only a message is shown, and the book, the puzzle and the
        // file stay as they were.
        QCOMPARE(f->ui.messages.last(), QString("No puzzles. Load a different book"));
        QCOMPARE(f->s().BookNo, qint16(1));
        QCOMPARE(f->s().PuzzleNo, qint16(2));
        QCOMPARE(f->read("mates1.txt"), before);
        // Play goes on in the puzzle that was showing.
        f->press(1, 1);
        QCOMPARE(f->s().Board.at(1, 2), QChar('r'));
        QCOMPARE(f->statuses("mates1.txt"), QByteArray("xxxx"));
    }

    void setStatusShowsTheLastStoredStatus()
    {
        auto f = started();
        f->press(5, 5); // a miss on puzzle 1
        f->drill->cmdAutoFinishClick();
        f->ui.sounds.clear();
        f->press(4, 4); // on to puzzle 2: a fresh puzzle, so no miss and no cue from the one left
        QVERIFY(f->ui.sounds.filter("sound8").isEmpty());
        QCOMPARE(f->ui.texts[Label::Status], QString("Go"));
        // Puzzle 1 keeps its X after the miss and the auto finish.
        QCOMPARE(f->statuses("mates1.txt"), QByteArray("Xxxx"));
    }
};

QTEST_MAIN(TestScores)
#include "tst_scores.moc"
