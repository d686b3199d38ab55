// The per-block copies of the stream: the digital bytes of a chunk, and the
// kept samples of a decimated chunk with their bytes.
//
// They work on local, restrict-qualified pointers and counts only. A byte
// store may alias anything, so loops that store bytes through the stream's
// own fields (out_pos, digital_buffer) make the compiler reload those fields
// after every store and keep it from vectorising; written this way the
// digital split runs at memory speed.
#ifndef OV_STREAM_BLOCK_COPY_H
#define OV_STREAM_BLOCK_COPY_H

#include <cstdint>

namespace block_copy {

// The two digital inputs of a word: bit 0 sync (word bit 14), bit 1 trigger (bit 15).
inline uint8_t digital_byte(uint16_t word)
{
    return static_cast<uint8_t>(word >> 14);
}

// bytes[i] = the digital byte of words[i], for i in [0, n).
inline void split_digital(int32_t n, const uint16_t* __restrict words, uint8_t* __restrict bytes)
{
    // Fixed blocks of 32 let the compiler vectorise at -O2 (its cheap cost
    // model takes no loop that needs a remainder); the tail goes one by one.
    int32_t i = 0;
    for (; i + 32 <= n; i += 32)
        for (int32_t j = 0; j < 32; ++j)
            bytes[i + j] = digital_byte(words[i + j]);
    for (; i < n; ++i)
        bytes[i] = digital_byte(words[i]);
}

// Copies samples[phase], samples[phase + k], ... below c to out (and the
// digital bytes of the same words to digital, when not null). Returns the
// number copied; phase becomes the index of the first kept word of the next
// chunk (0 ... k - 1).
template <typename T>
inline int32_t pick_kept(int32_t c, int32_t k, int32_t& phase, const T* __restrict samples,
                         const uint16_t* __restrict words, T* __restrict out,
                         uint8_t* __restrict digital)
{
    int32_t i = phase;
    int32_t kept = 0;
    if (digital) {
        for (; i < c; i += k, ++kept) {
            out[kept] = samples[i];
            digital[kept] = digital_byte(words[i]);
        }
    } else {
        for (; i < c; i += k, ++kept)
            out[kept] = samples[i];
    }
    phase = i - c;
    return kept;
}

// The phase after a chunk of c words that is processed but not kept.
inline int32_t skip_phase(int32_t c, int32_t k, int32_t phase)
{
    if (phase >= c)
        return phase - c;
    // The first multiple step at or past c.
    const int32_t steps = (c - phase + k - 1) / k;
    return phase + steps * k - c;
}

}  // namespace block_copy

#endif
