// The pipelined cascade against the same sections run one sample at a time
// through DirectFormII::step: the baseline form gives the same bits, the
// AVX2 form (which fuses multiply and add) agrees to rounding; both carry
// their state across chunks of any length, shorter than the pipeline too.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "dsp/Butterworth.h"
#include "dsp/ChebyshevI.h"
#include "dsp/PipelinedCascade.h"
#include "dsp/StateForms.h"

namespace {

// Gives the same input on each run: the generator wraps modulo 2^32, its upper 24 bits make a
// fraction in [0, 1), and a square wave of period 700 adds 3 or -1. For i = 0 the state becomes
// 1032213998, the fraction 4032085 / 2^24 = 0.2403 and the sample about 3.2403.
template <typename T>
std::vector<T> signal(int n)
{
    std::vector<T> x(static_cast<size_t>(n));
    uint32_t lcg = 11;
    for (int i = 0; i < n; ++i) {
        lcg = lcg * 1664525u + 1013904223u;
        x[size_t(i)] = T(double(lcg >> 8) / double(1u << 24) + (i % 700 < 350 ? 3.0 : -1.0));
    }
    return x;
}

struct Case {
    const char* name;
    std::vector<dsp::Biquad> sections;
};

std::vector<Case> cases()
{
    dsp::ButterworthLowPass<4> b4;
    b4.setup(4, 1.0, 0.1);
    dsp::ChebyshevILowPass<6> c6;
    c6.setup(6, 1.0, 0.01, 0.05);
    dsp::ButterworthLowPass<8> b8;
    b8.setup(8, 1.0, 0.002);
    // Copies the sections out, because the designs are locals that end with this function while
    // the returned cases live on.
    auto of = [](const auto& d) {
        return std::vector<dsp::Biquad>(d.sections(), d.sections() + d.section_count());
    };
    return {{"butterworth4", of(b4)}, {"chebyI6", of(c6)}, {"butterworth8", of(b8)}};
}

// Chunk lengths, repeated: 1 and 2 are shorter than a 4-section pipeline.
const int chunks[] = {1, 2, 3, 4096, 7, 1, 5000, 2, 333};

// The reference takes one sample through all the sections in double and rounds to T once, at the
// end. A form that rounded to float between sections could not be relied on to pass the exact
// comparison.
template <typename T, class Run>
void check(const Case& c, Run run, bool exact)
{
    const int count = int(c.sections.size());
    const std::vector<T> input = signal<T>(20000);
    std::vector<T> expected = input;
    std::vector<dsp::DirectFormII> reference(static_cast<size_t>(count));
    for (T& v : expected) {
        double x = double(v);
        for (int s = 0; s < count; ++s)
            x = reference[size_t(s)].step(c.sections[size_t(s)], x);
        v = T(x);
    }
    std::vector<T> got = input;
    std::vector<dsp::DirectFormII> states(static_cast<size_t>(count));
    int at = 0;
    for (int k = 0; at < int(got.size()); ++k) {
        // The last chunk is cut to what is left: one round of the lengths is 9445 samples, so in
        // the third round 4096 becomes 20000 - 18890 - 6 = 1104. The same states go into each
        // call, which carries the filters over the joins.
        const int n = std::min(chunks[k % std::size(chunks)], int(got.size()) - at);
        run(c.sections.data(), states.data(), count, n, got.data() + at);
        at += n;
    }
    for (size_t i = 0; i < got.size(); ++i) {
        // The tolerance grows with the value: for float and an expected 3.0 it is 1e-5 * 4 = 4e-5.
        // A failed assertion leaves this function but not the calling test, which goes on to its
        // next case.
        if (exact)
            ASSERT_EQ(got[i], expected[i]) << c.name << " sample " << i;
        else
            ASSERT_NEAR(got[i], expected[i],
                        (sizeof(T) == 4 ? 1e-5 : 1e-9) * (1 + std::fabs(expected[i])))
                << c.name << " sample " << i;
    }
}

template <typename T>
void baseline(const dsp::Biquad* s, dsp::DirectFormII* st, int count, int n, T* data)
{
    dsp::run_pipelined_baseline(s, st, count, n, data);
}

template <typename T>
void avx2(const dsp::Biquad* s, dsp::DirectFormII* st, int count, int n, T* data)
{
    dsp::run_pipelined_avx2(s, st, count, n, data);
}

template <typename T>
void dispatched(const dsp::Biquad* s, dsp::DirectFormII* st, int count, int n, T* data)
{
    dsp::run_pipelined(s, st, count, n, data);
}

} // namespace

TEST(PipelinedCascade, BaselineGivesTheSameBitsAsOneSampleAtATime)
{
    for (const Case& c : cases()) {
        check<float>(c, baseline<float>, true);
        check<double>(c, baseline<double>, true);
    }
}

TEST(PipelinedCascade, Avx2FormAgreesToRounding)
{
    // Has to come before the first AVX2 call, which would be an illegal instruction on a processor
    // without it.
    if (!dsp::has_avx2_form())
        GTEST_SKIP() << "this processor has no AVX2 with FMA";
    for (const Case& c : cases()) {
        check<float>(c, avx2<float>, false);
        check<double>(c, avx2<double>, false);
    }
}

TEST(PipelinedCascade, FormInUseAgreesToRounding)
{
    for (const Case& c : cases()) {
        // Either form may run here, so the comparison uses the tolerance that suits both.
        check<float>(c, dispatched<float>, false);
        check<double>(c, dispatched<double>, false);
    }
    const std::string form = dsp::pipeline_form();
    EXPECT_TRUE(form == "baseline" || (form == "avx2+fma" && dsp::has_avx2_form())) << form;
}
