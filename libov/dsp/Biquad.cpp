/*
 * Multiplies the transfer functions of the sections at one point of the unit circle to get the
 * response of the whole cascade.
 */
#include "dsp/Biquad.h"

#include <cmath>

namespace dsp {

std::complex<double> cascade_response(const Biquad* sections, int count, double f)
{
    const double w = 2.0 * M_PI * f;
    const std::complex<double> z1 = std::polar(1.0, -w);  // z^-1
    const std::complex<double> z2 = z1 * z1;
    // With count 0 this stays 1, the response of a plain pass-through.
    std::complex<double> h = 1.0;
    for (int i = 0; i < count; ++i) {
        const Biquad& s = sections[i];
        h *= (s.b0 + s.b1 * z1 + s.b2 * z2) / (1.0 + s.a1 * z1 + s.a2 * z2);
    }
    return h;
}

}  // namespace dsp
