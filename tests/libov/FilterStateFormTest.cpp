// The state forms, the cascade runner and the retunable design. The designs'
// coefficients themselves are checked against SciPy by check_filter_designs.py.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <vector>

#include "dsp/Butterworth.h"
#include "dsp/CaptureLowPass.h"
#include "dsp/ChebyshevI.h"
#include "dsp/FilterDesign.h"
#include "dsp/Rbj.h"
#include "dsp/SimpleFilter.h"
#include "dsp/StateForms.h"

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace {

// Excites a filter in three ways at once: an impulse at sample 0, noise throughout and a step of 1
// in the second half. The generator is seeded with a constant, so equal lengths give equal
// signals.
std::vector<double> test_signal(int n)
{
    std::vector<double> x(n);
    uint32_t lcg = 7;
    for (int i = 0; i < n; ++i) {
        lcg = lcg * 1664525u + 1013904223u;
        // The top 24 bits divided by 2^24 lie in [0, 1), so the noise lies in [-0.5, 0.5). For n =
        // 4000 the step begins at sample 2001.
        x[i] = (i == 0 ? 1.0 : 0.0) + double(lcg >> 8) / double(1u << 24) - 0.5 + (i > n / 2);
    }
    return x;
}

// The textbook difference equation of each section, section after section.
std::vector<double> reference_filter(const dsp::Biquad* s, int count, std::vector<double> x)
{
    // Each pass overwrites the samples with one section's output, which is the next section's
    // input. Every section starts from rest.
    for (int k = 0; k < count; ++k) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : x) {
            const double y = s[k].b0 * v + s[k].b1 * x1 + s[k].b2 * x2 - s[k].a1 * y1 - s[k].a2 * y2;
            x2 = x1;
            // Has to come before v is overwritten: v refers to the sample itself, and x1 needs the
            // input, not the output.
            x1 = v;
            y2 = y1;
            y1 = y;
            v = y;
        }
    }
    return x;
}

// Takes the samples by value and filters that copy, so a caller can pass one signal to several
// forms.
template <class Design, class State>
std::vector<double> run_form(const Design& design, std::vector<double> x)
{
    dsp::SimpleFilter<Design, State> f;
    // Assigns only the design part of the filter, the coefficients; the state stays as
    // constructed, at rest.
    static_cast<Design&>(f) = design;
    f.process(static_cast<int>(x.size()), x.data());
    return x;
}

// Both vectors must have the same length, as the loop runs over the first one's.
double max_abs_difference(const std::vector<double>& a, const std::vector<double>& b)
{
    double m = 0;
    for (size_t i = 0; i < a.size(); ++i)
        m = std::max(m, std::abs(a[i] - b[i]));
    return m;
}

// The forms are equal in exact arithmetic but round differently, hence a tolerance of 1e-9 instead
// of equality.
template <class Design>
void expect_all_forms_match_reference(const Design& design, const char* label)
{
    const std::vector<double> x = test_signal(4000);
    const std::vector<double> ref = reference_filter(design.sections(), design.section_count(), x);
    EXPECT_LT(max_abs_difference(run_form<Design, dsp::DirectFormI>(design, x), ref), 1e-9) << label;
    EXPECT_LT(max_abs_difference(run_form<Design, dsp::DirectFormII>(design, x), ref), 1e-9) << label;
    EXPECT_LT(max_abs_difference(run_form<Design, dsp::TransposedDirectFormI>(design, x), ref), 1e-9)
        << label;
    EXPECT_LT(max_abs_difference(run_form<Design, dsp::TransposedDirectFormII>(design, x), ref), 1e-9)
        << label;
}

}  // namespace

