/*
 * Tests the options and speed dialogs and the SpeedText helpers behind their speed box. Each
 * dialog test builds a DrillFixture with one collection written and started, sets its pause, opens
 * a dialog on the drill's options and presses controls found by object name. Results are read from
 * the drill state, the fixture's recording user interface and the settings file, which is synced
 * before every read so byte comparisons see what was stored. The tests hold that the speed is
 * applied only by Close, that piece sets, colours and the talk box act at once, and that Escape
 * drops an edited speed.
 */
#include "BoardWidget.h"
#include "DrillFixture.h"
#include "Lines.h"
#include "WindowSession.h"
#include "board/Surface.h"
#include "options/OptionsDialog.h"
#include "options/SpeedDialog.h"
#include "options/SpeedText.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

// The two options dialogs over a drill with the recording fake, driven through
// their controls; the settings file is checked byte for byte.
class TestOptions : public QObject {
    Q_OBJECT

    static std::unique_ptr<DrillFixture> started(float pause = 0.0106f)
    {
        // The pause is set after start, so it overrides whatever start-up read; the default 0.0106
        // is the box text most tests expect to see.
        auto f = std::make_unique<DrillFixture>();
        f->write("mates1.txt", Lines::collection());
        f->start();
        f->s().Pausetime = pause;
        return f;
    }
    template <typename T> static T *child(QWidget &w, const char *name)
    {
        // A missing control stops the whole run with qFatal, because every later step would
        // otherwise act on a null pointer.
        T *c = w.findChild<T *>(QLatin1String(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    static void click(QWidget &w, const char *name)
    {
        // A real left click on the button, so its clicked signal fires as it would for a user.
        QTest::mouseClick(child<QAbstractButton>(w, name), Qt::LeftButton);
    }
    static QString speedText(QWidget &w) { return child<QLineEdit>(w, "txtDragSpeed")->text(); }
    static QByteArray settingsFile(DrillFixture &f)
    {
        // sync makes QSettings write its pending values, so the file on disk matches what was
        // saved when it is read byte for byte.
        f.store->sync();
        return f.read("settings.ini");
    }
    // A dark square's colour on the board as shown (b8: column 2, row 1).
    static QRgb darkSquare(DrillFixture &f) { return f.ui.board.pixel(46 + 23, 5) & 0xFFFFFF; }

  private Q_SLOTS:
    // Each row gives a button, the box's text, the pause in use and the text the button should
    // produce. Steps are 0.0005, results are held between 0 and one second, and text that cannot
    // be used makes the step start from the pause in use instead.
    void speedTexts_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("pause");
        QTest::addColumn<QString>("shown");
        // 0.0005 minus one step is exactly 0, and 0 is kept.
        QTest::newRow("faster to zero stays") << "faster"
                                              << "0.0005" << 1.0f << "0";
        // 0.0003 minus 0.0005 would go below zero, so the result is the least step shown,
        // 0.000001, rather than 0.
        QTest::newRow("faster below zero") << "faster"
                                           << "0.0003" << 1.0f << "0.000001";
        QTest::newRow("faster from the smallest") << "faster"
                                                  << "0.000001" << 1.0f << "0.000001";
        // 0.0106 plus one step of 0.0005 is shown as 0.0111, with no float error trailing in the
        // text.
        QTest::newRow("slower sums to 15 digits") << "slower"
                                                  << "0.0106" << 1.0f << "0.0111";
        // 0.9998 plus 0.0005 would pass one second, so the result is held at 1.
        QTest::newRow("slower stops at one second") << "slower"
                                                    << "0.9998" << 0.5f << "1";
        // 1000 lies beyond one second, so the step starts from the pause in use, 0.5, which gives
        // 0.5005.
        QTest::newRow("slower from beyond one second") << "slower"
                                                       << "1000" << 0.5f << "0.5005";
        // Unreadable, empty or negative text also steps from the pause 0.002, by 0.0005 either
        // way.
        QTest::newRow("faster, text not a number") << "faster"
                                                   << "fast" << 0.002f << "0.0015";
        QTest::newRow("slower, empty text") << "slower"
                                            << "" << 0.002f << "0.0025";
        QTest::newRow("slower, negative text") << "slower"
                                               << "-1" << 0.002f << "0.0025";
        // Spaces around the number are ignored, and exponent text is read as a number, so 1e-3
        // plus one step gives 0.0015.
        QTest::newRow("slower, spaces around") << "slower"
                                               << " 0.01 " << 1.0f << "0.0105";
        QTest::newRow("slower, exponent form") << "slower"
                                               << "1e-3" << 1.0f << "0.0015";
    }
    void speedTexts()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(float, pause);
        QFETCH(QString, shown);
        // The button name selects faster or slower; both take the box text and the pause in use
        // and return the new box text.
        QCOMPARE(button == "faster" ? SpeedText::faster(text, pause) : SpeedText::slower(text, pause), shown);
    }

    void numbersReadBackTheSame_data()
    {
        QTest::addColumn<float>("pause");
        // The values run from tiny through ordinary to huge floats such as 1e20, so fromPause must
        // write fixed notation without an exponent at both ends.
        for (float v : {0.0001f, 0.0106f, 0.000001f, 1.5e-7f, 0.1f, 3.0f, 123456.7f, 1e20f})
            QTest::newRow(qPrintable(QString::number(v, 'g', 9))) << v;
    }
    void numbersReadBackTheSame()
    {
        QFETCH(float, pause);
        const QString text = SpeedText::fromPause(pause);
        QVERIFY2(!text.contains('e'), qPrintable(text));
        // A pause longer than a second a frame is no speed: "&Close" keeps the one in use.
        const float kept = pause <= Glide::LongestPause ? pause : -1.0f;
        // closing is given -1 as the value to keep, so a pause over the limit comes back as -1.
        QCOMPARE(SpeedText::closing(text, -1.0f), kept);
        // QCOMPARE on floats is fuzzy, so the texts are compared as well, to catch a value that is
        // near the original but not the same float.
        QCOMPARE(floatToText(SpeedText::closing(text, -1.0f)), floatToText(kept));
        // Every sum shown reads back as the number shown.
        const QString sum = SpeedText::slower(text, 0.0f);
        // With a zero pause, slower steps from the text when it is usable and from zero otherwise;
        // reading that sum and formatting it again with fromSum must give the same text.
        QCOMPARE(SpeedText::fromSum(*SpeedText::read(sum)), sum);
    }

    void optionsOpenOnTheFirstTabWithTheCurrentValues()
    {
        auto f = started();
        // TalkFlag 1 must show as Check1 ticked when the dialog opens.
        f->s().TalkFlag = 1;
        OptionsDialog dialog(f->drill->options);
        QCOMPARE(dialog.windowTitle(), QString("Options"));
        // A title bar to move it by, and a close box.
        QVERIFY(!(dialog.windowFlags() & Qt::FramelessWindowHint));
        QVERIFY(dialog.windowFlags() & Qt::WindowTitleHint);
        QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        // The tab widget is found by its object name SSTab1 and must open on index 0, Colors.
        auto *tabs = child<QTabWidget>(dialog, "SSTab1");
        QCOMPARE(tabs->currentIndex(), 0);
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
        QCOMPARE(captions, QStringList({"Colors", "Speed", "Hinter", "Pieces"}));
        QCOMPARE(speedText(dialog), QString("0.0106"));
        QVERIFY(child<QCheckBox>(dialog, "Check1")->isChecked());
        // Label1 is read through its text property, so the check holds whatever widget class
        // carries the caption.
        QCOMPARE(child<QWidget>(dialog, "Label1")->property("text").toString(), QString("Seconds to wait"));
    }

    void closeStoresTheSpeedAndThePieceSet()
    {
        auto f = started();
        OptionsDialog dialog(f->drill->options);
        dialog.show();
        // One step slower changes only the box; the pause in use changes only when Close is
        // pressed.
        click(dialog, "cmdSlower");
        QCOMPARE(speedText(dialog), QString("0.0111"));
        QCOMPARE(f->s().Pausetime, 0.0106f); // nothing applied before Close
        // A piece set acts at once, as a colour does: drawn and stored while the dialog stays open.
        const QImage standard = f->ui.board;
        // cmdPieces_1 picks the Merrowind set; the board image is compared with the copy taken
        // just before the click.
        click(dialog, "cmdPieces_1");
        QCOMPARE(f->drill->board.ChessSet, QString("Merrowind"));
        QVERIFY(dialog.isVisible());
        QVERIFY(f->ui.board != standard);
        QVERIFY(settingsFile(*f).contains("pieces=Merrowind"));
        QCOMPARE(f->s().Pausetime, 0.0106f);
        // Close reads the box, sets both Pausetime and the stored DragSpeed, and writes speed
        // beside the pieces key that the pick already stored.
        click(dialog, "cmdClose");
        QVERIFY(!dialog.isVisible());
        QCOMPARE(f->s().Pausetime, 0.0111f);
        QCOMPARE(f->s().DragSpeed, 0.0111f);
        QCOMPARE(settingsFile(*f), QByteArray("[Startup]\npieces=Merrowind\nspeed=0.0111\n"));
        // The next start-up draws the stored set.
        f->drill->board.ChessSet.clear();
        // ChessSet was cleared first, so the name GetChessSet finds can only come from the
        // settings file.
        f->drill->GetChessSet();
        QCOMPARE(f->drill->board.ChessSet, QString("Merrowind"));
    }

    void fasterToZeroStoresZeroSoTheSpeedIsCalibratedAgain()
    {
        auto f = started(0.0005f);
        OptionsDialog dialog(f->drill->options);
        dialog.show();
        // 0.0005 minus one step reaches exactly 0, and Close stores 0 as the speed.
        click(dialog, "cmdFaster");
        QCOMPARE(speedText(dialog), QString("0"));
        click(dialog, "cmdClose");
        QCOMPARE(f->s().DragSpeed, 0.0f);
        // The file holds pieces=Standard although no set was picked, so this dialog's Close writes
        // the set in use as well as the speed.
        QCOMPARE(settingsFile(*f), QByteArray("[Startup]\npieces=Standard\nspeed=0\n"));
    }

    void closeKeepsThePauseWhenTheTextIsNoNumber()
    {
        auto f = started(0.002f);
        SpeedDialog dialog(f->drill->options);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QString("Options"));
        QVERIFY(dialog.findChild<QWidget *>("Label2"));
        // Text that is no number leaves Pausetime at 0.002, and Close stores that pause in use.
        child<QLineEdit>(dialog, "txtDragSpeed")->setText("quick");
        click(dialog, "cmdClose");
        QCOMPARE(f->s().Pausetime, 0.002f);
        QCOMPARE(settingsFile(*f), QByteArray("[Startup]\nspeed=0.002\n"));
    }

