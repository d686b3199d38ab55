// The table of filter-mode names and what each builds.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "LastError.h"
#include "ov.h"
#include "stream/ProcessorBuilder.h"
#include "stream/ProcessorTypes.h"

using namespace processor_types;

namespace {

// Cutoffs below are written as fractions of this rate, so fs / 8 is a normalised cutoff of 0.125.
constexpr double fs = 80e6;

// True when p holds a P or a class derived from it. An empty pointer gives false, since
// dynamic_cast of null is null.
template <class P, typename T>
bool is(const std::unique_ptr<Processor<T>>& p)
{
    return dynamic_cast<const P*>(p.get()) != nullptr;
}

// Expects a processor built with a cutoff of fs / 10, because 0.1 is fixed in the parameters
// compared. A zero a2 in the single section leaves a first-order filter, and its gain at the
// normalised frequency must be sqrt(0.5) = 0.7071, the half-power point that defines a cutoff.
template <int N>
void expect_first_order_at(Processor<double>* p, double normalised)
{
    auto* f = dynamic_cast<BadButter<double, N>*>(p);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->design.params(), (dsp::FilterParams{double(N), 1, 0.1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(f->design.section_count(), 1);
    EXPECT_EQ(f->design.sections()[0].a2, 0.0);
    const auto h = dsp::cascade_response(f->design.sections(), 1, normalised);
    EXPECT_NEAR(std::abs(h), std::sqrt(0.5), 1e-12) << N;
}

}  // namespace

TEST(ProcessorBuilder, EveryNameBuildsItsProcessor)
{
    using T = double;
    using Check = bool (*)(const std::unique_ptr<Processor<T>>&);
    // Each row pairs a name with an instance of is<> as a plain function pointer, so processors of
    // different types can share one table. "fir" and "fir_rect" share a type, so this check cannot
    // tell them apart.
    const struct {
        const char* name;
        Check check;
    } rows[] = {
        {"badbutter2", is<BadButter<T, 2>, T>},
        {"badbutter4", is<BadButter<T, 4>, T>},
        {"badbutter8", is<BadButter<T, 8>, T>},
        {"butterdfI2", is<ButterLowPass<T, 2, dsp::DirectFormI>, T>},
        {"butterdfII2", is<ButterLowPass<T, 2, dsp::DirectFormII>, T>},
        {"buttertdfI2", is<ButterLowPass<T, 2, dsp::TransposedDirectFormI>, T>},
        {"buttertdfII2", is<ButterLowPass<T, 2, dsp::TransposedDirectFormII>, T>},
        {"butterworth2", is<ButterLowPass<T, 2>, T>},
        {"butterworth4", is<ButterLowPass<T, 4>, T>},
        {"butterworth6", is<ButterLowPass<T, 6>, T>},
        {"butterworth8", is<ButterLowPass<T, 8>, T>},
        {"rbj", is<RbjLowPass<T>, T>},
        {"chebyI2", is<ChebyLowPass<T, 2>, T>},
        {"chebyI4", is<ChebyLowPass<T, 4>, T>},
        {"chebyI6", is<ChebyLowPass<T, 6>, T>},
        {"chebyI8", is<ChebyLowPass<T, 8>, T>},
        {"fir", is<SimpleFIRProcessor<T>, T>},
        {"fir_rect", is<SimpleFIRProcessor<T>, T>},
        {"hp_rbj", is<RbjHighPass<T>, T>},
        {"hp_butterworth2", is<ButterHighPass<T, 2>, T>},
        {"hp_butterworth4", is<ButterHighPass<T, 4>, T>},
        {"none", is<CalibratedProcessor<T>, T>},
    };
    // The processors keep the address of this core, so it is declared before them and destroyed
    // after them.
    StreamCore<T> core;
    for (const auto& row : rows) {
        std::unique_ptr<Processor<T>> p;
        // Clears what an earlier row may have left, so the zero error checked below belongs to
        // this build.
        ov_clear_errors();
        EXPECT_EQ(build_processor<T>(row.name, &core, fs, fs / 8, p), 0) << row.name;
        EXPECT_EQ(ov_get_error(), 0) << row.name;
        ASSERT_TRUE(p) << row.name;
        EXPECT_TRUE(row.check(p)) << row.name;
        EXPECT_EQ(p->stream, &core) << row.name;
    }
}

TEST(ProcessorBuilder, FloatStreamsGetFloatProcessors)
{
    StreamCore<float> core;
    std::unique_ptr<Processor<float>> p;
    EXPECT_EQ(build_processor<float>("chebyI6", &core, fs, fs / 8, p), 0);
    EXPECT_TRUE((is<ChebyLowPass<float, 6>, float>(p)));
    // Building into a pointer that already holds a processor replaces it; the type check would
    // still see the Chebyshev filter otherwise.
    EXPECT_EQ(build_processor<float>("fir", &core, fs, fs / 8, p), 0);
    EXPECT_TRUE((is<SimpleFIRProcessor<float>, float>(p)));
}

TEST(ProcessorBuilder, BadButterIsAFirstOrderLowPassAtCutoffOverN)
{
    // {N, 1, fc/fs}: N is the sample-rate element, so "badbutter4" with
    // fc = fs / 10 is a first-order low-pass at fs / 40.
    StreamCore<double> core;
    std::unique_ptr<Processor<double>> p;
    // The expected half-power points are 0.05, 0.025 and 0.0125 of the sample rate, although the
    // cutoff passed in is the same for all three names.
    ASSERT_EQ(build_processor<double>("badbutter2", &core, fs, fs / 10, p), 0);
    expect_first_order_at<2>(p.get(), 0.1 / 2);
    ASSERT_EQ(build_processor<double>("badbutter4", &core, fs, fs / 10, p), 0);
    expect_first_order_at<4>(p.get(), 0.1 / 4);
    ASSERT_EQ(build_processor<double>("badbutter8", &core, fs, fs / 10, p), 0);
    expect_first_order_at<8>(p.get(), 0.1 / 8);
}

TEST(ProcessorBuilder, DefaultCutoffIsDesignedJustBelowNyquistInEveryMode)
{
    // At the stream's default cutoff (fs / 2) every mode is designed at
    // 0.499999, "butterdfII2" as well as "butterworth2".
    dsp::ButterworthLowPass<2> expected;
    // The bilinear transform takes the tangent of pi times the normalised cutoff, which has its
    // pole at 0.5, hence a design just below it. The coefficients are compared exactly, so builder
    // and test must arrive at the same 0.499999.
    expected.setup(2, 1.0, 0.499999);
    const dsp::Biquad& e = expected.sections()[0];
    StreamCore<double> core;
    std::unique_ptr<Processor<double>> p;
    for (const char* mode : {"butterdfII2", "butterworth2"}) {
        ASSERT_EQ(build_processor<double>(mode, &core, fs, fs / 2, p), 0);
        // The cast names no filter form, so it succeeds for "butterdfII2" only while DirectFormII
        // is the default form of ButterLowPass.
        const dsp::Biquad& s = dynamic_cast<ButterLowPass<double, 2>*>(p.get())->sections()[0];
        EXPECT_EQ(s.b0, e.b0) << mode;
        EXPECT_EQ(s.a1, e.a1) << mode;
        EXPECT_EQ(s.a2, e.a2) << mode;
    }

    // Nothing blows up: a full-scale input stays bounded.
    const char* const modes[] = {"butterdfI2", "buttertdfI2", "buttertdfII2", "butterworth8",
                                 "chebyI8", "rbj", "hp_rbj", "hp_butterworth4"};
    std::vector<uint16_t> words(20000);
    // Three words of zero, then three at full scale: a square wave of period 6 that keeps exciting
    // the filters instead of letting them settle.
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = (i / 3) % 2 ? 0x3FFF : 0;
    std::vector<double> out(words.size());
    for (const char* mode : modes) {
        ASSERT_EQ(build_processor<double>(mode, &core, fs, fs / 2, p), 0) << mode;
        p->process(static_cast<int>(words.size()), words.data(), out.data());
        // A NaN fails this as well, since comparing it with 1e5 gives false.
        for (double v : out)
            ASSERT_LT(std::abs(v), 1e5) << mode;
    }
}

TEST(ProcessorBuilder, UnknownNamesPrintFailAndCalibrate)
{
    // Names are matched whole and by case: a capital, a space before or after, or an order that is
    // not in the table makes a name unknown.
    const char* const names[] = {"Butterworth2", "butterworth", "butterworth2 ", " none", "",
                                 "FIR", "butterworth3", "badbutter16"};
    StreamCore<double> core;
    core.publish_calibration(2.0, 1.0);
    for (const char* name : names) {
        std::unique_ptr<Processor<double>> p;
        // The capture surrounds the build alone, so the string holds just what the builder
        // printed.
        testing::internal::CaptureStdout();
        const int result = build_processor<double>(name, &core, fs, fs / 8, p);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(result, 53) << name;
        EXPECT_EQ(ov_get_error(), 53) << name;
        EXPECT_STREQ(ov_get_error_string(), "unknown filter mode") << name;
        EXPECT_EQ(printed, std::string("unimplemented filter mode ") + name + "\n");
        // The error comes with a processor all the same: the caller gets calibration without a
        // filter, and the word 3 becomes 3 * 2.0 + 1.0 = 7.0.
        ASSERT_TRUE((is<CalibratedProcessor<double>, double>(p))) << name;
        const uint16_t word = 0x0003;
        double out = 0;
        p->process(1, &word, &out);
        EXPECT_EQ(out, 7.0) << name;
    }
}

TEST(ProcessorBuilder, UnusableRatesAndCutoffsAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Rate and cutoff must both be finite and above zero. These refusals return 48, where an
    // unknown name returns 53, but they too leave a calibrating processor in p.
    const struct {
        const char* mode;
        double rate, cutoff;
    } rows[] = {
        {"fir", fs, 0.0},  {"fir", fs, -1.0}, {"fir", fs, nan},       {"fir", fs, inf},
        {"fir", 0.0, 1e6}, {"fir", -fs, 1e6}, {"fir", nan, 1e6},      {"fir", inf, 1e6},
        {"butterworth4", fs, 0.0}, {"butterworth4", 0.0, 0.0}, {"badbutter2", fs, nan},
        {"rbj", inf, 1e6},
    };
    StreamCore<float> core;
    for (const auto& row : rows) {
        std::unique_ptr<Processor<float>> p;
        EXPECT_EQ(build_processor<float>(row.mode, &core, row.rate, row.cutoff, p), 48)
            << row.mode << " " << row.rate << " " << row.cutoff;
        EXPECT_STREQ(ov_get_error_string(), "invalid sample rate or cutoff");
        EXPECT_TRUE((is<CalibratedProcessor<float>, float>(p)));
    }
    // Calibration only needs neither.
    std::unique_ptr<Processor<float>> p;
    EXPECT_EQ(build_processor<float>("none", &core, 0.0, nan, p), 0);
}

TEST(ProcessorBuilder, FirTapCount)
{
    // The tap count is rate / cutoff truncated, at least 1 and at most 2^20. A cutoff of fs / 2.5
    // gives 2.5 and so 2 taps; fs * 3 gives 0.33, which would truncate to none and is raised to 1.
    // For 1e-300 the quotient is 8e307, finite as a double but far outside int, so the cap has to
    // be applied before the conversion.
    const struct {
        double rate, cutoff;
        int taps;
    } rows[] = {
        {fs, fs / 2.5, 2},             // averages 2 samples
        {fs, fs * 0.4 / 4, 10},        // set_decimation(4) at 80 MHz
        {fs, fs * 0.4 / 2, 5},
        {fs, fs * 0.4 / 10, 25},
        {fs, fs, 1},
        {fs, fs * 3, 1},               // above the rate: one tap of 1
        {fs, fs / 1000.5, 1000},       // truncated
        {fs, 1e-3, 1 << 20},           // capped
        {fs, 1e-300, 1 << 20},
        {fs, fs / (1 << 20), 1 << 20},
        {fs, fs / ((1 << 20) - 1), (1 << 20) - 1},
    };
    StreamCore<double> core;
    for (const auto& row : rows) {
        std::unique_ptr<Processor<double>> p;
        ASSERT_EQ(build_processor<double>("fir", &core, row.rate, row.cutoff, p), 0) << row.cutoff;
        auto* fir = dynamic_cast<SimpleFIRProcessor<double>*>(p.get());
        ASSERT_TRUE(fir);
        EXPECT_EQ(fir->taps_count, row.taps) << row.cutoff;
        // Equal taps of 1 / n add up to one, which gives the average a gain of one at DC. The last
        // product is zero because no sample has been processed yet.
        EXPECT_EQ(fir->taps[0], 1.0 / row.taps);
        EXPECT_EQ(fir->products[row.taps - 1], 0.0);
    }
}

TEST(Processor, CalibrationIgnoresTheDigitalBits)
{
    // Only the low 14 bits count: 0xC123 is reduced to 0x0123 = 291 and gives 291 * 0.5 - 3.0 =
    // 142.5. Scale and offset are exact in binary, so the results can be compared for equality.
    const struct {
        uint16_t word;
        double sample;
    } rows[] = {
        {0xC123, 0x0123 * 0.5 - 3.0},
        {0x4000, -3.0},
        {0x8000, -3.0},
        {0x3FFF, 0x3FFF * 0.5 - 3.0},
        {0xFFFF, 0x3FFF * 0.5 - 3.0},
    };
    StreamCore<double> core;
    core.publish_calibration(0.5, -3.0);
    std::unique_ptr<Processor<double>> p;
    ASSERT_EQ(build_processor<double>("none", &core, fs, fs / 2, p), 0);
    for (const auto& row : rows) {
        double out = 0;
        p->process(1, &row.word, &out);
        EXPECT_EQ(out, row.sample) << std::hex << row.word;
    }
}

TEST(Processor, FloatCalibrationIsComputedInFloat)
{
    StreamCore<float> core;
    const float scale = 1.1e-7f, offset = 3.3e-4f;
    core.publish_calibration(scale, offset);
    std::unique_ptr<Processor<float>> p;
    ASSERT_EQ(build_processor<float>("none", &core, fs, fs / 2, p), 0);
    std::vector<uint16_t> words(1000);
    // The largest word is 999 * 16 + 3 = 15987, still below 0x4000, so the mask leaves these words
    // unchanged.
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<uint16_t>(i * 16 + 3);
    std::vector<float> out(words.size());
    p->process(static_cast<int>(words.size()), words.data(), out.data());
    for (size_t i = 0; i < words.size(); ++i) {
        // Rounds to float after the multiplication and again after the addition. A result computed
        // in double, or with a fused multiply and add, could differ in the last bit and fail the
        // exact comparison.
        const float product = float(words[i] & 0x3FFF) * scale;
        ASSERT_EQ(out[i], product + offset) << i;
    }
}

TEST(Processor, NewPairAppliesFromTheNextChunk)
{
    const char* const modes[] = {"none", "butterworth2", "badbutter2", "fir"};
    for (const char* mode : modes) {
        StreamCore<double> core;
        core.publish_calibration(1.0, 0.0);
        std::unique_ptr<Processor<double>> p;
        // Settled on a constant input, every mode passes DC.
        ASSERT_EQ(build_processor<double>(mode, &core, fs, fs / 8, p), 0);
        std::vector<uint16_t> words(4000, 100);
        std::vector<double> out(words.size());
        // The two halves are separate calls with the new pair published between them, and the
        // processor keeps its filter state. Only the last output of each half is compared, because
        // after the step from 100 to 300 the filters need time to settle.
        p->process(2000, words.data(), out.data());
        core.publish_calibration(3.0, 0.0);
        p->process(2000, words.data() + 2000, out.data() + 2000);
        EXPECT_NEAR(out[1999], 100.0, 1e-6) << mode;
        EXPECT_NEAR(out[3999], 300.0, 1e-6) << mode;
    }
}

TEST(Processor, DestroyedThroughTheBase)
{
    // The FIR's arrays are released through a pointer to Processor.
    StreamCore<float> core;
    std::unique_ptr<Processor<float>> p;
    // Each build destroys the processor of the round before, and the reset below destroys the
    // last. Deleting through the base pointer needs a virtual destructor in Processor for the
    // derived class's arrays to be released.
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(build_processor<float>("fir", &core, fs, 1e-3, p), 0);  // 2^20 taps each
    p.reset();
}
