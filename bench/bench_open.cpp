// Opening a big collection at start, beside one bare parse of the same file.
//   build/bench/bench_open --benchmark_repetitions=7 --benchmark_report_aggregates_only=true
// The collections are written once and left to settle for two seconds, as the file
// the program opens at start was last written a while before:
//   BM_ParseOnce/3000   reads and parses the file of 3,000 records once
//   BM_StartUp/3000     the drill's making, load and first activation over that file,
//                       as the main window starts
//   BM_StartUp/10       the same over ten records: start-up without a collection's weight
#include "FakeUserInterface.h"
#include "TestCollection.h"
#include "collections/CollectionFile.h"
#include "core/Drill.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {
QTemporaryDir *folder = nullptr;

// The folder holding a mates1.txt of `records` records.
QString collectionFolder(int records)
{
    return folder->filePath(QString::number(records));
}

bool writeCollection(int records)
{
    QList<QByteArray> lines;
    for (int i = 0; i < records; ++i)
        lines << TestCollection::record(1 + i % 5, 1 + (i / 5) % 10, TestCollection::castlingBoard(),
                                        {"1517", "8584"});
    QDir().mkpath(collectionFolder(records));
    QFile f(collectionFolder(records) + QStringLiteral("/mates1.txt"));
    return f.open(QIODevice::WriteOnly) && f.write(TestCollection::file(lines)) > 0;
}

void BM_ParseOnce(benchmark::State &state)
{
    const QString path = collectionFolder(int(state.range(0))) + QStringLiteral("/mates1.txt");
    for (auto _ : state) {
        CollectionData data;
        if (CollectionIo::read(path, data))
            state.SkipWithError("the collection cannot be read");
        benchmark::DoNotOptimize(data.records.size());
    }
}
BENCHMARK(BM_ParseOnce)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_StartUp(benchmark::State &state)
{
    const QString previous = QDir::currentPath();
    QDir::setCurrent(collectionFolder(int(state.range(0))));
    QSettings store(folder->filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    Settings settings(store);
    settings.save(QStringLiteral("Startup"), QStringLiteral("speed"), QStringLiteral("0.0001")); // no calibration
    PieceSets sets;
    for (auto _ : state) {
        FakeUserInterface ui;
        Drill drill(ui, settings, sets, folder->filePath(QStringLiteral("sounds")));
        drill.load();
        drill.activate();
        if (drill.tables.RecordCount() != state.range(0))
            state.SkipWithError("the collection was not opened");
    }
    QDir::setCurrent(previous);
}
BENCHMARK(BM_StartUp)->Arg(3000)->Arg(10)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    folder = &dir;
    if (!writeCollection(3000) || !writeCollection(10))
        return 1;
    // A file changed in the last moments may yet change unseen: it would be read again.
    QThread::msleep(2100);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
