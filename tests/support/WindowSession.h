#pragma once

#include "Lines.h"
#include "MainWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// The main window over a scratch folder made current (holding Lines::collection()
// as mates1.txt) with its own settings file; speed is stored so no calibration runs.
struct WindowSession {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    std::unique_ptr<QSettings> store;
    std::unique_ptr<MainWindow> window;

    explicit WindowSession(bool authoring = false)
    {
        QDir::setCurrent(dir.path());
        QFile mates(dir.filePath("mates1.txt"));
        mates.open(QIODevice::WriteOnly);
        mates.write(Lines::collection());
        mates.close();
        store = std::make_unique<QSettings>(dir.filePath("Brennolix.ini"), QSettings::IniFormat);
        store->setValue("Startup/speed", "0.0001");
        window = std::make_unique<MainWindow>(*store, dir.filePath("sounds"), authoring);
        window->load();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the main window was not exposed");
        QTest::qWait(20); // the first activation runs from the event loop
    }
    ~WindowSession()
    {
        window.reset();
        QDir::setCurrent(previous);
    }

    QAction *menu(const char *name) const { return window->menuBar()->findChild<QAction *>(QLatin1String(name)); }
    template <typename T> T *find(const char *name) const { return window->findChild<T *>(QLatin1String(name)); }
};
