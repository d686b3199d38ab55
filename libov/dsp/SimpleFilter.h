// A design run in one of the state forms, one channel, in place. The state
// starts at zero and carries over from call to call; setting the design up
// again keeps it.
#ifndef OV_DSP_SIMPLE_FILTER_H
#define OV_DSP_SIMPLE_FILTER_H

#include <array>

#include "dsp/Cascade.h"

namespace dsp {

template <class Design, class State>
class SimpleFilter : public Design {
public:
    using design_type = Design;
    using state_type = State;

    // Filters data[0 .. n) in place; Sample is float, double or an integer
    // type (see to_sample).
    template <typename Sample>
    void process(int n, Sample* data)
    {
        run_cascade<Design::max_sections>(this->sections(), states_.data(), this->section_count(),
                                          n, data);
    }

    void reset() { states_.fill(State{}); }

    const State* states() const { return states_.data(); }

private:
    std::array<State, Design::max_sections> states_{};
};

}  // namespace dsp

#endif
