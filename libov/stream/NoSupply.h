// A supply that hands out the same buffer again and again and never stops the
// run: what the stream's benchmark writes into.
#ifndef OV_NO_SUPPLY_H
#define OV_NO_SUPPLY_H

#include <cstdint>
#include <memory>

#include "ov_stream.h"

template <typename T>
class NoSupply final : public OVStreamSupply<T> {
public:
    // allocated() is false when the arrays could not be had.
    NoSupply(int n, bool with_digital)
        : len(n), buffer(new (std::nothrow) T[n > 0 ? n : 1]),
          digital(with_digital ? new (std::nothrow) uint8_t[n > 0 ? n : 1] : nullptr),
          wanted_digital(with_digital)
    {
    }
    NoSupply(const NoSupply&) = delete;
    NoSupply& operator=(const NoSupply&) = delete;

    bool allocated() const { return buffer && (digital || !wanted_digital); }

    T* get_buffer(int* n) override
    {
        *n = len;
        return buffer.get();
    }
    uint8_t* get_digital_buffer(int) override { return digital.get(); }
    int commit(int, int) override { return 1; }

    int32_t len;
    std::unique_ptr<T[]> buffer;
    std::unique_ptr<uint8_t[]> digital;

private:
    bool wanted_digital;
};

#endif
