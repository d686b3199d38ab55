#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "LibusbBridgeFixture.h"

namespace {

constexpr int kPacketWords = 10240;  // the emulator's default packet
constexpr int kPacketsPerTransfer = 16;
constexpr size_t kTransferBytes = 16 * 49152;
// The four warm-up transfers are never delivered; their samples make a
// whole number of ramp periods, so the first delivered code is 0.
constexpr uint64_t kWarmUpSamples = 4ull * kPacketsPerTransfer * kPacketWords;
static_assert(kWarmUpSamples % 16384 == 0, "the first delivered code is 0");

// Follows the ramp word by word across every delivery of a stream.
struct RampCheck {
    uint64_t next = 0;      // index of the next expected sample
    uint64_t bad = 0;       // words that broke the ramp
    uint64_t packets = 0;
    uint64_t wrongSizes = 0;
    uint64_t lost = 0;
    uint64_t stopAfter = 0;  // packets; 0: never stop
    std::atomic<bool>* stop = nullptr;
    int expectedWords = kPacketWords;

    int take(const uint16_t* words, int n, int dataLost)
    {
        ++packets;
        lost += dataLost != 0;
        wrongSizes += n != expectedWords;
        for (int i = 0; i < n; ++i, ++next)
            bad += words[i] != static_cast<uint16_t>(next & 0x3FFF);
        if (stopAfter && packets >= stopAfter)
            return 0;
        return stop && stop->load() ? 0 : 1;
    }
    static int callback(uint16_t* words, int n, int dataLost, void* self)
    {
        return static_cast<RampCheck*>(self)->take(words, n, dataLost);
    }
};

}  // namespace

class LibusbStream : public LibusbBridgeFixture {
protected:
    ov_device* openOne(const ovusb::EmulatedDeviceSpec& desc)
    {
        det = bridge->plug(desc, 2, {3});
        startLibusb();
        return keep(ov_open_device());
    }
    usbfs::UsbfsDevice& usbfsDevice() { return bridge->device(det); }

    std::shared_ptr<ovusb::EmulatedDetector> det;
};

TEST_F(LibusbStream, StreamRunDeliversEveryWordInOrder)
{
    ov_device* dev = openOne(detector());
    ASSERT_NE(dev, nullptr);

    RampCheck ramp;
    ramp.stopAfter = 50 * kPacketsPerTransfer;
    EXPECT_EQ(ov_start_continuous_transfer(dev, RampCheck::callback, &ramp), 0);
    EXPECT_EQ(ramp.packets, ramp.stopAfter);
    EXPECT_EQ(ramp.bad, 0u);
    EXPECT_EQ(ramp.wrongSizes, 0u);
    EXPECT_EQ(ramp.lost, 0u);

    // Sixteen transfers of 16 packets of 49152 bytes were in flight at once,
    // all were collected, and the interface went back to setting 0.
    const usbfs::UrbCounts counts = usbfsDevice().counts();
    EXPECT_EQ(counts.mostQueuedBytes, 16 * kTransferBytes);
    EXPECT_EQ(counts.isoSubmitted, counts.isoReaped + counts.isoDiscarded);
    EXPECT_EQ(counts.isoDiscarded, 0);
    EXPECT_EQ(counts.shutdownReaped, 0);
    EXPECT_EQ(det->stream().altSetting(), 0);

    // A second run on the same handle starts afresh.
    RampCheck again;
    again.stopAfter = 5 * kPacketsPerTransfer;
    EXPECT_EQ(ov_start_continuous_transfer(dev, RampCheck::callback, &again), 0);
    EXPECT_EQ(again.bad, 0u);
    EXPECT_EQ(ov_is_okay(dev), 0);
}

