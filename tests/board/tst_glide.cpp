#include "DrillFixture.h"
#include "board/Surface.h"

#include <QTest>
#include <cmath>

class TestGlide : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void paths_data()
    {
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("y1");
        QTest::addColumn<int>("x2");
        QTest::addColumn<int>("y2");
        QTest::addColumn<int>("points");
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("last");
        QTest::addColumn<int>("frames");
        QTest::newRow("calibration, top row") << 1 << 1 << 8 << 1 << 313 << QPoint(29, 28) << QPoint(341, 28) << 32;
        QTest::newRow("corner to corner") << 1 << 8 << 8 << 1 << 315 << QPoint(-1, -1) << QPoint(-1, -1) << 32;
        QTest::newRow("knight b1-c3") << 2 << 8 << 3 << 6 << 83 << QPoint(74, 349) << QPoint(116, 267) << 9;
        QTest::newRow("same square") << 4 << 4 << 4 << 4 << 1 << QPoint(-1, -1) << QPoint(-1, -1) << 1;
    }
    void paths()
    {
        QFETCH(int, x1);
        QFETCH(int, y1);
        QFETCH(int, x2);
        QFETCH(int, y2);
        QFETCH(int, points);
        QFETCH(QPoint, first);
        QFETCH(QPoint, last);
        QFETCH(int, frames);
        DrillFixture f;
        f.s().Pausetime = 0.0f;
        Glide &g = f.drill->glide;
        g.ErrX = g.ErrY = 0;
        g.MovePiece(qint16(x1), qint16(y1), qint16(x2), qint16(y2), 'r');
        QCOMPARE(int(g.PathCount), points);
        QCOMPARE(g.framesShown, frames);
        if (first.x() >= 0) {
            QCOMPARE(QPoint(g.PathX[0], g.PathY[0]), first);
            QCOMPARE(QPoint(g.PathX[points - 1], g.PathY[points - 1]), last);
        }
        if (points == 1) // the square's own glide point
            QCOMPARE(QPoint(g.PathX[0], g.PathY[0]), QPoint(46 * x1 - 18, 46 * y1 - 18));
        QCOMPARE(f.s().AnimationBusy, qint16(0));
        QCOMPARE(f.s().ReplyBusy, qint16(0));
        // Pausetime 0: no frame waits and no window events run.
        QCOMPARE(f.ui.eventRuns, 0);
    }

    void calibrationFramesSitOnTheTopRow()
    {
        DrillFixture f;
        f.drill->GetBoardColor();
        f.s().Pausetime = 0.0f;
        QVector<QImage> shown;
        Glide &g = f.drill->glide;
        g.MovePiece(1, 1, 8, 1, 'r');
        // Frames at x = 29, 39, ... 339: the block's corner at (x - 20, 8); the last frame at 339.
        QCOMPARE(int(g.PathX[310]), 339);
        const QImage &lastFrame = f.ui.board;
        const auto *rook = f.drill->board.pictureFor('r', false);
        QVERIFY(rook);
        // Where the rook's mask is black, the shown pixel is the sprite's (square cleared to black first).
        int checked = 0;
        for (int y = 1; y < 47; ++y)
            for (int x = 1; x < 47; ++x)
                if ((rook->mask.pixel(x, y) & 0xFFFFFF) == 0) {
                    QCOMPARE(lastFrame.pixel(339 - 20 + x - 1, 8 + y - 1) & 0xFFFFFF,
                             rook->sprite.pixel(x, y) & 0xFFFFFF);
                    ++checked;
                }
        QVERIFY(checked > 200);
    }

    // A frame after the first copies back only where the piece stood and names the
    // piece's old and new places as all that changed: each frame must still be the
    // whole board under the piece, and nothing may change outside the part named.
    void framesChangeOnlyThePartTheyName_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("corner to corner") << QPoint(1, 8) << QPoint(8, 1);
        QTest::newRow("knight b1-c3") << QPoint(2, 8) << QPoint(3, 6);
        QTest::newRow("one square") << QPoint(5, 5) << QPoint(5, 4);
        QTest::newRow("same square") << QPoint(4, 4) << QPoint(4, 4);
    }
    void framesChangeOnlyThePartTheyName()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        DrillFixture f;
        f.drill->GetBoardColor();
        f.s().Pausetime = 0.0f;
        BoardRenderer &board = f.drill->board;
        // A board where every square differs, so a square copied back from the wrong place shows.
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 8; ++column)
                Surface::fill(board.PicBoard, 46 * column, 46 * row, 46 * column + 45, 46 * row + 45,
                              qRgb(30 * column, 30 * row, 99));
        board.picWork = board.PicBoard.copy();
        const QImage background = board.PicBoard.copy();
        f.ui.board = background;
        f.ui.keepFrames = true;
        Glide &g = f.drill->glide;
        g.MovePiece(qint16(from.x()), qint16(from.y()), qint16(to.x()), qint16(to.y()), 'k'); // a White knight
        QCOMPARE(f.ui.frames.size(), g.framesShown);
        QCOMPARE(f.ui.pixelsChangedOutside, 0);
        const auto *knight = board.pictureFor('k', false);
        QVERIFY(knight);
        for (int frame = 0; frame < g.framesShown; ++frame) {
            QImage expected = background.copy();
            const int x = g.PathX[10 * frame] - 20, y = g.PathY[10 * frame] - 20;
            Surface::blit(expected, x, y, knight->mask, 1, 1, 46, 46, Surface::Mode::And);
            Surface::blit(expected, x, y, knight->sprite, 1, 1, 46, 46, Surface::Mode::Xor);
            QVERIFY2(f.ui.frames[frame] == expected, qPrintable(QStringLiteral("frame %1").arg(frame)));
        }
        // As after every drawing, picWork holds what the screen shows.
        QVERIFY(board.picWork == board.PicBoard);
    }

    void waitsRunOnTheClockAndLetEventsThrough()
    {
        DrillFixture f;
        f.s().Pausetime = 0.01f;
        f.ui.tickPerEvent = 0.001;
        int pressesDuringGlide = 0;
        f.ui.onProcessEvents = [&] {
            // A press in the middle of a glide is dropped without being counted.
            if (f.s().AnimationBusy == 1 && pressesDuringGlide++ == 0)
                f.press(1, 8);
        };
        f.drill->glide.MovePiece(1, 1, 8, 1, 'r');
        QCOMPARE(f.ui.waits, 32);
        QCOMPARE(f.s().TryCount, qint16(0));
        QVERIFY(pressesDuringGlide > 0);
    }

    // Frames sit on a schedule from the glide's start: drawing comes out of the
    // pause instead of adding to it, and a wait held open by a dialog does not
    // make the rest of the glide rush.
    void framesKeepTheirSchedule_data()
    {
        QTest::addColumn<double>("drawCost");
        QTest::addColumn<int>("holdAtWait");
        QTest::addColumn<double>("least");
        QTest::addColumn<double>("most");
        QTest::newRow("drawing is free") << 0.0 << -1 << 0.32 << 0.32 * 1.02;
        QTest::newRow("drawing takes 3 ms of each 10 ms") << 0.003 << -1 << 0.32 << 0.32 * 1.02;
        // After the held wait the schedule starts afresh: 27 more frames at 10 ms each.
        QTest::newRow("a dialog holds the 5th wait for 1 s") << 0.003 << 5 << 1.0 + 0.31 << 1.0 + 0.32 * 1.02;
    }
    void framesKeepTheirSchedule()
    {
        QFETCH(double, drawCost);
        QFETCH(int, holdAtWait);
        QFETCH(double, least);
        QFETCH(double, most);
        DrillFixture f;
        f.s().Pausetime = 0.01f;
        f.ui.tickPerShow = drawCost;
        f.ui.onProcessEvents = [&] {
            if (f.ui.waits == holdAtWait && f.ui.eventRuns == holdAtWait)
                f.ui.clock += 1.0;
        };
        const double start = f.ui.clock;
        f.drill->glide.MovePiece(1, 1, 8, 1, 'r');
        const double took = f.ui.clock - start;
        QVERIFY2(took >= least - 1e-6 && took <= most, qPrintable(QString::number(took)));
        QCOMPARE(f.ui.waits, 32); // every frame waited, the ones after a held wait too
    }

    void codeWithoutPictureKeepsThePreviousPiece()
    {
        DrillFixture f;
        f.s().Pausetime = 0.0f;
        Glide &g = f.drill->glide;
        g.CopyPieceToClip('q');
        const QImage queen = g.clipSprite.copy();
        g.CopyPieceToClip('*');
        QCOMPARE(g.clipSprite, queen);
    }

    // One glide measures the frames; the pause that makes a 32-frame glide last
    // half a second, less each frame's cost, follows; drawing that alone takes
    // half a second leaves the least pause.
    void calibrationStoresTheSpeedFound_data()
    {
        QTest::addColumn<double>("tickPerEvent");
        QTest::addColumn<double>("drawCost");
        QTest::addColumn<float>("expected");
        QTest::newRow("frames cheaper than the least pause") << 0.0 << 0.00005 << 0.015625f;
        // Each least pause lasts a whole tick: 0.9 ms of cost a frame.
        QTest::newRow("a clock moving in milliseconds") << 0.001 << 0.0 << 0.015625f - 0.0009f;
        QTest::newRow("drawing takes 2 ms a frame") << 0.0 << 0.002 << 0.015625f - 0.002f;
        QTest::newRow("drawing alone takes half a second") << 0.0 << 0.016 << 0.0001f;
    }
    void calibrationStoresTheSpeedFound()
    {
        QFETCH(double, tickPerEvent);
        QFETCH(double, drawCost);
        QFETCH(float, expected);
        DrillFixture f(false);
        f.drill->GetBoardColor();
        f.drill->glide.GetDragSpeed();
        QCOMPARE(f.s().DragSpeed, 0.0f);
        f.ui.tickPerEvent = tickPerEvent;
        f.ui.tickPerShow = drawCost;
        f.drill->options.measureSpeed();
        QVERIFY2(std::abs(f.s().DragSpeed - expected) < 1e-6f, qPrintable(QString::number(f.s().DragSpeed)));
        QCOMPARE(f.settings->speedText(), floatToText(f.s().DragSpeed));
        // One glide, not trials up to half a second each.
        QVERIFY2(f.ui.clock < 1.0, qPrintable(QString::number(f.ui.clock)));
        // The notice and the rook are gone from the board shown at the end.
        const QImage shown = f.ui.board;
        f.drill->ShowCBoard();
        QCOMPARE(shown, f.ui.board);
        f.drill->glide.GetDragSpeed();
        QCOMPARE(f.s().Pausetime, f.s().DragSpeed);
    }

    // A stored speed the dialogs cannot give counts as none: the start measures
    // the speed again and stores it, and the first glide ends in its half second.
    void storedSpeedOutsideTheDialogsRangeIsMeasuredAgain_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<float>("used");
        QTest::newRow("a speed of ours") << "0.0123" << 0.0123f;
        QTest::newRow("one second, the longest") << "1" << 1.0f;
        QTest::newRow("zero: not measured yet") << "0" << 0.0f;
        QTest::newRow("empty") << "" << 0.0f;
        QTest::newRow("1e30") << "1e30" << 0.0f;
        QTest::newRow("just over a second") << "1.0001" << 0.0f;
        QTest::newRow("beyond a double") << "1e400" << 0.0f;
        QTest::newRow("negative") << "-1" << 0.0f;
        QTest::newRow("negative, small") << "-0.01" << 0.0f;
        QTest::newRow("nan") << "nan" << 0.0f;
        QTest::newRow("inf") << "inf" << 0.0f;
    }
    void storedSpeedOutsideTheDialogsRangeIsMeasuredAgain()
    {
        QFETCH(QString, stored);
        QFETCH(float, used);
        DrillFixture f(false);
        f.settings->save(QStringLiteral("Startup"), QStringLiteral("speed"), stored);
        f.write("mates1.txt", TestCollection::file(
                                  {TestCollection::record(1, 1, TestCollection::castlingBoard(), {"1517", "8584"})}));
        f.drill->load();
        QCOMPARE(f.s().DragSpeed, used);
        QCOMPARE(f.s().Pausetime, used);
        f.drill->activate();
        if (used != 0.0f) {
            QCOMPARE(f.settings->speedText(), stored); // kept, nothing measured
            return;
        }
        // Measured as on a first start: one glide of the least pause, then the pause found is stored.
        QVERIFY(f.s().DragSpeed > 0.0f && f.s().DragSpeed <= float(Glide::LongestPause));
        QCOMPARE(f.settings->speedText(), floatToText(f.s().DragSpeed));
        QVERIFY2(f.ui.clock < 1.0, qPrintable(QString::number(f.ui.clock)));
    }
};

QTEST_MAIN(TestGlide)
#include "tst_glide.moc"
