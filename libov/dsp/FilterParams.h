// The parameter set of a design, in a fixed order: [0] sample rate, then the
// design's own: order and cutoff (Butterworth, then the ripple in dB for
// Chebyshev), or cutoff and Q (RBJ). Unused elements are 0.
#ifndef OV_DSP_FILTER_PARAMS_H
#define OV_DSP_FILTER_PARAMS_H

#include <array>

namespace dsp {

using FilterParams = std::array<double, 8>;

}  // namespace dsp

#endif
