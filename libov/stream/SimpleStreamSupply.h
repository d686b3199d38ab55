// A supply that fills one caller's array of a fixed length, in pieces of at
// most `chunk` samples, and stops the run when it is full.
#ifndef OV_SIMPLE_STREAM_SUPPLY_H
#define OV_SIMPLE_STREAM_SUPPLY_H

#include <algorithm>
#include <cstdint>

#include "ov_stream.h"

template <typename T>
class SimpleStreamSupply final : public OVStreamSupply<T> {
public:
    SimpleStreamSupply(T* out, uint8_t* digital_out, int32_t n)
        : buffer(out), digital(digital_out), total(n)
    {
    }

    T* get_buffer(int* n) override
    {
        *n = std::min(chunk, total - pos);
        return buffer + pos;
    }
    uint8_t* get_digital_buffer(int) override { return digital ? digital + pos : nullptr; }
    int commit(int n, int) override
    {
        pos += n;
        return pos < total ? 1 : 0;
    }

    T* buffer;         // not owned
    uint8_t* digital;  // not owned; may be null
    int32_t pos = 0;
    int32_t total;
    int32_t chunk = 131072;
};

#endif
