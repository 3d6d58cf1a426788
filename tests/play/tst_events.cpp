/*
 * Records every drill event as one line of text, then checks that each way of playing produces
 * exactly the expected sequence of lines. RecordingListener is a DrillListener that turns each
 * callback into a string in `heard`, using fixed formats for squares, moves and movers. Each test
 * case first reaches its starting position, then attaches the listener, so only the events that
 * follow are recorded. The second test detaches the talk panel and the sound listener from
 * `events`. It then checks that the UI stays unchanged while the status file is still written.
 */
#include "DrillFixture.h"
#include "Lines.h"

#include <QTest>

// Writes down every drill event as one short line, so a test can read what a
// listener (the talk panel, the sounds, later speech and history) is told.
class RecordingListener : public DrillListener {
  public:
    // One entry per event, in the order the events arrive; the test compares the whole list, so
    // order matters as much as content.
    QStringList heard;

    // Column first, then row: column 5, row 4 prints as "5,4".
    static QString square(const BoardSquare &s) { return QStringLiteral("%1,%2").arg(s.column).arg(s.row); }
    static QString move(const LineMove &m)
    {
        // From-file and from-rank, a dash, to-file and to-rank, then the piece: file 1 rank 1 to
        // file 1 rank 2 with piece 'r' prints "11-12 r".
        return QStringLiteral("%1%2-%3%4 %5").arg(m.fromFile).arg(m.fromRank).arg(m.toFile).arg(m.toRank).arg(m.piece);
    }
    static QString mover(Mover m)
    {
        // Any mover that is neither User nor ForUser prints as "opponent".
        return m == Mover::User ? QStringLiteral("user") : m == Mover::ForUser ? QStringLiteral("for user")
                                                                                : QStringLiteral("opponent");
    }

    void puzzleSetUp(const PuzzleSetUp &e) override
    {
        heard << QStringLiteral("set up %1 %2/%3 '%4'").arg(e.collection).arg(e.book).arg(e.puzzle).arg(e.status);
    }
    void squarePressed(const SquarePressed &e) override
    {
        // The two-string arg() fills %1 and %2 together, so the suffix is empty unless the press
        // came from the program.
        heard << QStringLiteral("pressed %1%2").arg(square(e.square), e.byProgram ? " by program" : "");
    }
    void pressJudged(const PressJudged &e) override
    {
        // An absent expected move prints "none"; otherwise it uses the same move format as the
        // other lines.
        heard << QStringLiteral("%1 %2, expected %3%4")
                     .arg(e.right ? "right" : "wrong", square(e.square), e.expected ? move(*e.expected) : "none",
                          e.byProgram ? " by program" : "");
    }
    // Both this event and movePlayed carry a MovePlayed; only the "starts"/"played" prefix tells
    // them apart.
    void moveStarted(const MovePlayed &e) override { heard << "starts " + mover(e.mover) + " " + move(e.move); }
    void movePlayed(const MovePlayed &e) override { heard << "played " + mover(e.mover) + " " + move(e.move); }
    void lineEnded(const LineEnded &e) override { heard << "ended " + e.endMessage + " at " + square(e.lastLanding); }
    void missMarked(const MissMarked &e) override { heard << QStringLiteral("missed %1/%2").arg(e.book).arg(e.puzzle); }
    void statusStored(const StatusStored &e) override
    {
        // When `written` is false the line ends in " pending", so a write that did not land can be
        // told from one that did.
        heard << QStringLiteral("stored '%1' %2/%3%4").arg(e.status).arg(e.book).arg(e.puzzle).arg(e.written ? "" : " pending");
    }
    void answerShown(const AnswerShown &e) override
    {
        // Any How other than ShowMe prints as "finish".
        heard << QStringLiteral("shown %1 %2")
                     .arg(e.how == AnswerShown::How::ShowMe ? "show me" : "finish", e.move ? move(*e.move) : "none");
    }
    void replayStarted() override { heard << "replay"; }
    void replayEnded() override { heard << "replay over"; }
};

class TestEvents : public QObject {
    Q_OBJECT

    enum Action { MissOnPuzzle2, MateOnPuzzle3ThenContinue, ShowMeOnPuzzle1, ReplayAfterAMove, MissOnAReadOnlyFile };

