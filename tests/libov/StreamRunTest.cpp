#include <atomic>
#include <chrono>
#include <thread>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "LastError.h"
#include "StreamFixture.h"
#include "ov_stream.h"

namespace {

// A supply that hands out buffers of scripted lengths, records every call and
// answers commits as scripted (1 when the script runs out).
template <typename T>
struct ScriptedSupply : OVStreamSupply<T>, OVStreamSupplyRelease {
    std::deque<int> lengths;      // next buffer lengths; the last one repeats
    std::deque<int> answers;      // next commit results
    bool digital = true;
    bool nullBuffer = false;
    std::vector<std::string> calls;
    std::vector<int> lost;        // the loss flag of every commit
    std::vector<T> samples;       // every committed sample, in order
    std::vector<uint8_t> bytes;   // their digital bytes
    std::vector<T> buffer;
    std::vector<uint8_t> digitalBuffer;
    int releases = 0;

    T* get_buffer(int* n) override
    {
        *n = lengths.front();
        if (lengths.size() > 1)
            lengths.pop_front();
        calls.push_back("get " + std::to_string(*n));
        if (nullBuffer)
            return nullptr;
        buffer.assign(*n > 0 ? *n : 1, T(-1));
        return buffer.data();
    }
    uint8_t* get_digital_buffer(int n) override
    {
        calls.push_back("digital " + std::to_string(n));
        digitalBuffer.assign(n > 0 ? n : 1, 0xEE);
        return digital ? digitalBuffer.data() : nullptr;
    }
    int commit(int n, int loss) override
    {
        calls.push_back("commit " + std::to_string(n) + " " + std::to_string(loss));
        lost.push_back(loss);
        samples.insert(samples.end(), buffer.begin(), buffer.begin() + n);
        if (digital)
            bytes.insert(bytes.end(), digitalBuffer.begin(), digitalBuffer.begin() + n);
        if (answers.empty())
            return 1;
        const int r = answers.front();
        answers.pop_front();
        return r;
    }
    void release() override
    {
        calls.push_back("release");
        ++releases;
    }
};

// Codes of consecutive samples of the emulator's ramp.
template <typename T>
bool consecutive(const std::vector<T>& s)
{
    for (size_t i = 1; i < s.size(); ++i)
        if (static_cast<int>(s[i]) != ((static_cast<int>(s[i - 1]) + 1) & 0x3FFF))
            return false;
    return true;
}

}  // namespace

class StreamRun : public StreamFixture {
protected:
    void TearDown() override
    {
        for (OVGenericStream* s : streams)
            ov_close_stream(s);
        streams.clear();
        StreamFixture::TearDown();
    }
    template <typename T>
    OVStream<T>* openStream(ovusb::EmulatedStreamSpec desc = unpaced(),
                            ovusb::Speed speed = ovusb::Speed::Super)
    {
        ov_device* dev = openStreaming(desc, speed);
        OVStream<T>* s = dev ? ov_open_stream<T>(dev) : nullptr;
        if (s)
            streams.push_back(s);
        return s;
    }
    std::vector<OVGenericStream*> streams;
};

TEST_F(StreamRun, TestRampCalibratedAndSplit)
{
    OVStream<float>* s = openStream<float>();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->set_calibration_mode("none"), 0);
    std::vector<float> out(70000);
    std::vector<uint8_t> bits(70000);
    EXPECT_EQ(s->run_test_ramp(70000, out.data(), bits.data()), 0);
    for (int i = 0; i < 70000; ++i) {
        ASSERT_EQ(out[i], static_cast<float>(i % 16384)) << i;
        ASSERT_EQ(bits[i], (i % 65536) / 16384) << i;
    }
    EXPECT_EQ(s->run_test_ramp(10, out.data(), nullptr), 0) << "digital bytes are optional";
}

TEST_F(StreamRun, DownsamplingKeepsEveryKthWordAcrossBlocks)
{
    OVStream<double>* s = openStream<double>();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->set_calibration_mode("none"), 0);
    for (int k : {2, 3, 7}) {
        ASSERT_EQ(s->set_downsampling(k), 0);
        std::vector<double> out(5000);
        std::vector<uint8_t> bits(5000);
        ASSERT_EQ(s->run_test_ramp(5000, out.data(), bits.data()), 0);
        for (int j = 0; j < 5000; ++j) {
            ASSERT_EQ(out[j], (j * k) % 16384) << "k " << k << " output " << j;
            ASSERT_EQ(bits[j], ((j * k) % 65536) / 16384) << "k " << k << " output " << j;
        }
    }
}

