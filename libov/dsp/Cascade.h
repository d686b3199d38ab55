// Runs a buffer through a cascade of sections in place, one sample through
// every section before the next sample. Section states are independent
// dependency chains, so the processor overlaps the sections of one sample;
// for the usual counts (1 to 4) the loop is unrolled with coefficients and
// state held in registers.
#ifndef OV_DSP_CASCADE_H
#define OV_DSP_CASCADE_H

#include <cmath>
#include <limits>
#include <type_traits>

#include "dsp/Biquad.h"
#include "dsp/DenormalGuard.h"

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

}  // namespace detail

template <class State, typename Sample>
void run_cascade(const Biquad* sections, State* states, int count, int n, Sample* data)
{
    if (n <= 0 || count <= 0)
        return;
    DenormalGuard guard;
    switch (count) {
    case 1: detail::run_unrolled<1>(sections, states, n, data); return;
    case 2: detail::run_unrolled<2>(sections, states, n, data); return;
    case 3: detail::run_unrolled<3>(sections, states, n, data); return;
    case 4: detail::run_unrolled<4>(sections, states, n, data); return;
    default:
        for (int i = 0; i < n; ++i) {
            double x = static_cast<double>(data[i]);
            for (int s = 0; s < count; ++s)
                x = states[s].step(sections[s], x);
            data[i] = to_sample<Sample>(x);
        }
    }
}

}  // namespace dsp

#endif