    void theSpeedDialogStoresTheSpeedOnly()
    {
        auto f = started();
        // ChessSet is changed here, yet the expected file has no pieces key: the speed dialog's
        // Close writes the speed alone.
        f->drill->board.ChessSet = "Merrowind";
        SpeedDialog dialog(f->drill->options);
        dialog.show();
        QCOMPARE(speedText(dialog), QString("0.0106"));
        // 0.0106 minus one step of 0.0005 gives 0.0101.
        click(dialog, "cmdFaster");
        click(dialog, "cmdClose");
        QVERIFY(!dialog.isVisible());
        QCOMPARE(f->s().Pausetime, 0.0101f);
        QCOMPARE(settingsFile(*f), QByteArray("[Startup]\nspeed=0.0101\n"));
    }

    void defaultCalibratesAndShowsTheNewPause()
    {
        auto f = started(0.5f);
        // With tickPerEvent at 0.001 on the fake, cmdSetDefault must find a pause below the
        // starting 0.5.
        f->ui.tickPerEvent = 0.001;
        SpeedDialog dialog(f->drill->options);
        dialog.show();
        click(dialog, "cmdSetDefault");
        QVERIFY(f->s().Pausetime < 0.5f);
        QCOMPARE(speedText(dialog), SpeedText::fromPause(f->s().Pausetime));
        // The calibration stored what it found; Close stores the same again.
        QCOMPARE(f->s().DragSpeed, f->s().Pausetime);
        click(dialog, "cmdClose");
        // The calibrated value is not known in advance, so the expected line is built with
        // floatToText from the pause found.
        QCOMPARE(settingsFile(*f), "[Startup]\nspeed=" + floatToText(f->s().Pausetime).toLatin1() + "\n");
    }

