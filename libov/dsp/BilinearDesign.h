// Digital low- and high-pass filters from an analog prototype: frequency
// pre-warping, low-pass to low- or high-pass transform, bilinear transform,
// and a cascade of second-order sections (one first-order section last for
// odd orders).
#ifndef OV_DSP_BILINEAR_DESIGN_H
#define OV_DSP_BILINEAR_DESIGN_H

#include "dsp/AnalogPrototype.h"
#include "dsp/Biquad.h"

namespace dsp {

enum class Band { LowPass, HighPass };

// The largest normalised cutoff any design accepts: at 0.5 (Nyquist) the
// pre-warp tan(pi f) is infinite and the poles land on the unit circle.
constexpr double max_normalised_cutoff = 0.499999;

// cutoff / sample_rate, clamped to max_normalised_cutoff.
double normalised_cutoff(double sample_rate, double cutoff);

// Writes (order + 1) / 2 sections (at most capacity) and returns their count.
// Low-pass sections have unity gain at DC, high-pass ones at Nyquist; the
// prototype's DC gain goes into the first section.
int bilinear_design(const AnalogPrototype& prototype, Band band, double normalised,
                    Biquad* sections, int capacity);

}  // namespace dsp

#endif