// The designs range from a single section to the four of order 8, and include high-passes, whose
// numerators differ from those of the low-passes.
TEST(StateForms, EveryFormRealisesTheSectionsOfEveryDesign)
{
    dsp::ButterworthLowPass<1> b1;
    b1.setup(1, 1.0, 0.05);
    expect_all_forms_match_reference(b1, "butterworth 1");
    dsp::ButterworthLowPass<3> b3;  // odd: a first-order section last
    b3.setup(3, 1.0, 0.2);
    expect_all_forms_match_reference(b3, "butterworth 3");
    dsp::ButterworthLowPass<8> b8;
    b8.setup(8, 1.0, 0.1);
    expect_all_forms_match_reference(b8, "butterworth 8");
    dsp::ButterworthHighPass<4> h4;
    h4.setup(4, 1.0, 0.1);
    expect_all_forms_match_reference(h4, "high-pass 4");
    dsp::ChebyshevILowPass<6> c6;
    c6.setup(6, 1.0, 0.02, 0.05);
    expect_all_forms_match_reference(c6, "chebyshev 6");
    dsp::RbjHighPass r;
    r.setup(1.0, 0.3, 1.0);
    expect_all_forms_match_reference(r, "rbj high-pass");
}

TEST(StateForms, ChunksCarryTheStateExactly)
{
    dsp::SimpleFilter<dsp::ChebyshevILowPass<8>, dsp::DirectFormII> whole, pieces;
    whole.setup(8, 1.0, 0.05, 0.05);
    pieces.setup(8, 1.0, 0.05, 0.05);
    std::vector<double> a = test_signal(3000), b = a;
    whole.process(3000, a.data());
    // Adds up to 3000 and includes single samples as well as an empty chunk, which must leave the
    // state untouched.
    const int chunks[] = {1, 2, 997, 1000, 0, 1000};
    int pos = 0;
    for (int n : chunks) {
        pieces.process(n, b.data() + pos);
        pos += n;
    }
    ASSERT_EQ(pos, 3000);
    // Exact equality, because cutting the signal must not change a single operation on it.
    EXPECT_EQ(a, b);
}

TEST(StateForms, FloatSamplesRunWithDoubleState)
{
    dsp::SimpleFilter<dsp::ButterworthLowPass<4>, dsp::DirectFormII> fd, ff;
    fd.setup(4, 1.0, 0.1);
    ff.setup(4, 1.0, 0.1);
    std::vector<double> d = test_signal(2000);
    std::vector<float> f(d.begin(), d.end());
    // Gives the double filter the samples already rounded to float; otherwise the rounding of the
    // input would count as a difference between the filters.
    for (size_t i = 0; i < d.size(); ++i)
        d[i] = f[i];  // the same input
    fd.process(2000, d.data());
    ff.process(2000, f.data());
    // The bound is relative for large samples and absolute near zero. Float output alone costs
    // about 6e-8 relative, which fits well within 1e-6.
    for (size_t i = 0; i < d.size(); ++i)
        ASSERT_NEAR(f[i], d[i], 1e-6 * (1 + std::abs(d[i]))) << i;
}

TEST(Designs, GainConventions)
{
    const struct {
        const char* label;
        double dc, nyquist;  // expected gains
        // A plain function pointer suffices as the lambdas capture nothing; each one builds its
        // own design and evaluates it at the given frequency.
        std::complex<double> (*response)(double);
    } rows[] = {
        {"butterworth low-pass 6", 1.0, 0.0,
         [](double f) {
             dsp::ButterworthLowPass<6> d;
             d.setup(6, 1.0, 0.2);
             return dsp::cascade_response(d.sections(), d.section_count(), f);
         }},
        {"butterworth high-pass 4", 0.0, 1.0,
         [](double f) {
             dsp::ButterworthHighPass<4> d;
             d.setup(4, 1.0, 0.2);
             return dsp::cascade_response(d.sections(), d.section_count(), f);
         }},
        {"chebyshev 4 (even: bottom of the ripple)", std::pow(10.0, -0.05 / 20), 0.0,
         [](double f) {
             dsp::ChebyshevILowPass<4> d;
             d.setup(4, 1.0, 0.2, 0.05);
             return dsp::cascade_response(d.sections(), d.section_count(), f);
         }},
        {"chebyshev 3 (odd: top of the ripple)", 1.0, 0.0,
         [](double f) {
             dsp::ChebyshevILowPass<3> d;
             d.setup(3, 1.0, 0.2, 0.05);
             return dsp::cascade_response(d.sections(), d.section_count(), f);
         }},
        {"rbj low-pass", 1.0, 0.0,
         [](double f) {
             dsp::RbjLowPass d;
             d.setup(1.0, 0.2, 1.0);
             return dsp::cascade_response(d.sections(), d.section_count(), f);
         }},
        {"rbj high-pass", 0.0, 1.0,
         [](double f) {
             dsp::RbjHighPass d;
             d.setup(1.0, 0.2, 1.0);
             return dsp::cascade_response(d.sections(), d.section_count(), f);
         }},
    };
    for (const auto& row : rows) {
        // Frequencies are fractions of the sample rate, so 0 is DC and 0.5 is Nyquist. An even
        // Chebyshev with 0.05 dB ripple has a DC gain of 10^(-0.05/20), about 0.9943.
        EXPECT_NEAR(std::abs(row.response(0.0)), row.dc, 1e-12) << row.label;
        EXPECT_NEAR(std::abs(row.response(0.5)), row.nyquist, 1e-12) << row.label;
    }
}

