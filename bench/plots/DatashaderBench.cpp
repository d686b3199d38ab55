/*
 * The data trace's cost per drawn frame in a real window (run under Xvfb):
 * time on the render thread of the item's sync() (taking the frames gained
 * since the last frame) and of the renderer's paint(), and the GPU time of
 * the paint ("start paint" to "end paint") and of the whole frame as the
 * renderer's own timer measures it. The program redraws every 15 ms.
 */
#include "Datashader.h"
#include "MultiReadBuffer.h"
#include "PlotWindow.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

/* Times what runs between two pairs of direct connections on the render
 * thread: the start is connected before the item's own slot, the end after. */
struct Stopwatch {
    std::atomic<qint64> started{0};
    std::atomic<qint64> elapsed{0};
    void start() { started = Clock::now().time_since_epoch().count(); }
    void stop() { elapsed = Clock::now().time_since_epoch().count() - started; }
    double seconds() const { return std::chrono::duration<double>(Clock::duration(elapsed.load())).count(); }
};

struct TraceWindow {
    PlotWindow w;
    MultiReadBuffer ring;
    Datashader* plot = nullptr;
    Stopwatch sync;
    Stopwatch paint;
    std::vector<float> signal;

    explicit TraceWindow(int frameSamples)
    {
        ring.setNpointers(2);
        ring.setSize(10240 * 1024);
        ring.setFramesize(10240);
        QQuickWindow* win = w.window();
        QObject::connect(win, &QQuickWindow::beforeSynchronizing, win, [this] { sync.start(); },
                         Qt::DirectConnection);
        plot = w.place<Datashader>();
        QObject::connect(win, &QQuickWindow::beforeSynchronizing, win, [this] { sync.stop(); },
                         Qt::DirectConnection);
        QObject::connect(win, &QQuickWindow::beforeRendering, win, [this] { paint.start(); },
                         Qt::DirectConnection);
        plot->setInbuff(&ring);
        plot->setBuffpointer(1);
        plot->setFramesize(10240);
        plot->setDy(2.0);
        w.renderFrame();  /* makes the renderer, whose paint() is now connected */
        QObject::connect(win, &QQuickWindow::beforeRendering, win, [this] { paint.stop(); },
                         Qt::DirectConnection);
        signal.resize(size_t(frameSamples));
        for (size_t i = 0; i < signal.size(); ++i)
            signal[i] = float(0.8 * std::sin(double(i) * 0.001));
    }
};

/* Draws one frame per iteration, each after a frame of new samples; the
 * manual time is the render thread's time in sync() and paint(). */
void drawFrames(benchmark::State& state, TraceWindow& t)
{
    double syncSeconds = 0, paintSeconds = 0, gpuPaint = 0, gpuFrame = 0;
    int frames = 0, timed = 0;
    for (auto _ : state) {
        feedRing(t.ring, t.signal);
        if (!t.w.renderFrame()) {
            state.SkipWithError("no frame");
            break;
        }
        state.SetIterationTime(t.sync.seconds() + t.paint.seconds());
        syncSeconds += t.sync.seconds();
        paintSeconds += t.paint.seconds();
        ++frames;
        const QVector<int> intervals = t.plot->getIntervals();
        if (intervals.size() == 5) {
            /* A frame of 2^31 ns or more reads negative in the item's ints;
             * no interval is really negative. */
            gpuPaint += (quint32(intervals[3]) + quint32(intervals[4])) * 1e-9;
            double sum = 0;
            for (int i : intervals)
                sum += quint32(i) * 1e-9;
            gpuFrame += sum;
            ++timed;
        }
    }
    if (frames) {
        state.counters["sync_ms"] = 1e3 * syncSeconds / frames;
        state.counters["paint_ms"] = 1e3 * paintSeconds / frames;
    }
    if (timed) {
        state.counters["gpu_paint_ms"] = 1e3 * gpuPaint / timed;
        state.counters["gpu_frame_ms"] = 1e3 * gpuFrame / timed;
    }
    state.counters["viewlen"] = double(t.plot->viewlen());
}

/* The default view (the whole line), with the samples gained per frame: one
 * source frame, and what 80 MS/s gives in the 15 ms between two redraws
 * (rounded to whole source frames). */
void BM_DatashaderFrame(benchmark::State& state)
{
    TraceWindow t(int(state.range(0)));
    drawFrames(state, t);
}
BENCHMARK(BM_DatashaderFrame)->Arg(10240)->Arg(1198080)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

/* Shorter views, one source frame per redraw. */
void BM_DatashaderShortView(benchmark::State& state)
{
    TraceWindow t(10240);
    t.plot->setViewlen(uint(state.range(0)));
    drawFrames(state, t);
}
BENCHMARK(BM_DatashaderShortView)->Arg(10240)->Arg(131072)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    usePlotSurfaceFormat();
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
