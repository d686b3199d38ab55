// Butterworth low- and high-pass designs of up to MaxOrder. set-up takes the
// order, the sample rate and the cutoff in the same unit as the rate; the
// order is clamped to 1 ... MaxOrder.
#ifndef OV_DSP_BUTTERWORTH_H
#define OV_DSP_BUTTERWORTH_H

#include <algorithm>

#include "dsp/BilinearDesign.h"
#include "dsp/FilterParams.h"
#include "dsp/Sections.h"

namespace dsp {

// Returns the number of sections written.
int design_butterworth(Band band, int order, double normalised, Biquad* sections, int capacity);

template <Band B, int MaxOrder>
class Butterworth : public Sections<(MaxOrder + 1) / 2> {
public:
    static constexpr int max_order = MaxOrder;

    void setup(int order, double sample_rate, double cutoff)
    {
        this->count_ = design_butterworth(B, std::clamp(order, 1, MaxOrder),
                                          normalised_cutoff(sample_rate, cutoff),
                                          this->sections_.data(), this->max_sections);
    }
    // Parameter set {sample rate, order, cutoff}; the order is the integer part.
    void setup(const FilterParams& p) { setup(static_cast<int>(p[1]), p[0], p[2]); }
};

template <int MaxOrder>
using ButterworthLowPass = Butterworth<Band::LowPass, MaxOrder>;
template <int MaxOrder>
using ButterworthHighPass = Butterworth<Band::HighPass, MaxOrder>;

}  // namespace dsp

#endif
