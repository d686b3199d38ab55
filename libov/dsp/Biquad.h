// One second-order section of an IIR filter, its denominator normalised so
// that a0 = 1. A first-order section has b2 = a2 = 0.
#ifndef OV_DSP_BIQUAD_H
#define OV_DSP_BIQUAD_H

#include <complex>

namespace dsp {

struct Biquad {
    double b0 = 1.0;
    double b1 = 0.0;
    double b2 = 0.0;
    double a1 = 0.0;
    double a2 = 0.0;
};

// The response of a cascade of sections at the normalised frequency f
// (cycles per sample).
std::complex<double> cascade_response(const Biquad* sections, int count, double f);

}  // namespace dsp

#endif
