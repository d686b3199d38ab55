#include "dsp/AnalogPrototype.h"

#include <algorithm>
#include <cmath>

namespace dsp {

namespace {

int clamp_order(int order)
{
    return std::clamp(order, 1, AnalogPrototype::max_order);
}

// Pole k of 2N equally spaced angles theta_k = pi (2k + 1) / 2N, squeezed onto
// an ellipse with the given semi-axes (1 and 1 for Butterworth).
std::complex<double> ellipse_pole(int k, int order, double real_axis, double imag_axis)
{
    const double theta = M_PI * (2.0 * k + 1.0) / (2.0 * order);
    return {-real_axis * std::sin(theta), imag_axis * std::cos(theta)};
}

AnalogPrototype ellipse_prototype(int order, double real_axis, double imag_axis)
{
    AnalogPrototype p;
    p.order = clamp_order(order);
    int n = 0;
    // k = 0 is the pair nearest the imaginary axis; listing the pairs from the
    // other end puts the sharpest section last in the cascade, where its
    // resonance meets an already smoothed signal.
    for (int k = p.order / 2 - 1; k >= 0; --k)
        p.poles[n++] = ellipse_pole(k, p.order, real_axis, imag_axis);
    if (p.order % 2 == 1)
        p.poles[n++] = {-real_axis, 0.0};
    return p;
}

}  // namespace

AnalogPrototype butterworth_prototype(int order)
{
    return ellipse_prototype(order, 1.0, 1.0);
}

AnalogPrototype chebyshev1_prototype(int order, double ripple_db)
{
    order = clamp_order(order);
    const double eps = std::sqrt(std::pow(10.0, ripple_db / 10.0) - 1.0);
    const double mu = std::asinh(1.0 / eps) / order;
    AnalogPrototype p = ellipse_prototype(order, std::sinh(mu), std::cosh(mu));
    if (order % 2 == 0)
        p.dc_gain = 1.0 / std::sqrt(1.0 + eps * eps);
    return p;
}

}  // namespace dsp
