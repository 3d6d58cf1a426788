// What a glide costs while it waits between frames, side by side in one run:
//   Sleeping  the program's glide: frames on a schedule, the waits asleep in
//             the event dispatcher until each frame's deadline
//   Polling   the same glide with the waits it used to have: let the queued
//             events run, read the clock, again, until the deadline
//   Timer     the reference: a QTimer that fires every Pausetime and draws
//             one frame, the event loop asleep in between
// For each, at pauses of 5, 10 and 15 ms: "ratio", the glide's length over
// 32 x Pausetime, and "cpu", the process's CPU time over the glide's length
// (1 = one core kept busy).
//   build/bench/bench_wait --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "DrillFixture.h"
#include "Lines.h"
#include "platform/EventClock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>
#include <functional>

namespace {
double processSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// A started drill whose window events and clock are the real ones.
struct RealDrill {
    EventClock clock;
    std::unique_ptr<DrillFixture> f = std::make_unique<DrillFixture>();
    RealDrill()
    {
        f->write("mates1.txt", Lines::collection());
        f->start();
        f->ui.clockSource = [this] { return clock.now(); };
        f->ui.onProcessEvents = [] { QCoreApplication::processEvents(); };
    }
};

// Runs body once per iteration and reports its length against 32 frames of
// pause, and the CPU it took.
template <typename Body> void measure(benchmark::State &state, double pause, Body body)
{
    double wall = 0.0, cpu = 0.0;
    EventClock clock;
    for (auto _ : state) {
        const double t0 = clock.now(), c0 = processSeconds();
        body();
        wall += clock.now() - t0;
        cpu += processSeconds() - c0;
    }
    state.counters["ratio"] = wall / double(state.iterations()) / (32.0 * pause);
    state.counters["cpu"] = cpu / wall;
}

// The rook's 32-frame glide with the given way of waiting for each frame's deadline.
void glideWaiting(benchmark::State &state, const std::function<void(RealDrill &, double)> &wait)
{
    RealDrill d;
    const float pause = float(state.range(0)) / 1000.0f;
    d.f->ui.waitSource = [&d, &wait](double deadline) { wait(d, deadline); };
    measure(state, pause, [&] {
        d.f->s().Pausetime = pause;
        d.f->drill->glide.MovePiece(1, 1, 8, 1, 'r');
    });
}

void BM_GlideSleeping(benchmark::State &state)
{
    glideWaiting(state, [](RealDrill &d, double deadline) { d.clock.waitUntil(deadline); });
}

void BM_GlidePolling(benchmark::State &state)
{
    glideWaiting(state, [](RealDrill &d, double deadline) {
        while (d.clock.now() < deadline)
            QCoreApplication::processEvents();
    });
}

// The same 32 frames of the rook's glide, each drawn when a timer fires.
void BM_TimerGlide(benchmark::State &state)
{
    RealDrill d;
    const double pause = double(state.range(0)) / 1000.0;
    Glide &glide = d.f->drill->glide;
    d.f->s().Pausetime = 0.0f;
    glide.MovePiece(1, 1, 8, 1, 'r'); // the path and the sprite
    auto &board = d.f->drill->board;
    auto drawFrame = [&](int step) {
        using Surface::Mode;
        Surface::blit(board.picWork, 0, 0, board.picWorkBoard, 0, 0, board.picWork.width(), board.picWork.height(),
                      Mode::Copy);
        const int x = glide.PathX[step] - 20, y = glide.PathY[step] - 20;
        Surface::blit(board.picWork, x, y, glide.clipMask, 1, 1, 46, 46, Mode::And);
        Surface::blit(board.picWork, x, y, glide.clipSprite, 1, 1, 46, 46, Mode::Xor);
        Surface::blit(board.PicBoard, 0, 0, board.picWork, 0, 0, board.picWork.width(), board.picWork.height(),
                      Mode::Copy);
        d.f->ui.showBoard(board.PicBoard);
    };
    measure(state, pause, [&] {
        // Frame k at k x pause; the glide ends one pause after its last frame, as the program's does.
        QEventLoop loop;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        int step = 0;
        drawFrame(step);
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            step += 10;
            if (step >= glide.PathCount)
                loop.quit();
            else
                drawFrame(step);
        });
        timer.start(int(pause * 1000.0));
        loop.exec();
    });
}

BENCHMARK(BM_GlideSleeping)->Arg(5)->Arg(10)->Arg(15)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GlidePolling)->Arg(5)->Arg(10)->Arg(15)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TimerGlide)->Arg(5)->Arg(10)->Arg(15)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
