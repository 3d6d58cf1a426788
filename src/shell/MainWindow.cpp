#include "MainWindow.h"

#include "Announcer.h"
#include "BoardWidget.h"
#include "ButtonKeys.h"
#include "DialogWiring.h"
#include "FocusReturn.h"
#include "PaletteKeys.h"
#include "HistoryWiring.h"
#include "ProgressGrid.h"
#include "QtUserInterface.h"
#include "SoundDialog.h"
#include "TalkLabel.h"
#include "layout/PanelColors.h"
#include "WindowMemory.h"
#include "layout/ScaledLayout.h"
#include "layout/WindowPlace.h"
#include "WrapButton.h"
#include "core/Drill.h"
#include "platform/HostCheck.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <unistd.h>

using Label = UserInterface::Label;

MainWindow::MainWindow(QSettings &store, const QString &programFolder, bool authoring)
    : m_settings(std::make_unique<Settings>(store)), m_sets(std::make_unique<PieceSets>())
{
    setObjectName(QStringLiteral("frmBrennolix"));
    setWindowTitle(QStringLiteral("Brennolix"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/brennolix.png")));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The workspace grey behind the frames.
    setPanelColors(client, QColor(171, 171, 171), client->palette().color(QPalette::WindowText));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    client->setFont(font);
    setCentralWidget(client);
    m_c = buildMainControls(client);
    // The layout's own size is the least; a larger window scales all of it.
    client->resize(tw(11490), 420);
    client->setMinimumSize(client->size());
    m_layout = new ScaledLayout(client);
    createMenus();
    adjustSize();
    resize(width(), menuBar()->sizeHint().height() + client->minimumHeight());
    centreOnScreen(this);
    WindowMemory::restore(*this, m_settings->get(QStringLiteral("Window"), QStringLiteral("place"), QString()));

    QtUserInterface::Controls ui;
    ui.window = this;
    ui.labels = {{Label::Status, m_c.lblStatus}, {Label::Average, m_c.lblAverage}, {Label::Count, m_c.lblCount},
                 {Label::Grade, m_c.lblGrade},   {Label::Book, m_c.lblBook},       {Label::Puzzle, m_c.lblPuzzle}};
    ui.title = m_c.frmTitle;
    ui.talk = m_c.lblTalk;
    ui.announcer = m_c.announcer;
    ui.board = m_c.PicBoard;
    ui.finish = m_c.cmdAutoFinish;
    ui.grid = m_c.MSFlexGrid1;
    m_ui = std::make_unique<QtUserInterface>(ui);
    m_drill = std::make_unique<Drill>(*m_ui, *m_settings, *m_sets, programFolder);
    m_ui->followPosition(&m_drill->s, &m_drill->line);
    m_layout->zoomChanged = [this](qreal) { sharpenBoard(); };
    wireControls();
    createKeys();

    if (authoring) {
        for (QPushButton *b : {m_c.Command1, m_c.cmdSave, m_c.cmdEditBoard}) {
            b->setEnabled(true);
            b->show();
        }
        new PaletteKeys(m_drill->recorder, m_c.PicBoard);
    }

    wireDialogs({*this, *m_drill, m_c, [this] { return m_activations; },
                 [this](int countBefore) { activateAfterDialog(countBefore); }});
    wireHistory(*this, *m_drill, m_c.frame6);

    // Focus moving here from another of our own windows counts as an activation;
    // coming back from another program does not.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *now) {
        if (now && now != windowHandle())
            m_focusFromOwnWindow = true;
        else if (!now)
            m_focusFromOwnWindow = false;
    });
}

MainWindow::~MainWindow() = default;

