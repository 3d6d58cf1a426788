/*
 * Builds a window with a line telling where to report problems, above a multiple-document area.
 * One document child opens at load, and a browser child opens each time the window becomes active
 * from another window of this program. A browser child shows local help pages itself and hands
 * every other link to the frame's openOutside, which opens it with the desktop. The frame's place
 * and size are read from Settings at load, fitted to the current screen and written back on close.
 * Escape and Back close the frame, and the status bar clock updates each second.
 */
#include "FeedbackFrame.h"

#include "layout/DialogFont.h"
#include "platform/SettingsStore.h"
#include "platform/AppPaths.h"
#include "layout/Twips.h"
#include "layout/WindowPlace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <QMessageBox>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

namespace {
// Counts the document children opened through any frame. It is only ever raised, so a title number
// is not reused.
int s_documents = 0;

// The folder that holds the feedback page; a link stays inside the browser only when its file lies
// under this folder.
QString helpFolder()
{
    return QFileInfo(feedbackPageAddress().toLocalFile()).absolutePath();
}
} // namespace

#ifndef BRENNOLIX_HOMEPAGE_URL
#define BRENNOLIX_HOMEPAGE_URL ""
#endif

QString reportAddress()
{
    return QStringLiteral(BRENNOLIX_HOMEPAGE_URL);
}

// A build-time address becomes a link with its text escaped; without one, the text points to the
// page the program came from.
QString whereToReport(const QString &address)
{
    if (address.isEmpty())
        return QCoreApplication::translate(
            "FeedbackFrame", "Report a problem or suggest a puzzle on the issue tracker of the page you got "
                             "Brennolix from (the README, \"Reporting a problem\").");
    return QCoreApplication::translate("FeedbackFrame",
                                       "Report a problem or suggest a puzzle at <a href=\"%1\">%1</a>.")
        .arg(address.toHtmlEscaped());
}

QUrl feedbackPageAddress()
{
    return QUrl::fromLocalFile(AppPaths::locate().helpFolder + QStringLiteral("/feedback.html"));
}

BrowserChild::BrowserChild(const QUrl &StartingAddress, std::function<void(const QUrl &)> openOutside)
    : m_openOutside(std::move(openOutside))
{
    setObjectName(QStringLiteral("frmBrowser"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_view = new QTextBrowser;
    m_view->setObjectName(QStringLiteral("brwWebBrowser"));
    // The view does not follow links itself; each click goes to linkPressed, which decides where
    // the link opens.
    m_view->setOpenLinks(false);
    setWidget(m_view); // the view fills the child and follows its size
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("timTimer"));
    m_timer->setInterval(5);
    connect(m_timer, &QTimer::timeout, this, &BrowserChild::tick);
    connect(m_view, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(m_view->documentTitle()); });
    connect(m_view, &QTextBrowser::anchorClicked, this, &BrowserChild::linkPressed);
    if (!StartingAddress.isEmpty()) {
        m_timer->start();
        navigate(StartingAddress);
    }
}

// The load is queued so the "Working..." title is painted first. m_busy stays set until the queued
// setSource has run, which tick watches.
void BrowserChild::navigate(const QUrl &address)
{
    m_busy = true;
    setWindowTitle(QCoreApplication::translate("FeedbackFrame", "Working..."));
    // The page loads once the child is on the screen, so "Working..." is seen first.
    QMetaObject::invokeMethod(
        this,
        [this, address] {
            m_view->setSource(address);
            m_busy = false;
        },
        Qt::QueuedConnection);
}

// While the load waits the title stays "Working..."; once it has run, the timer stops and the
// page's own title is shown.
void BrowserChild::tick()
{
    if (m_busy) {
        setWindowTitle(QCoreApplication::translate("FeedbackFrame", "Working..."));
        return;
    }
    m_timer->stop();
    setWindowTitle(m_view->documentTitle());
}

void BrowserChild::linkPressed(const QUrl &link)
{
    const QUrl target = m_view->source().resolved(link);
    const QString folder = helpFolder() + QLatin1Char('/');
    // The trailing slash keeps a sibling folder out: with a help folder of /a/help, the file
    // /a/helpers/x.html goes outside.
    if (target.isLocalFile() && QFileInfo(target.toLocalFile()).absoluteFilePath().startsWith(folder)) {
        navigate(target);
        m_timer->start();
        return;
    }
    if (m_openOutside)
        m_openOutside(target);
}

