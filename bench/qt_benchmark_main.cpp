#include <QGuiApplication>
#include <benchmark/benchmark.h>

// The benchmarks draw boards and run event loops: they need an application,
// offscreen so that they run without a display.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
