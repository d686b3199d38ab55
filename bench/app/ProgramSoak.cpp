// program_soak [seconds]: the whole program in this process, with its default
// settings, acquiring from the emulated detector at 80 MS/s (paced as a real
// detector) with the oscilloscope and spectrum shown. Reports lost packets,
// the frame interval, the plot renderers' times, CPU time per second of data
// and resident memory at the start and the end.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/app/program_soak 60
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <vector>

#include "CommandLine.h"
#include "ContextProperties.h"
#include "EmulatorHotplug.h"
#include "QmlTypes.h"
#include "Translator.h"
#include "transport/EmulatedBackend.h"

namespace {

// Runs the program's own QML scene against an emulated detector and measures it from within the
// process. main plugs the detector in, loads the scene, waits for the main view and starts it;
// then it samples once a second while the event loop keeps running, and prints a summary. Frame
// intervals arrive through a slot on frameSwapped and are shared under a mutex, while the
// renderers' times are polled from the plot items. The figures are only printed: lost packets or
// high memory do not change the exit code.
double residentMiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// User and system time summed over all threads of the process, so a difference can grow faster
// than the wall clock. It covers the emulated detector's work too, as that runs in this process.
double cpuSeconds()
{
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

// Looks for a direct child whose "item" property holds an item, as a QML Loader's does once it has
// loaded. Until then the result is null, which main uses to poll for the main view.
QQuickItem* mainView(QQuickWindow* window)
{
    for (QQuickItem* child : window->contentItem()->childItems())
        if (auto* item = child->property("item").value<QQuickItem*>())
            return item;
    return nullptr;
}

struct Stats {
    double mean = 0, p50 = 0, p99 = 0, max = 0;
};

// Takes a copy because it sorts. The percentiles are picked by index without interpolation: 4
// values give index 2 as the median, and 60 values give index 59 for p99, which is the maximum. An
// empty list gives zeros.
Stats stats(std::vector<double> v)
{
    Stats s;
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    for (double x : v)
        s.mean += x;
    s.mean /= double(v.size());
    s.p50 = v[v.size() / 2];
    s.p99 = v[std::min(v.size() - 1, v.size() * 99 / 100)];
    s.max = v.back();
    return s;
}

// A plot item's first interval and its draw time, from its GPU timestamps (µs).
void sample(QObject* item, std::vector<double>& sync, std::vector<double>& draw)
{
    // A negative value means that there is no reading, and nothing is added. The lists can
    // therefore end up shorter than the number of seconds.
    int value = -1;
    QMetaObject::invokeMethod(item, "getSyncTime", Q_RETURN_ARG(int, value));
    if (value >= 0)
        sync.push_back(value / 1000.0);
    QMetaObject::invokeMethod(item, "getDrawTime", Q_RETURN_ARG(int, value));
    if (value >= 0)
        draw.push_back(value / 1000.0);
}

}  // namespace

int main(int argc, char* argv[])
{
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setDepthBufferSize(24);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(format);
    QGuiApplication app(argc, argv);
    // Read after QGuiApplication has taken its own options out of argc and argv. Text that is not
    // a number counts as 0 and is raised to 1 second.
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 60;

    auto backend = std::make_shared<ovusb::EmulatedBackend>();
    ovusb::EmulatedDeviceSpec detector;
    detector.stream.signal.kind = ovusb::SignalKind::Sine;
    detector.stream.logged = false;  // as a detector TESSIVANE_EMULATOR describes
    // The detector is plugged in and the backend installed before the scene loads, since the run
    // ends below if the source is not connected once the main view is there.
    backend->plug(detector);
    ovusb::setBackend(backend);
    EmulatorHotplug watch(backend);

    registerQmlTypes();
    QCommandLineParser parser;
    CommandLine::addOptions(parser);
    // Parses a bare program name instead of this tool's own arguments, so every option keeps its
    // default and the number of seconds is not taken for one of the program's arguments.
    parser.parse(QStringList{QStringLiteral("tessivane")});
    const double rssStart = residentMiB();
    auto engine = std::make_unique<QQmlApplicationEngine>();
    Translator translator(engine.get());
    setContextProperties(engine->rootContext(), &translator, CommandLine::varargs(parser));
    engine->load(QUrl(QStringLiteral("qrc:/qml/Splash.qml")));
    auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().value(0));
    // qWaitFor runs the event loop between its checks, which the scene needs in order to load, and
    // gives up after 60 s.
    if (!window || !QTest::qWaitFor([&] { return mainView(window) != nullptr; }, 60000)) {
        std::fprintf(stderr, "program_soak: the main view did not load\n");
        return 1;
    }
    QQuickItem* view = mainView(window);
    QObject* src = view->property("src").value<QObject*>();
    QObject* buff = qmlContext(view)->contextProperty(QStringLiteral("buff")).value<QObject*>();
    QObject* osc = view->property("oscilloshader").value<QObject*>();
    QObject* spectrum = view->property("spectroshader").value<QObject*>();
    if (!src->property("connected").toBool()) {
        std::fprintf(stderr, "program_soak: the emulated detector is not connected\n");
        return 1;
    }
    QTest::qWait(2000);  // the splash gone, the main view drawn
    const double rssLoaded = residentMiB();