    void changeColorStoresTheColourAndDropsTheRest()
    {
        auto f = started();
        OptionsDialog dialog(f->drill->options);
        int chooserCalls = 0;
        QColor startedOn;
        // chooseColor is replaced by a lambda that counts calls, records the colour it was opened
        // on and returns a fixed pick, so no real dialog opens.
        dialog.chooseColor = [&](QWidget *, const QColor &start) -> std::optional<QColor> {
            ++chooserCalls;
            startedOn = start;
            return QColor(10, 20, 30);
        };
        dialog.show();
        // The typed 0.5 is never applied: Command1 accepts and closes the dialog, Pausetime stays
        // 0.0106, and the file keeps the speed=0.0001 it already held, as the talk test's file
        // also shows.
        child<QLineEdit>(dialog, "txtDragSpeed")->setText("0.5");
        click(dialog, "cmdPieces_1");
        click(dialog, "Command1");
        QCOMPARE(chooserCalls, 1);
        QCOMPARE(startedOn, QColor(204, 204, 153)); // the board's colour, 10079436 with red in the low byte
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(f->s().Pausetime, 0.0106f);
        // red in the low byte: 30 * 65536 + 20 * 256 + 10; the set was stored when picked
        QCOMPARE(settingsFile(*f), QByteArray("[Startup]\ncolor=1971210\npieces=Merrowind\nspeed=0.0001\n"));
        // 10 + 20 * 256 + 30 * 65536 gives 1971210 for the board's colour as stored.
        QCOMPARE(f->drill->board.BoardColor, 1971210u);
        QCOMPARE(darkSquare(*f), qRgb(10, 20, 30) & 0xFFFFFF);
        QCOMPARE(f->drill->board.ChessSet, QString("Merrowind"));
    }

