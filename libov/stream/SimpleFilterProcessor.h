// Calibration, then a fixed IIR filter F (a dsp::SimpleFilter) run over the
// chunk in place. The design is set up once, when the run is built; the
// filter state starts at zero and carries over from chunk to chunk.
#ifndef OV_SIMPLE_FILTER_PROCESSOR_H
#define OV_SIMPLE_FILTER_PROCESSOR_H

#include "stream/Processor.h"

template <typename T, class F>
class SimpleFilterProcessor : public Processor<T>, public F {
public:
    using filter_type = F;

    explicit SimpleFilterProcessor(StreamCore<T>* owner) : Processor<T>(owner) {}

    void process(int n, const uint16_t* words, T* out) override
    {
        calibrate_words(n, words, out, this->stream->chunk_calibration());
        F::process(n, out);
    }
};

#endif
