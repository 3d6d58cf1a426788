// Board drawing and one press, measured against the plain copies they must make.
//   build/bench/bench_board --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include "DrillFixture.h"
#include "Lines.h"
#include "platform/EventClock.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

namespace {
std::unique_ptr<DrillFixture> startedDrill()
{
    auto f = std::make_unique<DrillFixture>();
    f->write("mates1.txt", Lines::collection());
    f->start();
    return f;
}

// The bytes a redraw must move at the least: picBack to picWork, picWork to PicBoard.
void BM_MemcpyTwoSurfaces(benchmark::State &state)
{
    const size_t bytes = size_t(369) * 367 * 4;
    std::vector<char> a(bytes, 1), b(bytes), c(bytes);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), bytes);
        std::memcpy(c.data(), b.data(), bytes);
        benchmark::DoNotOptimize(c.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes) * 2);
}
BENCHMARK(BM_MemcpyTwoSurfaces);

void BM_ShowCBoard(benchmark::State &state)
{
    auto f = startedDrill();
    for (auto _ : state) {
        f->drill->board.ShowCBoard(f->s().Board, false);
        benchmark::DoNotOptimize(f->drill->board.PicBoard.constBits());
    }
}
BENCHMARK(BM_ShowCBoard);

// The bytes the square paint must fill: four surfaces.
void BM_MemsetFourSurfaces(benchmark::State &state)
{
    const size_t bytes = size_t(369) * 367 * 4;
    std::vector<char> s[4] = {std::vector<char>(bytes), std::vector<char>(bytes), std::vector<char>(bytes),
                              std::vector<char>(bytes)};
    for (auto _ : state) {
        for (auto &v : s)
            std::memset(v.data(), 0x7f, bytes);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemsetFourSurfaces);

void BM_DrawRollUpBoard(benchmark::State &state)
{
    auto f = startedDrill();
    for (auto _ : state) {
        f->drill->board.DrawRollUpBoard();
        benchmark::DoNotOptimize(f->drill->board.picBack.constBits());
    }
}
BENCHMARK(BM_DrawRollUpBoard);

// A whole press with Pausetime 0: the glides' frames are composed but never wait.
// Right (g1, the castling): no file is written. Missed (d4): the miss is stored
// at once with a whole-file rewrite, then the right move is played.
void BM_Press(benchmark::State &state, int file, int rank)
{
    auto f = startedDrill();
    for (auto _ : state) {
        state.PauseTiming();
        f->s().MoveIndex = 0;
        f->drill->LoadChess();
        state.ResumeTiming();
        f->press(file, rank);
    }
}
BENCHMARK_CAPTURE(BM_Press, RightPress, 7, 1);
BENCHMARK_CAPTURE(BM_Press, MissedPress, 4, 4);

// From the press to the moment the talk panel says "Good!": counting, the click
// cue's request, the percentage and the judgement, before any glide starts.
void BM_PressToGood(benchmark::State &state)
{
    auto f = startedDrill();
    QElapsedTimer timer;
    qint64 goodAt = 0;
    f->ui.onText = [&](UserInterface::Label label, const QString &text) {
        if (label == UserInterface::Label::Talk && goodAt == 0 && text.startsWith(QLatin1String("Good!")))
            goodAt = timer.nsecsElapsed();
    };
    for (auto _ : state) {
        f->s().MoveIndex = 0;
        f->drill->LoadChess();
        goodAt = 0;
        timer.start();
        f->press(7, 1);
        state.SetIterationTime(double(goodAt) / 1e9);
    }
}
BENCHMARK(BM_PressToGood)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

// A 32-frame glide (the calibration's rook) with Pausetime p on the real clock
// and the real waits: the report's "overshoot_ms" is how much longer than 32 p it takes.
void BM_Glide32Frames(benchmark::State &state)
{
    auto f = startedDrill();
    const float pause = float(state.range(0)) / 1000.0f;
    EventClock clock;
    f->ui.clockSource = [&clock] { return clock.now(); };
    f->ui.waitSource = [&clock](double deadline) { clock.waitUntil(deadline); };
    double overshoot = 0.0;
    for (auto _ : state) {
        f->s().Pausetime = pause;
        const double t0 = f->ui.now();
        f->drill->glide.MovePiece(1, 1, 8, 1, 'r');
        overshoot += f->ui.now() - t0 - 32.0 * pause;
    }
    state.counters["overshoot_ms"] = 1000.0 * overshoot / double(state.iterations());
}
BENCHMARK(BM_Glide32Frames)->Arg(0)->Arg(5)->Arg(15)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
