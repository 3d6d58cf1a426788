#pragma once

#include <QDialog>

class Drill;
class SpeedFrame;

// frmGetSpeed: the drag-speed controls alone; its "&Close" stores the speed only.
class SpeedDialog : public QDialog {
    Q_OBJECT
  public:
    explicit SpeedDialog(Drill &drill, QWidget *parent = nullptr);

    // There is no way out but "&Close": Escape and the window manager's close do nothing.
    void reject() override {}

  private:
    SpeedFrame *m_speed;
};
