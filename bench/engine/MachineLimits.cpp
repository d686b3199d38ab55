/*
 * Measures the ceilings that other benchmarks express their figures against. The memory and
 * arithmetic kernels prepare their data, keep the fastest of repeated runs and turn it into a
 * rate. The FFT path obtains plans, waits for measured ones if it has to, then times them in fixed
 * windows for a given span and reports both wall and CPU time.
 */
#include "MachineLimits.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

#include "FftwPlanner.h"

namespace {

using Clock = std::chrono::steady_clock;

/* Many short runs: on a shared machine the best of them is the one least
 * disturbed by others. */
constexpr int kRepeats = 30;

/* Seconds of the fastest of kRepeats runs of f. */
template <typename F>
double best(F f)
{
    double fastest = 1e30;
    for (int r = 0; r < kRepeats; ++r) {
        const auto t0 = Clock::now();
        f();
        fastest = std::min(fastest, std::chrono::duration<double>(Clock::now() - t0).count());
    }
    return fastest;
}

/* Keeps a result alive for the optimiser. */
volatile double g_sink;

// Memory from aligned_alloc has to go back through free; the default deleter would call delete on
// it.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

template <typename T>
std::unique_ptr<T, FreeDeleter> aligned(size_t count)
{
    // aligned_alloc wants a size that is a multiple of the alignment, hence the rounding up: 61442
    // floats are 245768 bytes and become 245824.
    return std::unique_ptr<T, FreeDeleter>(static_cast<T*>(std::aligned_alloc(64, (count * sizeof(T) + 63) / 64 * 64)));
}

}  // namespace

namespace MachineLimits {

double memoryCopy()
{
    constexpr size_t kBytes = 16 << 20;
    auto from = aligned<char>(kBytes);
    auto to = aligned<char>(kBytes);
    // Writing both blocks first maps their pages, so page faults do not count as copying time.
    std::memset(from.get(), 1, kBytes);
    std::memset(to.get(), 2, kBytes);
    const double s = best([&] { std::memcpy(to.get(), from.get(), kBytes); });
    g_sink = to.get()[kBytes / 2];
    return double(kBytes) / s;
}

double calibrationLoop()
{
    constexpr int kBlock = 5120;
    constexpr int kBuffer = 10240;
    constexpr int kBlocks = 200;
    std::vector<uint16_t> words(kBlock);
    for (int i = 0; i < kBlock; ++i)
        words[size_t(i)] = uint16_t(i * 7);
    auto out = aligned<float>(kBuffer);
    const float scale = 1.5e-4f;
    const float offset = -2e-3f;
    const double s = best([&] {
        for (int b = 0; b < kBlocks; ++b) {
            // Blocks alternate between the two halves of the buffer, at offsets 0 and 5120.
            float* __restrict to = out.get() + (b % 2) * kBlock;
            const uint16_t* __restrict w = words.data();
            for (int i = 0; i < kBlock; ++i)
                to[i] = float(w[i] & 0x3FFF) * scale + offset;
        }
    });
    g_sink = out.get()[kBlock / 3];
    return double(kBlock) * kBlocks / s;
}

double oneBiquad()
{
    constexpr int kSamples = 16384;
    constexpr int kPasses = 10;
    std::vector<double> data(kSamples);
    for (int i = 0; i < kSamples; ++i)
        data[size_t(i)] = double(i % 100);
    /* A Butterworth section near a tenth of the rate. */
    const double b0 = 0.0675, b1 = 0.135, b2 = 0.0675, a1 = -1.143, a2 = 0.4128;
    // The state lives outside the timed function and the data is filtered in place, so each run
    // continues from the last. The gain at zero frequency is 0.27 / 0.2698, about 1.0007, so 300
    // passes raise the mean by only about a quarter.
    double w1 = 0, w2 = 0;
    const double s = best([&] {
        for (int p = 0; p < kPasses; ++p) {
            for (double& x : data) {
                const double w = (x - a2 * w2) - a1 * w1;
                x = b0 * w + b1 * w1 + b2 * w2;
                // w2 must take the old w1 before w1 is overwritten.
                w2 = w1;
                w1 = w;
            }
        }
    });
    g_sink = data[kSamples / 2];
    return double(kSamples) * kPasses / s;
}

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

namespace {

template <typename T, typename Plan, typename Execute>
Transform timeWindows(int n, Plan plan, Execute execute, double seconds)
{
    auto in = aligned<T>(size_t(n));
    // A real transform of even n yields n / 2 + 1 complex values, which is n + 2 reals: 10242 for
    // 10240 points.
    auto out = aligned<T>(size_t(n) + 2);
    for (int i = 0; i < n; ++i)
        in.get()[i] = T(i % 1000) * T(1e-3);
    Transform result;
    double fastest = 1e30;
    long count = 0;
    const double cpu0 = threadCpuSeconds();
    const auto t0 = Clock::now();
    // The time is checked only between windows, so the last one may overrun. The span must be
    // positive, or no window runs.
    while (std::chrono::duration<double>(Clock::now() - t0).count() < seconds) {
        const auto w0 = Clock::now();
        for (int r = 0; r < kWindow; ++r)
            execute(plan, in.get(), out.get());
        fastest = std::min(fastest, std::chrono::duration<double>(Clock::now() - w0).count());
        count += kWindow;
    }
    result.seconds = fastest / kWindow;
    result.cpuSeconds = (threadCpuSeconds() - cpu0) / double(std::max(1L, count));
    g_sink = double(out.get()[n / 2]);
    return result;
}

}  // namespace

Transform bareTransformTimed(int n, int type, double seconds)
{
    FftwPlans plans = FftwPlanner::make(n, type, true);
    // Without plans all figures stay zero, which the FFT benchmarks test for before dividing.
    if (!plans.valid())
        return {};
    if (!plans.measured) {
        std::fprintf(stderr, "measuring FFTW plans for %d points (once: kept as wisdom)...\n", n);
        auto measurement = FftwPlanner::measure(n, type);
        while (!measurement->done())
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        FftwPlans measured = measurement->take();
        // The first plans are released only once valid replacements exist; otherwise they are the
        // ones timed.
        if (measured.valid()) {
            FftwPlanner::release(plans);
            plans = measured;
        }
    }
    Transform result;
    if (type == 2)
        result = timeWindows<double>(
            n, plans.doublePlan,
            [](fftw_plan p, double* in, double* out) {
                // The plan runs on arrays other than those it was planned with, which FFTW allows
                // only if their alignment matches.
                fftw_execute_dft_r2c(p, in, reinterpret_cast<fftw_complex*>(out));
            },
            seconds);
    else
        result = timeWindows<float>(
            n, plans.floatPlan,
            [](fftwf_plan p, float* in, float* out) {
                fftwf_execute_dft_r2c(p, in, reinterpret_cast<fftwf_complex*>(out));
            },
            seconds);
    // The description has to be read before the plans are released.
    result.plan = FftwPlanner::describe(plans);
    FftwPlanner::release(plans);
    return result;
}

double bareTransform(int n, int type)
{
    return bareTransformTimed(n, type, 1.0).seconds;
}

}  // namespace MachineLimits
