// The anti-alias low-pass of the decimating processed capture: third-order
// Butterworth, direct form II. Set it up with
//     filter.setup(3, 80000000.0, 24000000.0 / k);
// and run it in place over the capture's samples with filter.process(n, data)
// (float or double; 16-bit codes truncate and saturate).
#ifndef OV_DSP_CAPTURE_LOW_PASS_H
#define OV_DSP_CAPTURE_LOW_PASS_H

#include "dsp/Butterworth.h"
#include "dsp/SimpleFilter.h"
#include "dsp/StateForms.h"

namespace dsp {

using CaptureLowPass = SimpleFilter<ButterworthLowPass<3>, DirectFormII>;

}  // namespace dsp

#endif