// libusb parses the descriptors; the library derives the packet size from
// them. Every word must land where that size says.
TEST_F(LibusbStream, PacketSizeFollowsTheEndpointDescriptors)
{
    struct Shape {
        uint16_t maxPacket;
        uint8_t burst;
        uint8_t mult;
        int words;  // the device's packet, at most half the packet size
    };
    const Shape shapes[] = {
        {1024, 15, 2, 10240},  // 49152 bytes
        {1024, 3, 0, 2048},    // 4096
        {512, 0, 0, 256},      // 512, a full packet every time
        {1024, 15, 1, 16384},  // 32768, full
    };
    int bus = 1;
    std::vector<std::shared_ptr<ovusb::EmulatedDetector>> dets;
    for (const Shape& s : shapes) {
        ovusb::EmulatedDeviceSpec desc = detector();
        desc.serial = "QRD80-D000" + std::to_string(bus) + "-IC7";
        desc.stream.endpoint.maxPacketSize = s.maxPacket;
        desc.stream.endpoint.maxBurst = s.burst;
        desc.stream.endpoint.mult = s.mult;
        desc.stream.packetWords = s.words;
        dets.push_back(bridge->plug(desc, 1, {bus++}));
    }
    startLibusb();
    for (size_t i = 0; i < dets.size(); ++i) {
        SCOPED_TRACE("endpoint " + std::to_string(shapes[i].maxPacket) + " burst " +
                     std::to_string(shapes[i].burst) + " mult " + std::to_string(shapes[i].mult));
        ov_device* dev = keep(ov_open_from_serial(dets[i]->desc().serial.c_str()));
        ASSERT_NE(dev, nullptr);
        RampCheck ramp;
        ramp.expectedWords = shapes[i].words;
        ramp.next = 4ull * kPacketsPerTransfer * shapes[i].words;
        ramp.stopAfter = 12 * kPacketsPerTransfer;
        EXPECT_EQ(ov_start_continuous_transfer(dev, RampCheck::callback, &ramp), 0);
        EXPECT_EQ(ramp.packets, ramp.stopAfter);
        EXPECT_EQ(ramp.bad, 0u);
        EXPECT_EQ(ramp.wrongSizes, 0u);
        const size_t packetBytes = size_t(shapes[i].maxPacket) * (shapes[i].burst + 1) * (shapes[i].mult + 1);
        EXPECT_EQ(bridge->device(dets[i]).counts().mostQueuedBytes, 16 * 16 * packetBytes);
    }
}

TEST_F(LibusbStream, AnEndpointThatIsNotIsochronousIsNotStreamed)
{
    ovusb::EmulatedDeviceSpec desc = detector();
    desc.stream.endpoint.attributes = 0x05;  // isochronous, asynchronous: not exactly 1
    ov_device* dev = openOne(desc);
    ASSERT_NE(dev, nullptr);
    uint16_t words[16];
    EXPECT_EQ(ov_get_raw_data(dev, 16, words), OV_ERR_USB);
    EXPECT_STREQ(ov_get_error_string(), "unable to get endpoint");
    EXPECT_EQ(usbfsDevice().counts().isoSubmitted, 0);
    EXPECT_EQ(det->stream().altSetting(), 0);
}

TEST_F(LibusbStream, RawCaptureHoldsEveryWord)
{
    ov_device* dev = openOne(detector());
    ASSERT_NE(dev, nullptr);

    const uint64_t count = 1000003;  // not a whole number of packets
    std::vector<uint16_t> words(count + 16, 0xEEEE);
    EXPECT_EQ(ov_get_raw_data(dev, count, words.data()), 0);
    uint64_t bad = 0;
    for (uint64_t i = 0; i < count; ++i)
        bad += words[i] != static_cast<uint16_t>(i & 0x3FFF);
    EXPECT_EQ(bad, 0u);
    for (uint64_t i = count; i < words.size(); ++i)
        EXPECT_EQ(words[i], 0xEEEE) << "written past the end at " << i;
    const usbfs::UrbCounts counts = usbfsDevice().counts();
    EXPECT_EQ(counts.isoSubmitted, counts.isoReaped + counts.isoDiscarded);
}

TEST_F(LibusbStream, TestPatternsSetByRequestsShowInTheStream)
{
    ov_device* dev = openOne(detector());
    ASSERT_NE(dev, nullptr);
    ASSERT_EQ(ov_test_user(dev, 0x1234), 0);
    std::vector<uint16_t> words(50000);
    ASSERT_EQ(ov_get_raw_data(dev, words.size(), words.data()), 0);
    size_t other = 0;
    for (uint16_t w : words)
        other += (w & 0x3FFF) != 0x1234;
    EXPECT_EQ(other, 0u);
}

TEST_F(LibusbStream, UnplugDuringAStreamEndsItWithAnError)
{
    ov_device* dev = openOne(detector());
    ASSERT_NE(dev, nullptr);

    // The cable goes in the middle of a delivery, from the streaming thread.
    struct Unplugging : RampCheck {
        std::function<void()> pull;
        uint64_t at = 0;
    } ramp;
    ramp.at = 6 * kPacketsPerTransfer + 3;
    ramp.stopAfter = 100000;  // a bound, should the unplug go unnoticed
    ramp.pull = [this] { bridge->unplug(det); };
    auto callback = [](uint16_t* words, int n, int dataLost, void* self) {
        auto* r = static_cast<Unplugging*>(self);
        const int more = r->take(words, n, dataLost);
        if (r->packets == r->at)
            r->pull();
        return more;
    };
    EXPECT_EQ(ov_start_continuous_transfer(dev, callback, &ramp), OV_ERR_USB);
    // What had arrived before the cable went is still delivered, intact.
    EXPECT_GE(ramp.packets, ramp.at);
    EXPECT_LT(ramp.packets, ramp.at + 16u * kPacketsPerTransfer);
    EXPECT_EQ(ramp.bad, 0u);

    // The transfers still queued ended with -ESHUTDOWN, the device then
    // answered ENODEV, and nothing was left in flight.
    const usbfs::UrbCounts counts = usbfsDevice().counts();
    EXPECT_GE(counts.shutdownReaped, 1);
    EXPECT_GE(counts.goneAnswers, 1);
    EXPECT_EQ(counts.isoSubmitted, counts.isoReaped + counts.isoDiscarded + counts.shutdownReaped);

    // libusb heard the "remove" event; the handle fails cleanly and closes.
    EXPECT_TRUE(eventually([] { return listed() == 0; }));
    EXPECT_EQ(ov_is_okay(dev), OV_ERR_USB);
    EXPECT_EQ(ov_set_antialias(dev, 1), OV_ERR_USB);
    close(dev);
}

