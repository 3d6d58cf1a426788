/*
 * Checks that windows open centred on the screen's free area and that each visible control of a
 * dialog lies inside its client area and is large enough for its text in the font it is drawn
 * with. clipped walks a shown window's descendants and writes one line for each control that
 * leaves the window rect or falls short of an estimated need; verifyWhole shows and exposes the
 * window first and then fails with every line at once. verifyCentred compares the client
 * geometry's centre with the free area's centre. The dialog test builds each dialog over a started
 * drill fixture with a chosen pause, so the speed field holds a real value, and placeOver is tried
 * with owners near the edges and with sizes larger than the screen.
 */
#include "DrillFixture.h"
#include "Lines.h"
#include "SoundDialog.h"
#include "SplashWindow.h"
#include "WindowSession.h"
#include "about/AboutBox.h"
#include "layout/WindowPlace.h"
#include "options/OptionsDialog.h"
#include "options/SpeedDialog.h"
#include "options/SpeedText.h"
#include "printing/PrintPreview.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

// Windows open in the middle of the screen, with or without a window manager,
// and every dialog shows each of its controls whole: inside the client area and
// wide and tall enough for its caption or text in the font it is drawn with.
class TestWindowFit : public QObject {
    Q_OBJECT

    static QString caption(const QString &text)
    {
        // Removes each '&' not followed by another: "&File" becomes "File" and "A&&B" becomes
        // "A&B", the text as drawn.
        QString shown = text;
        return shown.remove(QRegularExpression("&(?!&)"));
    }

