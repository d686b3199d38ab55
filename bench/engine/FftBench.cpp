/*
 * The FFT thread's transform alone (frames of the FFT ring in turn, so both
 * alignments of a float ring), and the whole thread: a writer keeps a 10 Mi
 * sample buffer full in frames of 10240, the FFT thread gathers and
 * transforms, and a consumer takes every spectrum. Both print their time
 * beside a bare FFTW transform of the same size measured in the same run
 * ("x_bare").
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <cstring>
#include <thread>
#include <vector>

#include "FftThreadRig.h"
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
    const double limit = bare(n, sizeof(T) == 4 ? 1 : 2);
    FftThreadRig<T> rig(n);
    /* The measured plans first (the bare transform left them as wisdom). */
    rig.startMeasured();
    qint64 target = rig.produced();
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        target += 1;
        while (rig.produced() < target)
            FftThreadRig<T>::sleepBriefly();
    }
    const double each = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() /
                        double(std::max<int64_t>(1, state.iterations()));
    const double transform = rig.fft.getTime();
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["transforms"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["transform_us"] = transform * 1e6;
    state.counters["x_bare"] = limit > 0 ? each / limit : 0;
}
BENCHMARK_TEMPLATE(Thread, float)->Arg(10240)->Arg(61440)->Arg(102 * 10240)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Thread, double)->Arg(10240)->Arg(61440)->Arg(102 * 10240)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
