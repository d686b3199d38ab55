// Calibration only: out[i] for every word.
#ifndef OV_CALIBRATED_PROCESSOR_H
#define OV_CALIBRATED_PROCESSOR_H

#include "stream/Processor.h"

template <typename T>
class CalibratedProcessor : public Processor<T> {
public:
    using Processor<T>::Processor;

    void process(int n, const uint16_t* words, T* out) override
    {
        // Asks the stream for its pair once per call, not per word, and writes the n samples
        // straight into out.
        calibrate_words(n, words, out, this->stream->chunk_calibration());
    }
};

#endif
