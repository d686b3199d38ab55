// Second-order low- and high-pass sections from the audio-EQ cookbook
// formulas (Robert Bristow-Johnson). set-up takes the sample rate, the cutoff
// and Q.
#ifndef OV_DSP_RBJ_H
#define OV_DSP_RBJ_H

#include "dsp/BilinearDesign.h"
#include "dsp/FilterParams.h"
#include "dsp/Sections.h"

namespace dsp {

Biquad rbj_section(Band band, double normalised, double q);

template <Band B>
class Rbj : public Sections<1> {
public:
    void setup(double sample_rate, double cutoff, double q)
    {
        sections_[0] = rbj_section(B, normalised_cutoff(sample_rate, cutoff), q);
        count_ = 1;
    }
    // Parameter set {sample rate, cutoff, Q}.
    void setup(const FilterParams& p) { setup(p[0], p[1], p[2]); }
};

using RbjLowPass = Rbj<Band::LowPass>;
using RbjHighPass = Rbj<Band::HighPass>;

}  // namespace dsp

#endif
