/*
 * Tests printing: the print-style dark-square tiles, the preview window, the puzzle.bmp bitmap it
 * writes, and pages printed to a PDF. PrintBoard::mnuPrintClick takes the drill's board, view, ui
 * and settings plus a print grid, and runs a callback while the board is drawn in print style;
 * afterwards the normal board is back. Inside that callback the tests build a PrintPreview from
 * picWork and give it a sharpBoard drawer. The tests also swap in the preview's choosePrinter and
 * report hooks, so printing goes to a file and error messages are collected instead of shown.
 * Refreshing or re-activating the preview writes the bitmap under a relative name, so the current
 * directory decides where it lands. PDF pages are checked with external poppler tools, and file
 * failures are forced with a directory, a symlink or a full tmpfs.
 */
#include "BoardWidget.h"
#include "DrillFixture.h"
#include "Lines.h"
#include "WindowSession.h"
#include "printing/PrintBoard.h"
#include "printing/PrintPreview.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <sys/mount.h>

// The print style, the preview and its bitmap, and pages printed to a PDF.
class TestPrinting : public QObject {
    Q_OBJECT

    static std::unique_ptr<DrillFixture> started()
    {
        auto f = std::make_unique<DrillFixture>();
        // The collection file is in place before start(), so the started drill has it to open.
        f->write("mates1.txt", Lines::collection());
        f->start();
        return f;
    }
    // These are 24-bit colours without alpha; at() strips the alpha byte so pixels can be compared
    // against them directly.
    static constexpr QRgb Dot = 0x000000, Light = 0xECE9D8, White = 0xFFFFFF;
    static QRgb at(const QImage &image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }
    // Opens the preview as "&Print" does and returns it.
    static PrintPreview *openPreview(DrillFixture &f, const PrintCaption &caption = {})
    {
        // This stays null if mnuPrintClick never calls the callback, and in that case null is
        // returned.
        PrintPreview *preview = nullptr;
        // The callback runs while the board is in print style; it captures by reference, so it
        // must run before this function returns.
        PrintBoard::mnuPrintClick({f.drill->board, f.drill->view, f.drill->ui, f.drill->settings}, f.sets->printGrid(), [&] {
            preview = new PrintPreview(f.drill->board.picWork, nullptr, caption);
            // Closing deletes the preview, which is why callers watch it through QPointer or
            // finish with close().
            preview->setAttribute(Qt::WA_DeleteOnClose);
            Drill &d = *f.drill;
            // The board grid and the side are copied when the preview opens, so later moves do not
            // change what is printed. The scale argument lets the printer redraw the board at its
            // own resolution.
            preview->sharpBoard = [&d, &f, grid = d.s.Board, blackMode = caption.blackSide](qreal scale) {
                return PrintBoard::drawSharp(d.board, *f.sets, grid, blackMode, scale);
            };
            preview->show();
            // show() then refresh(): the refresh is what writes puzzle.bmp, which the first test
            // checks for after triggering the menu.
            preview->refresh();
        });
        return preview;
    }
    static void toPdf(PrintPreview &preview, const QString &path, int copies)
    {
        // This replaces the printer dialog. Returning true means go ahead and print, here as a PDF
        // with the given number of copies.
        preview.choosePrinter = [path, copies](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setCopyCount(copies);
            return true;
        };
    }

  private Q_SLOTS:
    void theMenuOpensThePreviewAndTheBoardKeepsItsColours()
    {
        // WindowSession supplies the full main window, so the menu action is reached the way a
        // user reaches it.
        WindowSession s;
        MainWindow &window = *s.window;
        {
            // This snapshot is compared after the preview is open, to show the main board has its
            // normal colours again.
            const QImage normal = window.findChild<BoardWidget *>("PicBoard")->image();
            window.menuBar()->findChild<QAction *>("mnuPrint")->trigger();
            auto *preview = window.findChild<PrintPreview *>("frmPrintPreview");
            QVERIFY(preview);
            QVERIFY(preview->isVisible());
            QVERIFY(!preview->isModal());
            QCOMPARE(preview->windowTitle(), QString("Print Preview"));
            // (47,1) lies in b8, the first dark square: in the preview it carries a print-style
            // dot.
            QCOMPARE(at(preview->picture(), 47, 1), Dot);
            QCOMPARE(window.findChild<BoardWidget *>("PicBoard")->image(), normal);
            QVERIFY(QFile::exists(s.filePath("puzzle.bmp")));
            // The page names what the board shows.
            QCOMPARE(preview->caption().title, QString("Mates 1, book 1, puzzle 1"));
            QCOMPARE(preview->caption().sideToMove, QString("White to move"));
        }
    }

