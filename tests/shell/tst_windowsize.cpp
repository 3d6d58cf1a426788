/*
 * Checks that resizing the main window scales its whole central layout, its font and its board by
 * one zoom factor and returns exactly to the start, and that the window's geometry is stored and
 * restored. The helpers read the central widget's size, resize the outer window so the central
 * widget reaches a wanted size, and snapshot the geometry of every named child. The restore tests
 * rebuild MainWindow over the same settings store, either writing Window/place by hand or letting
 * close store it.
 */
#include "WindowSession.h"
#include "board/BoardRenderer.h"
#include "core/Drill.h"

#include <QGroupBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

// The main window grows and shrinks as a whole, and opens again at the size and
// place it was closed at, as long as the screen it was on is still there.
class TestWindowSize : public QObject {
    Q_OBJECT

    static QSize clientSize(const WindowSession &s) { return s.window->centralWidget()->size(); }
    // Adding the difference keeps the parts outside the central widget at their size: growing
    // 766x420 to 1149x630 grows the window by 383x210. The short wait lets the resize and relayout
    // be processed.
    static void resizeClient(WindowSession &s, QSize client)
    {
        s.window->resize(s.window->size() + client - clientSize(s));
        QTest::qWait(20);
    }
    static QMap<QString, QRect> places(const WindowSession &s)
    {
        QMap<QString, QRect> out;
        for (QWidget *w : s.window->centralWidget()->findChildren<QWidget *>())
            if (!w->objectName().isEmpty())
                out[w->objectName()] = w->geometry();
        return out;
    }

  private Q_SLOTS:
    void growsInProportionAndComesBack()
    {
        WindowSession s;
        const QSize base = clientSize(s);
        QCOMPARE(base, QSize(766, 420));
        const QMap<QString, QRect> before = places(s);
        const int fontBefore = s.window->centralWidget()->font().pixelSize();

        resizeClient(s, base * 1.5);
        QCOMPARE(s.window->zoom(), 1.5);
        auto *board = s.find<BoardWidget>("PicBoard");
        const QRect next = s.find<QPushButton>("cmdNext")->geometry();
        const QRect nextBefore = before["cmdNext"];
        // At zoom 1.5, positions and widths must be within one pixel of 1.5 times their old
        // values; the board's 369x367 becomes 553.5x550.5, within one pixel.
        QVERIFY(qAbs(next.x() - 1.5 * nextBefore.x()) <= 1 && qAbs(next.width() - 1.5 * nextBefore.width()) <= 1);
        QVERIFY(qAbs(board->width() - 1.5 * 369) <= 1 && qAbs(board->height() - 1.5 * 367) <= 1);
        QCOMPARE(s.window->centralWidget()->font().pixelSize(), qRound(1.5 * fontBefore));
        // The board is drawn anew at its new size, not stretched.
        QCOMPARE(s.window->drill().board.PicBoard.size(), board->size());
        // A press reaches the drill in board pixels, on the square it fell on at the new size.
        QSignalSpy presses(board, &BoardWidget::pressed);
        // Aims at the middle of the square at index 4 across and 6 down of 46-pixel squares: 207
        // and 299 unscaled, 311 and 449 after 1.5 and qRound. Arguments 2 and 3 of the signal are
        // the coordinates pointToSquare must turn back into column 5, row 7.
        QTest::mouseClick(board, Qt::RightButton, {}, QPoint(qRound(1.5 * (46 * 4 + 23)), qRound(1.5 * (46 * 6 + 23))));
        QCOMPARE(presses.size(), 1);
        const auto square = BoardGeometry::pointToSquare(presses[0][2].toFloat(), presses[0][3].toFloat());
        QVERIFY(square && square->column == 5 && square->row == 7);

        // Wider than tall: the height sets the zoom, and the layout stands in the middle.
        resizeClient(s, QSize(base.width() * 3, base.height() * 2));
        // 2298x840 is 3 times wider but only 2 times taller, so the smaller factor wins. The
        // layout is then 1532 wide, and half of the 766 left over, 383, goes to the left.
        QCOMPARE(s.window->zoom(), 2.0);
        const QRect picture = s.find<QLabel>("Picture1")->geometry();
        QCOMPARE(picture.x(), base.width() / 2 + 2 * before["Picture1"].x());

        resizeClient(s, base);
        QCOMPARE(s.window->zoom(), 1.0);
        // Shrinking back must restore every place and the font exactly, and redraw the board at
        // 369x367.
        QCOMPARE(places(s), before);
        QCOMPARE(s.window->centralWidget()->font().pixelSize(), fontBefore);
        QCOMPARE(s.window->drill().board.PicBoard.size(), QSize(369, 367));
    }

    void sizeAndPlaceAreRestored_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("restored");
        const QString screen = QGuiApplication::primaryScreen()->name();
        // The stored value holds x, y, width, height, a 0 and the screen's name; rows with an
        // unknown screen, a place far off the screen, or text that is no place must all fall back
        // to the default geometry.
        QTest::newRow("on this screen") << QString("40 50 900 600 0 %1").arg(screen) << true;
        QTest::newRow("on a screen that is gone") << "40 50 900 600 0 HDMI-9" << false;
        QTest::newRow("off the screen") << QString("-5000 50 900 600 0 %1").arg(screen) << false;
        QTest::newRow("not a place") << "wide" << false;
    }
    void sizeAndPlaceAreRestored()
    {
        QFETCH(QString, stored);
        QFETCH(bool, restored);
        WindowSession s;
        const QRect opened = s.window->geometry();
        // The first window is destroyed before the value is written; its geometry is the default a
        // refused value must give.
        s.window.reset();
        s.store->setValue("Window/place", stored);
        s.window = std::make_unique<MainWindow>(*s.store, s.filePath("sounds"), false);
        QCOMPARE(s.window->geometry(), restored ? QRect(40, 50, 900, 600) : opened);
    }

    void closingStoresThePlace()
    {
        WindowSession s;
        // The geometry read back after the wait is what must return, not the rect asked for, since
        // a window manager may adjust it; close stores it before reset destroys the window.
        s.window->setGeometry(QRect(30, 40, 1000, 640));
        QTest::qWait(20);
        const QRect place = s.window->geometry();
        s.window->close();
        s.window.reset();
        s.window = std::make_unique<MainWindow>(*s.store, s.filePath("sounds"), false);
        QCOMPARE(s.window->geometry(), place);
    }
};

QTEST_MAIN(TestWindowSize)
#include "tst_windowsize.moc"
