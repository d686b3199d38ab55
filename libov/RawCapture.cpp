// The raw capture: a fixed number of 16-bit words from the stream, as they come.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "DeviceHandle.h"
#include "LastError.h"

namespace {

struct RawContext {
    uint16_t* out;
    uint64_t remaining;
};

int ov_raw_data_sink(uint16_t* words, int n, int lost, void* user)
{
    // A reported loss only prints a warning; the copy goes on and nothing in the buffer marks the
    // gap.
    auto* context = static_cast<RawContext*>(user);
    if (lost) {
        std::fputs("warning: data loss detected!\n", stdout);
        std::fflush(stdout);
    }
    // A negative n counts as 0, and the copy never exceeds the room left: with 100 words remaining
    // and a delivery of 512, m is 100 and the other 412 are dropped.
    const uint64_t m = std::min<uint64_t>(static_cast<uint64_t>(std::max(n, 0)), context->remaining);
    std::memcpy(context->out, words, m * sizeof(uint16_t));
    context->out += m;
    context->remaining -= m;
    return context->remaining > 0;
}

}  // namespace

extern "C" int ov_get_raw_data(ov_device* dev, uint64_t count, uint16_t* buffer)
{
    if (!dev)
        return ov_set_error(OV_ERR_INVALID_DEVICE);
    if (!buffer)
        return ov_set_error_message(OV_ERR_INVALID_PARAMETERS, "buff shouldn't be null");
    // The sink works on this stack object, so it must not run after the transfer call has
    // returned.
    RawContext context{buffer, count};
    return ov_start_continuous_transfer(dev, ov_raw_data_sink, &context);
}
