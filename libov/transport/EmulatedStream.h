// The emulated detector's isochronous side: interface 0 with alternate
// setting 0 (no streaming endpoint) and 1 (endpoint 0x83), the sample stream
// that fills the host's queued transfers, the faults a test can inject into
// it, and a log of every host operation.
//
// Transfers are filled on the thread that waits for them, in the order they
// were queued, so the words cost nothing while nobody waits. Paced, a
// transfer completes when its last sample is due at the device's rate, and a
// host that leaves no transfer queued for longer than the device's FIFO holds
// loses samples: the detector then marks the next packet that the host
// searches for the loss marker (one of more than 5120 words), and the gap
// lies just before that packet; while no packet can carry the marker nothing
// is dropped, so no setting loses samples unmarked. A paced wait lasts at
// most its time-out: a transfer not due by then is still on its way, and an
// abort cancels it. Unpaced (benchmarks), transfers complete at once. The
// clock of every injected time-out is virtual: such a wait reports so at once.
#ifndef OV_EMULATED_STREAM_H
#define OV_EMULATED_STREAM_H

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "transport/EmulatedSignal.h"
#include "transport/Transport.h"

namespace ovusb {

// The streaming endpoint of alternate setting 1. The defaults give a packet
// size of 1024 * 1 * 16 * 3 = 49152 bytes per service interval.
struct EmulatedEndpointSpec {
    bool present = true;
    uint8_t address = 0x83;
    uint8_t attributes = 0x01;  // isochronous, no synchronisation
    uint16_t maxPacketSize = 1024;
    uint8_t maxBurst = 15;
    uint8_t mult = 2;
};

struct EmulatedStreamSpec {
    EmulatedEndpointSpec endpoint;
    int packetWords = 10240;    // words per packet (at most the packet size / 2)
    bool paced = true;          // real time at the sample rate, or as fast as the host takes them
    uint64_t fifoWords = 65536; // samples the device holds while no transfer is queued (paced)
    SignalSpec signal;
    bool logged = true;         // keeps the log of host operations that tests read
};

// The loss marker: 16 pairs of these words.
constexpr uint16_t kLossMarkerWord = 0xFFF3;
constexpr uint16_t kLossMarkerPair = 0x0003;
constexpr int kLossMarkerWords = 32;

// Status codes the emulated layer reports (libusb's numbers).
constexpr int kIsoStatusIo = -1;
constexpr int kIsoStatusNoDevice = -4;
constexpr int kIsoStatusBusy = -6;

// One host operation on the isochronous side, as the device saw it.
enum class StreamOp { AltSetting, Abort, Reset, Prepare, Begin, Wait, StillPending, Finish, Release };

struct StreamRecord {
    StreamOp op;
    int slot;       // Begin, Wait, StillPending, Finish; else -1
    int64_t value;  // AltSetting: the setting; Abort/Reset: the endpoint; Prepare: the slots;
                    // Begin: the transfer number; Wait: the time-out (ms); Finish: the IsoFinish
    bool ok;        // Begin: queued; Wait: completed; StillPending: the answer; others: accepted
};

// One packet the device filled, and where it began in the sample stream: the
// ramp's words repeat every 16384 samples, so a gap of whole periods cannot
// be told from the words alone.
struct PacketRecord {
    uint64_t packet;
    uint64_t firstSample;
    int words;
    bool marked;  // carries the marker of a FIFO overflow just before it
};

class EmulatedStream {
public:
    EmulatedStream(const EmulatedStreamSpec& desc, uint32_t sampleRate);
    ~EmulatedStream();
    EmulatedStream(const EmulatedStream&) = delete;
    EmulatedStream& operator=(const EmulatedStream&) = delete;

    // The host's operations (see Device in Transport.h).
    bool setAltSetting(int alt);
    std::vector<Endpoint> endpoints();
    void abortEndpoint(uint8_t ep);
    bool resetEndpoint(uint8_t ep);
    int isoPrepare(uint8_t ep, int slots, int packetsPerTransfer, int packetSize);
    int isoBegin(int slot, uint8_t* buffer);
    bool isoWait(int slot, unsigned timeoutMs);
    bool isoStillPending(int slot);
    IsoFinish isoFinish(int slot, IsoPacket* packets);
    void isoRelease();

    // The device's side: the ADC test pattern latched by the control plane,
    // and the cable pulled (every transfer in flight fails, nothing new starts).
    void setTestPattern(uint8_t pattern, uint16_t userCode);
    void unplug();
    // Called (without the stream's lock) when the stream itself pulls the
    // cable (unplugAt), so that the rest of the device goes too.
    void setUnplugHook(std::function<void()> hook);

    // Test controls. A new description takes effect at the next prepared run.
    EmulatedStreamSpec desc() const;
    void setSpec(const EmulatedStreamSpec& desc);
    void setPaced(bool paced);