    // What does not show whole in window, one line each; empty when all does.
    static QStringList clipped(QWidget &window)
    {
        QStringList out;
        const QRect client = window.rect();
        // findChildren is recursive, so controls inside group boxes and tabs count too; each place
        // is mapped into the window's own coordinates before the containment check.
        for (QWidget *w : window.findChildren<QWidget *>()) {
            if (!w->isVisibleTo(&window) || w->isWindow())
                continue;
            // Unnamed widgets are reported by their class name.
            const QString name = w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
            const QRect place(w->mapTo(&window, QPoint(0, 0)), w->size());
            if (!client.contains(place))
                out << QString("%1 at %2,%3 %4x%5 leaves the %6x%7 client area")
                           .arg(name)
                           .arg(place.x())
                           .arg(place.y())
                           .arg(place.width())
                           .arg(place.height())
                           .arg(client.width())
                           .arg(client.height());
            // The size checks come after the containment check, so an empty label below still gets
            // checked for leaving the client area. Widgets of other kinds keep a need of 0x0 and
            // face only that check.
            const QFontMetrics fm = w->fontMetrics();
            int needWidth = 0, needHeight = 0;
            // The check box branch must come before QAbstractButton, which QCheckBox also is; its
            // size hint covers both the box and the text.
            if (auto *check = qobject_cast<QCheckBox *>(w)) {
                needWidth = check->sizeHint().width();
                needHeight = fm.height();
            } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                if (!button->text().isEmpty()) {
                    // A text button needs its caption's advance plus 8 and one line plus 4: a
                    // caption 50 pixels wide in a font 16 high needs 58x20.
                    needWidth = fm.horizontalAdvance(caption(button->text())) + 8;
                    needHeight = fm.height() + 4;
                } else {
                    needWidth = button->iconSize().width();
                    needHeight = button->iconSize().height();
                }
            } else if (auto *label = qobject_cast<QLabel *>(w)) {
                if (label->text().isEmpty())
                    continue;
                if (label->wordWrap()) {
                    // A wrapping label needs no set width, only the height its text takes at the
                    // width it has.
                    needHeight = label->heightForWidth(label->width());
                } else {
                    needWidth = label->sizeHint().width();
                    needHeight = fm.height();
                }
            } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
                needWidth = fm.horizontalAdvance(edit->text()) + 8;
                needHeight = fm.height() + 2;
            }
            // The quoted text is the "text" property, empty for widgets that have none.
            if (w->width() < needWidth || w->height() < needHeight)
                out << QString("%1 is %2x%3 but needs %4x%5 to show \"%6\"")
                           .arg(name)
                           .arg(w->width())
                           .arg(w->height())
                           .arg(needWidth)
                           .arg(needHeight)
                           .arg(w->property("text").toString());
        }
        return out;
    }

    // Measured only after exposure, when the shown window's layout has given the controls their
    // sizes.
    static void verifyWhole(QWidget &window)
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList faults = clipped(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Allowing a Manhattan distance of 1 absorbs the half pixel lost when a size and the free area
    // differ by an odd amount.
    static void verifyCentred(QWidget &window)
    {
        const QPoint middle = window.screen()->availableGeometry().center();
        const QPoint centre = window.geometry().center(); // the client area: the frame is the window manager's
        QVERIFY2((centre - middle).manhattanLength() <= 1, qPrintable(QString("centre %1,%2, screen's %3,%4")
                                                                          .arg(centre.x())
                                                                          .arg(centre.y())
                                                                          .arg(middle.x())
                                                                          .arg(middle.y())));
    }

  private Q_SLOTS:
    void theMainWindowOpensCentred()
    {
        WindowSession s;
        verifyCentred(*s.window);
    }

    // The speed rows range from 1.5e-6 to 12.5 so the speed field must fit texts of different
    // lengths; the options rows pick each of the four tabs by index.
    void dialogsOpenCentredAndWhole_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("tab");
        QTest::addColumn<float>("pause");
        QTest::newRow("Sound") << "frmSound" << 0 << 0.0106f;
        for (const float pause : {0.0106f, 0.0026000002f, 0.000123456789f, 1.5e-6f, 12.5f})
            QTest::newRow(qPrintable(QString("Speed, pause %1").arg(floatToText(pause))))
                << "frmGetSpeed" << 0 << pause;
        const char *tabs[] = {"Colors", "Speed", "Hinter", "Pieces"};
        for (int tab = 0; tab < 4; ++tab)
            QTest::newRow(qPrintable(QString("Options, %1").arg(tabs[tab]))) << "frmGetOptions" << tab << 0.0026000002f;
    }
    void dialogsOpenCentredAndWhole()
    {
        QFETCH(QString, dialog);
        QFETCH(int, tab);
        QFETCH(float, pause);
        auto f = DrillFixture::started(Lines::collection());
        // Set before the dialog is built, so the dialog starts from this pause.
        f->s().Pausetime = pause;
        std::unique_ptr<QWidget> window;
        if (dialog == "frmSound") {
            auto *sound = new SoundDialog(f->drill->sound, f->s());
            sound->setCaption("Sound is off");
            window.reset(sound);
        } else if (dialog == "frmGetSpeed") {
            window = std::make_unique<SpeedDialog>(f->drill->options);
        } else {
            window = std::make_unique<OptionsDialog>(f->drill->options);
            window->findChild<QTabWidget *>("SSTab1")->setCurrentIndex(tab);
        }
        verifyCentred(*window);
        verifyWhole(*window);
        // The sound dialog has no speed field; the other two must show the text
        // SpeedText::fromPause makes from the same pause.
        if (dialog != "frmSound")
            QCOMPARE(window->findChild<QLineEdit *>("txtDragSpeed")->text(), SpeedText::fromPause(pause));
    }

    // A window opened over another lands over its middle, no larger than the screen's free
    // area and inside it, wherever the owner stands.
    void placeOverKeepsTheWindowOnTheScreen_data()
    {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("centredOnOwner");
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint middle = free.center();
        QTest::newRow("small, owner in the middle") << QRect(middle - QPoint(150, 100), QSize(300, 200)) << QSize(200, 100) << true;
        QTest::newRow("small, owner in the bottom right corner")
            << QRect(free.bottomRight() - QPoint(99, 99), QSize(100, 100)) << QSize(300, 300) << false;
        QTest::newRow("small, owner half off the left edge")
            << QRect(free.left() - 150, middle.y(), 300, 100) << QSize(300, 100) << false;
        QTest::newRow("taller and wider than the screen")
            << QRect(middle - QPoint(150, 100), QSize(300, 200)) << free.size() + QSize(200, 400) << false;
    }
    void placeOverKeepsTheWindowOnTheScreen()
    {
        QFETCH(QRect, owner);
        QFETCH(QSize, size);
        QFETCH(bool, centredOnOwner);
        QWidget main;
        main.setGeometry(owner);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QWidget window;
        window.resize(size);
        placeOver(&window, &main);
        const QRect free = main.screen()->availableGeometry();
        QVERIFY2(free.contains(window.geometry()), qPrintable(QString("%1,%2 %3x%4")
                                                                   .arg(window.x())
                                                                   .arg(window.y())
                                                                   .arg(window.width())
                                                                   .arg(window.height())));
        // Room is left for the frame the window manager puts around it, as around the owner.
        const QSize frame = main.frameGeometry().size() - main.geometry().size();
        // Each side is capped at the free size less the frame: in the oversized row the window
        // ends up exactly free size minus frame, while the others fit and keep their size.
        QCOMPARE(window.size(), size.boundedTo(free.size() - frame));
        if (centredOnOwner)
            QVERIFY((window.geometry().center() - main.geometry().center()).manhattanLength() <= 1);
    }

    // The other windows of the program, whose places follow the main window or the screen.
    void theOtherWindowsShowTheirControlsWhole()
    {
        SplashWindow splash;
        verifyCentred(splash);
        verifyWhole(splash);
        AboutBox about;
        verifyWhole(about);
        // A blank 369x367 image is enough for the preview's controls to be laid out.
        QImage board(369, 367, QImage::Format_RGB32);
        board.fill(Qt::white);
        QWidget owner;
        PrintPreview preview(board, &owner);
        verifyWhole(preview);
    }
};

QTEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
