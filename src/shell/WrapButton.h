#pragma once

#include <QPushButton>

// A push button whose caption wraps onto several lines, for the tall narrow
// "Finish for me..." button; text() stays exactly the caption set.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};
