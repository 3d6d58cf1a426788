#include "DialogWiring.h"

#include "ImportDialog.h"
#include "MainWindow.h"
#include "about/AboutBox.h"
#include "core/Drill.h"
#include "help/FeedbackFrame.h"
#include "import/PuzzleImport.h"
#include "options/OptionsDialog.h"
#include "options/SpeedDialog.h"
#include "printing/PrintBoard.h"
#include "printing/PrintPreview.h"

#include <QEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

// The windows that live beside the main window, one of each at a time.
class DialogHost : public QObject {
  public:
    explicit DialogHost(MainWindow &window) : QObject(&window), m_w(window) { window.installEventFilter(this); }

    void print()
    {
        Drill &d = m_w.drill();
        PrintBoard::mnuPrintClick(d.printable(), m_sets.printGrid(), [this, &d] {
            auto *preview = new PrintPreview(d.board.picWork, &m_w);
            preview->setAttribute(Qt::WA_DeleteOnClose);
            preview->show();
            preview->activateWindow();
            preview->refresh(); // the first activation, whatever the window manager does
        });
    }

    void speed()
    {
        const int before = m_w.activationCount();
        SpeedDialog dialog(m_w.drill().options, &m_w);
        dialog.exec();
        redraw();
        m_w.activateAfterDialog(before);
    }

    void options()
    {
        const int before = m_w.activationCount();
        OptionsDialog dialog(m_w.drill().options, &m_w);
        dialog.exec();
        redraw();
        m_w.activateAfterDialog(before);
    }

    void feedback()
    {
        if (!m_frame)
            m_frame = new FeedbackFrame(m_w.drill().settings, &m_w);
        m_frame->setAddress(feedbackPageAddress());
        if (!m_frame->isVisible()) {
            m_frame->showMaximized();
            m_frame->activateWindow();
        }
    }

    void about()
    {
        if (!m_about) {
            m_about = new AboutBox(&m_w);
            m_about->setAttribute(Qt::WA_DeleteOnClose);
            m_about->move(m_w.frameGeometry().center() - QPoint(m_about->width() / 2, m_about->height() / 2));
        }
        m_about->show();
        m_about->raise();
        m_about->activateWindow();
    }

    void importPuzzles()
    {
        if (auto missing = PuzzleImport::engineMissingMessage()) {
            QMessageBox::information(&m_w, QStringLiteral("Brennolix"), *missing);
            return;
        }
        const int before = m_w.activationCount();
        Drill &d = m_w.drill();
        ImportDialog dialog(d.s.GameName, &m_w);
        dialog.exec();
        // The collection just written opens at once, ready to train; its tables are read afresh.
        if (const auto *entry = Catalogue::byCaption(captionOf(dialog.writtenCollection()))) {
            d.tables.forgetPending(CollectionTables::fileNameFor(dialog.writtenCollection()), dialog.writtenBooks());
            d.cmdSetBookClick(entry->index);
        }
        m_w.activateAfterDialog(before);
    }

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
        if (m_w.drill().recorder.cmdSaveClick())
            m_w.close();
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The program is ending: the feedback frame closes without keeping its place.
        if (watched == &m_w && event->type() == QEvent::Close && m_frame)
            m_frame->setProgramEnding();
        return false;
    }

  private:
    void redraw()
    {
        m_w.drill().DrawRollUpBoard();
        m_w.drill().ShowCBoard();
    }

    MainWindow &m_w;
    PieceSets m_sets;
    QPointer<FeedbackFrame> m_frame;
    QPointer<AboutBox> m_about;
};

} // namespace

void wireDialogs(MainWindow &window)
{
    auto *host = new DialogHost(window);
    auto connectItem = [&](const char *name, auto slot) {
        if (QAction *action = window.menuBar()->findChild<QAction *>(QLatin1String(name)))
            QObject::connect(action, &QAction::triggered, host, slot);
    };
    connectItem("mnuPrint", [host] { host->print(); });
    connectItem("mnuSpeed", [host] { host->speed(); });
    connectItem("mnuOptions", [host] { host->options(); });
    connectItem("mnuHelp", [&window] { showHelpReminder(&window); });
    connectItem("mnuFeedBack", [host] { host->feedback(); });
    connectItem("mnuAbout", [host] { host->about(); });
    connectItem("mnuImport", [host] { host->importPuzzles(); });

    const MainControls &c = window.controls();
    Drill &d = window.drill();
    QObject::connect(c.cmdEditBoard, &QPushButton::clicked, host, [&d] { d.recorder.cmdEditBoardClick(); });
    QObject::connect(c.Command1, &QPushButton::clicked, host, [&d] { d.recorder.Command1Click(); });
    QObject::connect(c.cmdSave, &QPushButton::clicked, host, [host] { host->save(); });
    // In the authoring mode the three buttons are shown. At their own places they
    // would cover "&Back" and each other, so they share the tray button's row.
    if (!c.cmdEditBoard->isHidden()) {
        const QRect tray = c.cmdTray->geometry();
        const int width = tray.width() / 6;
        c.cmdTray->setGeometry(tray.adjusted(0, 0, -3 * width - 2, 0));
        int left = tray.right() + 1 - 3 * width;
        for (QPushButton *b : {c.cmdEditBoard, c.Command1, c.cmdSave}) {
            b->setGeometry(left, tray.top(), width - 2, tray.height());
            left += width;
        }
    }
}