    void theTileCoversEveryDarkSquare()
    {
        // The surface is 369 by 367 and filled with a marker colour, so any pixel the tiles leave
        // untouched still shows that colour.
        QImage back = Surface::make(369, 367);
        back.fill(qRgb(1, 2, 3));
        DrillFixture f;
        PrintBoard::paintPrintSquares(back, f.sets->printGrid());
        // b8 (column 1, row 0 from the top-left): white top edge, dots on odd rows and columns.
        QCOMPARE(at(back, 46, 0), White);
        QCOMPARE(at(back, 91, 0), White);
        QCOMPARE(at(back, 47, 1), Dot);
        QCOMPARE(at(back, 48, 1), Light);
        QCOMPARE(at(back, 47, 2), Light);
        QCOMPARE(at(back, 91, 45), Dot);
        // a7 (column 0, row 1), h8 (7, 0) and h2 (7, 6) are dark; a8 (0, 0) and h1 (7, 7) are not.
        QCOMPARE(at(back, 1, 47), Dot);
        QCOMPARE(at(back, 323, 277), Dot);
        QCOMPARE(at(back, 323, 323), qRgb(1, 2, 3) & 0xFFFFFF);
        QCOMPARE(at(back, 10, 10), qRgb(1, 2, 3) & 0xFFFFFF);
        // (330,10) lies in h8, a dark square, and the tile's Light colour is found there.
        QCOMPARE(at(back, 330, 10), Light);
        // The tiles at x = 368 cover the board's last pixel column.
        QCOMPARE(at(back, 368, 46), White);
        QCOMPARE(at(back, 368, 47), Light);
        QCOMPARE(at(back, 368, 0), qRgb(1, 2, 3) & 0xFFFFFF);
    }