    // Faults. Transfers are numbered by their begin (0, 1, ... in each run,
    // failed begins included), packets by their place in the stream (transfer
    // t holds packets 16 t ... with 16 packets per transfer). They hold until
    // clearFaults.
    // The loss marker in packet `packet` at word `position`; `skipped`
    // samples go missing after the packet. With wrongPair 0 .. 15 that pair's
    // second word is 0x0004, which must not count as a marker.
    void markLoss(uint64_t packet, int position, uint64_t skipped, int wrongPair = -1);
    void setPacketStatus(uint64_t packet, int32_t status);
    // A packet record of this many bytes (0, odd, above the packet size ...);
    // the words carried are min(bytes, packet size) / 2.
    void setPacketLength(uint64_t packet, int32_t bytes);
    // Every packet of the run carries this many words from now on.
    void setPacketWords(int words);
    void failBegin(uint64_t transfer, int status = kIsoStatusIo);
    void failFinish(uint64_t transfer);
    // The transfer completes, but the finish reports an error status.
    void statusOnFinish(uint64_t transfer);
    // The transfer does not complete within the wait. With lateCompletion an
    // abort releases it (it then completes, cancelled); without, it never
    // completes.
    void timeOutWait(uint64_t transfer, bool lateCompletion);
    // Slot `slot` cannot be set up (no event or transfer object for it).
    void failPrepare(int slot);
    // The cable is pulled while the host waits for this transfer.
    void unplugAt(uint64_t transfer);
    void clearFaults();

    // The host operations so far (logging can be turned off for benchmarks).
    std::vector<StreamRecord> log() const;
    void clearLog();
    void setLogging(bool on);
    // The packets of the current run, kept while logging.
    std::vector<PacketRecord> packets() const;

    int altSetting() const;
    // Figures of the current run.
    uint64_t transfersFilled() const { return transfersFilled_.load(); }
    uint64_t samplesSent() const { return samplesSent_.load(); }
    // Paced runs: times the FIFO overflowed, and the samples lost to it.
    uint64_t overflows() const { return overflows_.load(); }
    uint64_t overflowSamples() const { return overflowSamples_.load(); }

private:
    using Clock = std::chrono::steady_clock;
    // Aborting: a stuck transfer that an abort releases; it is still in
    // flight until the next wait, which sees it complete as cancelled.
    enum class SlotState { Idle, Queued, Stuck, Aborting, Done, Cancelled, Gone };
    struct Slot {
        uint8_t* buffer = nullptr;
        uint64_t transfer = 0;
        SlotState state = SlotState::Idle;
        bool late = false;  // a stuck transfer that an abort releases
        Clock::time_point begun;
        Clock::time_point due;
        std::vector<IsoPacket> packets;
    };
    struct LossMark {
        int position;
        uint64_t skipped;
        int wrongPair;
    };

    void record(StreamOp op, int slot, int64_t value, bool ok);
    // When the sample before `samples` is due (paced runs).
    Clock::time_point dueAt(uint64_t samples) const;
    // A paced transfer that is filled but whose last sample is not due yet.
    bool onItsWay(const Slot& slot, Clock::time_point now) const;
    void fillTransfer(Slot& slot);
    void writeMarker(uint16_t* words, int n, int position, int wrongPair) const;
    void unplugLocked();
    bool validSlot(int slot) const { return slot >= 0 && slot < static_cast<int>(slots_.size()); }

    mutable std::mutex mutex_;
    EmulatedStreamSpec spec_;
    uint32_t sampleRate_;
    std::unique_ptr<EmulatedSignal> signal_;
    int alt_ = 0;
    bool unplugged_ = false;

    // The run.
    uint8_t endpoint_ = 0;
    int packetsPerTransfer_ = 0;
    int packetSize_ = 0;
    int packetWords_ = 0;
    bool paced_ = true;
    std::vector<Slot> slots_;
    std::vector<int> order_;  // queued slots in begin order: a ring
    size_t orderHead_ = 0;
    size_t orderCount_ = 0;
    uint64_t begins_ = 0;
    uint64_t nextPacket_ = 0;
    uint64_t nextSample_ = 0;
    bool clockStarted_ = false;
    Clock::time_point start_;
    // Samples the FIFO lost that no packet has been marked for yet.
    uint64_t pendingLoss_ = 0;
    bool lossPending_ = false;

    // Faults.
    std::map<uint64_t, LossMark> marks_;
    std::map<uint64_t, int32_t> packetStatus_;
    std::map<uint64_t, int32_t> packetLength_;
    std::map<uint64_t, int> beginFaults_;
    std::set<uint64_t> finishFaults_;
    std::set<uint64_t> statusFaults_;
    std::map<uint64_t, bool> waitFaults_;
    int prepareFault_ = -1;
    uint64_t unplugFault_ = ~uint64_t(0);
    std::function<void()> unplugHook_;

    bool logging_ = true;
    std::vector<StreamRecord> log_;
    std::vector<PacketRecord> packetLog_;

    std::atomic<uint8_t> pattern_{kAdcPatternNormal};
    std::atomic<uint16_t> userCode_{0};
    std::atomic<uint64_t> transfersFilled_{0};
    std::atomic<uint64_t> samplesSent_{0};
    std::atomic<uint64_t> overflows_{0};
    std::atomic<uint64_t> overflowSamples_{0};
};

}  // namespace ovusb

#endif