TEST_F(StreamRun, DecimationAveragesTheWindow)
{
    OVStream<double>* s = openStream<double>();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->set_calibration_mode("none"), 0);
    ASSERT_EQ(s->set_decimation(4), 0);  // 10 taps at 80 MHz
    std::vector<double> out(3000);
    ASSERT_EQ(s->run_test_ramp(3000, out.data(), nullptr), 0);
    for (int j = 0; j < 3000; ++j) {
        double sum = 0;
        for (int t = 4 * j - 9; t <= 4 * j; ++t)
            if (t >= 0)
                sum += t % 16384;  // words before the run count 0
        ASSERT_NEAR(out[j], sum / 10, 1e-9) << j;
    }
}

TEST_F(StreamRun, RefusalsBeforeAnyTransfer)
{
    OVStream<float>* s = openStream<float>();
    ASSERT_NE(s, nullptr);
    ScriptedSupply<float> supply;
    supply.lengths = {100};
    EXPECT_EQ(s->run(nullptr), 48);
    EXPECT_EQ(s->run_dry(nullptr, 10), 48);
    EXPECT_EQ(s->run_dry(&supply, 0), 48) << "no words per block would never end";
    EXPECT_EQ(s->run_dry(&supply, -5), 48);
    EXPECT_TRUE(std::isinf(s->benchmark(0, 10, false)));
    EXPECT_EQ(ov_get_error(), 48);

    s->set_filter("Butterworth2");
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(s->run(&supply), 53);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "unimplemented filter mode Butterworth2\n");
    EXPECT_STREQ(ov_get_error_string(), "unknown filter mode");
    EXPECT_EQ(stream().altSetting(), 0);
    EXPECT_EQ(stream().transfersFilled(), 0u) << "nothing streamed";
    EXPECT_TRUE(supply.calls.empty());

    // The test ramp goes on with calibration only.
    std::vector<float> out(5);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(s->run_test_ramp(5, out.data(), nullptr), 0);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out[4], 4.0f);
}

TEST_F(StreamRun, SupplyContract)
{
    OVStream<float>* s = openStream<float>();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->set_calibration_mode("none"), 0);
    const struct {
        const char* what;
        std::deque<int> lengths;
        std::deque<int> answers;
        int block;
        std::vector<std::string> calls;
    } rows[] = {
        {"commit 0 stops the rest of the block", {4}, {1, 0}, 10,
         {"get 4", "digital 4", "commit 4 0", "get 4", "digital 4", "commit 4 0"}},
        {"an empty buffer is committed at once", {0, 6}, {1, 0}, 10,
         {"get 0", "digital 0", "commit 0 0", "get 6", "digital 6", "commit 6 0"}},
        {"a negative length stops, the buffer given back", {-1}, {}, 10, {"get -1", "release"}},
    };
    for (const auto& row : rows) {
        ScriptedSupply<float> supply;
        supply.lengths = row.lengths;
        supply.answers = row.answers;
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(s->run_dry(&supply, row.block), 0) << row.what;
        const std::string printed = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(supply.calls, row.calls) << row.what;
        EXPECT_EQ(printed.empty(), row.lengths.front() >= 0) << row.what;
    }

    ScriptedSupply<float> none;
    none.lengths = {8};
    none.nullBuffer = true;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(s->run(&none), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "outbuffer n less than 0\n");
    EXPECT_EQ(none.calls, std::vector<std::string>{"get 8"});
}

TEST_F(StreamRun, DigitalBytesFollowTheInputs)
{
    ovusb::EmulatedStreamSpec desc = unpaced();
    desc.signal.sync.period = 256;
    desc.signal.sync.high = 100;
    desc.signal.trigger.period = 1024;
    desc.signal.trigger.high = 300;
    desc.signal.trigger.phase = 17;
    OVStream<float>* s = openStream<float>(desc);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->set_calibration_mode("none"), 0);
    std::vector<float> out(50000);
    std::vector<uint8_t> bits(50000);
    ASSERT_EQ(s->read_to_buffer(50000, out.data(), bits.data()), 0);
    ASSERT_TRUE(consecutive(out));
    for (int i = 0; i < 50000; ++i) {
        const uint64_t index = static_cast<uint64_t>(out[i]);  // the ramp is index mod 16384
        const bool sync = desc.signal.sync.at(index);
        const bool trigger = desc.signal.trigger.at(index);
        ASSERT_EQ(bits[i], (sync ? 1 : 0) | (trigger ? 2 : 0)) << i;
    }
}