TEST(Designs, CutoffAtOrAboveNyquistIsDesignedJustBelowIt)
{
    EXPECT_EQ(dsp::normalised_cutoff(1.0, 0.5), 0.499999);
    // The ratio decides, not the absolute values: 40 MHz at 80 MHz is 0.5 and is lowered just as
    // above.
    EXPECT_EQ(dsp::normalised_cutoff(80e6, 40e6), 0.499999);
    EXPECT_EQ(dsp::normalised_cutoff(1.0, 0.7), 0.499999);
    EXPECT_EQ(dsp::normalised_cutoff(1.0, 0.25), 0.25);

    // Every pole strictly inside the unit circle.
    auto stable = [](const dsp::Biquad* s, int count) {
        for (int i = 0; i < count; ++i) {
            // The poles are the roots of z^2 + a1 z + a2. The square root is complex so that
            // conjugate pairs work too: a1 = 0 and a2 = 0.25 give poles at 0.5i and -0.5i, of
            // magnitude 0.5.
            const std::complex<double> disc = std::sqrt(std::complex<double>(s[i].a1 * s[i].a1 - 4 * s[i].a2));
            if (std::abs((-s[i].a1 + disc) / 2.0) >= 1.0 || std::abs((-s[i].a1 - disc) / 2.0) >= 1.0)
                return false;
        }
        return true;
    };
    // Each design is asked for exactly 0.5, the case in which the lowered cutoff is needed.
    dsp::ButterworthLowPass<8> b;
    b.setup(8, 1.0, 0.5);
    EXPECT_TRUE(stable(b.sections(), b.section_count()));
    dsp::ChebyshevILowPass<8> c;
    c.setup(8, 1.0, 0.5, 0.05);
    EXPECT_TRUE(stable(c.sections(), c.section_count()));
    dsp::RbjLowPass r;
    r.setup(1.0, 0.5, 1.0);
    EXPECT_TRUE(stable(r.sections(), r.section_count()));
    dsp::RbjHighPass h;
    h.setup(1.0, 0.5, 1.0);
    EXPECT_TRUE(stable(h.sections(), h.section_count()));
}

TEST(Designs, OrderIsClampedToTheDesignsRange)
{
    dsp::ButterworthLowPass<4> d;
    // Order 9 is taken as 4, two second-order sections; order 0 below is taken as 1, a single
    // section. Order 3 again needs two, the last of first order.
    d.setup(9, 1.0, 0.1);
    EXPECT_EQ(d.section_count(), 2);
    d.setup(0, 1.0, 0.1);
    EXPECT_EQ(d.section_count(), 1);
    d.setup(3, 1.0, 0.1);
    EXPECT_EQ(d.section_count(), 2);
}

