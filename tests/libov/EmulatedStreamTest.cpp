#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "StreamFixture.h"
#include "transport/EmulatedSignal.h"

using ovusb::DigitalWave;
using ovusb::EmulatedSignal;
using ovusb::SignalKind;
using ovusb::SignalSpec;

namespace {

std::vector<uint16_t> words(const EmulatedSignal& signal, uint64_t first, int n)
{
    std::vector<uint16_t> out(static_cast<size_t>(n));
    signal.fill(out.data(), first, n);
    return out;
}

constexpr uint64_t kFirstSample = 64 * 10240;  // first delivered sample after the warm-up

}  // namespace

TEST(EmulatedSignal, RampWrapsAt14Bits)
{
    EmulatedSignal ramp(SignalSpec{}, 80000000);
    EXPECT_EQ(words(ramp, 16380, 8),
              (std::vector<uint16_t>{16380, 16381, 16382, 16383, 0, 1, 2, 3}));
    EXPECT_EQ(words(ramp, (1ull << 40) + 5, 2), (std::vector<uint16_t>{5, 6}));
}

TEST(EmulatedSignal, ConstantAndSine)
{
    SignalSpec constant;
    constant.kind = SignalKind::Constant;
    constant.level = 1234;
    EXPECT_EQ(words(EmulatedSignal(constant, 80000000), 99, 3),
              (std::vector<uint16_t>{1234, 1234, 1234}));

    // A quarter of the rate: the sine's four phases land on table points.
    SignalSpec sine;
    sine.kind = SignalKind::Sine;
    sine.level = 8000;
    sine.amplitude = 3000;
    sine.frequency = 20e6;
    EXPECT_EQ(words(EmulatedSignal(sine, 80000000), 0, 5),
              (std::vector<uint16_t>{8000, 11000, 8000, 5000, 8000}));
    // Clipped to the 14-bit range.
    sine.level = 16000;
    EXPECT_EQ(words(EmulatedSignal(sine, 80000000), 1, 1), (std::vector<uint16_t>{16383}));
}

TEST(EmulatedSignal, NoiseIsSeededAndIndependentOfPackets)
{
    SignalSpec desc;
    desc.kind = SignalKind::Sine;
    desc.frequency = 1.25e6;
    desc.noise = 20;
    desc.seed = 7;
    const EmulatedSignal a(desc, 80000000);
    const std::vector<uint16_t> whole = words(a, 1000, 4096);
    std::vector<uint16_t> pieces = words(a, 1000, 1000);
    const std::vector<uint16_t> rest = words(a, 2000, 3096);
    pieces.insert(pieces.end(), rest.begin(), rest.end());
    EXPECT_EQ(whole, pieces);
    EXPECT_EQ(words(EmulatedSignal(desc, 80000000), 1000, 4096), whole);
    desc.seed = 8;
    EXPECT_NE(words(EmulatedSignal(desc, 80000000), 1000, 4096), whole);

    // The noise is about as large as asked, around the clean sine.
    desc.noise = 0;
    const std::vector<uint16_t> clean = words(EmulatedSignal(desc, 80000000), 1000, 4096);
    double sum = 0, sum2 = 0;
    for (size_t i = 0; i < whole.size(); ++i) {
        const double d = double(whole[i]) - double(clean[i]);
        sum += d;
        sum2 += d * d;
    }
    const double mean = sum / whole.size();
    const double rms = std::sqrt(sum2 / whole.size() - mean * mean);
    EXPECT_NEAR(mean, 0.0, 2.0);
    EXPECT_NEAR(rms, 20.0, 2.0);
}

TEST(EmulatedSignal, DigitalInputs)
{
    SignalSpec desc;
    desc.kind = SignalKind::Constant;
    desc.level = 0;
    desc.sync.period = 10;
    desc.sync.high = 3;
    desc.sync.phase = 5;
    desc.trigger.edges = {4, 7, 12};
    const std::vector<uint16_t> w = words(EmulatedSignal(desc, 80000000), 0, 20);
    for (int i = 0; i < 20; ++i) {
        const bool sync = (i + 5) % 10 < 3;
        const bool trigger = (i >= 4 && i < 7) || i >= 12;
        EXPECT_EQ(w[i], (sync ? 0x4000 : 0) | (trigger ? 0x8000 : 0)) << i;
    }
    // A square wave with no low part is high throughout.
    DigitalWave always;
    always.period = 4;
    always.high = 4;
    EXPECT_TRUE(always.at(0) && always.at(3) && always.at(1000));
}

class EmulatedStreamTest : public StreamFixture {};

