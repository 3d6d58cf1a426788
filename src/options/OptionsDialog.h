#pragma once

#include <QColor>
#include <QDialog>
#include <functional>
#include <optional>

class DrillOptions;
class SpeedFrame;
class QCheckBox;
class QTabWidget;

// frmGetOptions: board colour, drag speed, the talking box and the piece set on
// four tabs. The check box, the colour and the piece-set buttons act at once (a
// colour button also closes the dialog, dropping an edited speed); the speed is
// stored by "&Close". Escape and the close box leave the speed as it was.
class OptionsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit OptionsDialog(DrillOptions &options, QWidget *parent = nullptr);

    // The colour chooser, opened on the board's colour; empty when the user cancels. Tests replace it.
    std::function<std::optional<QColor>(QWidget *parent, const QColor &start)> chooseColor;

    void SaveTalkSetting();
    void SaveSetOption();
    void SetTalkSettingDisplay();

    static constexpr int DefaultColor = 10079436;

  private:
    void changeColor();
    void setDefaultColor();
    void closeWithColor(int color);
    void closeDialog();

    DrillOptions &m_options;
    QTabWidget *m_tabs;
    SpeedFrame *m_speed;
    QCheckBox *m_hideTalk;
};

// Stores the board colour, reads it back and redraws the board with it.
void SaveBoardColor(DrillOptions &options, int NewColor);

// Qt's own colour chooser, opened on the colour start.
std::optional<QColor> askColor(QWidget *parent, const QColor &start);
