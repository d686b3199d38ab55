// A retunable filter: a design with its parameter set, which can be set again
// while the filter runs. A new set re-runs the design's set-up and keeps the
// state, so the output continues without a jump back to rest.
#ifndef OV_DSP_FILTER_DESIGN_H
#define OV_DSP_FILTER_DESIGN_H

#include "dsp/FilterParams.h"
#include "dsp/SimpleFilter.h"

namespace dsp {

template <class Design, class State>
class FilterDesign : public SimpleFilter<Design, State> {
public:
    const FilterParams& params() const { return params_; }

    // Copies the whole set and designs from it; the state stays.
    void set_params(const FilterParams& params)
    {
        params_ = params;
        Design::setup(params_);
    }

private:
    FilterParams params_{};
};

}  // namespace dsp

#endif
