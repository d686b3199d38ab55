// The streaming loop against the emulated detector, unpaced: how many packets
// and words per second the loop (and the emulator filling the buffers) can
// hand to a callback that does nothing. The detector makes 80 MS/s; the loop
// should manage several times that, so its own cost stays small.
#include <benchmark/benchmark.h>

#include <memory>

#include "ov.h"
#include "transport/EmulatedBackend.h"

namespace {

struct Count {
    int64_t packets = 0;
    int64_t words = 0;
    int64_t limit = 0;
};

int noOp(uint16_t*, int n, int, void* user)
{
    auto* count = static_cast<Count*>(user);
    ++count->packets;
    count->words += n;
    return count->packets < count->limit;
}

// Touches every word, as a processor would.
int sum(uint16_t* w, int n, int, void* user)
{
    auto* count = static_cast<Count*>(user);
    uint32_t s = 0;
    for (int i = 0; i < n; ++i)
        s += w[i] & 0x3FFF;
    benchmark::DoNotOptimize(s);
    ++count->packets;
    count->words += n;
    return count->packets < count->limit;
}

void streamThrough(benchmark::State& state, ov_transfer_callback callback)
{
    auto backend = std::make_shared<ovusb::EmulatedBackend>();
    ovusb::EmulatedDeviceSpec desc;
    desc.stream.paced = false;
    desc.stream.packetWords = static_cast<int>(state.range(0));
    auto detector = backend->plug(desc);
    detector->stream().setLogging(false);
    ovusb::setBackend(backend);
    ov_device* dev = ov_open_device();
    if (!dev) {
        state.SkipWithError("no emulated detector");
        return;
    }
    Count count;
    int64_t runs = 0;
    for (auto _ : state) {
        // About 1000 transfers per run, so set-up and drain hardly count.
        count.limit += 16 * 1000;
        const int rc = ov_start_continuous_transfer(dev, callback, &count);
        if (rc != 0)
            state.SkipWithError("transfer failed");
        ++runs;
    }
    state.counters["packets/s"] = benchmark::Counter(double(count.packets), benchmark::Counter::kIsRate);
    state.counters["words/s"] = benchmark::Counter(double(count.words), benchmark::Counter::kIsRate);
    state.counters["x 80MS/s"] =
        benchmark::Counter(double(count.words) / 80e6, benchmark::Counter::kIsRate);
    state.SetItemsProcessed(count.words);
    ov_close_device(dev);
    ovusb::setBackend(nullptr);
}

void BM_ContinuousTransferNoOp(benchmark::State& state)
{
    streamThrough(state, noOp);
}

void BM_ContinuousTransferReading(benchmark::State& state)
{
    streamThrough(state, sum);
}

}  // namespace

// Words per packet: the shortest packet the loop searches for the marker, the
// detector's default, and the whole service interval.
BENCHMARK(BM_ContinuousTransferNoOp)->Arg(5120)->Arg(10240)->Arg(24576)->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContinuousTransferReading)->Arg(10240)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
