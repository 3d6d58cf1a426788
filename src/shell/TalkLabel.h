#pragma once

#include <QFrame>
#include <QString>

// lblTalk: the talk panel. Its caption keeps the drill's text exactly (lines
// separated by CR); when the text grows past the panel's height, the latest
// lines stay in view so the newest message is never hidden. Each change is
// announced to assistive technology, which reads the panel as a label.
class TalkLabel : public QFrame {
    Q_OBJECT
public:
    explicit TalkLabel(QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const { return m_text; }
    // The text as a screen reader gets it: lines separated by newlines.
    QString spokenText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};
