#pragma once

#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

class QAbstractButton;
class QLabel;

// frmSplash: the program's picture, its version, and "&Start" / "&Quit".
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget *parent = nullptr);
    // The texts go onto the controls, and the controls show, once the window is on
    // the screen: the first text set on a control starts Qt's link to the screen
    // readers (a D-Bus connection, which may first have to launch a bus), and that
    // must not hold up the window's first showing. They are there before its first paint.
    void setVisible(bool visible) override;

Q_SIGNALS:
    void startRequested();

private:
    void tellFocusAgain();
    std::vector<std::pair<QPointer<QLabel>, QString>> m_labelTexts;
    std::vector<std::pair<QPointer<QAbstractButton>, QString>> m_buttonTexts;
    std::vector<QPointer<QWidget>> m_content;
};