TEST_F(StreamRun, ReadToBufferAcrossSeveralBuffers)
{
    OVStream<double>* s = openStream<double>();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->set_calibration_mode("none"), 0);
    std::vector<double> out(300000, -1);
    EXPECT_EQ(s->read_to_buffer(300000, out.data(), nullptr), 0);
    EXPECT_TRUE(consecutive(out));
    EXPECT_EQ(stream().altSetting(), 0);
    EXPECT_EQ(s->read_to_buffer(0, out.data(), nullptr), 0) << "ends after the first block";
    EXPECT_EQ(s->read_to_buffer(10, nullptr, nullptr), 48);
}

TEST_F(StreamRun, CalibratedWatts)
{
    ovusb::EmulatedStreamSpec desc = unpaced();
    desc.signal.kind = ovusb::SignalKind::Constant;
    desc.signal.level = 12000;
    OVStream<float>* s = openStream<float>(desc);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->set_unit_exponent(0), 0);
    const ov_fw_devinfo info = detector->infoBlock();
    const float scale = static_cast<float>(1e-6f * static_cast<double>(info.calibration[0]));
    const float offset = static_cast<float>(1e-6f * static_cast<double>(info.calibration[1]));
    std::vector<float> out(20000);
    ASSERT_EQ(s->read_to_buffer(20000, out.data(), nullptr), 0);
    for (float v : out)
        ASSERT_FLOAT_EQ(v, 12000.0f * scale + offset);
    EXPECT_GT(out[0], 0.0f);
}

TEST_F(StreamRun, SkippedWordsAreProcessedAndDiscarded)
{
    OVStream<float>* s = openStream<float>();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->set_calibration_mode("none"), 0);
    ASSERT_EQ(s->set_skip_samples(100), 0);
    ScriptedSupply<float> supply;
    supply.lengths = {6000};
    supply.answers = {0};
    ASSERT_EQ(s->run_dry(&supply, 5120), 0);
    // The whole first block went to the skip; the output starts with the second.
    EXPECT_EQ(supply.calls.front(), "get 6000");
    ASSERT_EQ(supply.samples.size(), 6000u);
}

TEST_F(StreamRun, LossIsReportedByTheNextCommit)
{
    OVStream<float>* s = openStream<float>();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->set_calibration_mode("none"), 0);
    // Packets of 10240 words; the first delivered is packet 64 (after the
    // warm-up). The marked packet 66 is dropped and makes the delivery of
    // packet 67 lossy; that delivery does not fill the first buffer of 35000
    // samples, whose commit, during packet 68, reports the loss.
    stream().markLoss(66, 5120, 4000);
    ScriptedSupply<float> supply;
    supply.lengths = {35000};
    supply.answers = {1, 1, 1, 0};
    supply.digital = false;
    ASSERT_EQ(s->run(&supply), 0);
    EXPECT_EQ(supply.lost, (std::vector<int>{1, 0, 0, 0}));
    // The gap is real: the ramp jumps where the packet and the skipped samples are missing.
    int jumps = 0;
    for (size_t i = 1; i < supply.samples.size(); ++i)
        jumps += static_cast<int>(supply.samples[i]) !=
                 ((static_cast<int>(supply.samples[i - 1]) + 1) & 0x3FFF);
    EXPECT_EQ(jumps, 1);
}

TEST_F(StreamRun, TransferFailuresEndTheRun)
{
    {
        OVStream<float>* s = openStream<float>(unpaced(), ovusb::Speed::High);
        ASSERT_NE(s, nullptr);
        ScriptedSupply<float> supply;
        supply.lengths = {1000};
        EXPECT_EQ(s->run(&supply), 34);
        EXPECT_TRUE(supply.calls.empty());
    }
    restart();
    {
        OVStream<float>* s = openStream<float>();
        ASSERT_NE(s, nullptr);
        stream().unplugAt(8);
        ScriptedSupply<float> supply;
        supply.lengths = {30000};
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(s->run(&supply), 32);
        ::testing::internal::GetCapturedStdout();
        // The buffer being filled is neither committed nor kept: it is released.
        ASSERT_FALSE(supply.calls.empty());
        EXPECT_EQ(supply.calls.back(), "release");
        EXPECT_EQ(supply.releases, 1);
    }
}

// The supply interface as its users compile it: three operations, then the
// virtual destructor.
struct DocumentedSupply {
    virtual float* get_buffer(int* n) = 0;
    virtual uint8_t* get_digital_buffer(int n) = 0;
    virtual int commit(int n, int lost) = 0;
    virtual ~DocumentedSupply() = default;
};
struct AfterDocumented : DocumentedSupply {
    virtual void next() = 0;
};
struct AfterSupply : OVStreamSupply<float> {
    virtual void next() = 0;
};