void MainWindow::createMenus()
{
    QMenuBar *bar = menuBar();
    QMenu *file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuEdit"));
    file->menuAction()->setObjectName(QStringLiteral("mnuEdit"));
    QAction *import = file->addAction(tr("&Import puzzles..."));
    import->setObjectName(QStringLiteral("mnuImport"));
    QAction *exit = file->addAction(tr("&Exit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    const std::pair<const char *, const char *> items[] = {
        {"mnuPrint", QT_TR_NOOP("&Print")},       {"mnuSpeed", QT_TR_NOOP("&Speed")},
        {"mnuOptions", QT_TR_NOOP("&Options")},   {"mnuSound", QT_TR_NOOP("S&ound")},
        {"mnuReset", QT_TR_NOOP("&Reset")},       {"mnuHelp", QT_TR_NOOP("&Help")},
        {"mnuFeedBack", QT_TR_NOOP("F&eedBack")}, {"mnuAbout", QT_TR_NOOP("&About")},
    };
    for (const auto &[name, caption] : items) {
        QAction *action = bar->addAction(tr(caption));
        action->setObjectName(QLatin1String(name));
    }
}

void MainWindow::createKeys()
{
    for (QPushButton *b : {m_c.cmdBack, m_c.cmdShowMe, m_c.cmdReplay, m_c.cmdNext, m_c.cmdTray})
        yieldLetterToMenus(b);
    yieldLetterToMenus(m_c.cmdAutoFinish);
    // The arrows belong to the board's cursor; paging steps between puzzles.
    addSecondKey(m_c.cmdNext, QKeySequence(Qt::Key_PageDown), tr("Forward"));
    addSecondKey(m_c.cmdBack, QKeySequence(Qt::Key_PageUp), tr("Back"), [this] { m_drill->stepBack(); });
    addSecondKey(m_c.cmdShowMe, QKeySequence(Qt::Key_Question), tr("Show me"));
    addSecondKey(m_c.cmdReplay, QKeySequence(Qt::CTRL | Qt::Key_R), tr("Replay"));
    addSecondKey(m_c.cmdAutoFinish, QKeySequence(Qt::CTRL | Qt::Key_F), tr("Finish for me, or Next"));
    addSecondKey(m_c.cmdTray, QKeySequence(Qt::CTRL | Qt::Key_T), tr("Send to Tray"));
    // The board is where play happens: first in the tab order and focused at the start.
    setTabOrder(m_c.PicBoard, m_c.cmdBack);
    // The Books panel is tabbed through from top to bottom, as it reads.
    QVector<QPushButton *> books = m_c.cmdSetBook;
    std::stable_sort(books.begin(), books.end(), [](QPushButton *a, QPushButton *b) { return a->y() < b->y(); });
    QWidget *previous = m_c.cmdAutoFinish;
    for (QPushButton *book : std::as_const(books)) {
        setTabOrder(previous, book);
        previous = book;
    }
    // The recorder's buttons stand right of "Send to Tray", in this order.
    setTabOrder(m_c.cmdTray, m_c.cmdEditBoard);
    setTabOrder(m_c.cmdEditBoard, m_c.Command1);
    setTabOrder(m_c.Command1, m_c.cmdSave);
    // One key back to the board from any control of the window.
    auto *toBoard = new QShortcut(QKeySequence(Qt::Key_F6), this);
    toBoard->setObjectName(QStringLiteral("boardKey"));
    connect(toBoard, &QShortcut::activated, this, [this] { m_c.PicBoard->setFocus(Qt::ShortcutFocusReason); });
    m_c.PicBoard->setFocus(Qt::OtherFocusReason);
}

void MainWindow::wireControls()
{
    Drill &d = *m_drill;
    connect(m_c.PicBoard, &BoardWidget::pressed, this,
            [&d](int button, int shift, float x, float y) { d.PicBoardMouseDown(button, shift, x, y); });
    connect(m_c.PicBoard, &BoardWidget::moveTyped, this, [&d](const QString &text) { d.typedMove(text); });
    Announcer *announcer = m_c.announcer;
    m_c.PicBoard->setReadings({[&d] { return d.line.lastMoveText(); },
                               [&d] { return d.line.lineText(); },
                               [&d] { return d.talk.text().simplified(); },
                               [announcer](const QString &text) { announcer->announce(text); }});
    connect(m_c.cmdNext, &QPushButton::clicked, this, [&d] { d.cmdNextClick(); });
    connect(m_c.cmdBack, &QPushButton::clicked, this, [&d] { d.cmdBackClick(); });
    connect(m_c.cmdShowMe, &QPushButton::clicked, this, [&d] { d.cmdShowMeClick(); });
    connect(m_c.cmdAutoFinish, &QPushButton::clicked, this, [&d] { d.cmdAutoFinishClick(); });
    connect(m_c.cmdReplay, &QPushButton::clicked, this, [&d] { d.cmdReplayClick(); });
    connect(m_c.cmdTray, &QPushButton::clicked, this, &MainWindow::sendToTray);
    connect(m_c.MSFlexGrid1, &ProgressGrid::rowPressed, this, [&d](int row) { d.gridPressed(row); });
    for (int i = 0; i < m_c.cmdSetBook.size(); ++i)
        connect(m_c.cmdSetBook[i], &QPushButton::clicked, this, [&d, i] { d.cmdSetBookClick(i); });
    if (QAction *reset = menuBar()->findChild<QAction *>(QStringLiteral("mnuReset")))
        connect(reset, &QAction::triggered, this, [&d] { d.mnuResetClick(); });
    if (QAction *sound = menuBar()->findChild<QAction *>(QStringLiteral("mnuSound")))
        connect(sound, &QAction::triggered, this, &MainWindow::openSoundDialog);
}

bool MainWindow::load()
{
    const HostFacts host = currentHost();
    const HostVerdict verdict = checkHost(host.family, host.major, host.minor);
    if (!verdict.runs) {
        QMessageBox::information(this, QStringLiteral("Brennolix"), verdict.message);
        return false;
    }
    // No tray is not a reason to refuse: the tray is only used when the user asks for it.
    m_drill->load();
    return true;
}

void MainWindow::activate()
{
    if (m_activating)
        return;
    m_activating = true;
    // Focus handed over by the splash is part of the first show, not a return from another window.
    if (!m_activatedOnce)
        m_focusFromOwnWindow = false;
    m_activatedOnce = true;
    ++m_activations;
    // Whatever dialog or window of ours was in front, play goes on at the board.
    m_c.PicBoard->setFocus(Qt::ActiveWindowFocusReason);
    m_drill->activate();
    if (m_sound)
        m_sound->setCaption(m_drill->s.SoundOnOff);
    m_activating = false;
}

void MainWindow::activateAfterDialog(int countBefore)
{
    activateWindow(); // the keys come back here, not to a window left behind
    if (m_activations != countBefore)
        return;
    m_focusFromOwnWindow = false;
    activate();
}

qreal MainWindow::zoom() const { return m_layout->zoom(); }

void MainWindow::sharpenBoard()
{
    if (m_drill->s.AnimationBusy) {
        // Surfaces made anew in the middle of a glide would lose its frame; it is short.
        QTimer::singleShot(50, this, &MainWindow::sharpenBoard);
        return;
    }
    const qreal scale = m_c.PicBoard->zoom() * m_c.PicBoard->devicePixelRatioF();
    if (scale == m_drill->board.scale())
        return;
    m_drill->board.setScale(scale);
    m_drill->view.showPicBoard();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        // A screen at another pixel ratio (or the first one, above 1) wants the board drawn again.
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { sharpenBoard(); });
        sharpenBoard();
        QMetaObject::invokeMethod(this, &MainWindow::activate, Qt::QueuedConnection);
    }
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_activatedOnce && m_focusFromOwnWindow) {
        m_focusFromOwnWindow = false;
        activate();
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    m_settings->save(QStringLiteral("Window"), QStringLiteral("place"), WindowMemory::placeText(*this));
    if (m_tray)
        m_tray->hide();
    event->accept();
    // Inside a glide, a wait or a loop the drill would go on after the window is
    // gone; every file write finishes within one call, so ending here is safe.
    if (m_ui->nesting() > 0 || m_drill->judge.judging() || m_drill->s.ResetBusy == -1) {
        ::fflush(nullptr);
        ::_exit(0);
    }
    QApplication::closeAllWindows();
    QApplication::quit();
}

