// Words per second through a stream's whole per-block path (calibration,
// filter, downsampling, digital split, supply), measured by the stream's own
// benchmark: blocks of 5120 raw words into 10240-sample buffers.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ov_stream.h"
#include "transport/EmulatedBackend.h"

namespace {

// Sample capacity handed to each benchmark call; at twice kBlockWords it has room for one sample
// per raw word and to spare.
constexpr int kBuffer = 10240;
constexpr int kBlocks = 2000;  // per iteration: 10.24 M words
// Used only to turn blocks into words for the reported rate, so it must follow the block size the
// stream really uses; changing it here doesn't change the work done.
constexpr double kBlockWords = 5120;

ov_device* detector()
{
    // Opened on the first call and then shared by every benchmark; a null result is kept as well,
    // with no second attempt.
    static ov_device* dev = [] {
        // The backend has to be in place before the open below, which then finds the emulated
        // detector.
        ovusb::setBackend(std::make_shared<ovusb::EmulatedBackend>(
            std::vector<ovusb::EmulatedDeviceSpec>{ovusb::EmulatedDeviceSpec{}}));
        return ov_open_device();
    }();
    return dev;
}

// mode: a filter-mode name; decimation > 1 sets the rectangular FIR instead.
template <typename T>
void stream_path(benchmark::State& state, const std::string& mode, int decimation, bool digital)
{
    OVStream<T>* stream = ov_open_stream<T>(detector());
    if (!stream) {
        state.SkipWithError("no stream");
        return;
    }
    stream->set_unit_exponent(0);
    // With decimation above 1 the mode is ignored, so the "fir" given at registration never
    // reaches set_filter().
    if (decimation > 1)
        stream->set_decimation(decimation);
    else
        stream->set_filter(mode);
    double seconds = 0;
    for (auto _ : state) {
        const double s = stream->benchmark(kBuffer, kBlocks, digital);
        // Takes effect only because each registration asks for UseManualTime(); the stream's own
        // seconds then replace the loop's wall time.
        state.SetIterationTime(s);
        seconds += s;
    }
    // kIsRate divides the total by the manual time: 10 iterations are 102.4 M words, and in 2 s
    // that gives 51.2 M words/s.
    state.counters["words/s"] = benchmark::Counter(
        kBlockWords * kBlocks * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    ov_close_stream(stream);
}

void register_all()
{
    const char* iir[] = {"badbutter2",   "badbutter4",   "badbutter8",   "butterdfI2",
                         "butterdfII2",  "buttertdfI2",  "buttertdfII2", "butterworth2",
                         "butterworth4", "butterworth6", "butterworth8", "rbj",
                         "chebyI2",      "chebyI4",      "chebyI6",      "chebyI8",
                         "hp_rbj",       "hp_butterworth2", "hp_butterworth4"};
    // The program's default path.
    benchmark::RegisterBenchmark("float/none/digital", stream_path<float>, "none", 1, true)
        ->UseManualTime();
    benchmark::RegisterBenchmark("double/none/digital", stream_path<double>, "none", 1, true)
        ->UseManualTime();
    for (int k : {2, 4, 10}) {
        benchmark::RegisterBenchmark(("float/fir/decimation" + std::to_string(k)).c_str(),
                                     stream_path<float>, "fir", k, true)
            ->UseManualTime();
        benchmark::RegisterBenchmark(("double/fir/decimation" + std::to_string(k)).c_str(),
                                     stream_path<double>, "fir", k, true)
            ->UseManualTime();
    }
    // The registered benchmarks keep these pointers after the array is gone, which works because
    // they point to string literals.
    for (const char* mode : iir) {
        benchmark::RegisterBenchmark((std::string("float/") + mode).c_str(), stream_path<float>,
                                     mode, 1, true)
            ->UseManualTime();
        benchmark::RegisterBenchmark((std::string("double/") + mode).c_str(), stream_path<double>,
                                     mode, 1, true)
            ->UseManualTime();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before the run, which sees only what is registered by then.
    register_all();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
