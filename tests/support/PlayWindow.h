#pragma once

#include "BoardWidget.h"
#include "MainWindow.h"
#include "ProgressGrid.h"
#include "TalkLabel.h"
#include "core/Drill.h"
#include "play/MoveEntry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <memory>

// Answers every message box the program opens, as a user would, and keeps what
// each one said: Yes/No questions take the next queued answer (No when none is
// queued), everything else is closed with its OK button.
class BoxWatcher : public QObject {
  public:
    QStringList said;
    QList<QMessageBox::StandardButton> answers;

    BoxWatcher()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { answerOpenBoxes(); });
        m_timer.start();
    }

  private:
    void answerOpenBoxes()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible() || m_answered.contains(box))
                continue;
            m_answered << box;
            said << box->text();
            QMessageBox::StandardButton answer = QMessageBox::Ok;
            if (box->button(QMessageBox::Yes))
                answer = answers.isEmpty() ? QMessageBox::No : answers.takeFirst();
            QAbstractButton *button = box->button(answer);
            QTimer::singleShot(0, box, [button, box] { button ? button->click() : box->reject(); });
        }
    }

    QTimer m_timer;
    QList<QMessageBox *> m_answered;
};

// The main window over a folder of the test's (made current), with its own
// settings file and a stored speed so no calibration runs. It plays the way a
// user does: presses on board squares, clicks on buttons, the grid and the menu.
struct PlayWindow {
    QString folder;
    QString previous = QDir::currentPath();
    BoxWatcher boxes;
    std::unique_ptr<QSettings> store;
    std::unique_ptr<MainWindow> window;

    explicit PlayWindow(const QString &folderPath, bool authoring = false) : folder(folderPath)
    {
        QDir::setCurrent(folder);
        store = std::make_unique<QSettings>(QDir(folder).filePath("Brennolix.ini"), QSettings::IniFormat);
        store->setValue("Startup/speed", "0.0001");
        store->sync();
        window = std::make_unique<MainWindow>(*store, QDir(folder).filePath("sounds"), authoring);
        window->load();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the main window was not exposed");
        QTest::qWait(20); // the first activation runs from the event loop
    }
    ~PlayWindow()
    {
        window.reset();
        QDir::setCurrent(previous);
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qWarning("cannot write %s", qPrintable(path));
    }
    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The status column of every record line of a collection file, in file order.
    QByteArray statuses(const QString &name = "mates1.txt") const
    {
        QByteArray out;
        const QList<QByteArray> lines = readFile(QDir(folder).filePath(name)).split('\n');
        for (int i = 1; i < lines.size(); ++i)
            if (lines[i].size() >= 599)
                out += lines[i].at(598);
        return out;
    }

    Drill &drill() { return window->drill(); }
    const DrillState &state() { return window->drill().s; }
    template <typename T> T *find(const char *name) { return window->findChild<T *>(QLatin1String(name)); }
    QString text(const char *label) { return find<QLabel>(label)->text(); }
    QString caption(const char *button) { return find<QPushButton>(button)->text(); }
    QString gridCell(int book, int puzzle) { return find<ProgressGrid>("MSFlexGrid1")->item(book, puzzle)->text(); }

    void pressSquare(int column, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(find<BoardWidget>("PicBoard"), button, {},
                          QPoint(46 * (column - 1) + 23, 46 * (row - 1) + 23));
    }
    // The next entry of the line, as the drill expects it.
    std::optional<MoveEntry> expected()
    {
        const int next = state().MoveIndex + 1;
        return next <= DrillState::MoveListSize ? MoveEntry::parse(state().MoveList[next]) : std::nullopt;
    }
    // Presses the piece of the expected move.
    void rightPress()
    {
        const auto e = expected();
        QVERIFY2(e, "no move is expected");
        pressSquare(e->d2, 9 - e->d1);
    }
    // Presses a square that is neither end of the expected move.
    void missPress()
    {
        const auto e = expected();
        for (int c = 1; c <= 8; ++c)
            for (int r = 1; r <= 8; ++r)
                if (!e || ((c != e->d2 || r != 9 - e->d1) && (c != e->d4 || r != 9 - e->d3)))
                    return pressSquare(c, r);
    }
    void click(const char *name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    void chooseCollection(int index) { click(QByteArray("cmdSetBook_" + QByteArray::number(index)).constData()); }
    void pressGridRow(int book)
    {
        auto *grid = find<ProgressGrid>("MSFlexGrid1");
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(book, 3)).center());
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(book, 3)).center());
    }
};