    void aCancelledChooserChangesNothing()
    {
        auto f = started();
        const QByteArray before = settingsFile(*f);
        const QRgb square = darkSquare(*f);
        OptionsDialog dialog(f->drill->options);
        // An empty optional stands for a cancelled chooser; the dialog stays open, and neither
        // file nor board changes.
        dialog.chooseColor = [](QWidget *, const QColor &) { return std::optional<QColor>(); };
        dialog.show();
        click(dialog, "Command1");
        QVERIFY(dialog.isVisible());
        QCOMPARE(settingsFile(*f), before);
        QCOMPARE(darkSquare(*f), square);
    }

    // Qt's own chooser opens on the board's colour: OK at once keeps it, a pick replaces it.
    void qtsOwnChooserStartsFromTheBoardsColour_data()
    {
        QTest::addColumn<quint32>("stored");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<quint32>("result");
        QTest::newRow("default colour, OK at once") << 10079436u << QString() << 10079436u;
        QTest::newRow("own colour, OK at once") << 0x563412u << QString() << 0x563412u;
        // #123456 packed with red in the low byte is 0x563412.
        QTest::newRow("a new colour picked") << 10079436u << QString("#123456") << 0x563412u;
    }
    void qtsOwnChooserStartsFromTheBoardsColour()
    {
        QFETCH(quint32, stored);
        QFETCH(QString, pick);
        QFETCH(quint32, result);
        auto f = started();
        // The colour is stored before the dialog is built, so the dialog opens on it.
        SaveBoardColor(f->drill->options, int(stored));
        OptionsDialog dialog(f->drill->options);
        dialog.show();
        QString shownFirst;
        // The real QColorDialog runs modally inside the click below, so the check is queued on a
        // timer that fires within its event loop. It records the colour shown first, picks another
        // colour when the row gives one, and accepts.
        QTimer::singleShot(50, [&] {
            auto *chooser = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            // If no colour dialog is modal when the timer fires, shownFirst stays empty and the
            // first comparison fails.
            if (!chooser)
                return;
            shownFirst = chooser->currentColor().name();
            if (!pick.isEmpty())
                chooser->setCurrentColor(QColor(pick));
            chooser->accept();
        });
        click(dialog, "Command1");
        // Surface::fromStored turns the stored number into the colour the chooser should open on.
        QCOMPARE(shownFirst, QColor(Surface::fromStored(stored)).name());
        QCOMPARE(f->drill->board.BoardColor, result);
        QCOMPARE(f->store->value("Startup/color").toString(), QString::number(result));
    }

