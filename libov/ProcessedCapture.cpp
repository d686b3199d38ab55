// The processed capture: 14-bit codes, optionally calibrated to float, and
// with a decimation k above 1 low-pass filtered (third-order Butterworth at
// 24 MHz / k for 80 MHz sampling) before every k-th sample is kept.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>

#include "DeviceHandle.h"
#include "LastError.h"
#include "dsp/CaptureLowPass.h"

namespace {

constexpr uint16_t kCodeMask = 0x3FFF;
// The filter's rate is this constant, not the device's stored rate.
constexpr double kFilterRate = 80000000.0;
constexpr double kFilterCutoff = 24000000.0;
constexpr int kFilterOrder = 3;
// Deliveries are filtered in pieces of at most this many samples, so the
// scratch is the same small block whatever the capture's length.
constexpr int kScratchSamples = 16384;
// Gain-dependent calibration type.
constexpr int kCalibrationType = 4;

struct ProcessedContext {
    void* out;  // float* when calibrating, else uint16_t*
    uint64_t remaining;
    int k;
    float* scratch;
    bool calibrate;
    int phase;
    double scale;
    double offset;
    dsp::CaptureLowPass filter;
};

// Keeps every k-th sample of the filtered piece, counted across pieces and
// deliveries.
template <typename Out, typename Convert>
void keepEveryKth(ProcessedContext* context, int c, Convert convert)
{
    Out* out = static_cast<Out*>(context->out);
    int i = context->phase;
    for (; i < c; i += context->k)
        *out++ = convert(context->scratch[i]);
    context->phase = i - c;
    context->out = out;
}

void processPiece(ProcessedContext* context, const uint16_t* words, int c)
{
    if (context->calibrate) {
        auto calibrated = [context](uint16_t w) {
            return static_cast<float>((w & kCodeMask) * context->scale + context->offset);
        };
        if (context->k == 1) {
            float* out = static_cast<float*>(context->out);
            for (int i = 0; i < c; ++i)
                out[i] = calibrated(words[i]);
            context->out = out + c;
            return;
        }
        for (int i = 0; i < c; ++i)
            context->scratch[i] = calibrated(words[i]);
        context->filter.process(c, context->scratch);
        keepEveryKth<float>(context, c, [](float v) { return v; });
        return;
    }
    if (context->k == 1) {
        uint16_t* out = static_cast<uint16_t*>(context->out);
        for (int i = 0; i < c; ++i)
            out[i] = words[i] & kCodeMask;
        context->out = out + c;
        return;
    }
    for (int i = 0; i < c; ++i)
        context->scratch[i] = static_cast<float>(words[i] & kCodeMask);
    context->filter.process(c, context->scratch);
    // Filtered codes overshoot at steps; they stay codes of the 14-bit range.
    keepEveryKth<uint16_t>(context, c, [](float v) {
        return static_cast<uint16_t>(std::clamp(std::lround(v), 0L, static_cast<long>(kCodeMask)));
    });
}

int ov_processed_data_sink(uint16_t* words, int n, int lost, void* user)
{
    auto* context = static_cast<ProcessedContext*>(user);
    if (lost) {
        std::fputs("warning: data loss detected!\n", stdout);
        std::fflush(stdout);
    }
    const int m = static_cast<int>(
        std::min<uint64_t>(static_cast<uint64_t>(std::max(n, 0)), context->remaining));
    for (int done = 0; done < m;) {
        const int c = std::min(m - done, context->k > 1 ? kScratchSamples : m - done);
        processPiece(context, words + done, c);
        done += c;
    }
    context->remaining -= static_cast<uint64_t>(m);
    return context->remaining > 0;
}

}  // namespace

extern "C" int ov_get_processed_data(ov_device* dev, uint64_t count, int decimation, int calibrate,
                                     void* buffer)
{
    if (!dev)
        return ov_set_error(OV_ERR_INVALID_DEVICE);
    if (!buffer)
        return ov_set_error_message(OV_ERR_INVALID_PARAMETERS, "buff shouldn't be null");

    ProcessedContext context{};
    context.out = buffer;
    context.k = decimation >= 2 ? decimation : 1;
    context.remaining = count * static_cast<uint64_t>(context.k);
    context.calibrate = calibrate != 0;
    context.phase = 0;
    context.scale = 1.0;
    context.offset = 0.0;
    if (context.calibrate) {
        // A calibration that cannot be read would calibrate every sample to 0.
        const ov_calibration pair = ov_get_calibration(dev, kCalibrationType);
        const int error = ov_get_error();
        if (error != OV_OK)
            return error;
        context.scale = pair.scale;
        context.offset = pair.offset;
    }
    std::unique_ptr<float[]> scratch;
    if (context.k > 1) {
        scratch.reset(new (std::nothrow) float[kScratchSamples]);
        if (!scratch)
            return ov_set_error(OV_ERR_OUT_OF_MEMORY);
        context.scratch = scratch.get();
        context.filter.setup(kFilterOrder, kFilterRate, kFilterCutoff / context.k);
    }
    return ov_start_continuous_transfer(dev, ov_processed_data_sink, &context);
}
