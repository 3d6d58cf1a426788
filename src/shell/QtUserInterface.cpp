#include "QtUserInterface.h"

#include "BoardWidget.h"
#include "ProgressGrid.h"
#include "TalkLabel.h"
#include "sound/WavePlayer.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

QtUserInterface::QtUserInterface(const Controls &controls) : m_c(controls), m_sounds(controls.window) {}

QtUserInterface::~QtUserInterface() = default;

void QtUserInterface::setText(Label label, const QString &text)
{
    if (label == Label::Talk) {
        m_c.talk->setText(text);
    } else if (label == Label::Title) {
        m_c.title->setTitle(text);
    } else if (QLabel *target = m_c.labels.value(label)) {
        target->setText(text);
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

void QtUserInterface::setTalkVisible(bool visible)
{
    m_c.talk->setVisible(visible);
}
void QtUserInterface::setFinishCaption(const QString &caption)
{
    m_c.finish->setText(caption);
}
void QtUserInterface::showBoard(const QImage &board)
{
    m_c.board->setImage(board);
}
void QtUserInterface::setBoardEnabled(bool enabled)
{
    m_c.board->setEnabled(enabled);
}
void QtUserInterface::setGridRows(const QVector<QStringList> &rows)
{
    m_c.grid->setRows(rows);
}
void QtUserInterface::layoutGrid()
{
    m_c.grid->applyLayout();
}
void QtUserInterface::selectGridCell(int row, int column)
{
    m_c.grid->selectCell(row, column);
}
void QtUserInterface::focusGrid()
{
    m_c.grid->setFocus();
}

void QtUserInterface::message(const QString &text)
{
    ++m_nesting;
    // Messages quote file names and file errors: shown as text, never as markup.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Brennolix"), text, QMessageBox::Ok, m_c.window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    --m_nesting;
}

bool QtUserInterface::confirm(const QString &text)
{
    ++m_nesting;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Brennolix"), text, QMessageBox::Yes | QMessageBox::No,
                    m_c.window);
    box.setDefaultButton(QMessageBox::No);
    const bool yes = box.exec() == QMessageBox::Yes;
    --m_nesting;
    return yes;
}

void QtUserInterface::playWave(const QString &path)
{
    if (!QFileInfo::exists(path))
        return; // a missing cue is silent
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
    m_c.window->update();
}
