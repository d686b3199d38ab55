#include "MachineLimits.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

template <typename T>
std::unique_ptr<T, FreeDeleter> aligned(size_t count)
{
    return std::unique_ptr<T, FreeDeleter>(static_cast<T*>(std::aligned_alloc(64, (count * sizeof(T) + 63) / 64 * 64)));
}

}  // namespace

namespace MachineLimits {

double memoryCopy()
{
    constexpr size_t kBytes = 16 << 20;
    auto from = aligned<char>(kBytes);
    auto to = aligned<char>(kBytes);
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
    double w1 = 0, w2 = 0;
    const double s = best([&] {
        for (int p = 0; p < kPasses; ++p) {
            for (double& x : data) {
                const double w = (x - a2 * w2) - a1 * w1;
                x = b0 * w + b1 * w1 + b2 * w2;
                w2 = w1;
                w1 = w;
            }
        }
    });
    g_sink = data[kSamples / 2];
    return double(kSamples) * kPasses / s;
}

double bareTransform(int n, int type)
{
    FftwPlans plans = FftwPlanner::make(n, type, true);
    if (!plans.valid())
        return 0;
    if (!plans.measured) {
        std::fprintf(stderr, "measuring FFTW plans for %d points (once: kept as wisdom)...\n", n);
        auto measurement = FftwPlanner::measure(n, type);
        while (!measurement->done())
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        FftwPlans measured = measurement->take();
        if (measured.valid()) {
            FftwPlanner::release(plans);
            plans = measured;
        }
    }
    const int repeats = std::max(2, (1 << 18) / n);
    double s = 0;
    if (type == 2) {
        auto in = aligned<double>(size_t(n));
        auto out = aligned<double>(size_t(n) + 2);
        for (int i = 0; i < n; ++i)
            in.get()[i] = double(i % 1000) * 1e-3;
        s = best([&] {
            for (int r = 0; r < repeats; ++r)
                fftw_execute_dft_r2c(plans.doublePlan, in.get(), reinterpret_cast<fftw_complex*>(out.get()));
        });
    } else {
        auto in = aligned<float>(size_t(n));
        auto out = aligned<float>(size_t(n) + 2);
        for (int i = 0; i < n; ++i)
            in.get()[i] = float(i % 1000) * 1e-3f;
        s = best([&] {
            for (int r = 0; r < repeats; ++r)
                fftwf_execute_dft_r2c(plans.floatPlan, in.get(), reinterpret_cast<fftwf_complex*>(out.get()));
        });
    }
    FftwPlanner::release(plans);
    return s / repeats;
}

}  // namespace MachineLimits
