// Rectangular FIR with the downsampling built in: the output due at input
// index s is the mean of the calibrated words s - N + 1 ... s, and only the
// outputs the run keeps are computed (s = phase, phase + k, ...). Words
// before the first word of the run count as 0. The products of a window's
// words that lie in earlier chunks are carried in `products`.
#ifndef OV_SIMPLE_FIR_PROCESSOR_H
#define OV_SIMPLE_FIR_PROCESSOR_H

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

#include "stream/Processor.h"

template <typename T>
class SimpleFIRProcessor : public Processor<T> {
public:
    // The longest window: a tiny cutoff must neither allocate without bound
    // nor overflow the tap count.
    static constexpr int32_t max_taps = 1 << 20;

    // count is clamped to 1 ... max_taps. When the arrays cannot be
    // allocated, allocated() is false and the processor must not be used.
    SimpleFIRProcessor(StreamCore<T>* owner, int32_t count)
        : Processor<T>(owner), taps_count(std::clamp<int32_t>(count, 1, max_taps)),
          taps(new (std::nothrow) T[taps_count]), products(new (std::nothrow) T[taps_count])
    {
        if (!allocated())
            return;
        const T tap = T(1) / static_cast<T>(taps_count);
        std::fill(taps.get(), taps.get() + taps_count, tap);
        std::fill(products.get(), products.get() + taps_count, T(0));
    }

    bool allocated() const { return taps && products; }

    // Writes out[phase], out[phase + k], ... below n.
    void process(int n, const uint16_t* words, T* out) override
    {
        const CalibrationPair<T> pair = this->stream->chunk_calibration();
        const int64_t k = std::max<int32_t>(1, this->stream->downsampling);
        const int64_t count = taps_count;
        const T* tap = taps.get();
        T* product = products.get();

        for (int64_t s = std::max<int32_t>(0, this->stream->phase); s < n + count - 1; s += k) {
            const int64_t g = s - count + 1;  // first word of the window
            if (g >= 0 && s < n) {
                // The whole window lies in this chunk and no later window
                // reuses its products: the same products, summed in the same
                // order, without the round trip through `products`.
                T sum = tap[0] * calibrate_word(words[g], pair);
                for (int64_t i = 1; i < count; ++i)
                    sum += tap[i] * calibrate_word(words[g + i], pair);
                out[s] = sum;
                continue;
            }
            const int64_t lo = std::max<int64_t>(g, 0);
            const int64_t hi = std::min<int64_t>(s + 1, n);
            for (int64_t j = lo; j < hi; ++j)
                product[j - g] = tap[j - g] * calibrate_word(words[j], pair);
            if (s >= n)
                break;  // the next chunk completes this window
            T sum = product[0];
            for (int64_t i = 1; i < count; ++i)
                sum += product[i];
            out[s] = sum;
            // The products from earlier chunks move down k places for the
            // next window, re-weighted for their new taps.
            for (int64_t i = 0; i < -g - k; ++i)
                product[i] = product[i + k] * tap[i] / tap[i + k];
        }
    }

    const int32_t taps_count;
    const std::unique_ptr<T[]> taps;
    const std::unique_ptr<T[]> products;
};

#endif