TEST_F(LibusbStream, UnplugDuringACaptureEndsItWithAnError)
{
    ov_device* dev = openOne(detector());
    ASSERT_NE(dev, nullptr);
    // Gone when the library queues its 27th transfer: the resubmission after
    // the 11th completion, of which the 5th to the 11th were delivered.
    usbfsDevice().unplugAtIsoSubmission(27);

    const uint64_t count = 4000000;
    std::vector<uint16_t> words(count, 0xEEEE);
    EXPECT_EQ(ov_get_raw_data(dev, count, words.data()), OV_ERR_USB);
    const uint64_t delivered = 7ull * kPacketsPerTransfer * kPacketWords;
    uint64_t bad = 0;
    for (uint64_t i = 0; i < delivered; ++i)
        bad += words[i] != static_cast<uint16_t>(i & 0x3FFF);
    EXPECT_EQ(bad, 0u);
    EXPECT_EQ(words[delivered], 0xEEEE);
    const usbfs::UrbCounts counts = usbfsDevice().counts();
    EXPECT_GE(counts.shutdownReaped, 1);
    EXPECT_GE(counts.goneAnswers, 1);
    EXPECT_EQ(counts.isoSubmitted, counts.isoReaped + counts.isoDiscarded + counts.shutdownReaped);

    bridge->announceRemoval(det);
    EXPECT_TRUE(eventually([] { return listed() == 0; }));
    // The handle fails cleanly from now on.
    EXPECT_EQ(ov_get_raw_data(dev, 16, words.data()), OV_ERR_USB);
    EXPECT_EQ(ov_read_antialias(dev), -1);
}

TEST_F(LibusbStream, ControlRequestsFromASecondThreadDuringAStream)
{
    // Small packets: each pass of libusb's event handling is short, so the
    // requests interleave with many transfers.
    ovusb::EmulatedDeviceSpec desc = detector();
    desc.stream.endpoint.maxBurst = 0;
    desc.stream.endpoint.mult = 0;
    desc.stream.packetWords = 512;
    ov_device* dev = openOne(desc);
    ASSERT_NE(dev, nullptr);

    std::atomic<bool> stop{false};
    RampCheck ramp;
    ramp.expectedWords = 512;
    ramp.next = 4ull * kPacketsPerTransfer * 512;
    ramp.stop = &stop;
    ramp.stopAfter = 1000000;  // a bound, should the other thread never finish
    int result = -1;
    std::thread source([&] {
        result = ov_start_continuous_transfer(dev, RampCheck::callback, &ramp);
    });
    ASSERT_TRUE(eventually([&] { return usbfsDevice().counts().isoReaped > 8; }));
    const int reapedBefore = usbfsDevice().counts().isoReaped;

    const int rounds = 60;
    int failures = 0;
    for (int i = 0; i < rounds; ++i) {
        failures += ov_is_okay(dev) != 0;
        failures += ov_set_antialias(dev, i & 1) != 0;
        failures += ov_read_antialias(dev) != (i & 1);
        ov_port_config c{};
        failures += ov_port_pwm(dev, 1, static_cast<uint32_t>(i), 1000) != 0;
        failures += ov_port_read_config(dev, 1, &c) != 0 || c.high != static_cast<uint32_t>(i);
        // Listing opens the streaming detector a second time, without claiming.
        if (i % 10 == 0)
            failures += listed() != 1;
    }
    const int reapedDuring = usbfsDevice().counts().isoReaped - reapedBefore;
    stop = true;
    source.join();

    EXPECT_EQ(failures, 0);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ramp.bad, 0u);
    EXPECT_EQ(ramp.lost, 0u);
    EXPECT_EQ(ramp.wrongSizes, 0u);
    EXPECT_GT(reapedDuring, 0);  // the stream ran while the requests went
    EXPECT_EQ(usbfsDevice().controlLog().size() >= 5u * rounds, true);
}

