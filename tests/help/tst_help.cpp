/*
 * Drives the help reminder, the help guide and the feedback frame through real widgets, and checks
 * what each shows and what it stores. Fixture gives every frame test its own INI settings file and
 * an active main window, so activation moving between windows can be watched. Its open() builds a
 * frame the way the feedback menu item does. children() picks a frame's sub-windows by object
 * name. answerReminder() arms a zero-delay timer that finds the modal message box once it is
 * running, records what it shows and presses one of its buttons. Frames are held through QPointer
 * because closing one deletes it.
 */
#include "WindowSession.h"
#include "help/FeedbackFrame.h"
#include "help/HelpGuide.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QShortcut>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>

// The help reminder and the feedback frame with its document and page children.
class TestHelp : public QObject {
    Q_OBJECT

    struct Fixture {
        // Members are built in declaration order, so the folder exists before the store names a
        // file in it, and the store exists before Settings wraps it; they are destroyed in
        // reverse, main first.
        QTemporaryDir dir;
        QSettings store{dir.filePath("Brennolix.ini"), QSettings::IniFormat};
        Settings settings{store};
        QWidget main; // another window of the program, active before the frame opens

        Fixture()
        {
            // The frame tests watch activation move between this window and the frame, so
            // construction waits until this window is really active.
            main.show();
            main.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&main));
        }
        QByteArray settingsFile()
        {
            // Pending QSettings writes are flushed first; otherwise the file could lag behind
            // values a test has just saved.
            store.sync();
            QFile f(dir.filePath("Brennolix.ini"));
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }
        // Opens the frame as "F&eedBack" does.
        FeedbackFrame *open()
        {
            // The frame is heap-allocated and not owned by the fixture: closing it deletes it,
            // which is why callers keep it in a QPointer.
            auto *frame = new FeedbackFrame(settings);
            frame->setAddress(feedbackPageAddress());
            frame->showMaximized();
            frame->activateWindow();
            return frame;
        }
    };
    // Only sub-windows with a matching object name are kept, in the area's list order; that is
    // creation order by default, so last() is the newest.
    static QList<QMdiSubWindow *> children(FeedbackFrame *frame, const char *name)
    {
        QList<QMdiSubWindow *> out;
        for (QMdiSubWindow *w : frame->area()->subWindowList())
            if (w->objectName() == QLatin1String(name))
                out << w;
        return out;
    }

    // Presses a button of the reminder box once it is up, and gives back what it showed.
    struct Reminder {
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::Critical;
        QStringList buttons;
    };
    // seen is captured by reference and must outlive the box. The timer fires when control next
    // reaches an event loop, which is the box's own while the code under test waits on it.
    static void answerReminder(Reminder &seen, const QString &press)
    {
        QTimer::singleShot(0, [&seen, press] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            seen = {box->text(), box->windowTitle(), box->icon(), {}};
            QAbstractButton *pressed = nullptr;
            for (QAbstractButton *b : box->buttons()) {
                // Button texts are compared with the '&' mnemonic markers removed, so "OK" matches
                // "&OK".
                seen.buttons << b->text().remove('&');
                if (b->text().remove('&') == press)
                    pressed = b;
            }
            // A QVERIFY inside the lambda returns only from the lambda, but QtTest still records
            // the failure against the running test.
            QVERIFY(pressed);
            pressed->click();
        });
    }

  private Q_SLOTS:
    // Each row pairs a side colour with the button to press; only "More..." should run the
    // callback that opens the guide.
    void helpShowsTheReminder_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("guideOpened");
        QTest::newRow("white, OK") << "white" << "OK" << false;
        QTest::newRow("black, More") << "black" << "More..." << true;
    }

    void helpShowsTheReminder()
    {
        QFETCH(QString, colour);
        QFETCH(QString, press);
        QFETCH(bool, guideOpened);
        QWidget parent;
        Reminder seen;
        answerReminder(seen, press);
        bool opened = false;
        // The callback just raises a flag, so the test learns whether the reminder asked for the
        // guide without any guide existing.
        showHelpReminder(&parent, colour, [&opened] { opened = true; });
        QCOMPARE(seen.text, QString("Click on the square where %1 should move.").arg(colour));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.title, QString("Brennolix"));
        QCOMPARE(seen.buttons, (QStringList{"OK", "More..."}));
        QCOMPARE(opened, guideOpened);
    }

    // In a collection played from Black's side Help names black; "More..." and F1 open the one guide,
    // whose key table names every key the main window answers to.
    void helpAndF1OpenTheGuideOfEveryKey()
    {
        WindowSession s;
        s.openBlackSideCollection();
        MainWindow &window = *s.window;
        Reminder seen;
        answerReminder(seen, "More...");
        window.menuBar()->findChild<QAction *>("mnuHelp")->trigger();
        QCOMPARE(seen.text, QString("Click on the square where black should move."));
        auto *guide = window.findChild<HelpGuide *>("helpGuide");
        QVERIFY(guide);
        QTRY_VERIFY(guide->isActiveWindow());
        const QString text = guide->text()->toPlainText();
        for (const char *heading : {"How to play", "The status letters", "Keys", "Where your progress is kept"})
            QVERIFY2(text.contains(QLatin1String(heading)), heading);

        // Collects every key the window answers to: its direct QShortcut children, the Alt
        // mnemonic of each top-level menu title, and the shortcut of each item in those menus, all
        // as native text such as "F1".
        QStringList keys;
        for (const QShortcut *key : window.findChildren<QShortcut *>(Qt::FindDirectChildrenOnly))
            keys << key->key().toString(QKeySequence::NativeText);
        for (const QAction *item : window.menuBar()->actions()) {
            keys << QKeySequence::mnemonic(item->text()).toString(QKeySequence::NativeText);
            if (item->menu()) {
                for (const QAction *inner : item->menu()->actions())
                    keys << inner->shortcut().toString(QKeySequence::NativeText);
            }
        }
        // Menus and items without a key give empty strings. Dropping them stops the guide being
        // checked for an empty key, which any text contains.
        keys.removeAll(QString());
        // Two known keys must be in the list, so the loop below cannot pass on an empty or
        // half-collected list.
        QVERIFY(keys.contains("F1") && keys.contains("Alt+H"));
        for (const QString &key : std::as_const(keys))
            QVERIFY2(text.contains(key), qPrintable(key + " is missing from the guide"));

        // Escape closes the guide and deletes it, so findChild must come back empty before F1 is
        // tried. The focus wait makes sure the key reaches the main window's handle.
        QTest::keyClick(guide, Qt::Key_Escape);
        QTRY_VERIFY(!window.findChild<HelpGuide *>("helpGuide"));
        window.activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), window.windowHandle());
        QTest::keyClick(window.windowHandle(), Qt::Key_F1);
        QTRY_VERIFY(window.findChild<HelpGuide *>("helpGuide"));
        // F1 must open exactly one guide, not add a second one.
        QCOMPARE(window.findChildren<HelpGuide *>().size(), 1);
    }

    void theFirstOpeningShowsADocumentAndThePage()
    {
        Fixture fx;
        // The count is read before opening because it is shared by all frames in the process; the
        // new document takes the next number, e.g. "Document 4" when three were made earlier.
        const int before = FeedbackFrame::documentCount();
        QPointer<FeedbackFrame> frame = fx.open();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        QVERIFY(frame->windowTitle().startsWith("Brennolix")); // with a maximised child: "Brennolix - [...]"
        QVERIFY(frame->isMaximized());
        QCOMPARE(frame->menuBar()->actions().size(), 1);
        QCOMPARE(frame->menuBar()->actions().first()->text(), QString("&Back"));
        QCOMPARE(frame->statusBar()->findChild<QLabel *>("sbStatusBar_Panel1")->text(), QString("Status"));
        QVERIFY(!frame->statusBar()->findChild<QLabel *>("sbStatusBar_Panel2")->text().isEmpty());
        QVERIFY(!frame->statusBar()->findChild<QLabel *>("sbStatusBar_Panel3")->text().isEmpty());

        const auto documents = children(frame, "frmDocument");
        QCOMPARE(documents.size(), 1);
        QCOMPARE(documents[0]->windowTitle(), QString("Document %1").arg(before + 1));
        // The document child exists but starts disabled and with no text.
        QVERIFY(!documents[0]->isEnabled());
        QVERIFY(documents[0]->findChild<QTextEdit *>("rtfText")->toPlainText().isEmpty());

        const auto pages = children(frame, "frmBrowser");
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0]->isMaximized());
        // The page first carries a placeholder title; QTRY waits until loading replaces it with
        // the page's own title.
        QCOMPARE(pages[0]->windowTitle(), QString("Working..."));
        QTRY_COMPARE(pages[0]->windowTitle(), QString("Brennolix feedback"));
        auto *view = pages[0]->findChild<QTextBrowser *>("brwWebBrowser");
        QCOMPARE(view->source(), feedbackPageAddress());
        QVERIFY(view->toPlainText().contains("Reporting a problem"));
        // The page is loaded from a local file, not fetched over the network.
        QVERIFY(feedbackPageAddress().isLocalFile());
        frame->close();
    }

    void eachReturnFromAnotherOfOurWindowsOpensAnotherPage()
    {
        Fixture fx;
        QPointer<FeedbackFrame> frame = fx.open();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        QCOMPARE(children(frame, "frmBrowser").size(), 1);
        // Rounds 2 and 3: switching to the main window adds nothing, and each return to the frame
        // adds one page. After round n there are n pages, while the single document stays.
        for (int round = 2; round <= 3; ++round) {
            fx.main.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&fx.main));
            QCOMPARE(children(frame, "frmBrowser").size(), round - 1);
            frame->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(frame));
            QCOMPARE(children(frame, "frmBrowser").size(), round);
        }
        QCOMPARE(children(frame, "frmDocument").size(), 1);
        frame->close();
    }

    void backClosesAndTheNextOpeningCountsOn()
    {
        Fixture fx;
        QPointer<FeedbackFrame> frame = fx.open();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        // Read after the first frame has opened, so it already counts that frame's document. The
        // next frame must take first + 1, which shows the counter is not reset when a frame
        // closes.
        const int first = FeedbackFrame::documentCount();
        // The only menu action is Back; triggering it closes and deletes the frame, which turns
        // the QPointer null.
        frame->menuBar()->actions().first()->trigger();
        QTRY_VERIFY(!frame);
        fx.main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fx.main));
        frame = fx.open();
        QCOMPARE(children(frame, "frmDocument").first()->windowTitle(), QString("Document %1").arg(first + 1));
        frame->close();
    }

    void theFrameSaysWhereToReport()
    {
        Fixture fx;
        FeedbackFrame frame(fx.settings);
        // The label shows whereToReport() of the configured address. The helper names the page
        // section when given no address, and HTML-escapes an '&' in both the link target and its
        // text.
        QCOMPARE(frame.findChild<QLabel *>("lblReportTo")->text(), whereToReport(reportAddress()));
        QVERIFY(whereToReport(QString()).contains("\"Reporting a problem\""));
        QVERIFY(whereToReport("https://example.org/b?x=1&y=2")
                    .contains("<a href=\"https://example.org/b?x=1&amp;y=2\">https://example.org/b?x=1&amp;y=2</a>"));
    }

    void placeAndSizeAreKeptUnlessMinimised()
    {
        Fixture fx;
        {
            // No stored values: a readable size in the middle of the screen.
            FeedbackFrame frame(fx.settings);
            // With nothing stored, the frame takes 640 by 520, centred on the screen's available
            // area.
            QCOMPARE(frame.size(), QSize(640, 520));
            QCOMPARE(frame.geometry().center(), frame.screen()->availableGeometry().center());
        }
        {
            // A place kept from a bigger screen: the frame comes back whole on this one.
            fx.settings.saveFrameGeometry("MainLeft", 30000);
            fx.settings.saveFrameGeometry("MainWidth", 45000);
            FeedbackFrame frame(fx.settings);
            // Whatever the stored values are, the frame is placed so that all of it lies within
            // the available area.
            QVERIFY(frame.screen()->availableGeometry().contains(frame.geometry()));
        }
        // Stored values are fifteen times the pixel values the frame uses: 1500 and 750 give
        // position (100, 50), and 6000 and 4500 give a size of 400 by 300.
        fx.settings.saveFrameGeometry("MainLeft", 1500);
        fx.settings.saveFrameGeometry("MainTop", 750);
        fx.settings.saveFrameGeometry("MainWidth", 6000);
        fx.settings.saveFrameGeometry("MainHeight", 4500);
        QPointer<FeedbackFrame> frame = new FeedbackFrame(fx.settings);
        QCOMPARE(frame->pos(), QPoint(100, 50));
        QCOMPARE(frame->size(), QSize(400, 300));
        frame->show();
        frame->move(30, 45);
        frame->resize(420, 330);
        frame->close();
        // Closing saves the same way in reverse: moved to (30, 45) and resized to 420 by 330, the
        // file holds 450, 675, 6300 and 4950 under a [Settings] group.
        QCOMPARE(fx.settingsFile(),
                 QByteArray("[Settings]\nMainHeight=4950\nMainLeft=450\nMainTop=675\nMainWidth=6300\n"));

        // This snapshot is used to show that the next two closes write nothing.
        const QByteArray kept = fx.settingsFile();
        frame = new FeedbackFrame(fx.settings);
        // Closing while minimised must leave the stored place as it was, even after a move.
        frame->showMinimized();
        frame->move(0, 0);
        frame->close();
        QCOMPARE(fx.settingsFile(), kept);

        frame = new FeedbackFrame(fx.settings);
        frame->show();
        frame->move(5, 5);
        // Once the frame is told the program is ending, it closes without saving its place.
        frame->setProgramEnding();
        frame->close();
        QCOMPARE(fx.settingsFile(), kept);
    }

    void linksOutsideTheHelpFolderGoToTheDesktop()
    {
        Fixture fx;
        QPointer<FeedbackFrame> frame = fx.open();
        QList<QUrl> outside;
        // The opener for outside links is replaced with a recorder, so the test sees what would be
        // handed to the desktop without launching anything.
        frame->openOutside = [&](const QUrl &url) { outside << url; };
        QVERIFY(QTest::qWaitForWindowActive(frame));
        // The page child was made before the opener changed; a new one takes it.
        fx.main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fx.main));
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        auto *page = children(frame, "frmBrowser").last();
        auto *view = page->findChild<QTextBrowser *>("brwWebBrowser");
        QTRY_COMPARE(page->windowTitle(), QString("Brennolix feedback"));
        // A fragment-only link stays in the view and scrolls to the anchor; nothing is handed
        // outside.
        Q_EMIT view->anchorClicked(QUrl("#puzzle"));
        QTRY_COMPARE(view->source().fragment(), QString("puzzle"));
        QVERIFY(outside.isEmpty());
        Q_EMIT view->anchorClicked(QUrl("https://www.gnu.org/licenses/gpl-3.0.html"));
        QCOMPARE(outside, QList<QUrl>{QUrl("https://www.gnu.org/licenses/gpl-3.0.html")});
        // A local file outside the help folder is also handed outside, and the view keeps showing
        // the feedback page.
        Q_EMIT view->anchorClicked(QUrl("file:///etc/hostname"));
        QCOMPARE(outside.size(), 2);
        QCOMPARE(view->source().fileName(), QString("feedback.html"));
        frame->close();
    }

    void theMenuOpensOneFrameAndTheProgramsEndKeepsNoPlace()
    {
        // The session is held in a unique_ptr so it stays alive after the block; its store is read
        // there, once the window is gone.
        auto s = std::make_unique<WindowSession>();
        {
            MainWindow &window = *s->window;
            QTRY_COMPARE(QGuiApplication::focusWindow(), window.windowHandle());
            QAction *feedback = window.menuBar()->findChild<QAction *>("mnuFeedBack");
            feedback->trigger();
            // The menu creates the frame as a child of the main window, under this object name.
            auto *frame = window.findChild<FeedbackFrame *>("frmBrowserMain");
            QVERIFY(frame);
            // A child window of the main window counts as active before its focus arrives.
            QTRY_COMPARE(QGuiApplication::focusWindow(), frame->windowHandle());
            QCOMPARE(children(frame, "frmBrowser").size(), 1);
            // Chosen again while the frame is behind the main window: nothing new shows.
            window.activateWindow();
            QTRY_COMPARE(QGuiApplication::focusWindow(), window.windowHandle());
            feedback->trigger();
            // A short wait gives a wrongly created frame or page time to appear before the counts
            // are checked.
            QTest::qWait(50);
            QCOMPARE(window.findChildren<FeedbackFrame *>().size(), 1);
            QCOMPARE(children(frame, "frmBrowser").size(), 1);
            QCOMPARE(children(frame, "frmDocument").size(), 1);
            // The main window ends the program; the frame goes without storing its place.
            QSignalSpy gone(frame, &QObject::destroyed);
            window.close();
            QTRY_COMPARE(gone.size(), 1);
        }
        // Syncing first means the file is read as written. No MainLeft key means the frame's close
        // during program end stored no place.
        s->store->sync();
        QVERIFY(!s->store->contains("Settings/MainLeft"));
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
