#pragma once

#include "platform/EventClock.h"
#include "platform/UserInterface.h"
#include "sound/WavePlayerLoader.h"

#include <QMap>

class QLabel;
class QGroupBox;
class QPushButton;
class QWidget;
class BoardWidget;
class TalkLabel;
class Announcer;
class ProgressGrid;
struct DrillState;
class PlayedLine;

// The real window behind the drill's interface: captions on the main window's
// labels, message boxes titled "Brennolix", the board picture, the grid, sound
// through the sound module, loaded on first use, and the clock and sleeping waits of EventClock.
class QtUserInterface : public UserInterface {
  public:
    struct Controls {
        QWidget *window = nullptr;
        QMap<Label, QLabel *> labels;
        QGroupBox *title = nullptr;
        TalkLabel *talk = nullptr;
        Announcer *announcer = nullptr;
        BoardWidget *board = nullptr;
        QPushButton *finish = nullptr;
        ProgressGrid *grid = nullptr;
    };

    explicit QtUserInterface(const Controls &controls);
    ~QtUserInterface() override;

    void setText(Label label, const QString &text) override;
    void setTextColor(Label label, QRgb color) override;
    void setTalkVisible(bool visible) override;
    void setFinishCaption(const QString &caption) override;
    void showBoard(const QImage &board) override;
    void showBoardPart(const QImage &board, const QRect &changed) override;
    void setBoardEnabled(bool enabled) override;
    void setGridRows(const QVector<QStringList> &rows) override;
    void layoutGrid() override;
    void selectGridCell(int row, int column) override;
    void focusGrid() override;
    void message(const QString &text) override;
    void announce(const QString &text) override;
    bool confirm(const QString &text) override;
    void playWave(const QString &path) override;
    void processEvents() override;
    double now() override;
    void waitUntil(double deadline) override;
    void repaintWindow() override;

    // The state whose position the board describes to screen readers and names squares by.
    void followPosition(const DrillState *state, const PlayedLine *line)
    {
        m_position = state;
        m_line = line;
    }

    // Greater than 0 while the drill is inside one of its own event loops.
    int nesting() const { return m_nesting; }

  private:
    Controls m_c;
    EventClock m_clock;
    int m_nesting = 0;
    WavePlayerLoader m_sounds;
    const DrillState *m_position = nullptr;
    const PlayedLine *m_line = nullptr;
    bool m_boardHadFocus = false;
};
