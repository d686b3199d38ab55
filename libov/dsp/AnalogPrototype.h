// Analog low-pass prototypes with their pass-band edge at 1 rad/s.
#ifndef OV_DSP_ANALOG_PROTOTYPE_H
#define OV_DSP_ANALOG_PROTOTYPE_H

#include <complex>

namespace dsp {

struct AnalogPrototype {
    static constexpr int max_order = 16;

    int order = 0;
    // One pole of each conjugate pair (order / 2 of them), then the real pole
    // when the order is odd. No finite zeros.
    std::complex<double> poles[max_order];
    // Gain at DC (at Nyquist once turned into a high-pass): 1, or the bottom
    // of the ripple band for an even-order Chebyshev filter, whose response
    // starts there.
    double dc_gain = 1.0;
};

// Orders are clamped to 1 ... max_order.
AnalogPrototype butterworth_prototype(int order);
AnalogPrototype chebyshev1_prototype(int order, double ripple_db);

}  // namespace dsp

#endif
