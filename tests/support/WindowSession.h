#pragma once

#include "BoardWidget.h"
#include "Lines.h"
#include "MainWindow.h"
#include "TestCollection.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

// The main window over a folder made current, with its own settings file and a
// stored speed so no calibration runs. By default the folder is a scratch one
// holding a mates1.txt; a test that lays out a folder of its own passes it in.
struct WindowSession {
    std::optional<QTemporaryDir> scratch;
    QString folder;
    QString previous = QDir::currentPath();
    std::unique_ptr<QSettings> store;
    std::unique_ptr<MainWindow> window;

    explicit WindowSession(bool authoring = false) : WindowSession(Lines::collection(), authoring) {}
    explicit WindowSession(const QByteArray &mates1, bool authoring = false) : scratch(std::in_place)
    {
        folder = scratch->path();
        writeFile(filePath("mates1.txt"), mates1);
        open(authoring);
    }
    ~WindowSession()
    {
        window.reset();
        QDir::setCurrent(previous);
    }
    WindowSession(const WindowSession &) = delete;
    WindowSession &operator=(const WindowSession &) = delete;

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
    QString filePath(const QString &name) const { return QDir(folder).filePath(name); }
    void write(const QString &name, const QByteArray &bytes) const { writeFile(filePath(name), bytes); }
    QByteArray file(const QString &name = "mates1.txt") const { return readFile(filePath(name)); }
    // The status column of every record line of a collection file, in file order.
    QByteArray statuses(const QString &name = "mates1.txt") const
    {
        QByteArray out;
        const QList<QByteArray> lines = file(name).split('\n');
        for (int i = 1; i < lines.size(); ++i)
            if (lines[i].size() >= 599)
                out += lines[i].at(598);
        return out;
    }

    QAction *menu(const char *name) const { return window->menuBar()->findChild<QAction *>(QLatin1String(name)); }
    template <typename T> T *find(const char *name) const { return window->findChild<T *>(QLatin1String(name)); }
    QString text(const char *label) const { return find<QLabel>(label)->text(); }
    QString caption(const char *button) const { return find<QPushButton>(button)->text(); }
    void click(const char *name) const { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    // Writes "Najdorf1.txt", played from Black's side, with one opening line (1.e4 c5 2.Nf3), and opens it.
    void openBlackSideCollection() const
    {
        const QByteArray start =
            TestCollection::board({"rkbcqbkr", "pppppppp", "", "", "", "", "PPPPPPPP", "RKBCQBKR"});
        write("Najdorf1.txt", TestCollection::file({TestCollection::record(1, 1, start, {"7454", "2646", "8263"})}));
        click("cmdSetBook_8");
    }
    // A press on a board square by its file (1 = a) and rank (1 = the bottom row).
    void pressSquare(int file, int rank, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(find<BoardWidget>("PicBoard"), button, {},
                          QPoint(46 * (file - 1) + 23, 46 * (8 - rank) + 23));
    }

  protected:
    // For a session that brings its own folder and opens the window itself,
    // once its own members (a box watcher, say) stand.
    explicit WindowSession(const QString &ownFolder) : folder(ownFolder) {}
    void open(bool authoring)
    {
        QDir::setCurrent(folder);
        store = std::make_unique<QSettings>(filePath("Brennolix.ini"), QSettings::IniFormat);
        store->setValue("Startup/speed", "0.0001");
        store->sync();
        window = std::make_unique<MainWindow>(*store, filePath("sounds"), authoring);
        window->load();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the main window was not exposed");
        QTest::qWait(20); // the first activation runs from the event loop
    }
};
