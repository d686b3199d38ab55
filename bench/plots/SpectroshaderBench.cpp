/*
 * The spectrum plot's speed, run under Xvfb (llvmpipe):
 *   - AverageFrame: the running power average of one FFT frame into a row,
 *     on the processor (bins per second).
 *   - DrawnFrame: one drawn frame of a plot of 1280 x 480 pixels that takes
 *     one FFT frame of a 1 Mi-point transform into a waterfall of 256 rows
 *     (the driver may lower the rows to fit): frame time, and the GPU time of
 *     the plot's own drawing.
 *   - FromFftThread: the program's graph at its default sizes: the emulated
 *     detector at 80 MS/s, the device source, the FFT thread at 61440 points
 *     and the plot redrawn every 15 ms, as the main view does. Counts what the
 *     FFT thread produced and what the plot averaged and passed over.
 *
 *   xvfb-run -a -s "-screen 0 1920x1080x24" spectroshader_bench
 */
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSurfaceFormat>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "MultiReadBuffer.h"
#include "OVSource.h"
#include "PlotWindow.h"
#include "RFFTerFFTW.h"
#include "RingBuffer.h"
#include "Spectroshader.h"
#include "SpectrumAverage.h"
#include "transport/EmulatedBackend.h"

namespace {

template <typename T>
void AverageFrame(benchmark::State& state)
{
    const qint64 fsize = state.range(0);
    std::vector<T> frame(size_t(2 * fsize));
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = T(std::sin(0.001 * double(i)));
    std::vector<float> row(size_t(fsize), 0.0f);
    const SpectrumAverage average{1e-9, true};
    int count = 0;
    for (auto _ : state) {
        count = average.accumulate(frame.data(), row.data(), fsize, count % 10, 10);
        benchmark::DoNotOptimize(row.data());
    }
    state.SetItemsProcessed(state.iterations() * fsize);
}
BENCHMARK_TEMPLATE(AverageFrame, float)->Arg(30721)->Arg((1 << 19) + 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(AverageFrame, double)->Arg(30721)->Arg((1 << 19) + 1)->Unit(benchmark::kMicrosecond);

void DrawnFrame(benchmark::State& state)
{
    const int n = int(state.range(0));
    const qint64 fsize = n / 2 + 1;
    PlotWindow w(QSize(1280, 480));
    RingBuffer ring;
    ring.setNpointers(2);
    ring.setSize(3 * qint64(n + 2));
    auto* plot = w.place<Spectroshader>();
    plot->setInbuff(&ring);
    plot->setFsize(fsize);
    plot->setTsize(256);
    plot->setPaintMode(3);
    plot->setPersist(5);
    plot->setY0(-12);
    plot->setDy(10);
    plot->setFt2psd(1.0 / (80e6 * n));
    if (!w.exposed() || !w.renderFrame()) {
        state.SkipWithError("no window");
        return;
    }
    std::vector<float> spectrum(size_t(n + 2));
    for (size_t i = 0; i < spectrum.size(); ++i)
        spectrum[i] = float(1e-3 * std::sin(0.37 * double(i)) + (i % 1024 == 0 ? 1.0 : 0.0));
    qint64 drawTime = 0;
    qint64 drawTimes = 0;
    std::vector<qint64> intervalSums(6, 0);
    for (auto _ : state) {
        void* frame = ring.requestFrame(0, n + 2);
        if (frame) {
            std::copy(spectrum.begin(), spectrum.end(), static_cast<float*>(frame));
            ring.commitFrame(0);
        }
        w.renderFrame(120000);
        const QVector<int> intervals = plot->getIntervals();
        if (intervals.size() == 6 && plot->getDrawTime() > 0) {
            drawTime += plot->getDrawTime();
            for (int i = 0; i < 6; ++i)
                intervalSums[size_t(i)] += intervals[i];
            ++drawTimes;
        }
    }
    state.counters["rows"] = double(plot->tsize());
    state.counters["averaged"] = double(plot->framesAveraged());
    /* The GPU time from the start of the paint to the waterfall drawn, and
     * of each step: taking the frame, the common state, the waterfall, the
     * trace. */
    auto ms = [&](qint64 ns) { return drawTimes ? 1e-6 * double(ns) / double(drawTimes) : -1.0; };
    state.counters["gpu_draw_ms"] = ms(drawTime);
    state.counters["update_ms"] = ms(intervalSums[2]);
    state.counters["setup_ms"] = ms(intervalSums[3]);
    state.counters["waterfall_ms"] = ms(intervalSums[4]);
    state.counters["trace_ms"] = ms(intervalSums[5]);
    state.counters["store_MiB"] = double(plot->size()) * 4 / (1 << 20);
    delete plot;
    w.renderFrame();
}
BENCHMARK(DrawnFrame)->Arg(61440)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Iterations(40)->UseRealTime();

void FromFftThread(benchmark::State& state)
{
    const int n = 61440;
    const qint64 frameSamples = 10240;
    auto backend = std::make_shared<ovusb::EmulatedBackend>(
        std::vector<ovusb::EmulatedDeviceSpec>{ovusb::EmulatedDeviceSpec{}});
    ovusb::setBackend(backend);

    MultiReadBuffer samples, sync, trig;
    samples.setNpointers(4);
    samples.setSize(1024 * frameSamples);
    for (RingBuffer* bits : {static_cast<RingBuffer*>(&sync), static_cast<RingBuffer*>(&trig)}) {
        bits->setNpointers(2);
        bits->setDtype("uint8");
        bits->setSize(1024 * frameSamples);
    }
    RingBuffer spectra;
    spectra.setNpointers(2);
    spectra.setSize(3 * qint64(n + 2));

    OVSource source;
    source.setOutbuff(&samples);
    source.setSyncbuff(&sync);
    source.setTrigbuff(&trig);
    if (!source.connect(0)) {
        state.SkipWithError("no detector");
        return;
    }
    RFFTerFFTW fft;
    fft.setInbuff(&samples);
    fft.setFtbuff(&spectra);
    fft.setFramesize(int(frameSamples));
    fft.setFtsize(n);

    PlotWindow w(QSize(1280, 480));
    auto* plot = w.place<Spectroshader>();
    plot->setInbuff(&spectra);
    plot->setFsize(n / 2 + 1);
    plot->setTsize(256);
    plot->setPaintMode(3);
    plot->setPersist(5);
    plot->setFt2psd(1.0 / (80e6 * n));
    if (!w.exposed() || !w.renderFrame()) {
        state.SkipWithError("no window");
        return;
    }

    const qint64 spectrumBytes = qint64(n + 2) * 4;
    fft.setRunning(true);
    source.startSource();
    const qint64 producedBefore = spectra.absoluteBytePosition(0) / spectrumBytes;
    const qint64 averagedBefore = plot->framesAveraged();
    const qint64 skippedBefore = plot->framesSkipped();
    const int framesBefore = w.framesSwapped();
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        /* The main view's redraw tick. */
        const qint64 next = clock.nsecsElapsed() + 15000000;
        w.renderFrame(60000);
        const qint64 left = next - clock.nsecsElapsed();
        if (left > 0)
            std::this_thread::sleep_for(std::chrono::nanoseconds(left));
    }
    const double seconds = 1e-9 * double(clock.nsecsElapsed());
    source.stop();
    source.join(5000);
    fft.stop();
    fft.join(5000);
    const double produced = double(spectra.absoluteBytePosition(0) / spectrumBytes - producedBefore);
    const double averaged = double(plot->framesAveraged() - averagedBefore);
    const double skipped = double(plot->framesSkipped() - skippedBefore);
    const double drawn = double(w.framesSwapped() - framesBefore);
    state.counters["drawn_per_s"] = drawn / seconds;
    state.counters["produced_per_s"] = produced / seconds;
    state.counters["averaged_per_s"] = averaged / seconds;
    state.counters["skipped_per_s"] = skipped / seconds;
    state.counters["input_spectra_per_s"] = 80e6 / n;
    state.counters["data_loss"] = double(samples.datalossCount());
    delete plot;
    w.renderFrame();
}
BENCHMARK(FromFftThread)->Iterations(400)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
