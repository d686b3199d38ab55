/*
 * The oscilloscope's fetch of one whole sweep from a 10 Mi-sample sample
 * buffer into the sweep store (here plain memory, so the figure is the CPU
 * side of a frame): free-running, and at a trigger found on the trigger-bit
 * buffer. Sweep sizes: the default 10000 samples and the zoom's largest,
 * 400000. One fetch per drawn frame, so a fetch must stay well inside the
 * 15 ms redraw tick; "sweeps" counts the frames that completed one.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "MultiReadBuffer.h"
#include "SweepFetcher.h"
#include "Triggerer.h"

namespace {

constexpr qint64 kSamples = 10 * 1024 * 1024;
constexpr int kFrame = 256;

struct MemoryStore : SweepFetcher::Store {
    float* map(qint64 first, qint64) override { return data.data() + first; }
    void unmap() override {}
    std::vector<float> data;
};

/* The writer puts n more samples into both buffers: a sine-free ramp and a
 * square wave on the bit with one rising edge per 100000 samples. */
void write(MultiReadBuffer& samples, MultiReadBuffer& bits, qint64 n)
{
    for (qint64 done = 0; done < n; done += 10240) {
        const qint64 at = samples.getAbsolutePosition(0);
        auto* s = static_cast<float*>(samples.requestFrame(0, 10240));
        auto* b = static_cast<uint8_t*>(bits.requestFrame(0, 10240));
        for (int i = 0; i < 10240; ++i) {
            s[i] = float((at + i) % 16384);
            b[i] = (at + i) % 100000 >= 50000 ? 1 : 0;
        }
        samples.commitFrame(0);
        bits.commitFrame(0);
    }
}

void Fetch(benchmark::State& state)
{
    const qint64 sweep = state.range(0);
    const bool triggered = state.range(1) != 0;
    MultiReadBuffer samples(4), bits(1);
    samples.setNpointers(4);
    samples.setSize(kSamples);
    samples.setFramesize(kFrame);
    bits.setNpointers(2);
    bits.setDtype("uint8");
    bits.setSize(kSamples);
    bits.setFramesize(kFrame);
    Triggerer trigger;
    trigger.setBuff(&bits);
    trigger.setBuffp(1);
    trigger.setEnabled(triggered);
    SweepFetcher fetcher;
    fetcher.setInput(&samples, 2);
    fetcher.setTriggerer(&trigger);
    fetcher.resize(sweep, 6);
    MemoryStore store;
    store.data.assign(size_t(sweep * 6), 0.0f);
    trigger.findTrigger();
    qint64 sweeps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        /* What 15 ms of the detector brings (1.2 M samples), and at least a
         * sweep and an edge. */
        write(samples, bits, std::max<qint64>(1228800, sweep + 200000));
        state.ResumeTiming();
        /* One drawn frame's fetch. */
        sweeps += fetcher.fetch(store).completed ? 1 : 0;
    }
    state.counters["sweeps"] = double(sweeps);
    state.SetItemsProcessed(sweeps * sweep);
}
BENCHMARK(Fetch)
    ->ArgNames({"sweep", "triggered"})
    ->Args({10000, 0})
    ->Args({400000, 0})
    ->Args({10000, 1})
    ->Args({400000, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace
