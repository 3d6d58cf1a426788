#pragma once

#include "FakeUserInterface.h"
#include "TestCollection.h"
#include "core/Drill.h"
#include "platform/SettingsStore.h"
#include "platform/TextNumber.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

// A drill over the recording fake, in a scratch folder made current, with its
// own settings file. Speed is stored as 0.0001 so no calibration runs unless a
// test asks for it, and glides take no time unless the test sets Pausetime.
struct DrillFixture {
    QTemporaryDir dir;
    QString previousDir = QDir::currentPath();
    std::unique_ptr<QSettings> store;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<PieceSets> sets;
    FakeUserInterface ui;
    std::unique_ptr<Drill> drill;

    explicit DrillFixture(bool storeSpeed = true)
    {
        QDir::setCurrent(dir.path());
        store = std::make_unique<QSettings>(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        settings = std::make_unique<Settings>(*store);
        if (storeSpeed)
            settings->save(QStringLiteral("Startup"), QStringLiteral("speed"), QStringLiteral("0.0001"));
        sets = std::make_unique<PieceSets>();
        drill = std::make_unique<Drill>(ui, *settings, *sets, dir.filePath(QStringLiteral("sounds")));
    }
    ~DrillFixture() { QDir::setCurrent(previousDir); }

    void write(const QString &name, const QByteArray &bytes)
    {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    QByteArray read(const QString &name) const
    {
        QFile f(dir.filePath(name));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // Loads and activates as the main window does, with no glide pauses.
    void start()
    {
        drill->load();
        drill->activate();
        drill->s.Pausetime = 0.0f;
    }
    // A drill started over a mates1.txt holding these bytes.
    static std::unique_ptr<DrillFixture> started(const QByteArray &mates1)
    {
        auto f = std::make_unique<DrillFixture>();
        f->write(QStringLiteral("mates1.txt"), mates1);
        f->start();
        return f;
    }

    DrillState &s() { return drill->s; }
    // A press in the middle of a square (file, rank).
    void press(int file, int rank, int button = 1)
    {
        drill->PicBoardMouseDown(button, 0, float(46 * (file - 1) + 23), float(46 * (8 - rank) + 23));
    }
    // The status character of each record in the file, in file order.
    QByteArray statuses(const QString &name) const
    {
        QByteArray out;
        const QList<QByteArray> lines = read(name).split('\n');
        for (int i = 1; i < lines.size(); ++i) {
            if (lines[i].size() >= 599)
                out += lines[i].at(598);
        }
        return out;
    }
};
