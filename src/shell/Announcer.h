#pragma once

#include <QWidget>

// Where the program's spoken news comes from: an invisible notification in the
// main window. Screen readers speak a notification when it shows, wherever the
// focus is, which the talk panel (a label that changes its text) never gets.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);
    void announce(const QString &text);
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// The notification's view for screen readers, for the accessibility factory.
class QAccessibleInterface;
QAccessibleInterface *announcerView(QObject *object);
