#include "dsp/BilinearDesign.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace dsp {

double normalised_cutoff(double sample_rate, double cutoff)
{
    return std::min(cutoff / sample_rate, max_normalised_cutoff);
}

int bilinear_design(const AnalogPrototype& prototype, Band band, double normalised,
                    Biquad* sections, int capacity)
{
    using cplx = std::complex<double>;
    // Bilinear transform s = (z - 1) / (z + 1): the analog frequency tan(pi f)
    // maps onto the digital frequency f.
    const double warped = std::tan(M_PI * normalised);
    const bool low = band == Band::LowPass;
    // Zeros: all at z = -1 for a low-pass, at z = +1 for a high-pass.
    const double zero_sign = low ? 1.0 : -1.0;
    const int pairs = prototype.order / 2;
    int count = 0;

    auto digital_pole = [&](cplx p) {
        const cplx s = low ? warped * p : warped / p;
        return (1.0 + s) / (1.0 - s);
    };

    for (int i = 0; i < pairs && count < capacity; ++i) {
        const cplx z = digital_pole(prototype.poles[i]);
        Biquad b;
        b.a1 = -2.0 * z.real();
        b.a2 = std::norm(z);
        // Gain 1 at z = 1 (low-pass) or z = -1 (high-pass).
        const double g = low ? (1.0 + b.a1 + b.a2) / 4.0 : (1.0 - b.a1 + b.a2) / 4.0;
        b.b0 = g;
        b.b1 = 2.0 * zero_sign * g;
        b.b2 = g;
        sections[count++] = b;
    }
    if (prototype.order % 2 == 1 && count < capacity) {
        const double z = digital_pole(prototype.poles[pairs]).real();
        Biquad b;
        b.a1 = -z;
        const double g = low ? (1.0 - z) / 2.0 : (1.0 + z) / 2.0;
        b.b0 = g;
        b.b1 = zero_sign * g;
        sections[count++] = b;
    }
    if (count > 0) {
        sections[0].b0 *= prototype.dc_gain;
        sections[0].b1 *= prototype.dc_gain;
        sections[0].b2 *= prototype.dc_gain;
    }
    return count;
}

}  // namespace dsp