    std::mutex lock;
    std::vector<double> frameMs;
    QElapsedTimer clock;
    qint64 lastFrame = -1;
    // With a threaded render loop this signal comes from the render thread. The direct connection
    // runs the slot there at once, so the times are those of the swaps and not of the GUI thread's
    // queue; the mutex guards the list against the reads below.
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        std::lock_guard<std::mutex> guard(lock);
        const qint64 now = clock.nsecsElapsed();
        // The first frame has no predecessor and only sets the starting point, so n frames give n
        // - 1 intervals.
        if (lastFrame >= 0)
            frameMs.push_back(double(now - lastFrame) / 1e6);
        lastFrame = now;
    }, Qt::DirectConnection);

    clock.start();
    const double cpu0 = cpuSeconds();
    QMetaObject::invokeMethod(view, "play");
    std::vector<double> oscSync, oscDraw, spectrumSync, spectrumDraw;
    std::printf("second  lost_packets  frames  rss_MiB\n");
    size_t framesBefore = 0;
    for (int s = 1; s <= seconds; ++s) {
        // Waits with the event loop running; a plain sleep would stall the GUI thread and with it
        // the scene being measured.
        QTest::qWait(1000);
        sample(osc, oscSync, oscDraw);
        sample(spectrum, spectrumSync, spectrumDraw);
        size_t frames;
        {
            // Held only to read the size, so that printing never keeps the render thread waiting.
            std::lock_guard<std::mutex> guard(lock);
            frames = frameMs.size();
        }
        std::printf("%6d  %12llu  %6zu  %7.1f\n", s,
                    buff->property("datalossCount").toULongLong(), frames - framesBefore,
                    residentMiB());
        std::fflush(stdout);
        framesBefore = frames;
    }
    // The time that really passed, since each round takes somewhat longer than its 1000 ms. The
    // CPU time is divided by this and not by the seconds asked for.
    const double elapsed = double(clock.nsecsElapsed()) / 1e9;
    const double cpu = cpuSeconds() - cpu0;
    // Read before the stop below, as is the memory: afterwards the source could no longer tell
    // whether it had kept running to the end.
    const bool running = src->property("running").toBool();
    const double rssEnd = residentMiB();
    QMetaObject::invokeMethod(view, "stop");

    Stats frames;
    {
        std::lock_guard<std::mutex> guard(lock);
        frames = stats(frameMs);
    }
    const Stats os = stats(oscSync), od = stats(oscDraw), ss = stats(spectrumSync), sd = stats(spectrumDraw);
    std::printf("\nacquired %.1f s at %.0f MS/s, still running at the end: %s\n", elapsed,
                src->property("rate").toDouble() / 1e6, running ? "yes" : "NO");
    std::printf("lost packets: %llu (target 0)\n", buff->property("datalossCount").toULongLong());
    std::printf("frame interval ms: mean %.1f, median %.1f, p99 %.1f, max %.1f (tick 15)\n",
                frames.mean, frames.p50, frames.p99, frames.max);
    std::printf("oscilloscope renderer: sync mean %.0f, draw mean %.0f p99 %.0f µs of GPU time\n",
                os.mean, od.mean, od.p99);
    std::printf("spectrum renderer:     sync mean %.0f, draw mean %.0f p99 %.0f µs of GPU time\n",
                ss.mean, sd.mean, sd.p99);
    // CPU seconds per second and busy cores are the same ratio: 90 CPU-seconds over 60 s print as
    // 1.50 and 1.5.
    std::printf("CPU: %.2f CPU-seconds per second of data (%.1f cores busy)\n", cpu / elapsed,
                cpu / elapsed);
    std::printf("resident memory MiB: before load %.0f, loaded %.0f, end %.0f (target < 400)\n",
                rssStart, rssLoaded, rssEnd);
    // Ends the scene while the translator and the frame slot's mutex, list and clock still exist.
    // Left to the end of main, those last three would go before the window whose signal uses them.
    // The backend is taken out only after that.
    engine.reset();
    ovusb::setBackend(nullptr);
    return 0;
}