void MainWindow::sendToTray()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        // Hiding the window with no icon to bring it back would strand the user.
        QMessageBox::information(this, QStringLiteral("Brennolix"), tr("There is no tray currently available"));
        return;
    }
    if (!m_tray) {
        m_tray = new QSystemTrayIcon(windowIcon(), this);
        m_tray->setObjectName(QStringLiteral("trayIcon"));
        m_tray->setToolTip(QStringLiteral("frmBrennolixulator"));
        connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason != QSystemTrayIcon::Trigger) // only the left button brings the window back
                return;
            show();
            QApplication::processEvents();
            // Coming back from the tray is one of the window's activations.
            activate();
            m_drill->board.RedrawBoard();
            m_drill->ui.showBoard(m_drill->board.PicBoard);
        });
    }
    m_tray->show();
    hide();
}

void MainWindow::openSoundDialog()
{
    if (!m_sound) {
        m_sound = new SoundDialog(m_drill->sound, m_drill->s, this);
        m_sound->setAttribute(Qt::WA_DeleteOnClose);
        returnFocusWhenClosed(m_sound, m_c.PicBoard);
    }
    m_sound->setCaption(m_drill->s.SoundOnOff);
    m_sound->show();
    m_sound->raise();
    // Its keys must land in it: without the focus, Space would press the board.
    m_sound->activateWindow();
}