// The slot of a virtual function in its class's table (Itanium C++ ABI: a
// pointer to a virtual member function holds 1 + the slot's byte offset).
template <typename Member>
long slotOf(Member member)
{
    struct {
        uintptr_t ptr;
        ptrdiff_t adjust;
    } raw;
    static_assert(sizeof raw == sizeof member, "an Itanium pointer to member function");
    std::memcpy(&raw, &member, sizeof raw);
    return static_cast<long>((raw.ptr - 1) / sizeof(void*));
}

TEST(StreamSupplyInterface, TableIsExactlyTheDocumentedOne)
{
    EXPECT_EQ(slotOf(&OVStreamSupply<float>::get_buffer), 0);
    EXPECT_EQ(slotOf(&OVStreamSupply<float>::get_digital_buffer), 1);
    EXPECT_EQ(slotOf(&OVStreamSupply<double>::commit), 2);
    // Nothing between commit and the destructor: a function declared after
    // them lands in the same slot as behind the documented interface.
    EXPECT_EQ(slotOf(&AfterSupply::next), slotOf(&AfterDocumented::next));
}

// A supply to the three operations alone, without the release interface.
struct PlainSupply : OVStreamSupply<float> {
    std::vector<float> buffer = std::vector<float>(30000);
    int commits = 0;
    float* get_buffer(int* n) override
    {
        *n = static_cast<int>(buffer.size());
        return buffer.data();
    }
    uint8_t* get_digital_buffer(int) override { return nullptr; }
    int commit(int, int) override
    {
        ++commits;
        return 1;
    }
};

TEST_F(StreamRun, SupplyWithoutReleaseEndsMidBufferUntouched)
{
    OVStream<float>* s = openStream<float>();
    ASSERT_NE(s, nullptr);
    stream().unplugAt(8);
    PlainSupply supply;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(s->run(&supply), 32);
    ::testing::internal::GetCapturedStdout();
    EXPECT_GT(supply.commits, 0);
}

// A scripted supply whose owner stops the run from another thread.
struct StoppableSupply : ScriptedSupply<float>, OVStreamSupplyStop {
    std::atomic<bool> stop{false};
    bool stop_requested() override { return stop.load(); }
    int commit(int n, int loss) override
    {
        const int r = ScriptedSupply<float>::commit(n, loss);
        return stop.load() ? 0 : r;
    }
};

// At a slow rate a transfer takes seconds to fill (a whole transfer of 16
// packets at 1 kS/s: 164 s); a stop must neither wait for the next one to
// arrive nor drain the sixteen in flight, nor end in a time-out.
TEST_F(StreamRun, AStopWhileWaitingForTheDetectorEndsTheRunAtOnce)
{
    for (uint32_t rate : {200000u, 1000u}) {
        restart();
        ovusb::EmulatedDeviceSpec desc;
        desc.sampleRate = rate;
        detector = plug(desc);
        ov_device* dev = open();
        ASSERT_NE(dev, nullptr);
        OVStream<float>* s = ov_open_stream<float>(dev);
        ASSERT_NE(s, nullptr);
        streams.push_back(s);
        StoppableSupply supply;
        supply.lengths = {1000};
        auto done = std::make_shared<std::promise<int>>();
        std::future<int> result = done->get_future();
        ::testing::internal::CaptureStdout();
        std::thread runner([s, &supply, done] { done->set_value(s->run(&supply)); });
        // The run waits for its first transfer: stop it there.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (stream().transfersFilled() == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        supply.stop = true;
        const bool ended = result.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
        if (!ended) {
            std::fprintf(stderr, "rate %u: the run did not end within 60 s of the stop\n", unsigned(rate));
            std::_Exit(1);  // the run still holds the stream
        }
        runner.join();
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(result.get(), 0) << "rate " << rate;
        EXPECT_EQ(ov_get_error(), 0) << "rate " << rate;
        EXPECT_EQ(out, "") << "rate " << rate << ": no time-out, no failed finish";
        EXPECT_TRUE(supply.calls.empty()) << "rate " << rate << ": nothing was delivered";
        // The transfers in flight were cancelled after the last begin, and
        // none was waited for until it filled.
        const std::vector<ovusb::StreamRecord> log = stream().log();
        size_t lastBegin = 0, abortAfter = 0;
        int filled = 0;
        for (size_t i = 0; i < log.size(); ++i) {
            if (log[i].op == ovusb::StreamOp::Begin)
                lastBegin = i;
            if (log[i].op == ovusb::StreamOp::Abort && lastBegin > 0)
                abortAfter = i;
            if (log[i].op == ovusb::StreamOp::Finish && log[i].ok)
                ++filled;
        }
        EXPECT_GT(abortAfter, lastBegin) << "rate " << rate;
        EXPECT_LT(filled, 16) << "rate " << rate << ": the transfers in flight were drained";
        EXPECT_EQ(stream().altSetting(), 0) << "rate " << rate;
    }
}