    void thePreviewShowsThePrintStyleAndTheBoardComesBack()
    {
        auto f = started();
        // ui.board outside the callback is the normal board; shownMeanwhile below captures it in
        // print style.
        const QImage normal = f->ui.board;
        std::unique_ptr<PrintPreview> preview;
        QImage shownMeanwhile;
        PrintBoard::mnuPrintClick({f->drill->board, f->drill->view, f->drill->ui, f->drill->settings}, f->sets->printGrid(), [&] {
            shownMeanwhile = f->ui.board;
            // This preview has no delete-on-close and is owned by the unique_ptr.
            preview = std::make_unique<PrintPreview>(f->drill->board.picWork, nullptr);
        });
        QCOMPARE(at(shownMeanwhile, 47, 1), Dot);
        // Once mnuPrintClick returns, the board is restored pixel for pixel.
        QCOMPARE(f->ui.board, normal);
        preview->show();
        preview->refresh();
        const QImage picture = preview->picture();
        // The picture is 369 square, one pixel wider and taller than the 368 pixels the board
        // covers.
        QCOMPARE(picture.size(), QSize(369, 369));
        QCOMPARE(at(picture, 47, 1), Dot);
        QCOMPARE(at(picture, 48, 1), Light);
        // Row and column 0 are not painted; rows 367 and 368 lie outside the board: white.
        QCOMPARE(at(picture, 0, 100), White);
        QCOMPARE(at(picture, 100, 0), White);
        QCOMPARE(at(picture, 100, 367), White);
        QCOMPARE(at(picture, 200, 368), White);
        // The last column copies whatever the print-style board had there.
        QCOMPARE(at(picture, 368, 100), at(shownMeanwhile, 368, 100));
        // The bitmap holds the picture.
        const QImage saved(QStringLiteral("puzzle.bmp"));
        // BMP loads in its own format, so both images are converted to RGB32 before comparing.
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), picture);
        const QPixmap shown = preview->findChild<QLabel *>("Picture1")->pixmap();
        QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32), picture);
    }

    void everyActivationSavesTheBitmapAgain()
    {
        auto f = started();
        PrintPreview *preview = openPreview(*f);
        // The first bitmap was written when the preview opened.
        const QByteArray first = f->read("puzzle.bmp");
        QVERIFY(first.startsWith("BM"));
        // Deleting the file means only a new write can make it reappear.
        QVERIFY(QFile::remove(f->dir.filePath("puzzle.bmp")));
        // Another window is made active so the preview's re-activation is a real change of focus.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        preview->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(preview));
        // The test polls until the rewritten bitmap appears with the same bytes as the first one.
        QTRY_COMPARE(f->read("puzzle.bmp"), first);
        preview->close();
    }

    void threeCopiesGiveThreePagesWithTheDiagramCentredUnderItsCaption_data()
    {
        QTest::addColumn<bool>("blackSide");
        QTest::addColumn<QString>("files");
        QTest::addColumn<QString>("ranks");
        QTest::newRow("White's side") << false << "a b c d e f g h" << "8 7 6 5 4 3 2 1";
        QTest::newRow("Black's side") << true << "h g f e d c b a" << "1 2 3 4 5 6 7 8";
    }

    void threeCopiesGiveThreePagesWithTheDiagramCentredUnderItsCaption()
    {
        QFETCH(bool, blackSide);
        QFETCH(QString, files);
        QFETCH(QString, ranks);
        const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
        const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        const QString pdfimages = QStandardPaths::findExecutable("pdfimages");
        if (pdfinfo.isEmpty() || pdftoppm.isEmpty() || pdftotext.isEmpty() || pdfimages.isEmpty())
            QSKIP("pdfinfo, pdftoppm, pdftotext and pdfimages (poppler-utils) are needed");
        auto f = started();
        const PrintCaption caption{"Mates 1, book 2, puzzle 3", blackSide ? "Black to move" : "White to move",
                                   blackSide};
        // QPointer becomes null once the preview deletes itself after printing.
        QPointer<PrintPreview> preview = openPreview(*f, caption);
        const QString pdf = f->dir.filePath("out.pdf");
        toPdf(*preview, pdf, 3);
        QTest::mouseClick(preview->findChild<QPushButton *>("cmdPrint"), Qt::LeftButton);
        QTRY_VERIFY(!preview); // closed after the last copy
        QProcess info;
        info.start(pdfinfo, {pdf});
        QVERIFY(info.waitForFinished());
        // pdfinfo pads the value, so the whole padded "Pages:" text is matched.
        QVERIFY2(info.readAllStandardOutput().contains("Pages:           3"), "three pages");
        // The board is drawn again at the printer's dots (1200 dpi against the screen's 96),
        // not the screen's 368 pixels enlarged: its picture in the file is that wide.
        QProcess images;
        images.start(pdfimages, {"-list", "-f", "1", "-l", "1", pdf});
        QVERIFY(images.waitForFinished());
        // Only the table rows for images of type "image" are kept; there must be exactly one, the
        // board.
        const QStringList rows = QString::fromUtf8(images.readAllStandardOutput()).split('\n').filter(" image ");
        QVERIFY2(rows.size() == 1, qPrintable(rows.join('\n')));
        // In a simplified `pdfimages -list` row the fields are page, number, type, width, so index
        // 3 is the width.
        const int width = rows.first().simplified().split(' ').value(3).toInt();
        // 368 * 1200 / 96 = 4600 pixels; 4598 and above are accepted.
        QVERIFY2(width >= 368 * 1200 / 96 - 2, qPrintable(rows.first()));

        // Page 1 and page 3 are checked, the first and last of the three copies.
        for (int page : {1, 3}) {
            // The words as laid out: the files on one line under the board, the ranks one a line beside it.
            QProcess text;
            // -layout keeps words on their printed lines, and "-" sends the text to standard
            // output.
            text.start(pdftotext, {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
            QVERIFY(text.waitForFinished());
            const QString words = QString::fromUtf8(text.readAllStandardOutput());
            QStringList lines, rankColumn;
            for (const QString &line : words.split('\n')) {
                lines << line.simplified();
                // Lines made of a single digit 1–8 form the rank column, in order from the top of
                // the page down.
                if (QRegularExpression("^[1-8]$").match(lines.last()).hasMatch())
                    rankColumn << lines.last();
            }
            QVERIFY2(lines.contains(caption.title) && lines.contains(caption.sideToMove), qPrintable(words));
            QVERIFY2(lines.contains(files), qPrintable(words));
            // For White's side rank 8 is on top, giving "8 7 6 5 4 3 2 1"; for Black's side the
            // order is reversed.
            QCOMPARE(rankColumn.join(' '), ranks);

            QProcess render;
            const QString prefix = f->dir.filePath(QStringLiteral("page%1").arg(page));
            // Rendering at 96 dpi makes one page pixel equal one screen pixel, so the box can be
            // compared with 369.
            render.start(pdftoppm, {"-r", "96", "-png", "-singlefile", "-f", QString::number(page), "-l",
                                    QString::number(page), pdf, prefix});
            QVERIFY(render.waitForFinished());
            const QImage image(prefix + ".png");
            QVERIFY(!image.isNull());
            // The board's outline is the only long dark line across or down the page: its box is the
            // board's, centred on the page at its screen size (369 pixels at 96 dpi).
            // Lines (across, or down when transposed) holding more than 300 dark pixels.
            const auto longLines = [&image](bool across) {
                QList<int> found;
                const int lines = across ? image.height() : image.width(), length = across ? image.width() : image.height();
                for (int i = 0; i < lines; ++i) {
                    int count = 0;
                    for (int j = 0; j < length; ++j)
                        count += qGray(across ? image.pixel(j, i) : image.pixel(i, j)) < 100;
                    if (count > 300)
                        found << i;
                }
                return found;
            };
            const QList<int> rows = longLines(true), columns = longLines(false);
            QVERIFY(!rows.isEmpty() && !columns.isEmpty());
            // The box runs from the first to the last long line in each direction.
            const QRect box(QPoint(columns.first(), rows.first()), QPoint(columns.last(), rows.last()));
            // Allowed off-centre: 4 pixels across, 40 pixels down.
            QVERIFY2(qAbs(box.center().x() - image.width() / 2) <= 4 && qAbs(box.center().y() - image.height() / 2) <= 40,
                     qPrintable(QStringLiteral("diagram centred at %1,%2").arg(box.center().x()).arg(box.center().y())));
            QVERIFY2(qAbs(box.width() - 369) <= 4, qPrintable(QString::number(box.width())));
        }
    }

    void aCancelledPrinterDialogClosesThePreviewWithoutPrinting()
    {
        auto f = started();
        QPointer<PrintPreview> preview = openPreview(*f);
        const QByteArray bitmap = f->read("puzzle.bmp");
        // Returning false stands for a cancelled printer dialog.
        preview->choosePrinter = [](QPrinter &) { return false; };
        QTest::mouseClick(preview->findChild<QPushButton *>("cmdPrint"), Qt::LeftButton);
        QTRY_VERIFY(!preview);
        // An unchanged bitmap shows that nothing was written after the cancel.
        QCOMPARE(f->read("puzzle.bmp"), bitmap);
    }

    void cancelClosesThePreview()
    {
        auto f = started();
        QPointer<PrintPreview> preview = openPreview(*f);
        QTest::mouseClick(preview->findChild<QPushButton *>("cmdCancel"), Qt::LeftButton);
        QTRY_VERIFY(!preview);
    }

    void anUnwritableBitmapIsReportedOnceAndTheMemoryPictureIsPrinted()
    {
        auto f = started();
        // A directory under the bitmap's name makes every write to it fail.
        QVERIFY(QDir(f->dir.path()).mkdir("puzzle.bmp")); // nothing can be written under that name
        QStringList reports;
        auto *preview = new PrintPreview(f->drill->board.picWork, nullptr);
        preview->setAttribute(Qt::WA_DeleteOnClose);
        // Messages are collected here instead of being shown.
        preview->report = [&](const QString &m) { reports << m; };
        preview->show();
        preview->refresh();
        // Two refreshes give only one report: the same failure is not reported twice.
        preview->refresh();
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports[0].contains("could not be saved as \"puzzle.bmp\""));
        const QString pdf = f->dir.filePath("memory.pdf");
        toPdf(*preview, pdf, 2);
        QPointer<PrintPreview> watch = preview;
        // After a synchronous click the preview may already be deleted, hence the QPointer check.
        preview->findChild<QPushButton *>("cmdPrint")->click();
        QVERIFY(!watch || watch->pagesPrinted() == 2);
        // Reading the bitmap failed too: said once for both copies.
        QCOMPARE(reports.size(), 2);
        QVERIFY(reports[1].contains("could not be read"));
        // A PDF over 1000 bytes shows that pages were produced from the picture held in memory.
        QVERIFY(QFileInfo(pdf).size() > 1000);
    }

    // A link under the picture's name is replaced by the picture; the file it
    // pointed to is left alone.
    void theBitmapReplacesALinkAndNeverWritesThroughIt()
    {
        auto f = started();
        f->write("notes.txt", "keep me");
        // puzzle.bmp starts out as a symlink pointing at notes.txt.
        QVERIFY(QFile::link(f->dir.filePath("notes.txt"), f->dir.filePath("puzzle.bmp")));
        QPointer<PrintPreview> preview = openPreview(*f);
        QCOMPARE(f->read("notes.txt"), QByteArray("keep me"));
        const QFileInfo saved(f->dir.filePath("puzzle.bmp"));
        // After opening, the name holds a regular file instead of the link.
        QVERIFY(!saved.isSymLink());
        QVERIFY(saved.isFile());
        QCOMPARE(QImage(saved.filePath()).convertToFormat(QImage::Format_RGB32),
                 preview->picture().convertToFormat(QImage::Format_RGB32));
        // No leftover files whose names start with "puzzle.bmp." remain beside it.
        QCOMPARE(QDir(f->dir.path()).entryList(QDir::Hidden | QDir::Files).filter("puzzle.bmp.").size(), 0);
        preview->close();
    }

    // A full disk: the old picture stays whole, the reason is shown, no scrap is left.
    void aFullDiskKeepsTheOldBitmapWhole()
    {
        auto f = started();
        const QString mountPoint = f->dir.filePath("full");
        QVERIFY(QDir().mkpath(mountPoint));
        // Mounting needs privileges; without them the test is skipped.
        if (::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("cannot mount a small tmpfs here (needs root): the full-disk case is not tried");
        // MNT_DETACH unmounts even while the mount is busy. This guard is declared before `back`,
        // so it runs after the directory has been restored.
        const auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH); });
        // The old picture is written before the disk fills, so it exists before the preview tries
        // to replace it.
        f->write("full/puzzle.bmp", "the old picture");
        {
            QFile filler(mountPoint + "/filler");
            // Unbuffered writes make each short write show at once that the disk is full.
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(512, 'f');
            while (filler.write(block) == block.size()) {
            }
        }
        // The bitmap's relative name now resolves inside the full mount.
        QVERIFY(QDir::setCurrent(mountPoint));
        const auto back = qScopeGuard([&] { QDir::setCurrent(f->dir.path()); });
        QStringList reports;
        auto *preview = new PrintPreview(f->drill->board.picWork, nullptr);
        preview->report = [&](const QString &m) { reports << m; };
        preview->refresh();
        // This preview was never shown and has no delete-on-close, so it is deleted directly.
        delete preview;
        QCOMPARE(f->read("full/puzzle.bmp"), QByteArray("the old picture"));
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports[0].contains("No space left on device"), qPrintable(reports[0]));
        // Only the filler and the old bitmap remain: no partly written file is left behind.
        QCOMPARE(QDir(mountPoint).entryList(QDir::Hidden | QDir::Files), QStringList({"filler", "puzzle.bmp"}));
    }
};

// QTEST_MAIN here creates the QApplication that the preview and main window widgets need.
QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
