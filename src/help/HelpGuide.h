#pragma once

#include <QWidget>
#include <functional>

class QTextBrowser;

// The short guide: how to play, the status letters, the keys, where progress is
// kept. A window of its own beside the main window, opened with F1 or from the
// help reminder's "More..."; Escape or "Close" closes it.
class HelpGuide : public QWidget {
    Q_OBJECT
  public:
    explicit HelpGuide(QWidget *parent = nullptr);

    QTextBrowser *text() const { return m_text; }

  private:
    QTextBrowser *m_text;
};

// "&Help": the one-line reminder of what to do, naming the colour the user
// plays; its "More..." button calls openGuide.
void showHelpReminder(QWidget *parent, const QString &userColour, const std::function<void()> &openGuide);