namespace {

// Checks each delivery of a paced run against the packet the device sent
// for it, by sample index: a flagged delivery must follow a gap and an
// unflagged one continue. Returns the flagged deliveries after the first.
uint64_t checkGaps(const Recorder& recorder, const std::vector<ovusb::PacketRecord>& packets,
                   const std::string& name)
{
    constexpr uint64_t kWarmUpPackets = 64;  // never delivered
    size_t p = 0;
    while (p < packets.size() && packets[p].packet < kWarmUpPackets)
        ++p;
    uint64_t flagged = 0;
    uint64_t end = 0;  // one past the previous delivery's last sample
    for (size_t i = 0; i < recorder.deliveries.size(); ++i) {
        const Delivery& d = recorder.deliveries[i];
        EXPECT_TRUE(d.ramp) << name << ": marker words delivered as samples in call " << i;
        // Marked packets are searched and dropped, empty ones skipped.
        while (p < packets.size() && (packets[p].marked || packets[p].words == 0))
            ++p;
        if (p == packets.size()) {
            ADD_FAILURE() << name << ": call " << i << " delivered a packet the device never sent";
            break;
        }
        const ovusb::PacketRecord& sent = packets[p++];
        EXPECT_EQ(d.count, sent.words) << name << " call " << i;
        EXPECT_EQ(d.first, rampAt(sent.firstSample)) << name << " call " << i;
        if (i > 0) {
            const bool gap = sent.firstSample != end;
            if (d.lost) {
                ++flagged;
                EXPECT_TRUE(gap) << name << ": loss flagged without a gap in call " << i;
            } else {
                EXPECT_FALSE(gap) << name << ": unflagged gap before call " << i;
            }
        }
        end = sent.firstSample + static_cast<uint64_t>(sent.words);
    }
    return flagged;
}

}  // namespace

TEST_F(EmulatedStreamTest, AdcTestPatterns)
{
    ov_device* dev = openStreaming();
    ASSERT_NE(dev, nullptr);
    const EmulatedSignal reference(ovusb::SignalSpec{}, 80000000);
    const struct {
        const char* name;
        std::function<int(ov_device*)> select;
        std::function<uint16_t(uint64_t)> expected;
    } rows[] = {
        {"checkerboard", ov_test_checkerboard,
         [](uint64_t i) { return i % 2 ? ovusb::kCheckerboardOdd : ovusb::kCheckerboardEven; }},
        {"PN9", ov_test_pn9, [&](uint64_t i) { return reference.pn9(i); }},
        {"user", [](ov_device* d) { return ov_test_user(d, 0x1234); },
         [](uint64_t) { return uint16_t(0x1234); }},
        {"normal", ov_test_normal, [](uint64_t i) { return rampAt(i); }},
    };
    for (const auto& row : rows) {
        ASSERT_EQ(row.select(dev), 0) << row.name;
        Recorder recorder;
        recorder.stopAfter = 2;
        recorder.keepWords = true;
        ASSERT_EQ(run(dev, &recorder), 0) << row.name;
        ASSERT_EQ(recorder.words.size(), 2u * 10240) << row.name;
        for (size_t i = 0; i < recorder.words.size(); ++i)
            ASSERT_EQ(recorder.words[i], row.expected(kFirstSample + i)) << row.name << " word " << i;
    }
    // PN9 repeats every 511 words and is no constant.
    EXPECT_NE(reference.pn9(0), reference.pn9(1));
    EXPECT_EQ(reference.pn9(3), reference.pn9(3 + 511));
}

TEST_F(EmulatedStreamTest, SyncAndTriggerReachTheHost)
{
    ovusb::EmulatedStreamSpec desc = unpaced();
    desc.signal.sync.period = 1000;
    desc.signal.sync.high = 250;
    desc.signal.trigger.level = true;
    ov_device* dev = openStreaming(desc);
    ASSERT_NE(dev, nullptr);
    Recorder recorder;
    recorder.keepWords = true;
    ASSERT_EQ(run(dev, &recorder), 0);
    ASSERT_EQ(recorder.words.size(), 10240u);
    for (size_t i = 0; i < recorder.words.size(); ++i) {
        const uint64_t sample = kFirstSample + i;
        const uint16_t expected = static_cast<uint16_t>(rampAt(sample) | 0x8000 |
                                                        (sample % 1000 < 250 ? 0x4000 : 0));
        ASSERT_EQ(recorder.words[i], expected) << i;
    }
}

