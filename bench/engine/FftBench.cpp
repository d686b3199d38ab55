/*
 * The FFT thread's transform alone (frames of the FFT ring in turn, so both
 * alignments of a float ring), and the whole thread: a writer keeps a 10 Mi
 * sample buffer full in frames of 10240, the FFT thread gathers and
 * transforms, and a consumer takes every spectrum. Both print their time
 * beside a bare FFTW transform of the same size measured in the same run
 * ("x_bare"); the helper threads sleep when they have nothing to do, so
 * they do not take the CPU from the thread they measure.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <cstring>
#include <thread>
#include <vector>

#include "MachineLimits.h"
#include "RFFTerFFTW.h"
#include "RingBuffer.h"

namespace {

/* Seconds per bare transform, measured once per size and type. */
double bare(int n, int type)
{
    static std::map<std::pair<int, int>, double> seconds;
    auto it = seconds.find({n, type});
    if (it == seconds.end())
        it = seconds.emplace(std::make_pair(n, type), MachineLimits::bareTransform(n, type)).first;
    return it->second;
}

void sleepBriefly()
{
    std::this_thread::sleep_for(std::chrono::microseconds(200));
}

template <typename T>
void Transform(benchmark::State& state)
{
    const int n = int(state.range(0));
    RFFTerFFTW fft;
    fft.setFtdtype(sizeof(T) == 4 ? "float" : "double");
    fft.setFtsize(n);
    RingBuffer ring(int(sizeof(T)));
    ring.setSize(3 * qint64(n + 2));
    T* frames[3];
    for (T*& frame : frames) {
        frame = static_cast<T*>(ring.requestFrame(0, n + 2));
        for (int k = 0; k < n + 2; ++k)
            frame[k] = T((k * 7919) % 1000) * T(0.001);
        ring.commitFrame(0);
    }
    const double limit = bare(n, sizeof(T) == 4 ? 1 : 2);
    int i = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        fft.computeFT(frames[i]);
        i = (i + 1) % 3;
    }
    const double each = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() /
                        double(std::max<int64_t>(1, state.iterations()));
    state.counters["x_bare"] = limit > 0 ? each / limit : 0;
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["transforms"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK_TEMPLATE(Transform, float)->Arg(10240)->Arg(61440)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Transform, double)->Arg(10240)->Arg(61440)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

template <typename T>
void Thread(benchmark::State& state)
{
    const int n = int(state.range(0));
    constexpr int frame = 10240;
    const char* type = sizeof(T) == 4 ? "float" : "double";
    RingBuffer samples(int(sizeof(T)));  // chained: the writer waits for the FFT thread
    samples.setNpointers(2);
    samples.setSize(1024 * frame);
    /* 64 frames rather than the program's 3: the thread never waits for the
     * consumer, which sleeps between looks. */
    RingBuffer spectra(int(sizeof(T)));
    spectra.setNpointers(2);
    spectra.setSize(64 * qint64(n + 2));
    const double limit = bare(n, sizeof(T) == 4 ? 1 : 2);
    RFFTerFFTW fft;
    fft.setInbuff(&samples);
    fft.setFtbuff(&spectra);
    fft.setIndtype(type);
    fft.setFtdtype(type);
    fft.setFramesize(frame);
    fft.setFtsize(n);

    std::atomic<bool> stop{false};
    std::thread writer([&] {
        std::vector<T> source(frame);
        for (int k = 0; k < frame; ++k)
            source[size_t(k)] = T(k % 100) * T(0.01);
        while (!stop.load(std::memory_order_relaxed)) {
            void* to = samples.requestFrame(0, frame);
            if (!to) {
                sleepBriefly();
                continue;
            }
            std::memcpy(to, source.data(), sizeof(T) * frame);
            samples.commitFrame(0);
        }
    });
    std::thread spectrum([&] {
        while (!stop.load(std::memory_order_relaxed)) {
            bool any = false;
            while (spectra.requestFrame(1, n + 2)) {
                spectra.commitFrame(1);
                any = true;
            }
            if (!any)
                sleepBriefly();
        }
    });
    fft.setRunning(true);
    /* The measured plans first (the bare transform left them as wisdom). */
    while (!fft.measuredFT())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    auto done = [&] { return spectra.absoluteBytePosition(0) / qint64(sizeof(T) * (n + 2)); };
    qint64 target = done();
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        target += 1;
        while (done() < target)
            sleepBriefly();
    }
    const double each = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() /
                        double(std::max<int64_t>(1, state.iterations()));
    fft.stop();
    fft.join(-1);
    stop = true;
    writer.join();
    spectrum.join();
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["transforms"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["transform_us"] = fft.getTime() * 1e6;
    state.counters["x_bare"] = limit > 0 ? each / limit : 0;
}
BENCHMARK_TEMPLATE(Thread, float)->Arg(10240)->Arg(61440)->Arg(102 * 10240)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Thread, double)->Arg(10240)->Arg(61440)->Arg(102 * 10240)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
