/*
 * Passes the Butterworth prototype's poles to the bilinear transform, which fills the caller's
 * sections.
 */
#include "dsp/Butterworth.h"

namespace dsp {

int design_butterworth(Band band, int order, double normalised, Biquad* sections, int capacity)
{
    return bilinear_design(butterworth_prototype(order), band, normalised, sections, capacity);
}

}  // namespace dsp
