/*
 * The trigger search over a whole 10 Mi-sample backlog that holds no
 * crossing, the worst case: every sample is examined. Signals: a constant
 * below the lower level (armed at once, then waiting), a constant between
 * the levels (never arming), and noise below the upper level (arming and
 * disarming all the time). "of_memcpy" is the bytes searched per second
 * beside this machine's memory copy, measured in the same run.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>

#include "MachineLimits.h"
#include "MultiReadBuffer.h"
#include "Triggerer.h"

namespace {

constexpr qint64 kSamples = 10 * 1024 * 1024;

enum Signal { ArmedIdle, BetweenLevels, Noise };

template <typename T>
void Search(benchmark::State& state)
{
    const auto signal = Signal(state.range(0));
    MultiReadBuffer buffer{int(sizeof(T))};
    buffer.setNpointers(2);
    buffer.setDtype(sizeof(T) == 1 ? "uint8" : sizeof(T) == 4 ? "float" : "double");
    buffer.setSize(kSamples);
    std::mt19937 random(1);
    for (qint64 done = 0; done < kSamples; done += 10240) {
        T* frame = static_cast<T*>(buffer.requestFrame(0, 10240));
        for (int i = 0; i < 10240; ++i) {
            if (sizeof(T) == 1)
                frame[i] = T(signal == ArmedIdle ? 0 : signal == BetweenLevels ? 1 : random() % 2 == 0 ? 0 : 1);
            else
                frame[i] = T(signal == ArmedIdle ? 0.0 : signal == BetweenLevels ? 0.015 : (random() % 1990) * 1e-5);
        }
        buffer.commitFrame(0);
    }
    Triggerer trigger;
    trigger.setBuff(&buffer);
    trigger.setBuffp(1);
    trigger.setArmtime(sizeof(T) == 1 && signal == Noise ? 1000 : 0);  // bits: noise never arms
    trigger.findTrigger();
    static const double copy = MachineLimits::memoryCopy();
    double fastest = 1e30;
    for (auto _ : state) {
        buffer.seekTo(1, 0);  // the whole store is the backlog
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(trigger.findTrigger());
        fastest = std::min(fastest, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.SetItemsProcessed(state.iterations() * kSamples);
    state.counters["of_memcpy"] = double(kSamples) * sizeof(T) / fastest / copy;
}
BENCHMARK_TEMPLATE(Search, float)->ArgName("signal")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Search, double)->ArgName("signal")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(Search, uint8_t)->ArgName("signal")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
