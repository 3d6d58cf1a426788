#pragma once

#include <QImage>
#include <QWidget>

// PicBoard: shows the board picture the drill composed and reports presses
// with their button (1 left, 2 right, 4 middle) and pixel position.
class BoardWidget : public QWidget {
    Q_OBJECT
public:
    explicit BoardWidget(QWidget *parent = nullptr);
    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }

Q_SIGNALS:
    void pressed(int button, int shift, float x, float y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage m_image;
};
