/*
 * Runs continuous transfers against an emulated USB stream and checks the return code, the last
 * error, the packets handed to the callback and, in many tests, the emulator's own log. A test
 * opens a device, plants marks or faults in stream(), runs the transfer with a Recorder as its
 * callback, then compares. Sixteen slots are queued in a ring, each holding 16 packets, and the
 * first four completions are thrown away. That is why nearly every expected number derives from
 * packet 64. Faults are planted after the device is opened and before the run, since they belong
 * to that device's stream.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "StreamFixture.h"

using ovusb::StreamOp;
using ovusb::StreamRecord;

namespace {

// Counted in 16-bit words, so one packet is 20480 bytes. DamagedPackets sets lengths in bytes and
// therefore writes 2 * kWords.
constexpr int kWords = 10240;  // the emulator's default packet
// 4 dropped transfers * 16 packets = 64, so the first delivered sample is 64 * 10240 = 655360.
constexpr uint64_t kFirstDelivered = 64;  // packet 0 of transfer 4: after the warm-up

// The stream log as short texts: "alt 1", "begin 3 #19", "wait 3 1500 ok" ...
std::vector<std::string> texts(const std::vector<StreamRecord>& log)
{
    // The tests compare these texts literally, so a change of wording here has to be matched in
    // the expected lists and in the mustLog strings.
    std::vector<std::string> out;
    for (const StreamRecord& r : log) {
        const std::string slot = std::to_string(r.slot);
        switch (r.op) {
        case StreamOp::AltSetting: out.push_back("alt " + std::to_string(r.value)); break;
        case StreamOp::Abort: out.push_back("abort " + std::to_string(r.value)); break;
        case StreamOp::Reset: out.push_back("reset " + std::to_string(r.value)); break;
        // Carries no result: the Failures row whose set-up fails still expects a plain "prepare
        // 16".
        case StreamOp::Prepare: out.push_back("prepare " + std::to_string(r.value)); break;
        case StreamOp::Begin:
            // Success is left unmarked, unlike wait and finish, so code that counts good begins
            // has to exclude the lines with "failed".
            out.push_back("begin " + slot + " #" + std::to_string(r.value) + (r.ok ? "" : " failed"));
            break;
        case StreamOp::Wait:
            out.push_back("wait " + slot + " " + std::to_string(r.value) + (r.ok ? " ok" : " failed"));
            break;
        case StreamOp::StillPending: out.push_back("pending " + slot + (r.ok ? " yes" : " no")); break;
        case StreamOp::Finish: out.push_back("finish " + slot + (r.ok ? " ok" : " failed")); break;
        case StreamOp::Release: out.push_back("release"); break;
        }
    }
    return out;
}

// Counts the lines that start with prefix. A slot number at the end of the prefix is not
// delimited: "wait 1" would also count slots 10 to 15.
int countOf(const std::vector<std::string>& log, const std::string& prefix)
{
    int n = 0;
    for (const std::string& line : log)
        n += line.compare(0, prefix.size(), prefix) == 0;
    return n;
}

// Counts places in the text rather than lines, so a message is found even when it follows other
// output on the same line.
int countText(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

}  // namespace

class ContinuousTransfer : public StreamFixture {};

// Both refusals must come before the stream is touched, which the empty log shows. The first call
// has no device at all, so it needs none to be open.
TEST_F(ContinuousTransfer, RefusesBadArguments)
{
    Recorder recorder;
    EXPECT_EQ(ov_start_continuous_transfer(nullptr, Recorder::callback, &recorder), 50);
    EXPECT_STREQ(ov_get_error_string(), "invalid device");
    ov_device* dev = openStreaming();
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(ov_start_continuous_transfer(dev, nullptr, nullptr), 48);
    EXPECT_TRUE(stream().log().empty());
}

// The speed is checked before anything is sent to the stream; the refusal gives 34 both as the
// return value and as the last error.
TEST_F(ContinuousTransfer, NeedsSuperSpeed)
{
    ov_device* dev = openStreaming(unpaced(), ovusb::Speed::High);
    ASSERT_NE(dev, nullptr);
    Recorder recorder;
    EXPECT_EQ(run(dev, &recorder), 34);
    EXPECT_EQ(ov_get_error(), 34);
    EXPECT_STREQ(ov_get_error_string(), "transfer requires superspeed usb connection (USB 3)");
    EXPECT_TRUE(stream().log().empty());  // not even an alternate setting
    EXPECT_TRUE(recorder.deliveries.empty());
}

// The rows depart from a usable endpoint in one property each: presence, attributes or address.
// The endpoint is looked up only after alternate setting 1 is selected, so a failure has to undo
// that setting.
TEST_F(ContinuousTransfer, UnusableEndpoint)
{
    const struct {
        const char* name;
        bool present;
        uint8_t address;
        uint8_t attributes;
    } rows[] = {
        {"missing", false, 0x83, 0x01},
        {"asynchronous", true, 0x83, 0x05},
        {"other address", true, 0x82, 0x01},
    };
    for (const auto& row : rows) {
        restart();
        ovusb::EmulatedStreamSpec desc = unpaced();
        desc.endpoint.present = row.present;
        desc.endpoint.address = row.address;
        desc.endpoint.attributes = row.attributes;
        ov_device* dev = openStreaming(desc);
        ASSERT_NE(dev, nullptr);
        Recorder recorder;
        EXPECT_EQ(run(dev, &recorder), 32) << row.name;
        EXPECT_STREQ(ov_get_error_string(), "unable to get endpoint") << row.name;
        // The interface goes back to the setting without the endpoint.
        EXPECT_EQ(texts(stream().log()), (std::vector<std::string>{"alt 0", "alt 1", "alt 0"}))
            << row.name;
    }
}

// Pins the whole sequence of stream operations for the shortest run. With 16 first begins and 5
// resubmissions there are 21 begins, matched by 5 finishes in the loop and 16 in the drain.
TEST_F(ContinuousTransfer, CallbackStopDrainsEverySlot)
{
    ov_device* dev = openStreaming();
    ASSERT_NE(dev, nullptr);
    ov_get_samplerate(nullptr);  // leaves 50 as the last error
    Recorder recorder;
    recorder.stopAfter = 1;
    EXPECT_EQ(run(dev, &recorder), 0);
    EXPECT_EQ(ov_get_error(), 0);
    EXPECT_STREQ(ov_get_error_string(), "success");
    ASSERT_EQ(recorder.deliveries.size(), 1u);

    // 131 is endpoint address 0x83 in decimal. The abort and reset come before any slot is
    // prepared.
    std::vector<std::string> expected = {"alt 0", "alt 1", "abort 131", "reset 131", "prepare 16"};
    for (int s = 0; s < 16; ++s)
        expected.push_back("begin " + std::to_string(s) + " #" + std::to_string(s));
    // Four warm-up completions, then the fifth delivers and stops; each slot
    // is given back to the device before the loop moves on.
    for (int s = 0; s <= 4; ++s) {
        expected.push_back("wait " + std::to_string(s) + " 1500 ok");
        expected.push_back("finish " + std::to_string(s) + " ok");
        // The number after # counts begins across all slots, so slot 4 comes back as #20. Slot 4
        // is resubmitted even though its callback has just asked to stop, and the drain then has
        // to collect it too.
        expected.push_back("begin " + std::to_string(s) + " #" + std::to_string(16 + s));
    }
    // The drain goes on from the slot after the last one handled, in the order of submission: 5 to
    // 15, then 0 to 4.
    for (int i = 0; i < 16; ++i) {
        const int s = (5 + i) % 16;
        expected.push_back("wait " + std::to_string(s) + " 1500 ok");
        expected.push_back("finish " + std::to_string(s) + " ok");
    }
    expected.push_back("release");
    expected.push_back("alt 0");
    EXPECT_EQ(texts(stream().log()), expected);
    EXPECT_EQ(stream().altSetting(), 0);
}

TEST_F(ContinuousTransfer, WarmUpDroppedThenEveryWordInOrder)
{
    ov_device* dev = openStreaming();
    ASSERT_NE(dev, nullptr);
    Recorder recorder;
    recorder.stopAfter = 100;  // six transfers and a bit
    EXPECT_EQ(run(dev, &recorder), 0);
    ASSERT_EQ(recorder.deliveries.size(), 100u);
    // The first delivered word is the first sample of the fifth completion.
    EXPECT_EQ(recorder.deliveries[0].first, rampAt(kFirstDelivered * kWords));
    // Delivery 16 is packet 80, the first of transfer 5, so a packet skipped or repeated at a
    // transfer boundary shows up as a wrong first word.
    for (size_t i = 0; i < recorder.deliveries.size(); ++i) {
        const Delivery& d = recorder.deliveries[i];
        EXPECT_EQ(d.count, kWords) << i;
        EXPECT_EQ(d.lost, 0) << i;
        EXPECT_TRUE(d.ramp) << i;
        EXPECT_EQ(d.first, rampAt((kFirstDelivered + i) * kWords)) << i;
    }
}

// A marker is looked for only at distances from the packet's end that are multiples of 5120 words:
// in 24576 words, position 4096 is 4 * 5120 from the end. A packet with a complete marker is
// dropped, and the next delivery carries the loss flag.
TEST_F(ContinuousTransfer, LossMarkerSearch)
{
    // The second delivered packet carries a marker; the first and third are clean.
    const struct {
        int words;
        int position;
        // Index, from 0, of the marker pair to spoil; -1 leaves the marker whole. One wrong pair
        // is enough for the packet to pass as ordinary data.
        int wrongPair;
        bool dropped;
    } rows[] = {
        {10240, 5120, -1, true},    // the first place searched
        {24576, 4096, -1, true},    // the last place searched in the longest packet
        {5121, 1, -1, true},        // just long enough to be searched
        {10240, 0, -1, false},      // word 0 is never examined
        {10240, 5119, -1, false},   // not at a multiple of 5120 from the end
        {10240, 5121, -1, false},
        {5120, 0, -1, false},       // packets of 5120 words or fewer are not searched
        {4000, 100, -1, false},
        {10240, 5120, 8, false},    // the ninth pair reads 0xFFF3, 0x0004
        {10240, 5120, 0, false},
        {10240, 5120, 15, false},
    };
    for (const auto& row : rows) {
        restart();
        ovusb::EmulatedStreamSpec desc = unpaced();
        desc.packetWords = row.words;
        ov_device* dev = openStreaming(desc);
        ASSERT_NE(dev, nullptr);
        // No samples are skipped after the marker, so the packet that follows starts exactly at
        // its usual ramp position.
        stream().markLoss(kFirstDelivered + 1, row.position, 0, row.wrongPair);
        Recorder recorder;
        recorder.stopAfter = 3;
        EXPECT_EQ(run(dev, &recorder), 0);
        ASSERT_EQ(recorder.deliveries.size(), 3u);
        const uint64_t n = static_cast<uint64_t>(row.words);
        const std::string what = std::to_string(row.words) + " words, marker at " +
                                 std::to_string(row.position);
        EXPECT_EQ(recorder.deliveries[0].lost, 0) << what;
        EXPECT_EQ(recorder.deliveries[2].lost, 0) << what;
        if (row.dropped) {
            // Packets 64, 66 and 67 arrive here: the flag sits on 66, and 67 is clean again.
            EXPECT_EQ(recorder.deliveries[1].lost, 1) << what;
            EXPECT_EQ(recorder.deliveries[1].first, rampAt((kFirstDelivered + 2) * n)) << what;
        } else {
            EXPECT_EQ(recorder.deliveries[1].lost, 0) << what;
            EXPECT_EQ(recorder.deliveries[1].count, row.words) << what;
        }
    }
}

// Losses in a row are merged into one flag, and a pending flag survives the change to the next
// transfer.
TEST_F(ContinuousTransfer, LossFlagOnNextDeliveryOnly)
{
    ov_device* dev = openStreaming();
    ASSERT_NE(dev, nullptr);
    // Two marked packets in a row, each followed by 1000 missing samples; and
    // the last packet of a transfer, which flags the first of the next one.
    stream().markLoss(kFirstDelivered + 1, 5120, 1000);
    stream().markLoss(kFirstDelivered + 2, 5120, 1000);
    // Packet 79 is the last of transfer 4, which holds packets 64 to 79.
    stream().markLoss(kFirstDelivered + 15, 5120, 0);
    Recorder recorder;
    recorder.stopAfter = 16;
    EXPECT_EQ(run(dev, &recorder), 0);
    ASSERT_EQ(recorder.deliveries.size(), 16u);
    std::vector<int> lost;
    for (const Delivery& d : recorder.deliveries)
        lost.push_back(d.lost);
    // Packets 65 and 66 are dropped, so delivery 1 is packet 67 with the flag. Packets 68 to 78
    // fill deliveries 2 to 12, 79 is dropped, and packet 80 is delivery 13 with the second flag.
    EXPECT_EQ(lost, (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
    // The skipped samples are really missing from what follows.
    EXPECT_EQ(recorder.deliveries[1].first, rampAt((kFirstDelivered + 3) * kWords + 2000));
}

// A bad status or an excessive length drops the packet and flags the next delivery; an empty
// packet is dropped without a flag. An odd length is rounded down to whole words: 2001 bytes give
// 1000.
TEST_F(ContinuousTransfer, DamagedPackets)
{
    // Packet 65 (the second delivered) is damaged; the rest are clean.
    constexpr int P = 49152;
    const struct {
        const char* name;
        int32_t status;
        int32_t bytes;
        int delivered;  // of the first three packets
        // Expected flag of the second delivery, which is packet 66 if 65 was dropped and packet 65
        // itself otherwise.
        int lostOnNext;
        int count;      // words of the second delivery
    } rows[] = {
        {"status", -1, 2 * kWords, 2, 1, kWords},
        {"too long", 0, P + 1, 2, 1, kWords},
        {"empty", 0, 0, 2, 0, kWords},
        {"odd", 0, 2001, 3, 0, 1000},
        {"one word", 0, 2, 3, 0, 1},
        {"whole interval", 0, P, 3, 0, P / 2},
    };
    for (const auto& row : rows) {
        restart();
        ov_device* dev = openStreaming();
        ASSERT_NE(dev, nullptr);
        if (row.status)
            stream().setPacketStatus(kFirstDelivered + 1, row.status);
        stream().setPacketLength(kFirstDelivered + 1, row.bytes);
        Recorder recorder;
        // Stopping at this count makes the second delivery the one of interest in both cases: two
        // deliveries are packets 64 and 66, three are 64, 65 and 66.
        recorder.stopAfter = row.delivered;
        EXPECT_EQ(run(dev, &recorder), 0) << row.name;
        ASSERT_EQ(recorder.deliveries.size(), static_cast<size_t>(row.delivered)) << row.name;
        EXPECT_EQ(recorder.deliveries[1].lost, row.lostOnNext) << row.name;
        EXPECT_EQ(recorder.deliveries[1].count, row.count) << row.name;
        for (const Delivery& d : recorder.deliveries)
            EXPECT_TRUE(d.ramp) << row.name;
    }
}

// The three faults fall into transfers 0, 1 and 2 (packet 10, packet 20 and the finish of slot 2),
// all among the four completions dropped. None may end the run or leave a loss flag for the first
// delivery.
TEST_F(ContinuousTransfer, WarmUpCompletionsAreNotLookedAt)
{
    ov_device* dev = openStreaming();
    ASSERT_NE(dev, nullptr);
    stream().markLoss(10, 5120, 0);
    stream().setPacketStatus(20, -1);
    stream().failFinish(2);
    Recorder recorder;
    recorder.stopAfter = 2;
    EXPECT_EQ(run(dev, &recorder), 0);
    ASSERT_EQ(recorder.deliveries.size(), 2u);
    EXPECT_EQ(recorder.deliveries[0].lost, 0);
    EXPECT_EQ(recorder.deliveries[0].first, rampAt(kFirstDelivered * kWords));
}

// Each row plants one fault and checks how the run ends: result, message, printed text, packets
// delivered before the fault, and the clean-up in the log.
TEST_F(ContinuousTransfer, Failures)
{
    using Fault = std::function<void(ovusb::EmulatedStream&)>;
    const struct {
        const char* name;
        Fault fault;
        int rc;
        const char* message;
        const char* output;      // standard output, exactly
        // Whole transfers come in sixteens: a fault at slot 6 leaves transfers 4 and 5 delivered,
        // hence 32. A value of 3 means that the callback's own stop ended the run.
        size_t deliveries;
        const char* mustLog;     // a run of log lines that must appear, ';'-separated
        // Written as loop waits + drain waits: 5 + 15 is five completions, then every slot except
        // the one that could not be resubmitted. -1 skips the check.
        int waits;               // waits in the whole log
    } rows[] = {
        {"slot set-up fails", [](auto& s) { s.failPrepare(3); }, 32,
         "could not create overlap event", "could not create overlap event 3\n", 0,
         "prepare 16;alt 0", 0},
        {"first begin of slot 5 fails", [](auto& s) { s.failBegin(5); }, 32,
         "starting transfer failed", "started transfer 5 failed: -1\n", 0,
         "begin 4 #4;begin 5 #5 failed;wait 0 1500 ok", 5},
        {"resubmission fails", [](auto& s) { s.failBegin(20); }, 32, "failed to resubmit transfer",
         "failed to resubmit transfer: -1\n", 16, "begin 4 #20 failed;wait 5 1500 ok", 5 + 15},
        {"finish fails in warm-up", [](auto& s) { s.failFinish(3); }, 0, "success", "", 3, "", -1},
        {"finish fails after warm-up", [](auto& s) { s.failFinish(5); }, 32,
         "error finishing transfer", "usb error", 16, "finish 5 failed;wait 6 1500 ok", 6 + 15},
        {"finish reports a status", [](auto& s) { s.statusOnFinish(4); }, 32, "generic usb error",
         "error status found", 3, "", -1},
        {"wait times out, abort releases it", [](auto& s) { s.timeOutWait(6, true); }, 32,
         "error finishing transfer", "wait for transfer failed\nusb error", 32,
         "wait 6 1500 failed;abort 131;pending 6 yes;wait 6 2000 ok;finish 6 failed", -1},
        {"wait times out, never completes", [](auto& s) { s.timeOutWait(6, false); }, 32,
         "error finishing transfer", "wait for transfer failed\nusb error", 32,
         "wait 6 1500 failed;abort 131;pending 6 yes;wait 6 2000 failed;finish 6 failed", -1},
        {"unplugged while waiting", [](auto& s) { s.unplugAt(6); }, 32, "error finishing transfer",
         "usb error", 32, "wait 6 1500 ok;finish 6 failed", -1},
    };
    for (const auto& row : rows) {
        restart();
        ov_device* dev = openStreaming();
        ASSERT_NE(dev, nullptr);
        row.fault(stream());
        Recorder recorder;
        recorder.stopAfter = 3;
        if (row.deliveries > 3)
            recorder.stopAfter = 0;  // the failure ends the run
        std::string out;
        const int rc = runCaptured(dev, &recorder, &out);
        EXPECT_EQ(rc, row.rc) << row.name;
        EXPECT_EQ(ov_get_error(), row.rc) << row.name;
        EXPECT_STREQ(ov_get_error_string(), row.message) << row.name;
        // The drain reports every transfer that an abort or the unplug cancelled.
        const std::string drained = "final finish data failed\n";
        // Counted and cut out first, so that the remaining output can be compared exactly with the
        // row's text.
        const int drainedLines = countText(out, drained);
        std::string rest = out;
        // Cut by text rather than by line, because "usb error" is printed without a newline and
        // other output may follow it directly.
        for (size_t at; (at = rest.find(drained)) != std::string::npos;)
            rest.erase(at, drained.size());
        EXPECT_EQ(rest, row.output) << row.name;
        EXPECT_EQ(recorder.deliveries.size(), row.deliveries) << row.name;
        for (const Delivery& d : recorder.deliveries)
            EXPECT_TRUE(d.ramp) << row.name;

        const std::vector<std::string> log = texts(stream().log());
        if (*row.mustLog) {
            std::vector<std::string> run;
            std::string text = row.mustLog;
            // Splits at ';' and leaves the last piece in text for the push after the loop:
            // "prepare 16;alt 0" yields "prepare 16" here and "alt 0" below.
            for (size_t at; (at = text.find(';')) != std::string::npos; text.erase(0, at + 1))
                run.push_back(text.substr(0, at));
            run.push_back(text);
            // Matches a contiguous run, so an extra operation between two of the expected lines
            // fails the row.
            auto it = std::search(log.begin(), log.end(), run.begin(), run.end());
            EXPECT_NE(it, log.end()) << row.name << ": " << row.mustLog;
        }
        if (row.waits >= 0) {
            EXPECT_EQ(countOf(log, "wait "), row.waits) << row.name;
        }
        // Whatever the layer set up is given back once.
        const std::string name = row.name;
        // When the set-up itself fails, no release is expected from the caller.
        EXPECT_EQ(countOf(log, "release"), name == "slot set-up fails" ? 0 : 1) << row.name;
        // The alternate setting is not checked once the device is gone.
        if (name.find("unplugged") == std::string::npos) {
            EXPECT_EQ(stream().altSetting(), 0) << row.name;
        }
        // Only transfers that an abort or the unplug cancelled fail in the drain.
        const bool cancelled = name.find("wait times out") != std::string::npos ||
                               name.find("unplugged") != std::string::npos;
        // 15 is all 16 slots less the one whose finish already failed in the loop.
        EXPECT_EQ(drainedLines, cancelled ? 15 : 0) << row.name;
    }
}

TEST_F(ContinuousTransfer, EveryStartedTransferIsCollected)
{
    // After a stop, each queued transfer is waited for and finished once:
    // begins that succeeded equal finishes.
    ov_device* dev = openStreaming();
    ASSERT_NE(dev, nullptr);
    // Slots 0 to 6 start and slot 7 does not, so seven transfers have to be collected.
    stream().failBegin(7);
    Recorder recorder;
    std::string out;
    EXPECT_EQ(runCaptured(dev, &recorder, &out), 32);
    const std::vector<std::string> log = texts(stream().log());
    int begun = 0;
    // rfind with position 0 can match only at the start of the line, which makes it a prefix test.
    for (const std::string& line : log)
        begun += line.rfind("begin", 0) == 0 && line.find("failed") == std::string::npos;
    EXPECT_EQ(begun, 7);
    EXPECT_EQ(countOf(log, "finish"), 7);
    EXPECT_EQ(countOf(log, "wait 7"), 0);  // the slot that never started is not waited for
}

// The unplug can land at any point of the loop, so the test fixes the result code but accepts
// either of two messages.
TEST_F(ContinuousTransfer, UnplugFromAnotherThread)
{
    ovusb::EmulatedStreamSpec desc;  // paced: the loop spends its time waiting
    ov_device* dev = openStreaming(desc);
    ASSERT_NE(dev, nullptr);
    Recorder recorder;
    recorder.stopAfter = 0;
    // The cable goes once the loop has had a transfer filled, however late
    // the loop gets going.
    ovusb::EmulatedStream& emulated = stream();
    // The deadline bounds the wait for a first transfer. The unplug follows in either case, and it
    // has to, because with stopAfter at 0 it is what ends the run.
    std::thread puller([this, &emulated] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (emulated.transfersFilled() == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        backend->unplug(detector);
    });
    std::string out;
    const int rc = runCaptured(dev, &recorder, &out);
    puller.join();
    EXPECT_EQ(rc, 32);
    const std::string message = ov_get_error_string();
    // Which one appears depends on whether the unplug is noticed while collecting a transfer or
    // while queueing it again.
    EXPECT_TRUE(message == "error finishing transfer" || message == "failed to resubmit transfer")
        << message;
    for (const Delivery& d : recorder.deliveries)
        EXPECT_TRUE(d.ramp);
}

// Control requests from a second thread must neither fail nor disturb the stream: all 192 packets
// have to arrive in order and without a loss flag.
TEST_F(ContinuousTransfer, ControlRequestsWhileStreaming)
{
    ov_device* dev = openStreaming();
    ASSERT_NE(dev, nullptr);
    std::atomic<bool> streaming{true};
    std::atomic<int> answered{0};
    std::thread gui([&] {
        while (streaming) {
            // Switches the setting between 0 and 1 with each answered pair; answered grows only
            // when both requests succeed.
            if (ov_is_okay(dev) == 0 && ov_set_antialias(dev, answered % 2) == 0)
                ++answered;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    Recorder recorder;
    // Twelve transfers of 16 packets, enough to pass the held call and see the stream go on after
    // it.
    recorder.stopAfter = 16 * 12;
    // Hold the stream until the other thread's requests have gone through
    // while transfers are queued.
    recorder.onCall = [&](int call) {
        if (call != 20)
            return;
        // Counts from the value at this moment, so requests answered before streaming began do not
        // satisfy the wait.
        const int before = answered;
        // Without a limit, requests that keep failing would hold the callback, and with it the
        // test, forever.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (answered < before + 3 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    };
    // EXPECT rather than ASSERT until the thread is joined: an early return would destroy a
    // joinable std::thread, which terminates the program.
    EXPECT_EQ(run(dev, &recorder), 0);
    streaming = false;
    gui.join();
    EXPECT_GT(answered.load(), 0);
    ASSERT_EQ(recorder.deliveries.size(), 16u * 12);
    for (size_t i = 0; i < recorder.deliveries.size(); ++i) {
        EXPECT_EQ(recorder.deliveries[i].lost, 0);
        EXPECT_EQ(recorder.deliveries[i].first, rampAt((kFirstDelivered + i) * kWords));
    }
}

// Each run on the same open device has to begin afresh, with its own warm-up dropped again.
TEST_F(ContinuousTransfer, RunsAgainAfterAStop)
{
    ov_device* dev = openStreaming();
    ASSERT_NE(dev, nullptr);
    for (int runNo = 0; runNo < 3; ++runNo) {
        Recorder recorder;
        recorder.stopAfter = 5;
        EXPECT_EQ(run(dev, &recorder), 0);
        ASSERT_EQ(recorder.deliveries.size(), 5u);
        // The same first sample in all three runs shows that the stream restarts from its
        // beginning and that nothing queued earlier leaks into the next run.
        EXPECT_EQ(recorder.deliveries[0].first, rampAt(kFirstDelivered * kWords));
    }
}