DocumentChild::DocumentChild(int number)
{
    setObjectName(QStringLiteral("frmDocument"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QCoreApplication::translate("FeedbackFrame", "Document %1").arg(number));
    auto *inside = new QWidget;
    m_text = new QTextEdit(inside);
    m_text->setObjectName(QStringLiteral("rtfText"));
    m_text->setLineWrapMode(QTextEdit::FixedPixelWidth);
    setWidget(inside);
    // The whole document child, its text box included, is disabled and takes no input.
    setEnabled(false);
}

void DocumentChild::resizeEvent(QResizeEvent *event)
{
    QMdiSubWindow::resizeEvent(event);
    const QWidget *inside = widget();
    if (!inside)
        return;
    // A child too small for the margins just gets an empty text box.
    const int width = std::max(0, inside->width() - tw(200)), height = std::max(0, inside->height() - tw(200));
    // The text box keeps a margin of tw(100) on each side inside the child, hence tw(200) off each
    // dimension; its wrap width is a further tw(400) narrower.
    m_text->setGeometry(tw(100), tw(100), width, height);
    m_text->setLineWrapColumnOrWidth(std::max(0, width - tw(400)));
}

FeedbackFrame::FeedbackFrame(Settings &settings, QWidget *parent)
    : QMainWindow(parent, Qt::Window), openOutside([](const QUrl &url) { QDesktopServices::openUrl(url); }),
      m_settings(settings), m_focusFromOwnWindow(true) // opened from our own menu: its first activation counts
{
    setObjectName(QStringLiteral("frmBrowserMain"));
    setWindowTitle(QStringLiteral("Brennolix"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(dialogFont());
    // Room for the page's text at a glance, and not the whole screen; a kept place and size win.
    resize(640, 520);
    // The frame is centred at this default size before load reads any kept geometry, so the
    // defaults handed to Settings are this size and place.
    centreOnScreen(this);

    auto *inside = new QWidget(this);
    auto *column = new QVBoxLayout(inside);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *where = new QLabel(whereToReport(reportAddress()), inside);
    where->setObjectName(QStringLiteral("lblReportTo"));
    where->setWordWrap(true);
    where->setMargin(6);
    where->setTextFormat(Qt::RichText);
    where->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // Links in the report line go through openOutside, the same opener that browser children get.
    connect(where, &QLabel::linkActivated, this, [this](const QString &link) { openOutside(QUrl(link)); });
    column->addWidget(where);
    m_area = new QMdiArea(inside);
    m_area->setObjectName(QStringLiteral("mdiArea"));
    m_area->setBackground(palette().brush(QPalette::Dark)); // the workspace colour
    column->addWidget(m_area, 1);
    setCentralWidget(inside);

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    QAction *back = menuBar()->addAction(QCoreApplication::translate("FeedbackFrame", "&Back"));
    back->setObjectName(QStringLiteral("mnuBack"));
    connect(back, &QAction::triggered, this, &QWidget::close);

    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    auto *text = new QLabel(QCoreApplication::translate("FeedbackFrame", "Status"));
    text->setObjectName(QStringLiteral("sbStatusBar_Panel1"));
    m_date = new QLabel;
    m_date->setObjectName(QStringLiteral("sbStatusBar_Panel2"));
    m_time = new QLabel;
    m_time->setObjectName(QStringLiteral("sbStatusBar_Panel3"));
    bar->addWidget(text, 1);
    bar->addPermanentWidget(m_date);
    bar->addPermanentWidget(m_time);
    updateClock();
    auto *clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &FeedbackFrame::updateClock);
    clock->start(1000);

    // Becoming the active window after another of our own windows opens a page;
    // coming back from another program does not.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *now) {
        // Focus arriving at this frame opens a page only when it came from another window of this
        // program. A change to no window at all, as when another program takes focus, clears the
        // flag for the next change.
        if (now && now == windowHandle() && m_focusFromOwnWindow)
            openPage();
        m_focusFromOwnWindow = now != nullptr;
    });
    load();
}

FeedbackFrame::~FeedbackFrame() = default;

int FeedbackFrame::documentCount()
{
    return s_documents;
}

void FeedbackFrame::load()
{
    // Kept values are the place and size in pixels times 15, as closeEvent writes them; the
    // defaults use the current geometry the same way, and each value passes through tw before move
    // and resize.
    const int left = m_settings.frameGeometry("MainLeft", x() * 15);
    const int top = m_settings.frameGeometry("MainTop", y() * 15);
    const int width = m_settings.frameGeometry("MainWidth", this->width() * 15);
    const int height = m_settings.frameGeometry("MainHeight", this->height() * 15);
    move(tw(left), tw(top));
    resize(tw(width), tw(height));
    fitOnScreen();
    openDocument();
}

// For example, a kept 1920 by 1200 frame on a screen with 1366 by 728 free shrinks to 1366 by 728.
// It is then centred if its rectangle still does not lie inside the free area.
void FeedbackFrame::fitOnScreen()
{
    // A place kept from a larger or a gone screen: the frame comes back whole on this one.
    const QScreen *screen = this->screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    resize(std::min(width(), free.width()), std::min(height(), free.height()));
    if (!free.contains(QRect(pos(), size())))
        centreOnScreen(this);
}

// Each document takes the next number from the shared count and opens at three quarters of the
// frame's width and half its height.
void FeedbackFrame::openDocument()
{
    ++s_documents;
    auto *child = new DocumentChild(s_documents);
    m_area->addSubWindow(child);
    child->resize(width() * 3 / 4, height() / 2);
    child->show();
}

// Every call adds a new maximised browser child on m_address; earlier ones stay open in the area.
void FeedbackFrame::openPage()
{
    auto *child = new BrowserChild(m_address, openOutside);
    m_area->addSubWindow(child);
    child->showMaximized();
}

// Shows the date and time in the short formats of the default locale, refreshed once a second by
// the constructor's timer.
void FeedbackFrame::updateClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_date->setText(QLocale().toString(now.date(), QLocale::ShortFormat));
    m_time->setText(QLocale().toString(now.time(), QLocale::ShortFormat));
}

void FeedbackFrame::closeEvent(QCloseEvent *event)
{
    // The place is not kept while the frame is minimised, nor when m_programEnding is set.
    if (!isMinimized() && !m_programEnding) {
        m_settings.saveFrameGeometry("MainLeft", x() * 15);
        m_settings.saveFrameGeometry("MainTop", y() * 15);
        m_settings.saveFrameGeometry("MainWidth", width() * 15);
        m_settings.saveFrameGeometry("MainHeight", height() * 15);
    }
    QMainWindow::closeEvent(event);
}
