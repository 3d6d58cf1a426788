#pragma once

#include <QWidget>

// frmSplash: the program's picture, its version, and "&Start" / "&Quit".
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget *parent = nullptr);

Q_SIGNALS:
    void startRequested();
};