  private Q_SLOTS:
    // Each expected list begins with the first event after the listener is attached, not at the
    // start of the drill.
    void eachPathTellsWhatHappened_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QStringList>("expected");
        // The fixture's press(5, 5) is heard as square "5,4". The wrong press stores 'X' before
        // the miss is marked, and the right move is then judged and played "by program".
        QTest::newRow("a miss, then the move played for the user")
            << int(MissOnPuzzle2)
            << QStringList{"pressed 5,4", "wrong 5,4, expected 11-12 r", "stored 'X' 1/2", "missed 1/2",
                           "right 1,7, expected 11-12 r by program", "played for user 11-12 r",
                           "starts opponent 58-68 C", "played opponent 58-68 C"};
        // The same square is pressed twice. The second press is the continue press, so the status
        // is stored a second time and another puzzle is set up.
        QTest::newRow("a mate in one, then the continue press")
            << int(MateOnPuzzle3ThenContinue)
            << QStringList{"pressed 8,7", "right 8,7, expected 81-82 r", "played user 81-82 r", "stored ' ' 1/3",
                           "ended Check Mate! at 8,7", "stored ' ' 1/3", "set up mates1 1/1 'x'"};
        QTest::newRow("show me")
            << int(ShowMeOnPuzzle1) << QStringList{"shown show me 51-71 c", "stored 'X' 1/1", "missed 1/1"};
        // Everything between "replay" and "replay over" comes from the program, and no "stored"
        // line appears inside it.
        QTest::newRow("a replay is bracketed and stores nothing")
            << int(ReplayAfterAMove)
            << QStringList{"replay", "set up mates1 1/1 'x'", "pressed 1,1 by program", "wrong 1,1, expected 51-71 c by program",
                           "missed 1/1", "right 7,8, expected 51-71 c by program", "played for user 51-71 c",
                           "starts opponent 58-38 C", "played opponent 58-38 C", "replay over"};
        // The row is the same as a normal miss, except that the store line carries " pending".
        QTest::newRow("a miss the file cannot take is kept pending")
            << int(MissOnAReadOnlyFile)
            << QStringList{"pressed 5,4", "wrong 5,4, expected 51-71 c", "stored 'X' 1/1 pending", "missed 1/1",
                           "right 7,8, expected 51-71 c by program", "played for user 51-71 c",
                           "starts opponent 58-38 C", "played opponent 58-38 C"};
    }
    void eachPathTellsWhatHappened()
    {
        QFETCH(int, action);
        QFETCH(QStringList, expected);
        auto f = DrillFixture::started(Lines::collection());
        RecordingListener listener;
        // In every case the listener is attached only after the navigation steps, so set-up events
        // from those steps are not in `heard`.
        switch (Action(action)) {
        case MissOnPuzzle2:
            f->drill->cmdNextClick();
            f->drill->events.add(&listener);
            f->press(5, 5);
            break;
        case MateOnPuzzle3ThenContinue:
            f->drill->cmdNextClick();
            f->drill->cmdNextClick();
            f->drill->events.add(&listener);
            f->press(8, 2);
            f->press(8, 2);
            break;
        case ShowMeOnPuzzle1:
            f->drill->events.add(&listener);
            f->drill->cmdShowMeClick();
            break;
        case ReplayAfterAMove:
            // This press happens before the listener is attached, so only the replay that follows
            // it is heard.
            f->press(7, 1);
            f->drill->events.add(&listener);
            f->drill->cmdReplayClick();
            break;
        case MissOnAReadOnlyFile:
            // A folder where the file should be: the write cannot land, whoever runs the test.
            QVERIFY(QFile::remove(f->dir.filePath("mates1.txt")));
            QVERIFY(QDir(f->dir.path()).mkdir("mates1.txt"));
            f->drill->events.add(&listener);
            f->press(5, 5);
            break;
        }
        // QCOMPARE on two QStringLists reports the first element that differs, which shows where
        // the event sequence went off course.
        QCOMPARE(listener.heard, expected);
    }

    // The talk panel and the sounds are listeners like any other: taken off, they stay silent.
    void theTalkAndTheCuesFollowTheEvents()
    {
        auto f = DrillFixture::started(Lines::collection());
        // Both built-in listeners are removed from the same `events` list that the recorder is
        // added to.
        f->drill->events.remove(&f->drill->talk);
        f->drill->events.remove(&f->drill->sound);
        // This snapshot is taken after start-up, so any change caused by the press would show up
        // as a difference.
        const QString before = f->ui.talk();
        f->ui.sounds.clear();
        f->press(5, 5);
        QCOMPARE(f->ui.talk(), before);
        QVERIFY(f->ui.sounds.isEmpty());
        QCOMPARE(f->statuses("mates1.txt"), QByteArray("Xxxx")); // the miss is stored all the same
    }
};

// QTEST_MAIN supplies main(); the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestEvents)
#include "tst_events.moc"