// Per-packet results travel through usbfs and libusb to the library: a
// damaged or babbling packet is skipped and flags the next delivery as lost,
// a short one is delivered with its own length.
TEST_F(LibusbStream, PacketStatusesAndLengthsReachTheLibrary)
{
    ov_device* dev = openOne(detector());
    ASSERT_NE(dev, nullptr);
    constexpr uint64_t first = 4 * kPacketsPerTransfer;  // the first delivered packet
    det->stream().setPacketStatus(first + 2, -18);      // lost on the bus
    det->stream().setPacketLength(first + 5, 100);      // 50 words
    det->stream().setPacketLength(first + 9, 49152 + 2);  // longer than its slot

    struct Delivery {
        int words;
        uint16_t firstWord;
        int lost;
    };
    struct Recorder {
        std::vector<Delivery> got;
    } recorder;
    auto callback = [](uint16_t* words, int n, int lost, void* self) {
        auto* r = static_cast<Recorder*>(self);
        r->got.push_back({n, words[0], lost});
        return r->got.size() < 12 ? 1 : 0;
    };
    EXPECT_EQ(ov_start_continuous_transfer(dev, callback, &recorder), 0);

    // Sample index of each packet's first word, as the device sent them.
    auto code = [](uint64_t sample) { return static_cast<uint16_t>(sample & 0x3FFF); };
    const uint64_t p = kPacketWords;
    const uint64_t base = first * p;
    const std::vector<Delivery> want = {
        {kPacketWords, code(base), 0},               // packet +0
        {kPacketWords, code(base + p), 0},           // +1; +2 is damaged
        {kPacketWords, code(base + 3 * p), 1},       // +3
        {kPacketWords, code(base + 4 * p), 0},       // +4
        {50, code(base + 5 * p), 0},                 // +5, short
        {kPacketWords, code(base + 5 * p + 50), 0},  // +6
        {kPacketWords, code(base + 6 * p + 50), 0},  // +7
        {kPacketWords, code(base + 7 * p + 50), 0},  // +8; +9 babbles (half a slot of words)
        {kPacketWords, code(base + 8 * p + 50 + 24576), 1},       // +10
        {kPacketWords, code(base + 9 * p + 50 + 24576), 0},       // +11
        {kPacketWords, code(base + 10 * p + 50 + 24576), 0},      // +12
        {kPacketWords, code(base + 11 * p + 50 + 24576), 0},      // +13
    };
    ASSERT_EQ(recorder.got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(recorder.got[i].words, want[i].words) << "delivery " << i;
        EXPECT_EQ(recorder.got[i].firstWord, want[i].firstWord) << "delivery " << i;
        EXPECT_EQ(recorder.got[i].lost, want[i].lost) << "delivery " << i;
    }
}

// A detector that stops sending: the library's wait times out, it cancels
// every transfer through libusb, collects them and ends the run.
TEST_F(LibusbStream, ATransferThatNeverCompletesIsCancelledAndTheRunEnds)
{
    ov_device* dev = openOne(detector());
    ASSERT_NE(dev, nullptr);
    det->stream().timeOutWait(6, false);  // the 7th transfer never completes

    RampCheck ramp;
    ramp.stopAfter = 100000;  // a bound, should the stall go unnoticed
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ov_start_continuous_transfer(dev, RampCheck::callback, &ramp), OV_ERR_USB);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_STREQ(ov_get_error_string(), "error finishing transfer");
    // The 5th and 6th transfers were delivered; the wait gave up after 1.5 s.
    EXPECT_EQ(ramp.packets, 2u * kPacketsPerTransfer);
    EXPECT_EQ(ramp.bad, 0u);
    EXPECT_GE(seconds, 1.4);
    EXPECT_LT(seconds, 30.0);
    const usbfs::UrbCounts counts = usbfsDevice().counts();
    EXPECT_GE(counts.isoDiscarded, 1);
    EXPECT_EQ(counts.isoSubmitted, counts.isoReaped + counts.isoDiscarded);

    // The handle streams again.
    det->stream().clearFaults();
    RampCheck again;
    again.stopAfter = 2 * kPacketsPerTransfer;
    EXPECT_EQ(ov_start_continuous_transfer(dev, RampCheck::callback, &again), 0);
    EXPECT_EQ(again.bad, 0u);
}

// Once libusb has heard of the removal, starting a stream changes no
// setting of the gone device: libusb 1.0.26 would corrupt the handle's lock
// and abort the program at the handle's close.
TEST_F(LibusbStream, StreamStartedAfterTheRemovalFailsCleanly)
{
    ov_device* dev = openOne(detector());
    ASSERT_NE(dev, nullptr);
    bridge->unplug(det);
    ASSERT_TRUE(eventually([] { return listed() == 0; }));
    uint16_t words[16];
    EXPECT_EQ(ov_get_raw_data(dev, 16, words), OV_ERR_USB);
    EXPECT_EQ(ov_is_okay(dev), OV_ERR_USB);
    close(dev);
}