    void setToDefaultColorKeepsThePieceSetPicked()
    {
        auto f = started();
        // A stored colour of 255 is loaded into the board first, so the default button has a
        // different colour to replace.
        f->settings->saveColor(255);
        f->drill->GetBoardColor();
        OptionsDialog dialog(f->drill->options);
        dialog.show();
        click(dialog, "cmdPieces_1");
        // Command2 stores the default 10079436 and closes the dialog; the set picked just before
        // is still written and drawn.
        click(dialog, "Command2");
        QVERIFY(!dialog.isVisible());
        QCOMPARE(settingsFile(*f), QByteArray("[Startup]\ncolor=10079436\npieces=Merrowind\nspeed=0.0001\n"));
        QCOMPARE(darkSquare(*f), qRgb(204, 204, 153) & 0xFFFFFF);
        QCOMPARE(f->drill->board.ChessSet, QString("Merrowind"));
        f->drill->GetChessSet(); // the next start-up
        QCOMPARE(f->drill->board.ChessSet, QString("Merrowind"));
    }

    void hideTalkingBoxActsAtOnce()
    {
        auto f = started();
        OptionsDialog dialog(f->drill->options);
        dialog.show();
        // Tab 2, Hinter, is made current so that the click can reach the talk box.
        child<QTabWidget>(dialog, "SSTab1")->setCurrentIndex(2);
        // Each click flips the box and acts at once: TalkFlag 1 hides the talk area, 0 shows it
        // again, and the file follows each time.
        click(dialog, "Check1");
        QVERIFY(!f->ui.talkVisible);
        QCOMPARE(f->s().TalkFlag, qint16(1));
        QCOMPARE(settingsFile(*f), QByteArray("[Startup]\nspeed=0.0001\ntalk=1\n"));
        click(dialog, "Check1");
        QVERIFY(f->ui.talkVisible);
        QCOMPARE(f->s().TalkFlag, qint16(0));
        QCOMPARE(settingsFile(*f), QByteArray("[Startup]\nspeed=0.0001\ntalk=0\n"));
    }

