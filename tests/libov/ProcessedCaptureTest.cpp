/*
 * Runs ov_get_processed_data against an emulated detector that streams a known ramp or a constant,
 * and compares the caller's buffer with values worked out independently. The expected ramp starts
 * 64 packets into the stream; without decimation it is compared word by word, and with decimation
 * it first goes through a CaptureLowPass of the test's own, from which each k-th value is taken.
 * Calibrated captures fill floats and uncalibrated ones 14-bit codes, so the buffer type has to
 * match the calibrate argument. Refused calls must also leave the stream's log empty.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "StreamFixture.h"
#include "dsp/CaptureLowPass.h"

namespace {

// Larger than 0x3FFF, so no 14-bit code can equal it and a write one element past the requested
// count shows.
constexpr uint16_t kSentinel = 0xBEEF;

// Index in the ramp of the first word a capture returns, 64 packets in: 64 * 10240 = 655360. It
// depends on the packet length, so tests that change packetWords must pass the same number here.
uint64_t firstSample(int packetWords)
{
    return 64ull * static_cast<uint64_t>(packetWords);
}

}  // namespace

class ProcessedCapture : public StreamFixture {};

TEST_F(ProcessedCapture, Refusals)
{
    ov_device* dev = openStreaming();
    ASSERT_NE(dev, nullptr);
    uint16_t buffer[4];
    EXPECT_EQ(ov_get_processed_data(nullptr, 4, 1, 0, buffer), 50);
    EXPECT_EQ(ov_get_processed_data(dev, 4, 1, 0, nullptr), 48);
    EXPECT_STREQ(ov_get_error_string(), "buff shouldn't be null");
    EXPECT_TRUE(stream().log().empty());
}

TEST_F(ProcessedCapture, CalibrationIsCheckedFirst)
{
    // A single detector whose gain switch cannot be read has no usable pair.
    ovusb::EmulatedDeviceSpec desc = withSerial("QRD80-S2345-IC7");
    desc.stream = unpaced();
    detector = plug(desc);
    ov_device* dev = open();
    ASSERT_NE(dev, nullptr);
    detector->injectFault({OV_REQ_READ_PIN, ovusb::Direction::In, ovusb::FaultKind::Stall, 0, -1});
    std::vector<float> buffer(100);
    EXPECT_EQ(ov_get_processed_data(dev, 100, 4, 1, buffer.data()), -1);
    EXPECT_STREQ(ov_get_error_string(), "unable to read gain mode");
    EXPECT_TRUE(stream().log().empty());
    // Uncalibrated, the same detector captures.
    std::vector<uint16_t> codes(100);
    // The injected fault has not been cleared: a capture without calibration must not depend on
    // reading the gain switch.
    EXPECT_EQ(ov_get_processed_data(dev, 100, 4, 0, codes.data()), 0);
}

TEST_F(ProcessedCapture, EveryWordWithoutDecimation)
{
    ovusb::EmulatedStreamSpec desc = unpaced();
    desc.signal.trigger.level = true;  // bit 15 set on every word: masked off
    desc.signal.sync.period = 7;
    desc.signal.sync.high = 3;
    ov_device* dev = openStreaming(desc);
    ASSERT_NE(dev, nullptr);
    const ov_calibration pair = ov_get_calibration(dev, 4);
    const uint64_t count = 25000;
    const uint64_t s0 = firstSample(10240);
    // Factors of 1 and below all mean no decimation. The expected data starts at s0 for each of
    // the six captures, so a capture must not continue where the one before it stopped.
    for (int decimation : {0, 1, -5}) {
        std::vector<uint16_t> codes(count + 2, kSentinel);
        ASSERT_EQ(ov_get_processed_data(dev, count, decimation, 0, codes.data()), 0);
        for (uint64_t i = 0; i < count; ++i)
            ASSERT_EQ(codes[i], rampAt(s0 + i)) << decimation << " " << i;
        EXPECT_EQ(codes[count], kSentinel);

        std::vector<float> watts(count + 2, -1.0f);
        ASSERT_EQ(ov_get_processed_data(dev, count, decimation, 1, watts.data()), 0);
        for (uint64_t i = 0; i < count; ++i)
            ASSERT_EQ(watts[i], static_cast<float>(rampAt(s0 + i) * pair.scale + pair.offset))
                << decimation << " " << i;
        EXPECT_EQ(watts[count], -1.0f);
    }
}

TEST_F(ProcessedCapture, DecimatedThroughTheLowPass)
{
    // Every k-th input word of the filtered stream, counted across
    // deliveries (packets whose length k does not divide) and across the
    // pieces a long packet is filtered in.
    const struct {
        int k;
        int packetWords;
        bool calibrate;
    } rows[] = {
        {4, 10240, false}, {3, 10001, false}, {4, 24575, false},
        {4, 10240, true},  {7, 10001, true},  {2, 24575, true},
    };
    for (const auto& row : rows) {
        restart();
        ovusb::EmulatedStreamSpec desc = unpaced();
        desc.packetWords = row.packetWords;
        ov_device* dev = openStreaming(desc);
        ASSERT_NE(dev, nullptr);
        const ov_calibration pair = ov_get_calibration(dev, 4);
        const uint64_t count = 20000;
        const uint64_t inputs = count * static_cast<uint64_t>(row.k);
        const uint64_t s0 = firstSample(row.packetWords);

        // The same filter run once over the whole input.
        std::vector<float> reference(inputs);
        for (uint64_t i = 0; i < inputs; ++i) {
            const uint16_t code = rampAt(s0 + i);
            // Calibration comes before the filter, as the floats the filter sees are already
            // scaled and offset.
            reference[i] = row.calibrate ? static_cast<float>(code * pair.scale + pair.offset)
                                         : static_cast<float>(code);
        }
        dsp::CaptureLowPass filter;
        // The cutoff follows the factor: for k = 4 it is 6 MHz against an output rate of 20 MHz,
        // which keeps it at 0.6 of the output's Nyquist frequency for each k.
        filter.setup(3, 80000000.0, 24000000.0 / row.k);
        filter.process(static_cast<int>(inputs), reference.data());

        const std::string what = "k " + std::to_string(row.k) + ", packets of " +
                                 std::to_string(row.packetWords) +
                                 (row.calibrate ? ", calibrated" : "");
        if (row.calibrate) {
            std::vector<float> out(count + 2, -1.0f);
            ASSERT_EQ(ov_get_processed_data(dev, count, row.k, 1, out.data()), 0) << what;
            for (uint64_t j = 0; j < count; ++j)
                ASSERT_FLOAT_EQ(out[j], reference[j * row.k]) << what << ", output " << j;
            EXPECT_EQ(out[count], -1.0f) << what;
        } else {
            std::vector<uint16_t> out(count + 2, kSentinel);
            ASSERT_EQ(ov_get_processed_data(dev, count, row.k, 0, out.data()), 0) << what;
            uint16_t lowest = 0xFFFF, highest = 0;
            for (uint64_t j = 0; j < count; ++j) {
                // Rounds first, halves away from zero, and clamps afterwards: -12.6 becomes -13
                // and then 0. The bounds are long literals because std::clamp needs one type for
                // all three arguments.
                const long expected =
                    std::clamp(std::lround(reference[j * row.k]), 0L, 16383L);
                ASSERT_EQ(out[j], expected) << what << ", output " << j;
                lowest = std::min(lowest, out[j]);
                highest = std::max(highest, out[j]);
            }
            // The ramp's fall from 16383 to 0 makes the filter undershoot:
            // rounded and clamped, the codes stay in the 14-bit range.
            EXPECT_EQ(lowest, 0) << what;
            EXPECT_LE(highest, 16383) << what;
            EXPECT_EQ(out[count], kSentinel) << what;
        }
    }
}

TEST_F(ProcessedCapture, FullScaleStepIsClamped)
{
    // A constant at full scale: the filter's step response overshoots from
    // its zero state, and the overshoot is clamped, not wrapped.
    ovusb::EmulatedStreamSpec desc = unpaced();
    desc.signal.kind = ovusb::SignalKind::Constant;
    desc.signal.level = 16383;
    ov_device* dev = openStreaming(desc);
    ASSERT_NE(dev, nullptr);
    std::vector<uint16_t> out(2000);
    // 2000 outputs at k = 4 take 8000 input words, enough for the step response to settle so that
    // the last code is exactly full scale.
    ASSERT_EQ(ov_get_processed_data(dev, out.size(), 4, 0, out.data()), 0);
    EXPECT_LT(out[0], 16383);  // the filter starts from rest
    for (uint16_t code : out)
        ASSERT_LE(code, 16383);
    EXPECT_EQ(out.back(), 16383);
}
