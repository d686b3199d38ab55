/*
 * The ripple acts only through the prototype: it shapes the pole ellipse and, for even orders,
 * lowers the DC gain.
 */
#include "dsp/ChebyshevI.h"

namespace dsp {

int design_chebyshev1(Band band, int order, double normalised, double ripple_db,
                      Biquad* sections, int capacity)
{
    return bilinear_design(chebyshev1_prototype(order, ripple_db), band, normalised, sections,
                           capacity);
}

}  // namespace dsp
