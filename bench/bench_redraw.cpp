// One frame of a glide on the real window (compose, hand over, paint), beside one
// memcpy of the board picture at the same scale: a frame should cost at most two.
//   QT_QPA_PLATFORM=offscreen build/bench/bench_redraw --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
// Argument: the window's zoom, so 2 draws the board at twice its pixels each way.
#include "WindowSession.h"
#include "board/BoardRenderer.h"
#include "core/Drill.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

namespace {
void zoomWindow(WindowSession &s, int zoom)
{
    QWidget *client = s.window->centralWidget();
    s.window->resize(s.window->size() + client->minimumSize() * zoom - client->size());
    QTest::qWait(50);
}

void BM_MemcpyBoard(benchmark::State &state)
{
    const size_t bytes = size_t(369 * state.range(0)) * size_t(367 * state.range(0)) * 4;
    std::vector<char> a(bytes, 1), b(bytes);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), bytes);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_MemcpyBoard)->Arg(1)->Arg(2);

// The calibration's rook along the top row, Pausetime 0: 32 frames, each shown at once.
void BM_GlideFrame(benchmark::State &state)
{
    WindowSession s;
    zoomWindow(s, int(state.range(0)));
    Drill &d = s.window->drill();
    if (d.board.PicBoard.width() != 369 * state.range(0))
        state.SkipWithError("the board was not drawn at the window's zoom");
    QElapsedTimer timer;
    for (auto _ : state) {
        d.s.Pausetime = 0.0f;
        timer.start();
        d.glide.MovePiece(1, 1, 8, 1, QLatin1Char('r'));
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9 / std::max(1, d.glide.framesShown));
    }
}
BENCHMARK(BM_GlideFrame)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