TEST_F(EmulatedStreamTest, PacedAtTheSampleRate)
{
    ov_device* dev = openStreaming(ovusb::EmulatedStreamSpec{});
    ASSERT_NE(dev, nullptr);
    Recorder recorder;
    recorder.stopAfter = 16 * 4;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(run(dev, &recorder), 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Eight transfers (four warm-up, four delivered) cannot arrive before
    // their samples were taken; only the lower bound is certain.
    EXPECT_GE(seconds, 8 * 16 * 10240 / 80e6);
}

TEST_F(EmulatedStreamTest, HostThatFallsBehindLosesMarkedData)
{
    ov_device* dev = openStreaming(ovusb::EmulatedStreamSpec{});
    ASSERT_NE(dev, nullptr);
    Recorder recorder;
    recorder.stopAfter = 16 * 24;
    // 16 queued transfers hold 33 ms at 80 MS/s: stalling twice that long
    // overflows the device's FIFO. A starved test thread may add overflows,
    // some in transfers that are never delivered (warm-up, drain); every
    // flagged delivery must follow a gap and every other one continue.
    recorder.onCall = [](int call) {
        if (call == 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(80));
    };
    ASSERT_EQ(run(dev, &recorder), 0);
    EXPECT_GE(stream().overflows(), 1u);
    const uint64_t flagged = checkGaps(recorder, stream().packets(), "10240 words");
    EXPECT_GE(flagged, 1u);
    EXPECT_LE(flagged, stream().overflows());
}

// Packets of 5120 words or fewer are never searched for the loss marker: a
// host that falls behind must either see the marker in a longer packet or
// lose nothing, never get marker words as samples or an unflagged gap.
TEST_F(EmulatedStreamTest, ShortPacketsNeverLoseDataSilently)
{
    const struct {
        const char* name;
        int longEvery;  // every this many packets is long enough to carry the marker; 0 none
        bool flagged;
    } rows[] = {
        {"all 5120 words", 0, false},
        {"5120 words, every fourth 6000", 4, true},
    };
    for (const auto& row : rows) {
        restart();
        ovusb::EmulatedStreamSpec desc;
        desc.packetWords = 5120;
        ov_device* dev = openStreaming(desc);
        ASSERT_NE(dev, nullptr);
        if (row.longEvery > 0)
            for (uint64_t packet = row.longEvery - 1; packet < 16 * 64; packet += row.longEvery)
                stream().setPacketLength(packet, 6000 * 2);
        Recorder recorder;
        recorder.stopAfter = 16 * 24;
        // A slow consumer: stalls long enough to overflow the device's FIFO.
        recorder.onCall = [](int call) {
            if (call == 1 || call == 100)
                std::this_thread::sleep_for(std::chrono::milliseconds(80));
        };
        ASSERT_EQ(run(dev, &recorder), 0) << row.name;
        EXPECT_GE(stream().overflows(), 1u) << row.name;
        const uint64_t flagged = checkGaps(recorder, stream().packets(), row.name);
        if (row.flagged)
            EXPECT_GE(flagged, 1u) << row.name;
        else
            EXPECT_EQ(flagged, 0u) << row.name;
    }
}

// At slow rates a paced transfer is due long after the host stops waiting:
// every wait ends at its time-out and the stream ends with the wait's error,
// within seconds (not the hours the transfers would take).
TEST_F(EmulatedStreamTest, SlowRatesEndAtTheWaitsTimeOut)
{
    for (uint32_t rate : {0u, 1u, 1000u, 10000u}) {
        restart();
        ovusb::EmulatedDeviceSpec desc;
        desc.sampleRate = rate;
        detector = plug(desc);
        ov_device* dev = open();
        ASSERT_NE(dev, nullptr);
        auto done = std::make_shared<std::promise<std::pair<int, std::string>>>();
        std::future<std::pair<int, std::string>> result = done->get_future();
        Recorder recorder;
        std::thread([this, dev, &recorder, done] {
            std::string out;
            const int rc = runCaptured(dev, &recorder, &out);
            done->set_value({rc, out});
        }).detach();
        if (result.wait_for(std::chrono::seconds(120)) != std::future_status::ready) {
            ADD_FAILURE() << "rate " << rate << ": the stream did not end within 120 s";
            std::fflush(stdout);
            std::_Exit(1);  // the stream thread still holds the device
        }
        const auto [rc, out] = result.get();
        EXPECT_EQ(rc, OV_ERR_USB) << "rate " << rate;
        EXPECT_NE(out.find("wait for transfer failed"), std::string::npos) << "rate " << rate << ": " << out;
        EXPECT_TRUE(recorder.deliveries.empty()) << "rate " << rate;
        for (const ovusb::StreamRecord& r : stream().log()) {
            if (r.op == ovusb::StreamOp::Wait) {
                EXPECT_LE(r.value, 2000) << "rate " << rate;
            }
        }
    }
}

// The log of host operations is for tests: a detector the environment
// describes, as the program and the demo run it, keeps none, so hours of
// streaming do not grow the program's memory.
TEST_F(EmulatedStreamTest, OnlyADetectorATestPlugsLogsItsStream)
{
    ov_device* dev = openStreaming();
    ASSERT_NE(dev, nullptr);
    Recorder recorder;
    recorder.stopAfter = 2;
    ASSERT_EQ(run(dev, &recorder), 0);
    EXPECT_FALSE(stream().log().empty());

    ASSERT_EQ(setenv("TESSIVANE_EMULATOR", "pacing=none", 1), 0);
    ovusb::setBackend(nullptr);
    auto described = std::dynamic_pointer_cast<ovusb::EmulatedBackend>(ovusb::backend());
    unsetenv("TESSIVANE_EMULATOR");
    ASSERT_TRUE(described);
    ASSERT_EQ(described->detectors().size(), 1u);
    ov_device* fromEnvironment = open();
    ASSERT_NE(fromEnvironment, nullptr);
    Recorder more;
    more.stopAfter = 2;
    ASSERT_EQ(run(fromEnvironment, &more), 0);
    EXPECT_EQ(more.deliveries.size(), 2u);
    EXPECT_TRUE(described->detectors()[0]->stream().log().empty());
}
