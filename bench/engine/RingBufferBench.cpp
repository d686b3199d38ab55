/*
 * The frame protocol alone (one pointer, no data), and a 10 Mi-sample
 * MultiReadBuffer with the program's traffic: one writer in frames of 10240
 * samples and three readers in frames of 10240, 256 and 256, each on its own
 * thread, the writer filling its frames and the readers copying theirs out
 * (as the FFT thread and the oscilloscope do). Free-running, the writer never
 * waits and slow readers skip ahead when lapped; paced, the writer waits for
 * the slowest reader, so every reader sees every sample.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "MultiReadBuffer.h"
#include "RingBuffer.h"

namespace {

constexpr qint64 kBufferSamples = 10 * 1024 * 1024;

void RequestCommitPair(benchmark::State& state)
{
    MultiReadBuffer b(4);
    b.setNpointers(4);
    b.setSize(kBufferSamples);
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.requestFrame(0, 256));
        b.commitFrame(0);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RequestCommitPair);

void ReaderRequestCommitPair(benchmark::State& state)
{
    MultiReadBuffer b(4);
    b.setNpointers(2);
    b.setSize(kBufferSamples);
    b.seekTo(0, kBufferSamples * 1000);  // plenty to read
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.requestFrame(1, 256));
        b.commitFrame(1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ReaderRequestCommitPair);

template <typename T>
struct Traffic {
    MultiReadBuffer buffer{int(sizeof(T))};
    std::atomic<bool> stop{false};
    std::atomic<uint64_t> read[4] = {};
    std::atomic<uint64_t> skipped[4] = {};
    std::vector<std::thread> readers;

    Traffic()
    {
        buffer.setNpointers(4);
        buffer.setSize(kBufferSamples);
        const int frames[4] = {0, 10240, 256, 256};
        for (uint pid = 1; pid < 4; ++pid)
            readers.emplace_back([this, pid, n = frames[pid]] { readLoop(pid, n); });
    }

    ~Traffic()
    {
        stop = true;
        for (std::thread& t : readers)
            t.join();
    }

    void readLoop(uint pid, int n)
    {
        std::vector<T> copy(size_t(n), T(0));
        T sum = 0;
        while (!stop.load(std::memory_order_relaxed)) {
            const T* frame = static_cast<const T*>(buffer.requestFrame(pid, n));
            if (!frame) {
                std::this_thread::yield();
                continue;
            }
            std::memcpy(copy.data(), frame, sizeof(T) * size_t(n));
            sum += copy[0];
            if (buffer.isLapped(pid)) {
                buffer.releaseFrame(pid);
                const qint64 before = buffer.getAbsolutePosition(pid);
                buffer.skipToNewest(pid, 0, n);
                skipped[pid] += uint64_t(buffer.getAbsolutePosition(pid) - before);
                continue;
            }
            buffer.commitFrame(pid);
            read[pid] += uint64_t(n);
        }
        benchmark::DoNotOptimize(sum);
    }
};

template <typename T>
void WriterWithThreeReaders(benchmark::State& state)
{
    Traffic<T> traffic;
    const bool paced = state.range(0) != 0;
    constexpr int n = 10240;
    const qint64 bsize = traffic.buffer.bsize();
    T value = 0;
    uint64_t written = 0;
    for (auto _ : state) {
        while (paced) {
            qint64 slowest = traffic.buffer.absoluteBytePosition(1);
            for (uint p = 2; p < 4; ++p)
                slowest = std::min(slowest, traffic.buffer.absoluteBytePosition(p));
            if (traffic.buffer.absoluteBytePosition(0) + qint64(n) * qint64(sizeof(T)) - slowest <= bsize)
                break;
            std::this_thread::yield();
        }
        T* frame = static_cast<T*>(traffic.buffer.requestFrame(0, n));
        for (int i = 0; i < n; ++i)
            frame[i] = value;
        value += 1;
        traffic.buffer.commitFrame(0);
        written += n;
    }
    state.SetItemsProcessed(int64_t(written));
    if (paced) {
        // Let the readers finish the last buffer before counting what they read.
        for (uint pid = 1; pid < 4; ++pid) {
            while (traffic.read[pid].load() + traffic.skipped[pid].load() < written)
                std::this_thread::yield();
        }
    }
    for (uint pid = 1; pid < 4; ++pid) {
        state.counters["read" + std::to_string(pid)] =
            benchmark::Counter(double(traffic.read[pid].load()) / double(written), benchmark::Counter::kDefaults);
    }
}
BENCHMARK_TEMPLATE(WriterWithThreeReaders, float)->ArgName("paced")->Arg(0)->Arg(1)->UseRealTime()->MinTime(2.0);
BENCHMARK_TEMPLATE(WriterWithThreeReaders, double)->ArgName("paced")->Arg(0)->Arg(1)->UseRealTime()->MinTime(2.0);

} // namespace
