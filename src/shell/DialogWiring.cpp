/*
 * Connects the main window's menu items, the F1 key and the recorder's three buttons to a single
 * DialogHost, a child of the window. The host opens each dialog. Speed and options are modal:
 * after each one the board is redrawn and the window is activated again, using the activation
 * count taken before it opened. The feedback frame, guide and about box are modeless and kept in
 * QPointer members, which become null once a window is deleted, so at most one of each exists. The
 * host also filters the window's Close event to tell the feedback frame that the program is
 * ending.
 */
#include "DialogWiring.h"

#include "BoardWidget.h"
#include "FocusReturn.h"
#include "ImportDialog.h"
#include "about/AboutBox.h"
#include "core/Drill.h"
#include "help/FeedbackFrame.h"
#include "help/HelpGuide.h"
#include "import/PuzzleImport.h"
#include "options/OptionsDialog.h"
#include "options/SpeedDialog.h"
#include "printing/PrintBoard.h"
#include "printing/PrintPreview.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>

namespace {

// The windows that live beside the main window, one of each at a time.
class DialogHost : public QObject {
  public:
    // As a child of the window, the host is deleted with it. The site is copied, but the
    // references inside it still point to the same window, drill and controls.
    explicit DialogHost(const DialogSite &site) : QObject(&site.window), m_w(site.window), m_site(site)
    {
        m_w.installEventFilter(this);
    }

    void print()
    {
        Drill &d = m_site.drill;
        const QString side = d.talk.userSide();
        // The catalogue caption for the game name is translated. When no entry matches, the
        // caption is empty and the raw GameName is used instead.
        const QString collection =
            QCoreApplication::translate("Catalogue", qPrintable(captionOf(d.s.GameName))).trimmed();
        const PrintCaption caption{
            QCoreApplication::translate("PrintPreview", "%1, book %2, puzzle %3")
                .arg(collection.isEmpty() ? d.s.GameName : collection)
                .arg(d.s.BookNo)
                .arg(d.s.PuzzleNo),
            QCoreApplication::translate("PrintPreview", "%1 to move").arg(Talk::capitalised(side)), d.s.BlackMode == 1};
        // The lambda passed here builds the preview, which is deleted when closed and gives focus
        // back to the board.
        PrintBoard::mnuPrintClick({d.board, d.view, d.ui, d.settings}, m_sets.printGrid(d.board.scale()), [this, &d, caption] {
            auto *preview = new PrintPreview(d.board.picWork, &m_w, caption);
            // The printer gets the position the preview shows, drawn again at its dots.
            preview->sharpBoard = [this, &d, grid = d.s.Board, blackMode = d.s.BlackMode == 1](qreal scale) {
                return PrintBoard::drawSharp(d.board, m_sets, grid, blackMode, scale);
            };
            preview->setAttribute(Qt::WA_DeleteOnClose);
            returnFocusWhenClosed(preview, m_site.controls.PicBoard);
            preview->show();
            preview->activateWindow();
            preview->refresh(); // the first activation, whatever the window manager does
        });
    }

    void speed()
    {
        // The count is taken before exec so activateAfterDialog can tell how many activations
        // happened while the dialog was open.
        const int before = m_site.activationCount();
        SpeedDialog dialog(m_site.drill.options, &m_w);
        dialog.exec();
        // The board is redrawn whether the dialog was accepted or cancelled.
        redraw();
        m_site.activateAfterDialog(before);
    }

    void options()
    {
        const int before = m_site.activationCount();
        OptionsDialog dialog(m_site.drill.options, &m_w);
        dialog.exec();
        redraw();
        m_site.activateAfterDialog(before);
    }

    void feedback()
    {
        // The feedback frame is made once and, without WA_DeleteOnClose, is kept for later calls;
        // only its address is set again each time.
        if (!m_frame) {
            m_frame = new FeedbackFrame(m_site.drill.settings, &m_w);
            returnFocusWhenClosed(m_frame, m_site.controls.PicBoard);
        }
        m_frame->setAddress(feedbackPageAddress());
        // An already visible frame is not activated again.
        if (!m_frame->isVisible()) {
            m_frame->show(); // at its kept place and size, fitted to the screen
            m_frame->activateWindow();
        }
    }

    void help()
    {
        // The reminder's callback opens the same guide that F1 opens.
        showHelpReminder(&m_w, m_site.drill.talk.userSide(), [this] { guide(); });
    }

    void guide() { showOwn(m_guide); }

    void about() { showOwn(m_about); }

    void importPuzzles()
    {
        // When a message comes back, the import stops before its dialog opens.
        if (auto missing = PuzzleImport::engineMissingMessage()) {
            QMessageBox::information(&m_w, QStringLiteral("Brennolix"), *missing);
            return;
        }
        const int before = m_site.activationCount();
        Drill &d = m_site.drill;
        ImportDialog dialog(d.s.GameName, &m_w);
        dialog.exec();
        // The collection just written opens at once, ready to train; its tables are read afresh.
        if (const auto *entry = Catalogue::byCaption(captionOf(dialog.writtenCollection()))) {
            // Pending tables for that file and its books are dropped first, so the book opened
            // next reads them from disk.
            d.tables.forgetPending(CollectionTables::fileNameFor(dialog.writtenCollection()), dialog.writtenBooks());
            d.cmdSetBookClick(entry->index);
        }
        m_site.activateAfterDialog(before);
    }

    // A linear scan by game name, returning an empty string when no entry matches.
    static QString captionOf(const QString &gameName)
    {
        for (int i = 0; i < Catalogue::Count; ++i) {
            if (QLatin1String(Catalogue::entries()[i].gameName) == gameName)
                return QString::fromLatin1(Catalogue::entries()[i].caption);
        }
        return {};
    }

    void save()
    {
        // The window closes only when the recorder reports the save succeeded.
        if (m_site.drill.recorder.cmdSaveClick())
            m_w.close();
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The program is ending: the feedback frame closes without keeping its place.
        if (watched == &m_w && event->type() == QEvent::Close && m_frame)
            m_frame->setProgramEnding();
        // Returning false lets the Close event reach the window as usual.
        return false;
    }

  private:
    // One window of its kind at a time, centred on the main window when it opens.
    template <typename Window> void showOwn(QPointer<Window> &window)
    {
        if (!window) {
            window = new Window(&m_w);
            window->setAttribute(Qt::WA_DeleteOnClose);
            returnFocusWhenClosed(window, m_site.controls.PicBoard);
            // The window is centred only when it is created; a window that already exists keeps
            // its place.
            window->move(m_w.frameGeometry().center() - QPoint(window->width() / 2, window->height() / 2));
        }
        window->show();
        window->raise();
        window->activateWindow();
    }

    void redraw()
    {
        m_site.drill.DrawRollUpBoard();
        m_site.drill.ShowCBoard();
    }

    QMainWindow &m_w;
    DialogSite m_site;
    PieceSets m_sets;
    QPointer<FeedbackFrame> m_frame;
    QPointer<AboutBox> m_about;
    QPointer<HelpGuide> m_guide;
};

} // namespace

void wireDialogs(const DialogSite &site)
{
    QMainWindow &window = site.window;
    auto *host = new DialogHost(site);
    // Items are found by object name in the menu bar; a missing item is left unconnected without
    // any error.
    auto connectItem = [&](const char *name, auto slot) {
        if (QAction *action = window.menuBar()->findChild<QAction *>(QLatin1String(name)))
            QObject::connect(action, &QAction::triggered, host, slot);
    };
    connectItem("mnuPrint", [host] { host->print(); });
    connectItem("mnuSpeed", [host] { host->speed(); });
    connectItem("mnuOptions", [host] { host->options(); });
    connectItem("mnuHelp", [host] { host->help(); });
    // F1 opens the guide directly, skipping the reminder that the Help item shows first.
    auto *guideKey = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    guideKey->setObjectName(QStringLiteral("guideKey"));
    QObject::connect(guideKey, &QShortcut::activated, host, [host] { host->guide(); });
    connectItem("mnuFeedBack", [host] { host->feedback(); });
    connectItem("mnuAbout", [host] { host->about(); });
    connectItem("mnuImport", [host] { host->importPuzzles(); });

    const MainControls &c = site.controls;
    Drill &d = site.drill;
    QObject::connect(c.cmdEditBoard, &QPushButton::clicked, host, [&d] { d.recorder.cmdEditBoardClick(); });
    QObject::connect(c.Command1, &QPushButton::clicked, host, [&d] { d.recorder.Command1Click(); });
    QObject::connect(c.cmdSave, &QPushButton::clicked, host, [host] { host->save(); });
    // In the authoring mode the three buttons are shown. At their own places they
    // would cover "&Back" and each other, so they share the tray button's row.
    if (!c.cmdEditBoard->isHidden()) {
        const QRect tray = c.cmdTray->geometry();
        // With a tray 120 wide starting at x 0, width is 20 and the tray shrinks to 58. The
        // buttons start at 60, 80 and 100, each 18 wide, leaving 2-pixel gaps.
        const int width = tray.width() / 6;
        c.cmdTray->setGeometry(tray.adjusted(0, 0, -3 * width - 2, 0));
        int left = tray.right() + 1 - 3 * width;
        for (QPushButton *b : {c.cmdEditBoard, c.Command1, c.cmdSave}) {
            b->setGeometry(left, tray.top(), width - 2, tray.height());
            left += width;
        }
    }
}