    void theMenuItemsOpenTheDialogsModallyAndRedrawAfter()
    {
        WindowSession s;
        MainWindow &window = *s.window;
        QSettings &store = *s.store;
        {
            const QImage standard = window.findChild<BoardWidget *>("PicBoard")->image();
            QStringList opened;
            // Each menu action opens a modal dialog that blocks trigger, so the closing clicks are
            // queued beforehand with a zero timer and run inside that dialog's event loop.
            auto closeWith = [&](const char *button) {
                QTimer::singleShot(0, [&, button] {
                    QWidget *dialog = QApplication::activeModalWidget();
                    QVERIFY(dialog);
                    opened << dialog->objectName();
                    // Only the options dialog's run picks a set before closing; both dialogs are
                    // closed with cmdClose.
                    if (QString(button) == "cmdPieces_1")
                        click(*dialog, "cmdPieces_1");
                    click(*dialog, "cmdClose");
                });
            };
            closeWith("cmdPieces_1");
            window.menuBar()->findChild<QAction *>("mnuOptions")->trigger();
            closeWith("cmdClose");
            window.menuBar()->findChild<QAction *>("mnuSpeed")->trigger();
            QCOMPARE(opened, QStringList({"frmGetOptions", "frmGetSpeed"}));
            // The new set is drawn once the dialog has closed.
            QCOMPARE(window.drill().board.ChessSet, QString("Merrowind"));
            QVERIFY(window.findChild<BoardWidget *>("PicBoard")->image() != standard);
            // The widget shows exactly the drill's PicBoard image, not merely something other than
            // the standard board.
            QCOMPARE(window.findChild<BoardWidget *>("PicBoard")->image(), window.drill().board.PicBoard);
            store.sync();
            QCOMPARE(store.value("Startup/pieces").toString(), QString("Merrowind"));
        }
    }

    // Escape is the way out that keeps the speed as it was; only "&Close" applies an edit.
    void escapeClosesBothDialogsAndDropsAnEditedSpeed()
    {
        auto f = started();
        const float stored = f->s().DragSpeed;
        OptionsDialog options(f->drill->options);
        options.show();
        click(options, "cmdSlower");
        // Escape rejects the dialog and closes it without going through Close, so the slower step
        // is dropped.
        QTest::keyClick(&options, Qt::Key_Escape);
        QVERIFY(!options.isVisible());
        SpeedDialog speed(f->drill->options);
        speed.show();
        click(speed, "cmdFaster");
        QTest::keyClick(&speed, Qt::Key_Escape);
        QVERIFY(!speed.isVisible());
        // After both dialogs the pause and the stored DragSpeed are what they were before.
        QCOMPARE(f->s().Pausetime, 0.0106f);
        QCOMPARE(f->s().DragSpeed, stored);
    }

    void theSpeedDialogSaysTheSpeedInWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("words");
        QTest::newRow("the default") << "0.0106" << "10.6 ms per step";
        QTest::newRow("whole milliseconds") << "0.002" << "2 ms per step";
        // 0.000001 seconds is 0.001 ms, the least amount the words show; anything between it and
        // zero reads as under 0.001 ms.
        QTest::newRow("the least step above zero") << "0.000001" << "0.001 ms per step";
        QTest::newRow("below what words show") << "0.0000001" << "under 0.001 ms per step";
        // Zero is shown as a request to measure the speed again.
        QTest::newRow("zero") << "0" << "0 ms per step: measured again";
        QTest::newRow("not a number") << "fast" << "Not a speed: the one in use stays";
        // 5 seconds is longer than a glide may wait, so it is reported the same way as unreadable
        // text.
        QTest::newRow("longer than a glide waits") << "5" << "Not a speed: the one in use stays";
    }
    void theSpeedDialogSaysTheSpeedInWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, words);
        auto f = started();
        SpeedDialog dialog(f->drill->options);
        auto *shown = child<QLabel>(dialog, "lblSpeedWords");
        // The label already describes the started pause before any edit, and setText alone changes
        // it, so it follows changes to the box's text.
        QCOMPARE(shown->text(), QString("10.6 ms per step"));
        child<QLineEdit>(dialog, "txtDragSpeed")->setText(text);
        QCOMPARE(shown->text(), words);
    }
};

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
