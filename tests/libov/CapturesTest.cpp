#include <functional>
#include <string>
#include <vector>

#include "LastError.h"
#include "StreamFixture.h"

namespace {

constexpr uint16_t kSentinel = 0xBEEF;

// First sample the capture sees: packet 0 of the fifth transfer.
uint64_t firstSample(int packetWords)
{
    return 64ull * static_cast<uint64_t>(packetWords);
}

}  // namespace

class Captures : public StreamFixture {};

TEST_F(Captures, RefusedWithoutTransfer)
{
    ov_device* dev = openStreaming();
    ASSERT_NE(dev, nullptr);
    uint16_t buffer[16];
    const struct {
        const char* name;
        std::function<int()> call;
        int rc;
        const char* message;
    } rows[] = {
        {"raw, no device", [&] { return ov_get_raw_data(nullptr, 4, buffer); }, 50, "invalid device"},
        {"raw, no buffer", [&] { return ov_get_raw_data(dev, 4, nullptr); }, 48, "buff shouldn't be null"},
        {"triggered, no device", [&] { return ov_get_raw_data_triggered(nullptr, 4, buffer, 0, 0); },
         50, "invalid device"},
        {"triggered, count 0", [&] { return ov_get_raw_data_triggered(dev, 0, nullptr, 0, 0); }, 0,
         "before"},
        {"triggered, no buffer", [&] { return ov_get_raw_data_triggered(dev, 4, nullptr, 0, 0); }, 48,
         "buff shouldn't be null"},
        {"triggered, mode 9", [&] { return ov_get_raw_data_triggered(dev, 4, buffer, 9, 0); }, 48,
         "invalid trigger mode"},
        {"triggered, mode -1", [&] { return ov_get_raw_data_triggered(dev, 4, buffer, -1, 0); }, 48,
         "invalid trigger mode"},
        {"repeat, count 0", [&] { return ov_get_raw_data_triggered_repeat(dev, 0, buffer, 0, 0, 0); },
         0, "before"},
        {"repeat, no buffer",
         [&] { return ov_get_raw_data_triggered_repeat(dev, 4, nullptr, 0, 0, 2); }, 48,
         "buff shouldn't be null"},
        {"repeat, 0 per trigger",
         [&] { return ov_get_raw_data_triggered_repeat(dev, 4, buffer, 0, 0, 0); }, 48,
         "samples_per_trigger can't be 0"},
        {"repeat, no whole block",
         [&] { return ov_get_raw_data_triggered_repeat(dev, 299, buffer, 0, 0, 300); }, 48,
         "samples_per_trigger can't exceed count"},
        {"repeat, mode 9", [&] { return ov_get_raw_data_triggered_repeat(dev, 4, buffer, 9, 0, 2); },
         48, "invalid trigger mode"},
    };
    for (const auto& row : rows) {
        ov_set_error_message(-1, "before");
        EXPECT_EQ(row.call(), row.rc) << row.name;
        EXPECT_STREQ(ov_get_error_string(), row.message) << row.name;
        EXPECT_TRUE(stream().log().empty()) << row.name;
    }
}

TEST_F(Captures, RawCaptureFillsExactlyCount)
{
    ov_device* dev = openStreaming();
    ASSERT_NE(dev, nullptr);
    const uint64_t count = 30000;  // three packets less a bit
    std::vector<uint16_t> buffer(count + 8, kSentinel);
    EXPECT_EQ(ov_get_raw_data(dev, count, buffer.data()), 0);
    for (uint64_t i = 0; i < count; ++i)
        ASSERT_EQ(buffer[i], rampAt(firstSample(10240) + i)) << i;
    for (uint64_t i = count; i < buffer.size(); ++i)
        EXPECT_EQ(buffer[i], kSentinel);
}

TEST_F(Captures, RawCaptureOfNothingEndsAtFirstPacket)
{
    ov_device* dev = openStreaming();
    ASSERT_NE(dev, nullptr);
    uint16_t buffer[4] = {kSentinel, kSentinel, kSentinel, kSentinel};
    EXPECT_EQ(ov_get_raw_data(dev, 0, buffer), 0);
    EXPECT_EQ(buffer[0], kSentinel);
    EXPECT_EQ(stream().altSetting(), 0);
}

TEST_F(Captures, DataLossIsReportedAndTheWordsGoOn)
{
    ov_device* dev = openStreaming();
    ASSERT_NE(dev, nullptr);
    stream().markLoss(65, 5120, 0);
    const uint64_t count = 3 * 10240;
    std::vector<uint16_t> buffer(count);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(ov_get_raw_data(dev, count, buffer.data()), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "warning: data loss detected!\n");
    // Packets 64, 66 and 67 back to back: the marked one is missing.
    EXPECT_EQ(buffer[10239], rampAt(65 * 10240 - 1));
    EXPECT_EQ(buffer[10240], rampAt(66 * 10240));
}

