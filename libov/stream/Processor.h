// The per-stream chain that turns a chunk of raw 16-bit words into samples
// of type T. The stream owns one, builds it at the start of each run and
// calls process once per chunk on the streaming thread.
#ifndef OV_PROCESSOR_H
#define OV_PROCESSOR_H

#include <cstdint>

#include "stream/CalibrationPair.h"
#include "stream/StreamCore.h"

template <typename T>
class Processor {
public:
    explicit Processor(StreamCore<T>* owner) : stream(owner) {}
    Processor(const Processor&) = delete;
    Processor& operator=(const Processor&) = delete;

    // Turns words[0 .. n) into samples in out (which positions: see each
    // processor). Streaming thread; no allocation, no lock.
    virtual void process(int n, const uint16_t* words, T* out) = 0;

    // A new cutoff in Hz at the given sample rate, from any thread. It is
    // published through the stream, never stored in the processor, so the
    // caller does not depend on this processor staying alive; only the
    // retunable filters take it up.
    virtual void set_cutoff(double rate, double cutoff) { stream->publish_cutoff(rate, cutoff); }

    virtual ~Processor() = default;

    StreamCore<T>* stream;  // not owned
};

// The calibration of every processor: T(w & 0x3FFF) * scale + offset,
// computed in T; the two top bits are the digital inputs.
template <typename T>
inline T calibrate_word(uint16_t word, const CalibrationPair<T>& pair)
{
    return static_cast<T>(word & 0x3FFF) * pair.scale + pair.offset;
}

template <typename T>
inline void calibrate_words(int n, const uint16_t* words, T* out, const CalibrationPair<T>& pair)
{
    const T scale = pair.scale;
    const T offset = pair.offset;
    // Fixed blocks of 16 let the compiler vectorise at -O2 (calibration-only
    // streams run at over 1 G words/s this way); the tail goes one by one.
    int i = 0;
    for (; i + 16 <= n; i += 16)
        for (int j = 0; j < 16; ++j)
            out[i + j] = static_cast<T>(words[i + j] & 0x3FFF) * scale + offset;
    for (; i < n; ++i)
        out[i] = static_cast<T>(words[i] & 0x3FFF) * scale + offset;
}

#endif
