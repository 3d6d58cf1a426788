#pragma once

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QUrl>
#include <functional>

class QLabel;
class QMdiArea;
class QTextBrowser;
class QTextEdit;
class QTimer;
class Settings;

// frmBrowser: one web page child. It shows "Working..." until its page has
// loaded and then the page's title. Links that leave the help folder open in
// the desktop's browser.
class BrowserChild : public QMdiSubWindow {
    Q_OBJECT
  public:
    BrowserChild(const QUrl &StartingAddress, std::function<void(const QUrl &)> openOutside);

    QTextBrowser *view() const { return m_view; }
    // True from a navigation's start until the page is in the view.
    bool busy() const { return m_busy; }

  private:
    void navigate(const QUrl &address);
    void tick();
    void linkPressed(const QUrl &link);

    QTextBrowser *m_view;
    QTimer *m_timer;
    bool m_busy = false;
    std::function<void(const QUrl &)> m_openOutside;
};

// frmDocument: an empty rich text box inside a margin; it takes no input.
class DocumentChild : public QMdiSubWindow {
    Q_OBJECT
  public:
    explicit DocumentChild(int number);

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    QTextEdit *m_text;
};

// frmBrowserMain: the frame of the feedback page, under a line saying where to
// report (the project's address when the build names one). Each opening adds a document
// child; each time the frame becomes the active one of the program's windows it
// opens another page child at the address to show. Its place and size are kept
// under "Settings" unless it is closed minimised or by the program's end.
class FeedbackFrame : public QMainWindow {
    Q_OBJECT
  public:
    explicit FeedbackFrame(Settings &settings, QWidget *parent = nullptr);
    ~FeedbackFrame() override;

    // The address each new page child opens (the frame's Tag).
    void setAddress(const QUrl &address) { m_address = address; }
    QUrl address() const { return m_address; }
    // Set when the main window ends the program: the frame then closes without storing.
    void setProgramEnding() { m_programEnding = true; }

    QMdiArea *area() const { return m_area; }
    // Where links outside the help folder go; the desktop's browser unless a test replaces it.
    std::function<void(const QUrl &)> openOutside;

    // Documents opened since the program started.
    static int documentCount();

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    void load();
    void fitOnScreen();
    void openDocument();
    void openPage();
    void updateClock();

    Settings &m_settings;
    QMdiArea *m_area;
    QLabel *m_date;
    QLabel *m_time;
    QUrl m_address;
    bool m_programEnding = false;
    bool m_focusFromOwnWindow;
};

// The project's address set at build time (BRENNOLIX_HOMEPAGE), empty when none was.
QString reportAddress();
// The frame's line on where reports go, for that address (rich text with a link).
QString whereToReport(const QString &address);

// The feedback page installed with the program, as a file address.
QUrl feedbackPageAddress();
