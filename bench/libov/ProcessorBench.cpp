// Input words per second of every filter mode's processor, float and double,
// fed in chunks of 16384 words the way a run feeds them: with downsampling 1
// straight into the output buffer, with k > 1 into the 16384-sample scratch
// from which the kept samples are copied out.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "stream/ProcessorBuilder.h"

namespace {

constexpr double fs = 80e6;
constexpr int chunk = 16384;  // the stream's scratch length
constexpr int chunks = 16;    // distinct input, 512 KiB of words

const char* const modes[] = {
    "none",         "badbutter2",   "badbutter4",   "badbutter8",   "butterdfI2",
    "butterdfII2",  "buttertdfI2",  "buttertdfII2", "butterworth2", "butterworth4",
    "butterworth6", "butterworth8", "rbj",          "chebyI2",      "chebyI4",
    "chebyI6",      "chebyI8",      "hp_rbj",       "hp_butterworth2", "hp_butterworth4",
    "fir",          "fir_rect",
};

std::vector<uint16_t> detector_words()
{
    // A noisy mid-scale signal with the digital bits toggling.
    std::mt19937 gen(1);
    std::normal_distribution<double> noise(8000.0, 300.0);
    std::vector<uint16_t> w(size_t(chunk) * chunks);
    for (size_t i = 0; i < w.size(); ++i)
        w[i] = static_cast<uint16_t>(int(noise(gen)) & 0x3FFF) | ((i / 1000) % 4) << 14;
    return w;
}

template <typename T>
void process_words(benchmark::State& state, const std::string& mode, double cutoff, int k)
{
    StreamCore<T> core;
    core.publish_calibration(T(1.2e-10), T(-3e-9));
    core.prime_calibration();
    core.downsampling = k;
    std::unique_ptr<Processor<T>> processor;
    if (build_processor<T>(mode, &core, fs, cutoff, processor) != 0) {
        state.SkipWithError("build failed");
        return;
    }
    const std::vector<uint16_t> words = detector_words();
    std::vector<T> out(chunk), scratch(chunk);
    int c = 0;
    for (auto _ : state) {
        const uint16_t* in = words.data() + size_t(c) * chunk;
        if (k == 1) {
            processor->process(chunk, in, out.data());
        } else {
            processor->process(chunk, in, scratch.data());
            int pos = 0, i = core.phase;
            for (; i < chunk; i += k)
                out[pos++] = scratch[i];
            core.phase = i - chunk;
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
        c = (c + 1) % chunks;
    }
    state.SetItemsProcessed(state.iterations() * int64_t(chunk));
}

template <typename T>
void register_type(const char* type)
{
    for (const char* mode : modes) {
        // IIR modes at an eighth of the rate; the FIR at the stream's default
        // cutoff (fs / 2: two taps) and as set_decimation(k) sets it up.
        const std::string name = std::string(mode) + "/" + type;
        benchmark::RegisterBenchmark((name + "/k:1").c_str(), process_words<T>, mode,
                                     std::string(mode).rfind("fir", 0) == 0 ? fs / 2 : fs / 8, 1);
        if (std::string(mode) == "fir") {
            for (int k : {2, 4, 10})
                benchmark::RegisterBenchmark((name + "/k:" + std::to_string(k)).c_str(),
                                             process_words<T>, mode, fs * 0.4 / k, k);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    register_type<float>("float");
    register_type<double>("double");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
