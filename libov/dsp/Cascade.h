// Runs a buffer through a cascade of sections in place. The plain form runs
// one sample through every section before the next sample, unrolled for the
// usual counts (1 to 4) with coefficients and state held in registers; the
// longer direct-form-II cascades of float and double samples run pipelined.
#ifndef OV_DSP_CASCADE_H
#define OV_DSP_CASCADE_H

#include <cmath>
#include <limits>
#include <type_traits>

#include "dsp/Biquad.h"
#include "dsp/DenormalGuard.h"
#include "dsp/PipelinedCascade.h"
#include "dsp/StateForms.h"

namespace dsp {

// A filtered value as a sample: floating-point types take it as it is;
// integer types truncate toward zero and saturate at their range (a low-pass
// overshoots near the ends of the range, where a plain conversion is
// undefined).
template <typename Sample>
inline Sample to_sample(double y)
{
    if constexpr (std::is_floating_point_v<Sample>) {
        return static_cast<Sample>(y);
    } else {
        constexpr double lowest = static_cast<double>(std::numeric_limits<Sample>::min());
        constexpr double highest = static_cast<double>(std::numeric_limits<Sample>::max());
        if (!(y > lowest))  // NaN included
            return std::numeric_limits<Sample>::min();
        if (y >= highest)
            return std::numeric_limits<Sample>::max();
        return static_cast<Sample>(y);
    }
}

namespace detail {

template <int S, class State, typename Sample>
void run_unrolled(const Biquad* sections, State* states, int n, Sample* data)
{
    Biquad c[S];
    State st[S];
    for (int s = 0; s < S; ++s) {
        c[s] = sections[s];
        st[s] = states[s];
    }
    for (int i = 0; i < n; ++i) {
        double x = static_cast<double>(data[i]);
        for (int s = 0; s < S; ++s)
            x = st[s].step(c[s], x);
        data[i] = to_sample<Sample>(x);
    }
    for (int s = 0; s < S; ++s)
        states[s] = st[s];
}

// The unrolled loop for exactly count sections, trying S, S + 1, ... up to
// the cascade's capacity; counts beyond 4 take the plain loop.
template <int S, int MaxSections, class State, typename Sample>
void run_counted(const Biquad* sections, State* states, int count, int n, Sample* data)
{
    if constexpr (S <= MaxSections && S <= 4) {
        if (count == S) {
            run_unrolled<S>(sections, states, n, data);
            return;
        }
        run_counted<S + 1, MaxSections>(sections, states, count, n, data);
    } else {
        for (int i = 0; i < n; ++i) {
            double x = static_cast<double>(data[i]);
            for (int s = 0; s < count; ++s)
                x = states[s].step(sections[s], x);
            data[i] = to_sample<Sample>(x);
        }
    }
}

}  // namespace detail

// Runs count sections (1 ... MaxSections, the capacity of the design that
// made them) over data[0 .. n) in place. Knowing the capacity where it is
// fixed keeps every unrolled form within the design's arrays. Cascades of 2
// to 4 sections in direct form II over float or double run as a pipeline in
// the processor's best form (PipelinedCascade.h).
template <int MaxSections, class State, typename Sample>
void run_cascade(const Biquad* sections, State* states, int count, int n, Sample* data)
{
    static_assert(MaxSections >= 1, "a cascade has at least one section");
    if (n <= 0 || count <= 0 || count > MaxSections)
        return;
    DenormalGuard guard;
    if constexpr (MaxSections >= 2 && std::is_same_v<State, DirectFormII>
                  && (std::is_same_v<Sample, float> || std::is_same_v<Sample, double>)) {
        if (count >= 2 && count <= 4) {
            run_pipelined(sections, states, count, n, data);
            return;
        }
    }
    detail::run_counted<1, MaxSections>(sections, states, count, n, data);
}

}  // namespace dsp

#endif
