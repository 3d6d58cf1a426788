/*
 * Shows the print-style board in a window of its own and prints it. The constructor captures the
 * board pixels once. Each window activation calls refresh, which rebuilds the picture from those
 * pixels, shows it, runs pending events and saves it as a bitmap. print asks for a printer through
 * choosePrinter. For each copy it reloads the bitmap, falling back to the picture in memory, shows
 * a PrintPad holding that picture and has the pad draw the page through PrintPage::draw.
 * m_refreshing and m_closeWhenRefreshed hold back a close that arrives while refresh is running
 * events, and carry it out once refresh is done.
 */
#include "PrintPreview.h"

#include "BitmapFile.h"
#include "PrintBoard.h"
#include "layout/DialogFont.h"
#include "layout/Twips.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QCloseEvent>

// QPrintDialog writes the chosen settings and copies into printer; the result is true only for
// Accepted.
bool askPrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

// Centres window on the owner's top-level frame; without an owner the window keeps its position.
static void centreOn(QWidget *window, QWidget *owner)
{
    if (!owner)
        return;
    const QRect area = owner->window()->frameGeometry();
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

// HighResolution makes the printer report its device resolution, which screenToPrinter divides by
// the screen's logical DPI.
PrintPreview::PrintPreview(const QImage &picWork, QWidget *parent, const PrintCaption &caption)
    : QWidget(parent, Qt::Window), m_printPixels(PrintBoard::capturePrintPixels(picWork)), m_caption(caption),
      m_printer(QPrinter::HighResolution)
{
    setObjectName(QStringLiteral("frmPrintPreview"));
    setWindowTitle(QCoreApplication::translate("PrintPreview", "Print Preview"));
    setFont(dialogFont());
    resize(tw(7995), tw(5895));
    centreOn(this, parent);
    // These are the default hooks. They capture this, so the window must outlive any call made
    // through them.
    choosePrinter = [this](QPrinter &printer) { return askPrinter(printer, this); };
    report = [this](const QString &message) { QMessageBox::information(this, QStringLiteral("Brennolix"), message); };

    m_pictureBox = new QLabel(this);
    m_pictureBox->setObjectName(QStringLiteral("Picture1"));
    m_pictureBox->setGeometry(tw(120), tw(120), tw(5535), tw(5535));
    auto *print = new QPushButton(QCoreApplication::translate("PrintPreview", "&Print"), this);
    print->setObjectName(QStringLiteral("cmdPrint"));
    print->setGeometry(tw(5880), tw(360), tw(1695), tw(735));
    auto *cancel = new QPushButton(QCoreApplication::translate("PrintPreview", "&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setGeometry(tw(5880), tw(1200), tw(1695), tw(735));
    connect(print, &QPushButton::clicked, this, &PrintPreview::print);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

PrintPreview::~PrintPreview() = default;

bool PrintPreview::event(QEvent *event)
{
    // The base class handles the event first. A refresh after a WindowActivate then repaints and
    // saves the picture, and the base class's result is returned unchanged.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        refresh();
    return handled;
}

void PrintPreview::refresh()
{
    m_picture = PrintBoard::previewPicture(m_printPixels, m_pictureBox->size());
    m_pictureBox->setPixmap(QPixmap::fromImage(m_picture));
    // The counter is raised around processEvents because a close can be delivered there while
    // refresh is still on the stack. It is a count, so an activation that starts a nested refresh
    // inside processEvents is also covered.
    ++m_refreshing;
    QApplication::processEvents();
    --m_refreshing;
    // The bitmap is written on every activation, and print later reads it back from the current
    // folder.
    const auto error = BitmapFile::save(m_picture, QLatin1String(BitmapName));
    if (error && !m_saveReported) {
        m_saveReported = true; // once: the message box itself brings the next activation
        report(QCoreApplication::translate(
                   "PrintPreview", "The print picture could not be saved as \"%1\" in %2: %3. The picture shown "
                                   "here will be printed instead.")
                   .arg(QLatin1String(BitmapName), QDir::toNativeSeparators(QDir::currentPath()), *error));
    }
    // Only the outermost refresh carries out a deferred close. The zero-delay timer runs the close
    // after this call has returned, not inside it.
    if (m_refreshing == 0 && m_closeWhenRefreshed) {
        m_closeWhenRefreshed = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void PrintPreview::closeEvent(QCloseEvent *event)
{
    // A close (Escape, "&Cancel") while the picture's events run would delete the window
    // under the activation that is showing it: it closes once the picture is done.
    if (m_refreshing > 0) {
        // Ignoring the event keeps the window open; the flag makes the outermost refresh close it
        // with a timer once it is done.
        m_closeWhenRefreshed = true;
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void PrintPreview::print()
{
    // The page count covers only the last print; a cancel leaves it at 0 and closes the window.
    m_pages = 0;
    if (!choosePrinter(m_printer)) {
        close();
        return;
    }
    // One page per copy is printed here, so the printer must not multiply them again.
    const int copies = std::max(1, m_printer.copyCount());
    m_printer.setCopyCount(1);
    QPainter painter;
    bool readReported = false;
    QImage sharp; // drawn once for every copy, at the printer's dots
    for (int copy = 0; copy < copies; ++copy) {
        // The preview is hidden and events are run before each copy, so only the pad is shown
        // while the page prints.
        hide();
        QApplication::processEvents();
        QImage picture = BitmapFile::load(QString::fromLatin1(BitmapName));
        if (picture.isNull()) {
            picture = m_picture;
            if (!readReported) {
                readReported = true;
                report(QCoreApplication::translate(
                           "PrintPreview", "The print picture \"%1\" could not be read. The picture held in memory "
                                           "is printed instead.")
                           .arg(QLatin1String(BitmapName)));
            }
        }
        // A new pad is built for every copy from the freshly read picture, with the preview's
        // parent as owner. It is shown and events are run so it is painted before it prints.
        auto *pad = new PrintPad(picture, parentWidget(), m_caption);
        pad->show();
        QApplication::processEvents();
        // The sharp board is requested once, at the first pad's printer scale, and reused for
        // every later copy.
        if (copy == 0 && sharpBoard)
            sharp = sharpBoard(pad->screenToPrinter(m_printer));
        // Errors on a page are not reported: the next copy is still tried.
        if (painter.isActive() ? m_printer.newPage() : painter.begin(&m_printer)) {
            pad->printPage(painter, m_printer, sharp);
            ++m_pages;
        }
        // Each pad is closed and deleted before the next copy starts.
        pad->close();
        delete pad;
        unsetCursor();
    }
    // end finishes the print job. It is called only if at least one page began.
    if (painter.isActive())
        painter.end();
    close();
}

PrintPad::PrintPad(const QImage &picture, QWidget *owner, const PrintCaption &caption)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), m_picture(picture), m_caption(caption)
{
    setObjectName(QStringLiteral("frmPrintPad"));
    setWindowTitle(QCoreApplication::translate("PrintPreview", "Print"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    resize(tw(7605), tw(6570));
    centreOn(this, owner);
}

void PrintPad::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

double PrintPad::screenToPrinter(const QPrinter &printer) const
{
    // Printer dots per screen pixel: a 1200-dpi printer and a 96-dpi screen give 12.5.
    return double(printer.resolution()) / double(logicalDpiX());
}

void PrintPad::printPage(QPainter &painter, QPrinter &printer, const QImage &sharp)
{
    // The page starts at (0, 0) and has the printable area's size in device dots, which matches
    // the coordinates a painter on this printer uses.
    const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    PrintPage::draw(painter, page, m_picture, m_caption, screenToPrinter(printer), sharp);
}
