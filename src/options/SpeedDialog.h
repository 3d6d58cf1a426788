#pragma once

#include <QDialog>

class DrillOptions;
class SpeedFrame;

// frmGetSpeed: the drag-speed controls alone; its "&Close" stores the speed only.
class SpeedDialog : public QDialog {
    Q_OBJECT
  public:
    explicit SpeedDialog(DrillOptions &options, QWidget *parent = nullptr);

    // There is no way out but "&Close": Escape and the window manager's close do nothing.
    void reject() override {}

  private:
    SpeedFrame *m_speed;
};
