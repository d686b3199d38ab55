/*
 * Computes one section straight from cutoff and Q, dividing each coefficient by a0 because Biquad
 * assumes a0 = 1.
 */
#include "dsp/Rbj.h"

#include <cmath>

namespace dsp {

Biquad rbj_section(Band band, double normalised, double q)
{
    const double w0 = 2.0 * M_PI * normalised;
    const double cosw = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    Biquad b;
    if (band == Band::LowPass) {
        // For normalised 0.25 and q = 1, a0 is 1.5, b0 and a2 are 1/3, b1 is 2/3 and a1 is 0, so
        // the DC gain is 1.
        b.b0 = (1.0 - cosw) / 2.0 / a0;
        b.b1 = (1.0 - cosw) / a0;
    } else {
        b.b0 = (1.0 + cosw) / 2.0 / a0;
        b.b1 = -(1.0 + cosw) / a0;
    }
    b.b2 = b.b0;
    b.a1 = -2.0 * cosw / a0;
    b.a2 = (1.0 - alpha) / a0;
    return b;
}

}  // namespace dsp
