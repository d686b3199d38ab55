// Prints, as JSON on standard output, what check_filter_designs.py compares
// with SciPy: the sections of every design at a range of cutoffs, and the
// output of every filter mode's processor, built by name, on a fixed input
// fed in uneven chunks.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "dsp/Butterworth.h"
#include "dsp/CaptureLowPass.h"
#include "dsp/ChebyshevI.h"
#include "dsp/Rbj.h"
#include "stream/ProcessorBuilder.h"

namespace {

// Fractions of the sample rate, as the designs using them are set up with a rate of 1.0. The
// first, 0.5, is the Nyquist frequency itself.
const double cutoffs[] = {0.5, 0.45, 0.25, 0.1, 0.01, 0.001};
// Also fractions, multiplied by input_rate in print_run: 0.25 becomes 20 MHz.
const double run_cutoffs[] = {0.5, 0.25, 0.05, 0.01};
const char* const modes[] = {
    "badbutter2",   "badbutter4",   "badbutter8",   "butterdfI2",  "butterdfII2",
    "buttertdfI2",  "buttertdfII2", "butterworth2", "butterworth4", "butterworth6",
    "butterworth8", "rbj",          "chebyI2",      "chebyI4",      "chebyI6",
    "chebyI8",      "fir",          "fir_rect",     "hp_rbj",       "hp_butterworth2",
    "hp_butterworth4", "none",
};
const int chunk_pattern[] = {1, 7, 500, 1024, 13, 2, 300};
constexpr int run_words = 2400;
constexpr double input_rate = 80e6;

// True until the current JSON array has its first element; main sets it again before the second
// array.
bool first_item = true;

// Called before each element rather than after it, because JSON allows no comma after the last
// one.
void separator()
{
    if (!first_item)
        std::printf(",\n");
    first_item = false;
}

// Writes one design as a JSON object. Seventeen significant digits let each double be read back
// exactly. Callers pass 0 for a ripple or q that the design does not have.
template <class Design>
void print_design(const char* kind, const char* band, int order, double fs, double fc,
                  double ripple, double q, const Design& d)
{
    separator();
    std::printf("{\"kind\":\"%s\",\"band\":\"%s\",\"order\":%d,\"fs\":%.17g,\"fc\":%.17g,"
                "\"ripple\":%.17g,\"q\":%.17g,\"sections\":[",
                kind, band, order, fs, fc, ripple, q);
    for (int i = 0; i < d.section_count(); ++i) {
        const dsp::Biquad& s = d.sections()[i];
        std::printf("%s[%.17g,%.17g,%.17g,%.17g,%.17g]", i ? "," : "", s.b0, s.b1, s.b2, s.a1,
                    s.a2);
    }
    std::printf("]}");
}

// MaxOrder is the capacity fixed at compile time and order the one designed at run time;
// print_designs passes the same number for both.
template <int MaxOrder>
void butterworth_rows(int order)
{
    for (double c : cutoffs) {
        dsp::ButterworthLowPass<MaxOrder> low;
        low.setup(order, 1.0, c);
        print_design("butter", "low", order, 1.0, c, 0, 0, low);
        dsp::ButterworthHighPass<MaxOrder> high;
        high.setup(order, 1.0, c);
        print_design("butter", "high", order, 1.0, c, 0, 0, high);
    }
}

void print_designs()
{
    butterworth_rows<1>(1);
    butterworth_rows<2>(2);
    butterworth_rows<3>(3);
    butterworth_rows<4>(4);
    butterworth_rows<6>(6);
    butterworth_rows<8>(8);
    for (int order : {2, 4, 6, 8}) {
        for (double c : cutoffs) {
            // One capacity of 8 serves all four orders here, so the lower ones also show that
            // unused sections are left out of the output.
            dsp::ChebyshevILowPass<8> d;
            d.setup(order, 1.0, c, 0.05);
            print_design("cheby1", "low", order, 1.0, c, 0.05, 0, d);
        }
    }
    for (double c : cutoffs) {
        dsp::RbjLowPass low;
        low.setup(1.0, c, 1.0);
        print_design("rbj", "low", 2, 1.0, c, 0, 1.0, low);
        dsp::RbjHighPass high;
        high.setup(1.0, c, 1.0);
        print_design("rbj", "high", 2, 1.0, c, 0, 1.0, high);
    }
    // The decimating capture's anti-alias filter, at its fixed 80 MHz.
    for (int k : {2, 3, 4, 5, 10, 100}) {
        // The cutoff is 24 MHz divided by k: k = 2 gives 12 MHz, or 0.15 of the sample rate, and k
        // = 100 gives 240 kHz.
        dsp::CaptureLowPass d;
        d.setup(3, 80000000.0, 24000000.0 / k);
        print_design("butter", "low", 3, 80000000.0, 24000000.0 / k, 0, 0, d);
    }
}

// Steps a linear congruential generator, whose unsigned arithmetic wraps modulo 2^32. The upper
// half is returned because the low bits of such a generator repeat after short periods.
uint16_t next_word(uint32_t& lcg)
{
    lcg = lcg * 1664525u + 1013904223u;
    return static_cast<uint16_t>(lcg >> 16);
}

// Runs one processor over the whole input and prints the input beside the output, so the
// comparison needs no copy of the generator.
template <typename T>
void print_run(const char* mode, const char* type, double ratio)
{
    StreamCore<T> core;
    // Rounded to T first and printed from these variables, so the float runs report the scale and
    // offset really used.
    const T scale = T(2.5e-4), offset = T(-0.3);
    core.publish_calibration(scale, offset);
    core.prime_calibration();
    std::unique_ptr<Processor<T>> processor;
    const int result = build_processor<T>(mode, &core, input_rate, ratio * input_rate, processor);

    std::vector<uint16_t> words(run_words);
    // The seed is the same for each run, so every mode, type and cutoff gets identical words.
    uint32_t lcg = 12345;
    for (auto& w : words)
        w = next_word(lcg);
    // A step in the middle exercises the slow poles.
    for (int i = run_words / 2; i < run_words / 2 + 200; ++i)
        words[i] = static_cast<uint16_t>((words[i] & 0xC000) | 0x3FFF);

    std::vector<T> out(run_words);
    int pos = 0;
    for (int c = 0; pos < run_words; ++c) {
        // The last chunk is cut to what remains. One pass of the pattern covers 1847 words, the
        // next 1, 7 and 500 bring it to 2355, and the 1024 after that shrinks to 45.
        const int n = std::min(chunk_pattern[c % std::size(chunk_pattern)], run_words - pos);
        processor->process(n, words.data() + pos, out.data() + pos);
        pos += n;
    }

    separator();
    std::printf("{\"mode\":\"%s\",\"type\":\"%s\",\"fs\":%.17g,\"fc\":%.17g,\"result\":%d,"
                "\"scale\":%.17g,\"offset\":%.17g,\"words\":[",
                mode, type, input_rate, ratio * input_rate, result, double(scale), double(offset));
    for (int i = 0; i < run_words; ++i)
        std::printf("%s%u", i ? "," : "", unsigned(words[i]));
    std::printf("],\"out\":[");
    for (int i = 0; i < run_words; ++i)
        std::printf("%s%.17g", i ? "," : "", double(out[i]));
    std::printf("]}");
}

}  // namespace

int main()
{
    std::printf("{\"designs\":[\n");
    print_designs();
    std::printf("],\n\"runs\":[\n");
    // Without this the second array would open with a comma and the output would not be valid
    // JSON.
    first_item = true;
    // 22 modes at 4 cutoffs in 2 sample types make 176 runs.
    for (const char* mode : modes) {
        for (double ratio : run_cutoffs) {
            print_run<float>(mode, "float", ratio);
            print_run<double>(mode, "double", ratio);
        }
    }
    std::printf("]}\n");
    return 0;
}
