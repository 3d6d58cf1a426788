/*
 * Runs the authoring tools through the real main window. A WindowSession is built with or without
 * the authoring switch, its buttons are found by object name, and clicks go to the PicBoard
 * widget. With the switch off, the three recorder buttons stay hidden and disabled. With it on, a
 * full pass of Edit, palette picks, Record and Save writes endings1.txt and closes the window.
 */
#include "BoardWidget.h"
#include "WindowSession.h"
#include "core/Drill.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The authoring switch and the recorder driven through the main window's controls.
class TestRecorderWindow : public QObject {
    Q_OBJECT

    struct Session : WindowSession {
        explicit Session(bool authoring) : WindowSession(authoring) {}
        QPushButton *button(const char *name) { return window->findChild<QPushButton *>(name); }
        void pressPixel(QPoint at, Qt::MouseButton button = Qt::LeftButton)
        {
            // The point is in PicBoard's own coordinates, the same ones the recorder's PaletteX
            // and PaletteY use.
            QTest::mouseClick(window->findChild<BoardWidget *>("PicBoard"), button, {}, at);
        }
    };

  private Q_SLOTS:
    void withoutTheSwitchTheButtonsStayHidden()
    {
        Session s(false);
        for (const char *name : {"cmdEditBoard", "Command1", "cmdSave"}) {
            QVERIFY(!s.button(name)->isVisible());
            QVERIFY(!s.button(name)->isEnabled());
        }
    }

    void editPlaceRecordAndSaveEndTheProgram()
    {
        Session s(true);
        QList<QRect> places;
        for (const char *name : {"cmdEditBoard", "Command1", "cmdSave"}) {
            QVERIFY(s.button(name)->isVisible());
            QVERIFY(s.button(name)->isEnabled());
            places << s.button(name)->geometry();
        }
        // Shown, they cover no other button.
        for (QPushButton *other : s.window->findChildren<QPushButton *>()) {
            if (!other->isVisible())
                continue;
            int overlaps = 0;
            for (const QRect &place : places)
                overlaps += place.intersects(other->geometry()) ? 1 : 0;
            // A visible button must meet exactly one recorder rectangle if it is a recorder
            // button, namely its own, and none otherwise; this also keeps the three recorder
            // buttons apart from each other.
            QVERIFY2(overlaps == (places.contains(other->geometry()) ? 1 : 0), qPrintable(other->objectName()));
        }
        Drill &d = s.window->drill();
        QTest::mouseClick(s.button("cmdEditBoard"), Qt::LeftButton);
        QCOMPARE(d.s.EditMode, qint16(1));
        // A white queen on d4 from the palette's upper row, then a rook on a1 and away again.
        s.pressSquare(4, 4);
        QCOMPARE(d.recorder.PaletteOpen, qint16(1));
        const QPoint palette(d.recorder.PaletteX + d.recorder.PaletteDX, d.recorder.PaletteY + d.recorder.PaletteDY);
        // Offset 7 + 120 + 15 is the centre of cell 4 of the upper row, which holds q.
        s.pressPixel(palette + QPoint(7 + 120 + 15, 24));
        QCOMPARE(d.s.Board.at(4, 4), QChar('q'));
        s.pressSquare(1, 8);
        // a8 is the top-left square, so the palette opens with no shift and PaletteX and PaletteY
        // are used directly; cell 3 of the lower row is R.
        s.pressPixel(QPoint(d.recorder.PaletteX + 7 + 90 + 15, d.recorder.PaletteY + 54));
        QCOMPARE(d.s.Board.at(1, 8), QChar('R'));
        s.pressSquare(1, 8);
        // The right button on the same cell empties a8 again.
        s.pressPixel(QPoint(d.recorder.PaletteX + 7 + 90 + 15, d.recorder.PaletteY + 54), Qt::RightButton);
        QCOMPARE(d.s.Board.at(1, 8), QChar(' '));

        QTest::mouseClick(s.button("Command1"), Qt::LeftButton);
        s.pressSquare(4, 4);
        s.pressSquare(8, 8);
        // The move from d4 to h8 becomes the entry 4488.
        QCOMPARE(d.recorder.RecordedCount, qint16(1));

        QString said;
        // The zero timer fires once the message box's own event loop runs; it reads the box's text
        // and accepts it so the click can return.
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                said = box->text();
                box->accept();
            }
        });
        QTest::mouseClick(s.button("cmdSave"), Qt::LeftButton);
        QCOMPARE(said, QString("Saved."));
        QTRY_VERIFY(!s.window->isVisible()); // saving ends the program
        QFile saved(s.filePath("endings1.txt"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Rank 4 starts at byte 24, and d is its fourth file.
        const QByteArray board = QByteArray(24, '*') + "***q****" + QByteArray(32, '*');
        QCOMPARE(saved.readAll(), "1          2          " + board + "4488 0" + QByteArray(600, ' ') + "x\r\n");
    }
};

QTEST_MAIN(TestRecorderWindow)
#include "tst_recorder_window.moc"
