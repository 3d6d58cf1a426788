#pragma once

#include <QGroupBox>

class DrillOptions;
class QLineEdit;

// The "Piece Drag Speed" frame that both options dialogs share: the pause per
// glide frame in a text box, nudged by "&Faster" and "&Slower" and found afresh
// by "&Default". Nothing is applied until the dialog's "&Close".
class SpeedFrame : public QGroupBox {
    Q_OBJECT
  public:
    // labelName is the caption label's objectName ("Label1" or "Label2").
    SpeedFrame(DrillOptions &options, const char *labelName, QWidget *parent);

    // Shows the pause in use.
    void showPause();
    // "&Close": the pause in the box becomes the drag speed and is stored.
    void applyPause();

    QLineEdit *text() const { return m_text; }

  private:
    void showText(const QString &text);
    DrillOptions &m_options;
    QLineEdit *m_text;
};
