#include "DrillFixture.h"

#include <QTest>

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
                    QCOMPARE(lastFrame.pixel(339 - 20 + x - 1, 8 + y - 1) & 0xFFFFFF, rook->sprite.pixel(x, y) & 0xFFFFFF);
                    ++checked;
                }
        QVERIFY(checked > 200);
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
        const double start = f.ui.clock;
        f.drill->glide.MovePiece(1, 1, 8, 1, 'r');
        const double took = f.ui.clock - start;
        QVERIFY2(took >= 32 * 0.01 - 1e-9 && took < 32 * 0.012, qPrintable(QString::number(took)));
        QCOMPARE(f.s().TryCount, qint16(0));
        QVERIFY(pressesDuringGlide > 0);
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

    void calibrationStoresTheSpeedFound()
    {
        DrillFixture f(false);
        f.drill->GetBoardColor();
        f.drill->glide.GetDragSpeed();
        QCOMPARE(f.s().DragSpeed, 0.0f);
        f.ui.tickPerEvent = 0.001;
        f.drill->glide.SetGameSpeed();
        // 32 frames must reach half a second on a clock moving in milliseconds.
        QVERIFY2(f.s().DragSpeed > 0.0149f && f.s().DragSpeed < 0.0162f, qPrintable(QString::number(f.s().DragSpeed)));
        QCOMPARE(f.settings->speedText(), floatToText(f.s().DragSpeed));
        f.drill->glide.GetDragSpeed();
        QCOMPARE(f.s().Pausetime, f.s().DragSpeed);
    }
};

QTEST_MAIN(TestGlide)
#include "tst_glide.moc"