TEST(FilterDesign, NewParametersKeepTheState)
{
    // Retuned at sample 500; the state form's recursion goes on from its
    // state with the new coefficients.
    using Design = dsp::ButterworthLowPass<2>;
    dsp::FilterDesign<Design, dsp::DirectFormII> f;
    f.set_params({2.0, 1.0, 0.1, 0, 0, 0, 0, 0});
    std::vector<double> x = test_signal(1000), y = x;
    f.process(500, y.data());
    // Only the third element changes, from 0.1 to 0.3, between two process calls on the same
    // filter.
    f.set_params({2.0, 1.0, 0.3, 0, 0, 0, 0, 0});
    f.process(500, y.data() + 500);
    EXPECT_EQ(f.params()[2], 0.3);

    Design before, after;
    before.setup(1, 2.0, 0.1);
    after.setup(1, 2.0, 0.3);
    // One state object steps through all 1000 samples and is not reset at sample 500; only the
    // coefficients handed to it change there. A filter that cleared its state on new parameters
    // would differ from sample 500 on.
    dsp::DirectFormII state;
    for (int i = 0; i < 1000; ++i) {
        const double expected = state.step((i < 500 ? before : after).sections()[0], x[i]);
        ASSERT_DOUBLE_EQ(y[i], expected) << i;
    }
}

TEST(CaptureLowPass, IsTheThirdOrderButterworthAndRunsOnCodesToo)
{
    dsp::CaptureLowPass f;
    f.setup(3, 80000000.0, 24000000.0 / 4);
    EXPECT_EQ(f.section_count(), 2);
    // The cutoff is 6 MHz at 80 MHz, which is 0.075 of the sample rate, and a Butterworth gain at
    // its cutoff is 1/sqrt(2) whatever the order.
    EXPECT_NEAR(std::abs(dsp::cascade_response(f.sections(), f.section_count(), 0.075)),
                std::sqrt(0.5), 1e-12);

    // A step to full scale overshoots; codes saturate instead of wrapping,
    // and settle on the input, truncated.
    std::vector<uint16_t> codes(400, 0x3FFF);
    // A zero first sample makes the step start inside the signal, and from rest the output for it
    // must be exactly 0.
    codes[0] = 0;
    f.process(static_cast<int>(codes.size()), codes.data());
    EXPECT_EQ(codes[0], 0);
    EXPECT_EQ(codes.back(), 0x3FFE);  // 16383 less rounding, truncated
    // A step to the top of the range overshoots it: the overshoot saturates
    // rather than wrapping to small values.
    std::vector<uint16_t> top(200, 0xFFFF);
    // A second filter, since the first still holds the state of the previous signal.
    dsp::CaptureLowPass g;
    g.setup(3, 80000000.0, 24000000.0 / 2);
    g.process(static_cast<int>(top.size()), top.data());
    int saturated = 0;
    // The first 20 samples are skipped because the output is still rising from zero there. After
    // that a value below 60000 would mean that an overshoot had wrapped.
    for (size_t i = 20; i < top.size(); ++i) {
        ASSERT_GE(top[i], 60000) << i;
        saturated += top[i] == 0xFFFF;
    }
    // Shows that the overshoot really reached the limit; without it the loop could pass with
    // saturation not exercised.
    EXPECT_GT(saturated, 0);
}

#if defined(__SSE2__)
TEST(Cascade, LeavesTheCallersFloatingPointModeAlone)
{
    // The control bits; the low six are sticky exception flags.
    constexpr unsigned control = ~0x3Fu;
    // Masking matters because ordinary arithmetic may raise the sticky flags. The bits kept
    // include the rounding mode, flush-to-zero and denormals-are-zero, and a change left in them
    // would alter later calculations on the caller's thread.
    const unsigned before = _mm_getcsr() & control;
    dsp::SimpleFilter<dsp::ButterworthLowPass<2>, dsp::DirectFormII> f;
    f.setup(2, 1.0, 0.1);
    std::vector<double> x = test_signal(100);
    f.process(100, x.data());
    EXPECT_EQ(_mm_getcsr() & control, before);
}
#endif
