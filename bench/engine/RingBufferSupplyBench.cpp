/*
 * The supply's write path with 10240-sample frames into three 10 Mi-sample
 * buffers: reserving the sample and byte frames, committing, and splitting
 * the digital bytes into sync and trigger. "with_stream_writes" also fills
 * each frame as the stream would (samples and bytes); without it, only the
 * supply's own work is measured.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "MultiReadBuffer.h"
#include "RingBufferSupply.h"

namespace {

constexpr qint64 kSamples = 10 * 1024 * 1024;

template <typename T>
void Supply(benchmark::State& state)
{
    const bool writes = state.range(0) != 0;
    MultiReadBuffer out(int(sizeof(T)));
    out.setNpointers(4);
    out.setSize(kSamples);
    MultiReadBuffer sync(1);
    MultiReadBuffer trig(1);
    for (MultiReadBuffer* b : {&sync, &trig}) {
        b->setNpointers(2);
        b->setSize(kSamples);
    }
    // Touch every page once, as the first lap of a run does.
    for (RingBuffer* b : {static_cast<RingBuffer*>(&out), static_cast<RingBuffer*>(&sync),
                          static_cast<RingBuffer*>(&trig)})
        std::memset(const_cast<char*>(b->storeStart()), 0, size_t(b->bsize()));
    std::atomic<uint8_t> running{1};
    RingBufferSupply<T> supply(&out, &sync, &trig, 10240, &running);
    T value = 0;
    for (auto _ : state) {
        int n = 0;
        T* samples = supply.get_buffer(&n);
        uint8_t* bytes = supply.get_digital_buffer(n);
        if (writes) {
            std::fill(samples, samples + n, value);
            std::memset(bytes, int(value) & 3, size_t(n));
            value += 1;
        }
        supply.commit(n, 0);
    }
    state.SetItemsProcessed(state.iterations() * 10240);
}
BENCHMARK_TEMPLATE(Supply, float)->ArgName("with_stream_writes")->Arg(0)->Arg(1);
BENCHMARK_TEMPLATE(Supply, double)->ArgName("with_stream_writes")->Arg(0)->Arg(1);

} // namespace
