#include "DialogWiring.h"

#include "ImportDialog.h"
#include "about/AboutBox.h"
#include "core/Drill.h"
#include "help/FeedbackFrame.h"
#include "import/PuzzleImport.h"
#include "options/OptionsDialog.h"
#include "options/SpeedDialog.h"
#include "printing/PrintBoard.h"
#include "printing/PrintPreview.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

// The windows that live beside the main window, one of each at a time.
class DialogHost : public QObject {
  public:
    explicit DialogHost(const DialogSite &site) : QObject(&site.window), m_w(site.window), m_site(site)
    {
        m_w.installEventFilter(this);
    }

    void print()
    {
        Drill &d = m_site.drill;
        PrintBoard::mnuPrintClick({d.board, d.view, d.ui, d.settings}, m_sets.printGrid(d.board.scale()), [this, &d] {
            auto *preview = new PrintPreview(d.board.picWork, &m_w);
            preview->setAttribute(Qt::WA_DeleteOnClose);
            preview->show();
            preview->activateWindow();
            preview->refresh(); // the first activation, whatever the window manager does
        });
    }

    void speed()
    {
        const int before = m_site.activationCount();
        SpeedDialog dialog(m_site.drill.options, &m_w);
        dialog.exec();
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
        if (!m_frame)
            m_frame = new FeedbackFrame(m_site.drill.settings, &m_w);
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
        const int before = m_site.activationCount();
        Drill &d = m_site.drill;
        ImportDialog dialog(d.s.GameName, &m_w);
        dialog.exec();
        // The collection just written opens at once, ready to train; its tables are read afresh.
        if (const auto *entry = Catalogue::byCaption(captionOf(dialog.writtenCollection()))) {
            d.tables.forgetPending(CollectionTables::fileNameFor(dialog.writtenCollection()), dialog.writtenBooks());
            d.cmdSetBookClick(entry->index);
        }
        m_site.activateAfterDialog(before);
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
        if (m_site.drill.recorder.cmdSaveClick())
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
        m_site.drill.DrawRollUpBoard();
        m_site.drill.ShowCBoard();
    }

    QMainWindow &m_w;
    DialogSite m_site;
    PieceSets m_sets;
    QPointer<FeedbackFrame> m_frame;
    QPointer<AboutBox> m_about;
};

} // namespace

void wireDialogs(const DialogSite &site)
{
    QMainWindow &window = site.window;
    auto *host = new DialogHost(site);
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

    const MainControls &c = site.controls;
    Drill &d = site.drill;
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