// Stopped by a commit's 0 (the supply's owner cleared its flag between two
// buffers), a stoppable run cancels what is in flight too.
TEST_F(StreamRun, AStoppableRunStoppedByItsCommitCancelsTheTransfersInFlight)
{
    OVStream<float>* s = openStream<float>();
    ASSERT_NE(s, nullptr);
    StoppableSupply supply;
    supply.lengths = {1000};
    supply.answers = {1, 0};
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(s->run(&supply), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(supply.lost.size(), 2u);
    const std::vector<ovusb::StreamRecord> log = stream().log();
    ASSERT_GE(log.size(), 3u);
    // After the last begin (the stopped slot given back): the abort, then
    // every slot collected, the interface released and set back.
    size_t lastBegin = 0;
    for (size_t i = 0; i < log.size(); ++i)
        if (log[i].op == ovusb::StreamOp::Begin)
            lastBegin = i;
    ASSERT_LT(lastBegin + 1, log.size());
    EXPECT_EQ(log[lastBegin + 1].op, ovusb::StreamOp::Abort);
    int finishes = 0;
    for (size_t i = lastBegin + 1; i < log.size(); ++i)
        finishes += log[i].op == ovusb::StreamOp::Finish;
    EXPECT_EQ(finishes, 16);
    EXPECT_EQ(log.back().op, ovusb::StreamOp::AltSetting);
}

TEST_F(StreamRun, BenchmarkRuns)
{
    OVStream<float>* s = openStream<float>();
    ASSERT_NE(s, nullptr);
    EXPECT_GE(s->benchmark(10240, 0, true), 0.0);
    EXPECT_LT(s->benchmark(10240, 0, true), 0.01);
    EXPECT_GT(s->benchmark(10240, 100, true), 0.0);
}

TEST_F(StreamRun, CalibrationChangesWholeWhileStreaming)
{
    ovusb::EmulatedStreamSpec desc = unpaced();
    desc.signal.kind = ovusb::SignalKind::Constant;
    desc.signal.level = 9000;
    OVStream<float>* s = openStream<float>(desc);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->set_unit_exponent(0), 0);
    // The two values a sample can take: the pair at one wavelength or the other.
    ASSERT_EQ(s->set_wavelength(1300), 0);
    const ov_calibration a = s->get_calibration();
    ASSERT_EQ(s->set_wavelength(1550), 0);
    const ov_calibration b = s->get_calibration();
    const float va = 9000.0f * static_cast<float>(a.scale) + static_cast<float>(a.offset);
    const float vb = 9000.0f * static_cast<float>(b.scale) + static_cast<float>(b.offset);
    ASSERT_NE(va, vb);

    // The read goes on until the changer has run during it and both pairs
    // were seen (or a generous bound passes): on one busy core the changer
    // may get no turn for a while.
    struct WatchingSupply : OVStreamSupply<float> {
        std::vector<float> buffer = std::vector<float>(100000);
        float va = 0, vb = 0;
        size_t seenA = 0, seenB = 0, mixed = 0, firstMixed = 0, total = 0;
        std::chrono::steady_clock::time_point deadline;
        float* get_buffer(int* n) override
        {
            *n = static_cast<int>(buffer.size());
            return buffer.data();
        }
        uint8_t* get_digital_buffer(int) override { return nullptr; }
        int commit(int n, int) override
        {
            for (int i = 0; i < n; ++i) {
                const float v = buffer[i];
                seenA += v == va;
                seenB += v == vb;
                if (v != va && v != vb && mixed++ == 0)
                    firstMixed = total + i;
            }
            total += n;
            const bool enough = seenA > 0 && seenB > 0 && total >= 4000000;
            return !enough && std::chrono::steady_clock::now() < deadline ? 1 : 0;
        }
    } supply;
    supply.va = va;
    supply.vb = vb;
    supply.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);

    std::atomic<bool> done{false};
    std::thread changer([&] {
        for (int i = 0; !done.load(); ++i)
            s->set_wavelength(i % 2 ? 1300 : 1550);
    });
    const int rc = s->run(&supply);
    done = true;
    changer.join();
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(supply.mixed, 0u) << "a mixed pair first at sample " << supply.firstMixed;
    EXPECT_GT(supply.seenA, 0u);
    EXPECT_GT(supply.seenB, 0u);
}
