/*
 * The FFT thread's transform alone (frames of the FFT ring in turn, so both
 * alignments of a float ring), and the whole thread: a writer keeps a 10 Mi
 * sample buffer full in frames of 10240, the FFT thread gathers and
 * transforms, and a consumer takes every spectrum. Both print their time
 * beside a bare FFTW transform of the same size measured in the same run
 * ("x_bare": mean time against the bare transform's fastest window; the
 * thread also "x_bare_cpu", CPU time against CPU time). speed_table times
 * the thread and the bare transform alike.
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

/* The bare transform, measured once per size and type. */
const MachineLimits::Transform& bareFigures(int n, int type)
{
    static std::map<std::pair<int, int>, MachineLimits::Transform> figures;
    auto it = figures.find({n, type});
    if (it == figures.end())
        it = figures.emplace(std::make_pair(n, type), MachineLimits::bareTransformTimed(n, type, 1.0)).first;
    return it->second;
}

/* Seconds per bare transform, fastest window. */
double bare(int n, int type)
{
    return bareFigures(n, type).seconds;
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
    const qint64 first = target;
    const double cpu0 = rig.cpuSeconds();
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
    /* CPU time against CPU time: what the thread spends, whatever else the
     * machine runs (speed_table times both alike). */
    const double cpu = (rig.cpuSeconds() - cpu0) / double(std::max<qint64>(1, rig.produced() - first));
    const double bareCpu = bareFigures(n, sizeof(T) == 4 ? 1 : 2).cpuSeconds;
    state.counters["x_bare_cpu"] = bareCpu > 0 ? cpu / bareCpu : 0;
}
BENCHMARK_TEMPLATE(Thread, float)->Arg(10240)->Arg(61440)->Arg(102 * 10240)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(Thread, double)->Arg(10240)->Arg(61440)->Arg(102 * 10240)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
