/*
 * Implements the drill's UserInterface on the main window's widgets passed in Controls. Text goes
 * to a mapped label, the talk panel or the title frame, and each label's accessible name is kept
 * in step through figureName. The board gets its picture and, once followPosition has been called,
 * also gets the last move, the position and spoken news. The modal boxes, event pumping and waits
 * each raise m_nesting for their duration, so nesting() shows when the drill is inside one of its
 * own loops. Sounds play only for files that exist, through a player that WavePlayerLoader
 * supplies.
 */
#include "QtUserInterface.h"

#include "Announcer.h"
#include "BoardWidget.h"
#include "ButtonKeys.h"
#include "FigureNames.h"
#include "ProgressGrid.h"
#include "TalkLabel.h"
#include "core/DrillState.h"
#include "feedback/PlayedLine.h"
#include "sound/WavePlayer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {
// The program's own notices; any other message reports a failure and carries the warning icon.
bool isNotice(const QString &text)
{
    // The comparison is against the translated texts, so a notice is still recognised when a
    // translation is loaded.
    return text == QCoreApplication::translate("Drill", "Reset Cancelled") ||
           text == QCoreApplication::translate("Recorder", "Saved.") ||
           text ==
               QCoreApplication::translate("Assist", "It is checkmate. Click anywhere on the board for the next test");
}
} // namespace

QtUserInterface::QtUserInterface(const Controls &controls) : m_c(controls), m_sounds(controls.window)
{
    // Each mapped label gets its accessible name from its text as built, before any setText.
    for (auto it = m_c.labels.cbegin(); it != m_c.labels.cend(); ++it)
        it.value()->setAccessibleName(figureName(it.key(), it.value()->text()));
}

QtUserInterface::~QtUserInterface() = default;

void QtUserInterface::setText(Label label, const QString &text)
{
    if (label == Label::Talk) {
        m_c.talk->setText(text);
    } else if (label == Label::Title) {
        m_c.title->setTitle(text);
    } else if (QLabel *target = m_c.labels.value(label)) {
        target->setText(text);
        const QString name = figureName(label, text);
        if (target->accessibleName() != name) // each setting is announced, so only a change is set
            target->setAccessibleName(name);
    }
}

void QtUserInterface::setTextColor(Label label, QRgb color)
{
    if (QLabel *target = m_c.labels.value(label)) {
        QPalette p = target->palette();
        p.setColor(QPalette::WindowText, QColor(color));
        target->setPalette(p);
    }
}

void QtUserInterface::setTalkVisible(bool visible) { m_c.talk->setVisible(visible); }

void QtUserInterface::setFinishCaption(const QString &caption)
{
    // The caption is translated in the same "MainWindow" context as the button's built caption
    // before yieldLetterToMenus gets the button.
    m_c.finish->setText(QCoreApplication::translate("MainWindow", qPrintable(caption)));
    yieldLetterToMenus(m_c.finish);
}

void QtUserInterface::showBoard(const QImage &board)
{
    m_c.board->setImage(board);
    // Without followPosition only the picture changes; the board gets no move, position or news.
    if (!m_position)
        return;
    QString news;
    std::optional<std::pair<BoardWidget::Square, BoardWidget::Square>> lastMove;
    if (m_line) {
        if (const auto last = m_line->last()) {
            const LineMove &m = last->move;
            // Ranks are flipped with 9 minus the rank, so rank 2 becomes 7 and rank 8 becomes 1,
            // while files pass unchanged.
            lastMove = {{m.fromFile, 9 - m.fromRank}, {m.toFile, 9 - m.toRank}};
            news = m_line->lastMoveText();
        }
        // Only when LineEnded is -1 and moves were played is the whole line appended to the news.
        if (m_position->LineEnded == -1 && !m_line->moves().isEmpty())
            news += QCoreApplication::translate("Talk", " The line: %1.").arg(m_line->lineText());
    }
    m_c.board->setLastMove(lastMove);
    // The user's side is the one to move whenever the board waits for a press.
    m_c.board->setPosition(m_position->Board, m_position->BlackMode == 1, m_position->BlackMode == 1, news.trimmed());
}

void QtUserInterface::showBoardPart(const QImage &board, const QRect &changed)
{
    m_c.board->setImagePart(board, changed);
}

void QtUserInterface::setBoardEnabled(bool enabled)
{
    // A disabled board hands its focus on; a keyboard user gets it back when the loop is over.
    if (!enabled && m_c.board->isEnabled())
        m_boardHadFocus = m_c.board->hasFocus();
    // The focus was recorded only on the change from enabled to disabled, so a second disable
    // cannot wipe it with false.
    m_c.board->setEnabled(enabled);
    if (enabled && m_boardHadFocus) {
        m_boardHadFocus = false;
        m_c.board->setFocus(Qt::OtherFocusReason);
    }
}

void QtUserInterface::setGridRows(const QVector<QStringList> &rows) { m_c.grid->setRows(rows); }
void QtUserInterface::layoutGrid() { m_c.grid->applyLayout(); }
void QtUserInterface::selectGridCell(int row, int column) { m_c.grid->selectCell(row, column); }

void QtUserInterface::focusGrid()
{
    // Keyboard play goes on from puzzle to puzzle: the board keeps the focus it has.
    if (!m_c.board->hasFocus())
        m_c.grid->setFocus();
}

void QtUserInterface::announce(const QString &text)
{
    if (m_c.announcer)
        m_c.announcer->announce(text);
}

void QtUserInterface::message(const QString &text)
{
    // exec runs its own event loop, so the count stays raised until the box closes.
    ++m_nesting;
    // Messages quote file names and file errors: shown as text, never as markup.
    QMessageBox box(isNotice(text) ? QMessageBox::Information : QMessageBox::Warning, QStringLiteral("Brennolix"),
                    text, QMessageBox::Ok, m_c.window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    --m_nesting;
}

bool QtUserInterface::confirm(const QString &text)
{
    ++m_nesting;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Brennolix"), text, QMessageBox::Yes | QMessageBox::No,
                    m_c.window);
    // No is the default, so Return alone declines.
    box.setDefaultButton(QMessageBox::No);
    const bool yes = box.exec() == QMessageBox::Yes;
    --m_nesting;
    return yes;
}

void QtUserInterface::playWave(const QString &path)
{
    if (!QFileInfo::exists(path))
        return; // a missing cue is silent
    // With no player from the loader the cue is skipped silently.
    if (WavePlayer *player = m_sounds.player())
        player->play(path);
}

void QtUserInterface::processEvents()
{
    ++m_nesting;
    m_clock.letEventsRun();
    --m_nesting;
}

double QtUserInterface::now()
{
    return m_clock.now();
}

void QtUserInterface::waitUntil(double deadline)
{
    ++m_nesting;
    m_clock.waitUntil(deadline);
    --m_nesting;
}

void QtUserInterface::repaintWindow()
{
    // update only schedules a repaint; painting waits for the event loop.
    m_c.window->update();
}
