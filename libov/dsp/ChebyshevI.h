// Chebyshev type I low-pass designs of up to MaxOrder: equiripple pass band
// up to the cutoff, where the response leaves the ripple band. set-up takes
// the order, the sample rate, the cutoff and the ripple in dB.
#ifndef OV_DSP_CHEBYSHEV_I_H
#define OV_DSP_CHEBYSHEV_I_H

#include <algorithm>

#include "dsp/BilinearDesign.h"
#include "dsp/FilterParams.h"
#include "dsp/Sections.h"

namespace dsp {

int design_chebyshev1(Band band, int order, double normalised, double ripple_db,
                      Biquad* sections, int capacity);

template <Band B, int MaxOrder>
class ChebyshevI : public Sections<(MaxOrder + 1) / 2> {
public:
    static constexpr int max_order = MaxOrder;

    void setup(int order, double sample_rate, double cutoff, double ripple_db)
    {
        this->count_ = design_chebyshev1(B, std::clamp(order, 1, MaxOrder),
                                         normalised_cutoff(sample_rate, cutoff), ripple_db,
                                         this->sections_.data(), this->max_sections);
    }
    // Parameter set {sample rate, order, cutoff, ripple}.
    void setup(const FilterParams& p) { setup(static_cast<int>(p[1]), p[0], p[2], p[3]); }
};

template <int MaxOrder>
using ChebyshevILowPass = ChebyshevI<Band::LowPass, MaxOrder>;

}  // namespace dsp

#endif
