#pragma once

#include <QDialog>

class DrillOptions;
class SpeedFrame;

// frmGetSpeed: the drag-speed controls alone; its "&Close" stores the speed only,
// Escape leaves it as it was.
class SpeedDialog : public QDialog {
    Q_OBJECT
  public:
    explicit SpeedDialog(DrillOptions &options, QWidget *parent = nullptr);

  private:
    SpeedFrame *m_speed;
};
