// The oscilloscope in a real window, fed by the emulated detector at its full
// 80 MS/s through the device source, redrawn by a 15 ms tick as the main view
// does. For each case it prints the frames drawn per second, the sweeps
// completed per second, the GPU intervals of a frame (timestamp queries) and
// the CPU time of the item's sync() and of the renderer's paint().
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" oscilloshader_frame_bench [seconds per case]
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <vector>

#include "MultiReadBuffer.h"
#include "OVSource.h"
#include "Oscilloshader.h"
#include "OscilloshaderRenderer.h"
#include "Triggerer.h"
#include "transport/EmulatedBackend.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Figures {
    std::vector<double> sync, paint, gpuSync, gpuDraw;
    int frames = 0;
    int sweeps = 0;
};

void printStats(const char* what, std::vector<double> v)
{
    if (v.empty()) {
        std::printf("  %-26s -\n", what);
        return;
    }
    std::sort(v.begin(), v.end());
    const double mean = std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
    std::printf("  %-26s mean %7.3f ms  median %7.3f  p95 %7.3f  max %7.3f\n", what, mean, v[v.size() / 2],
                v[v.size() * 95 / 100], v.back());
}

/* Render thread: when the item's sync() and the renderer's paint() began
 * (connected before them, in main). */
Clock::time_point g_syncStart;
Clock::time_point g_paintStart;

/* One case: the window drawn for the given time; the source keeps running. */
Figures runCase(QQuickWindow& window, Oscilloshader& plot, Triggerer& trigger, qint64 sweepsize, bool triggered,
                double seconds)
{
    plot.setSweepsize(sweepsize);
    plot.setNsweeps(5);
    plot.setX0(0);
    plot.setDx(double(sweepsize));
    trigger.setEnabled(triggered);
    plot.setTriggerer(triggered ? &trigger : nullptr);
    /* The first sync() makes the store of this size. */
    window.update();
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();

    Figures f;
    bool wasComplete = false;
    int head = -1;
    auto c1 = QObject::connect(&window, &QQuickWindow::afterSynchronizing, &window,
                               [&] { f.sync.push_back(ms(Clock::now() - g_syncStart)); }, Qt::DirectConnection);
    /* Connected after the renderer's paint(): runs right after it. */
    auto c2 = QObject::connect(
        &window, &QQuickWindow::beforeRendering, &window,
        [&] {
            f.paint.push_back(ms(Clock::now() - g_paintStart));
            const SweepFetcher& fetcher = plot.oscilloRenderer()->fetcher();
            const bool complete = fetcher.sweepfill() == fetcher.sweepsize();
            if (complete && (!wasComplete || fetcher.sweephead() != head))
                ++f.sweeps;
            wasComplete = complete;
            head = fetcher.sweephead();
            ++f.frames;
        },
        Qt::DirectConnection);
    auto c3 = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        const QVector<int> i = plot.getIntervals();
        if (i.size() == 4) {
            f.gpuSync.push_back(i[0] / 1e6);
            f.gpuDraw.push_back(plot.getDrawTime() / 1e6);
        }
    });
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &window, &QQuickWindow::update);
    tick.start(15);
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    tick.stop();
    QEventLoop drain;
    QTimer::singleShot(200, &drain, &QEventLoop::quit);
    drain.exec();
    for (auto c : {c1, c2, c3})
        QObject::disconnect(c);
    return f;
}

}  // namespace

int main(int argc, char** argv)
{
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);
    QGuiApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
    constexpr qint64 kSize = 1024 * 10240;  // 10 Mi samples, as the main view declares

    ovusb::EmulatedDeviceSpec desc;
    desc.stream.signal.kind = ovusb::SignalKind::Sine;
    desc.stream.signal.frequency = 1e4;
    desc.stream.signal.trigger.period = 100000;  // a trigger-input edge every 1.25 ms
    desc.stream.signal.trigger.high = 50000;
    ovusb::setBackend(std::make_shared<ovusb::EmulatedBackend>(std::vector<ovusb::EmulatedDeviceSpec>{desc}));

    MultiReadBuffer samples, sync, trig;
    samples.setNpointers(4);
    samples.setDtype("float");
    samples.setSize(kSize);
    for (RingBuffer* bits : {static_cast<RingBuffer*>(&sync), static_cast<RingBuffer*>(&trig)}) {
        bits->setNpointers(2);
        bits->setDtype("uint8");
        bits->setSize(kSize);
    }
    OVSource source;
    source.setOutbuff(&samples);
    source.setSyncbuff(&sync);
    source.setTrigbuff(&trig);
    if (!source.connect(0)) {
        std::printf("no detector\n");
        return 1;
    }
    Triggerer trigger;
    trigger.setBuff(&trig);
    trigger.setBuffp(1);

    QQuickWindow window;
    window.resize(1200, 700);
    QObject::connect(&window, &QQuickWindow::beforeSynchronizing, &window, [] { g_syncStart = Clock::now(); },
                     Qt::DirectConnection);
    QObject::connect(&window, &QQuickWindow::beforeRendering, &window, [] { g_paintStart = Clock::now(); },
                     Qt::DirectConnection);
    auto* plot = new Oscilloshader(window.contentItem());
    plot->setSize(QSizeF(1200, 700));
    plot->setInbuff(&samples);
    plot->setBuffpointer(2);
    plot->setFramesize(256);
    plot->setPaintMode(3);
    plot->setY0(0);
    plot->setDy(1e-3);
    window.show();

    source.startSource();
    const struct {
        qint64 sweepsize;
        bool triggered;
    } cases[] = {{10000, false}, {10000, true}, {400000, false}, {400000, true}};
    std::printf("oscilloscope, 1200 x 700 pixels, 5 kept sweeps drawn with persistence, 15 ms tick, "
                "emulated detector at 80 MS/s, %.0f s per case\n",
                seconds);
    for (const auto& c : cases) {
        const Figures f = runCase(window, *plot, trigger, c.sweepsize, c.triggered, seconds);
        std::printf("sweep %lld samples, %s: %.1f frames/s, %.1f sweeps/s\n", (long long)c.sweepsize,
                    c.triggered ? "triggered (trigger input)" : "free-running", f.frames / seconds,
                    f.sweeps / seconds);
        printStats("CPU sync()", f.sync);
        printStats("CPU paint()", f.paint);
        printStats("GPU start sync to data", f.gpuSync);
        printStats("GPU draw (fetch + paint)", f.gpuDraw);
    }
    source.stop();
    source.join(5000);
    std::printf("data loss count: %llu\n", (unsigned long long)samples.datalossCount());
    return 0;
}