TEST_F(Captures, TriggerModes)
{
    // Relative to the first sample seen: sync low, high over [100, 200) and
    // from 400 on; trigger high over [0, 50) and [300, 350), low elsewhere.
    const struct {
        int mode;
        uint64_t holdoff;
        uint64_t start;  // of the captured block
    } rows[] = {
        {0, 0, 0},                                        // no trigger
        {1, 0, 100},  {1, 99, 100}, {1, 100, 400}, {1, 150, 400},  // sync rising edge
        {2, 0, 200},                                      // sync falling edge
        {3, 0, 100},  {3, 1000, 100},                     // sync high: no hold-off
        {4, 0, 0},                                        // sync low
        {5, 0, 300},  {5, 49, 300},                       // trigger rising edge
        {6, 0, 50},                                       // trigger falling edge
        {7, 0, 0},                                        // trigger high
        {8, 0, 50},                                       // trigger low
    };
    for (int packetWords : {10240, 64}) {
        for (const auto& row : rows) {
            restart();
            const uint64_t s0 = firstSample(packetWords);
            ovusb::EmulatedStreamSpec desc = unpaced();
            desc.packetWords = packetWords;
            desc.signal.sync.edges = {s0 + 100, s0 + 200, s0 + 400};
            desc.signal.trigger.level = true;
            desc.signal.trigger.edges = {s0 + 50, s0 + 300, s0 + 350};
            ov_device* dev = openStreaming(desc);
            ASSERT_NE(dev, nullptr);
            const uint64_t count = 1000;
            std::vector<uint16_t> buffer(count + 4, kSentinel);
            const std::string what = "mode " + std::to_string(row.mode) + " hold-off " +
                                     std::to_string(row.holdoff) + ", packets of " +
                                     std::to_string(packetWords);
            ASSERT_EQ(ov_get_raw_data_triggered(dev, count, buffer.data(), row.mode, row.holdoff), 0)
                << what;
            for (uint64_t i = 0; i < count; ++i)
                ASSERT_EQ(buffer[i] & 0x3FFF, rampAt(s0 + row.start + i)) << what << ", word " << i;
            EXPECT_EQ(buffer[count], kSentinel) << what;
        }
    }
}

TEST_F(Captures, RepeatedTriggers)
{
    // Sync high for the first half of every 1000 samples; the first sample
    // seen sits 360 samples into such a period.
    const struct {
        int mode;
        std::vector<uint64_t> starts;
    } rows[] = {
        {1, {640, 1640, 2640}},  // each block waits for a rising edge
        {3, {0, 640, 940}},      // each block starts at the next high word, even at once
        {0, {0, 300, 600}},      // back to back
    };
    for (const auto& row : rows) {
        restart();
        ovusb::EmulatedStreamSpec desc = unpaced();
        desc.signal.sync.period = 1000;
        desc.signal.sync.high = 500;
        ov_device* dev = openStreaming(desc);
        ASSERT_NE(dev, nullptr);
        std::vector<uint16_t> buffer(1000, kSentinel);
        ASSERT_EQ(ov_get_raw_data_triggered_repeat(dev, 1000, buffer.data(), row.mode, 0, 300), 0)
            << row.mode;
        const uint64_t s0 = firstSample(10240);
        for (size_t b = 0; b < row.starts.size(); ++b)
            for (uint64_t i = 0; i < 300; ++i)
                ASSERT_EQ(buffer[b * 300 + i] & 0x3FFF, rampAt(s0 + row.starts[b] + i))
                    << "mode " << row.mode << " block " << b << " word " << i;
        // 1000 / 300 = 3 blocks: the last 100 words are left as they were.
        for (size_t i = 900; i < 1000; ++i)
            ASSERT_EQ(buffer[i], kSentinel) << i;
    }
}

TEST_F(Captures, NextTriggerInTheSameDelivery)
{
    // Short blocks in mode 2 (sync falling edge): every block of 50 words
    // and its next trigger lie inside one packet.
    ovusb::EmulatedStreamSpec desc = unpaced();
    desc.signal.sync.period = 200;
    desc.signal.sync.high = 100;
    ov_device* dev = openStreaming(desc);
    ASSERT_NE(dev, nullptr);
    std::vector<uint16_t> buffer(500, kSentinel);
    ASSERT_EQ(ov_get_raw_data_triggered_repeat(dev, 500, buffer.data(), 2, 0, 50), 0);
    const uint64_t s0 = firstSample(10240);
    // s0 mod 200 = 160: low now, high from 40, low again from 140, every 200.
    for (size_t b = 0; b < 10; ++b) {
        const uint64_t start = 140 + 200 * b;
        for (uint64_t i = 0; i < 50; ++i)
            ASSERT_EQ(buffer[b * 50 + i] & 0x3FFF, rampAt(s0 + start + i)) << b;
    }
}
