#pragma once

#include <QDialog>

class SoundCues;
struct DrillState;
class QPushButton;

// frmSound: one button whose caption is the sound state and flips it.
class SoundDialog : public QDialog {
    Q_OBJECT
public:
    SoundDialog(SoundCues &cues, DrillState &state, QWidget *parent = nullptr);
    // Shows the stored state ("Sound is on" or "Sound is off") as the button's caption.
    void setCaption(const QString &state);
    static QString stateCaption(const QString &state);
    // Escape closes the window, as "&Close" does (a plain reject would only hide it).
    void reject() override
    {
        QDialog::reject();
        close();
    }

private:
    void toggle();
    SoundCues &m_cues;
    DrillState &m_state;
    QPushButton *m_toggle;
};
