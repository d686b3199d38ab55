// Calibration, then a retunable IIR filter in direct form II. Its parameter
// set is {sample rate, order, cutoff, 0, ...}; a cutoff published through the
// stream replaces element 2 at the start of the next chunk and the design is
// set up again with the filter state kept.
#ifndef OV_FILTER_PROCESSOR_H
#define OV_FILTER_PROCESSOR_H

#include <cmath>
#include <cstring>

#include "dsp/FilterDesign.h"
#include "dsp/FilterParams.h"
#include "dsp/StateForms.h"
#include "stream/Processor.h"

template <typename T, class D>
class FilterProcessor : public Processor<T> {
public:
    using design_type = dsp::FilterDesign<D, dsp::DirectFormII>;

    // Designs from params, with a zero state.
    FilterProcessor(StreamCore<T>* owner, const dsp::FilterParams& params) : Processor<T>(owner)
    {
        design.set_params(params);
        design.reset();
    }

    void process(int n, const uint16_t* words, T* out) override
    {
        take_published_cutoff();
        calibrate_words(n, words, out, this->stream->chunk_calibration());
        design.process(n, out);
    }

    design_type design;

private:
    // A new value re-runs the set-up with the state kept. Values that could
    // not be a cutoff (nothing published yet: NaN) are left alone.
    void take_published_cutoff()
    {
        const double v = this->stream->published_cutoff();
        if (!(v > 0.0) || !std::isfinite(v) || same_bits(v, design.params()[2]))
            return;
        dsp::FilterParams next = design.params();
        next[2] = v;
        design.set_params(next);
    }

    static bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
};

#endif
