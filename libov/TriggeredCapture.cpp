// Triggered captures: blocks of raw words that each start at an edge or a
// level of the sync (bit 14) or trigger (bit 15) input.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "DeviceHandle.h"
#include "LastError.h"

namespace {

struct ov_trigger_state {
    uint32_t triggered;
    uint32_t armed;
    uint64_t holdoff;  // words of the opposite level needed to arm
    uint64_t count;    // such words seen since the last arming reset
    uint32_t bit;      // 14 sync, 15 trigger
    uint32_t level;    // the level that fires
    int mode;
};

struct TriggeredContext {
    uint16_t* out;
    uint64_t blockRemaining;
    uint64_t blocksRemaining;
    uint64_t blockLength;
    ov_trigger_state trigger;
};

// Mode: input bit, firing level, and whether it is a level trigger (armed at
// once) rather than an edge (armed after the hold-off).
int ov_trigger_arm(ov_trigger_state* t)
{
    t->triggered = 0;
    t->armed = 0;
    t->count = 0;
    switch (t->mode) {
    case 0: t->triggered = 1; t->armed = 1; return OV_OK;
    case 1: t->bit = 14; t->level = 1; return OV_OK;
    case 2: t->bit = 14; t->level = 0; return OV_OK;
    case 3: t->bit = 14; t->level = 1; t->armed = 1; return OV_OK;
    case 4: t->bit = 14; t->level = 0; t->armed = 1; return OV_OK;
    case 5: t->bit = 15; t->level = 1; return OV_OK;
    case 6: t->bit = 15; t->level = 0; return OV_OK;
    case 7: t->bit = 15; t->level = 1; t->armed = 1; return OV_OK;
    case 8: t->bit = 15; t->level = 0; t->armed = 1; return OV_OK;
    default: return ov_set_error_message(OV_ERR_INVALID_PARAMETERS, "invalid trigger mode");
    }
}

int ov_triggered_data_sink(uint16_t* words, int n, int lost, void* user)
{
    auto* context = static_cast<TriggeredContext*>(user);
    ov_trigger_state& t = context->trigger;
    if (lost) {
        std::fputs("warning: data loss detected!\n", stdout);
        std::fflush(stdout);
    }
    int i = 0;
    for (;;) {
        if (!t.triggered) {
            // Arming: enough words away from the firing level. Words at the
            // firing level do not start the count again.
            while (!t.armed && i < n) {
                if (((words[i] >> t.bit) & 1u) != t.level && ++t.count > t.holdoff)
                    t.armed = 1;
                ++i;
            }
            if (!t.armed)
                return 1;
            while (i < n && ((words[i] >> t.bit) & 1u) != t.level)
                ++i;
            if (i >= n)
                return 1;
            t.triggered = 1;  // the block starts at this word
        }
        const uint64_t c = std::min<uint64_t>(static_cast<uint64_t>(n - i), context->blockRemaining);
        std::memcpy(context->out, words + i, c * sizeof(uint16_t));
        context->out += c;
        context->blockRemaining -= c;
        i += static_cast<int>(c);
        if (context->blockRemaining > 0)
            return 1;
        // Block complete: the next one waits for its own trigger, which may
        // lie in the rest of this delivery.
        context->blockRemaining = context->blockLength;
        --context->blocksRemaining;
        ov_trigger_arm(&t);
        if (context->blocksRemaining == 0)
            return 0;
        if (i >= n)
            return 1;
    }
}

int capture(ov_device* dev, uint16_t* buffer, int mode, uint64_t holdoff, uint64_t blockLength,
            uint64_t blocks)
{
    TriggeredContext context{buffer, blockLength, blocks, blockLength,
                             ov_trigger_state{0, 0, holdoff, 0, 14, 1, mode}};
    const int rc = ov_trigger_arm(&context.trigger);
    if (rc != OV_OK)
        return rc;
    return ov_start_continuous_transfer(dev, ov_triggered_data_sink, &context);
}

}  // namespace

extern "C" {

int ov_get_raw_data_triggered(ov_device* dev, uint64_t count, uint16_t* buffer, int mode,
                              uint64_t holdoff)
{
    if (!dev)
        return ov_set_error(OV_ERR_INVALID_DEVICE);
    if (count == 0)
        return OV_OK;
    if (!buffer)
        return ov_set_error_message(OV_ERR_INVALID_PARAMETERS, "buff shouldn't be null");
    return capture(dev, buffer, mode, holdoff, count, 1);
}

int ov_get_raw_data_triggered_repeat(ov_device* dev, uint64_t count, uint16_t* buffer, int mode,
                                     uint64_t holdoff, uint64_t samples_per_trigger)
{
    if (!dev)
        return ov_set_error(OV_ERR_INVALID_DEVICE);
    if (count == 0)
        return OV_OK;
    if (!buffer)
        return ov_set_error_message(OV_ERR_INVALID_PARAMETERS, "buff shouldn't be null");
    if (samples_per_trigger == 0)
        return ov_set_error_message(OV_ERR_INVALID_PARAMETERS, "samples_per_trigger can't be 0");
    // Not even one block fits: the capture would write past the buffer and,
    // with no block to count down, never end.
    if (count < samples_per_trigger)
        return ov_set_error_message(OV_ERR_INVALID_PARAMETERS,
                                    "samples_per_trigger can't exceed count");
    return capture(dev, buffer, mode, holdoff, samples_per_trigger, count / samples_per_trigger);
}

}  // extern "C"
