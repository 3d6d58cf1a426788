#pragma once

#include "ProgressGrid.h"
#include "TalkLabel.h"
#include "WindowSession.h"
#include "core/Drill.h"
#include "play/MoveEntry.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// Answers every message box the program opens, as a user would, and keeps what
// each one said: Yes/No questions take the next queued answer (No when none is
// queued), everything else is closed with its OK button.
class BoxWatcher : public QObject {
  public:
    QStringList said;
    QList<QMessageBox::StandardButton> answers;

    BoxWatcher()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { answerOpenBoxes(); });
        m_timer.start();
    }

  private:
    void answerOpenBoxes()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible() || m_answered.contains(box))
                continue;
            m_answered << box;
            said << box->text();
            QMessageBox::StandardButton answer = QMessageBox::Ok;
            if (box->button(QMessageBox::Yes))
                answer = answers.isEmpty() ? QMessageBox::No : answers.takeFirst();
            QAbstractButton *button = box->button(answer);
            QTimer::singleShot(0, box, [button, box] { button ? button->click() : box->reject(); });
        }
    }

    QTimer m_timer;
    QList<QMessageBox *> m_answered;
};

// The main window over a folder of the test's, with every message box answered.
// It plays the way a user does: presses on board squares, clicks on buttons,
// the grid and the menu.
struct PlayWindow : WindowSession {
    BoxWatcher boxes;

    explicit PlayWindow(const QString &folderPath, bool authoring = false) : WindowSession(folderPath)
    {
        open(authoring); // the watcher already stands, so a box at load is answered
    }

    Drill &drill() { return window->drill(); }
    const DrillState &state() { return window->drill().s; }
    QString gridCell(int book, int puzzle) { return find<ProgressGrid>("MSFlexGrid1")->item(book, puzzle)->text(); }

    // The next entry of the line, as the drill expects it.
    std::optional<MoveEntry> expected()
    {
        const int next = state().MoveIndex + 1;
        return next <= DrillState::MoveListSize ? MoveEntry::parse(state().MoveList[next]) : std::nullopt;
    }
    // Presses the piece of the expected move.
    void rightPress()
    {
        const auto e = expected();
        QVERIFY2(e, "no move is expected");
        pressSquare(e->d2, e->d1);
    }
    // Presses a square that is neither end of the expected move.
    void missPress()
    {
        const auto e = expected();
        for (int file = 1; file <= 8; ++file)
            for (int rank = 8; rank >= 1; --rank)
                if (!e || ((file != e->d2 || rank != e->d1) && (file != e->d4 || rank != e->d3)))
                    return pressSquare(file, rank);
    }
    void chooseCollection(int index) { click(QByteArray("cmdSetBook_" + QByteArray::number(index)).constData()); }
    void pressGridRow(int book)
    {
        auto *grid = find<ProgressGrid>("MSFlexGrid1");
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(book, 3)).center());
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(book, 3)).center());
    }
};
