/*
 * Simulates a detector's isochronous streaming endpoint in memory: the host prepares slots, begins
 * transfers on them, waits and then finishes each one. Beginning only puts the slot in a ring; the
 * sample words are written inside a wait, on the waiting thread, in begin order. A slot's state
 * carries a transfer from queued to done, stuck, cancelled or gone, and finishing a completed one
 * makes it idle again. Counters for transfers, packets and samples restart at each prepare, and
 * the injected faults are looked up by these numbers. One mutex guards the run, the faults and the
 * logs.
 */
#include "transport/EmulatedStream.h"

#include <algorithm>
#include <thread>

namespace ovusb {

namespace {

// The log keeps the first million operations; a benchmark's hours of
// streaming must not grow it without bound.
constexpr size_t kMaxLogRecords = size_t(1) << 20;
// The host searches for the marker only this far from a packet's end.
constexpr int kMarkerStride = 5120;
// The control endpoint's packet size at SuperSpeed.
constexpr uint16_t kControlPacketSize = 512;
// A paced transfer due this far ahead never arrives (about 30 years).
constexpr double kNeverSeconds = 1e9;

}  // namespace

// No run exists yet: slots_ is empty, so isoBegin answers kIsoStatusIo until isoPrepare has
// succeeded.
EmulatedStream::EmulatedStream(const EmulatedStreamSpec& desc, uint32_t sampleRate)
    : spec_(desc), sampleRate_(sampleRate), logging_(desc.logged)
{
}

EmulatedStream::~EmulatedStream() = default;

// The caller holds mutex_. Once the log is full, later operations are dropped and the earliest
// ones stay.
void EmulatedStream::record(StreamOp op, int slot, int64_t value, bool ok)
{
    if (logging_ && log_.size() < kMaxLogRecords)
        log_.push_back(StreamRecord{op, slot, value, ok});
}

// Counts from start_, which the first paced begin sets. At 80 MHz, 163840 samples are due 2.048 ms
// after it.
EmulatedStream::Clock::time_point EmulatedStream::dueAt(uint64_t samples) const
{
    // A rate of 0 never delivers; beyond a few decades is never either, and
    // would overflow the clock.
    const double seconds = sampleRate_ > 0 ? double(samples) / sampleRate_ : kNeverSeconds;
    if (seconds >= kNeverSeconds)
        return Clock::time_point::max();
    // Always offset from start_ rather than from the previous transfer, so rounding does not add
    // up over a long run.
    return start_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

bool EmulatedStream::onItsWay(const Slot& slot, Clock::time_point now) const
{
    // Done only says that the words are written. With paced_ off the due time is ignored and a
    // filled transfer counts as completed.
    return paced_ && slot.state == SlotState::Done && slot.due > now;
}

bool EmulatedStream::setAltSetting(int alt)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const bool ok = !unplugged_ && (alt == 0 || alt == 1);
    if (ok)
        alt_ = alt;
    record(StreamOp::AltSetting, -1, alt, ok);
    return ok;
}

std::vector<Endpoint> EmulatedStream::endpoints()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (unplugged_)
        return {};
    std::vector<Endpoint> result;
    result.push_back(Endpoint{0x00, 0x00, kControlPacketSize, 0, 0});
    const EmulatedEndpointSpec& ep = spec_.endpoint;
    // The control endpoint is listed in both settings; the streaming one appears only after
    // setting 1 has been selected.
    if (alt_ == 1 && ep.present)
        result.push_back(Endpoint{ep.address, ep.attributes, ep.maxPacketSize, ep.maxBurst, ep.mult});
    return result;
}

// Cancels what is still in flight. A transfer already due stays Done, so its data can still be
// finished, and a stuck one without `late` stays stuck. Cancelling a filled transfer does not
// rewind nextSample_, so the stream goes on after its words.
void EmulatedStream::abortEndpoint(uint8_t ep)
{
    std::lock_guard<std::mutex> lock(mutex_);
    record(StreamOp::Abort, -1, ep, !unplugged_);
    if (unplugged_ || ep != endpoint_)
        return;
    const Clock::time_point now = Clock::now();
    for (Slot& slot : slots_) {
        if (slot.state == SlotState::Queued || onItsWay(slot, now))
            slot.state = SlotState::Cancelled;
        else if (slot.state == SlotState::Stuck && slot.late)
            slot.state = SlotState::Aborting;
    }
    // Everything still queued was cancelled before the device filled it.
    orderHead_ = 0;
    orderCount_ = 0;
}

// Only logged and answered: slots, ring and counters stay as they are.
bool EmulatedStream::resetEndpoint(uint8_t ep)
{
    std::lock_guard<std::mutex> lock(mutex_);
    record(StreamOp::Reset, -1, ep, !unplugged_);
    return !unplugged_;
}

int EmulatedStream::isoPrepare(uint8_t ep, int slots, int packetsPerTransfer, int packetSize)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // An injected fault counts only if it names a slot of this run. With prepareFault_ 2 and 4
    // slots the answer is 2, the number of slots set up before the failing one, and no slot is
    // kept.
    const int ready = prepareFault_ >= 0 && prepareFault_ < slots ? prepareFault_ : slots;
    record(StreamOp::Prepare, -1, slots, ready == slots);
    if (ready < slots || slots <= 0 || packetsPerTransfer <= 0 || packetSize <= 0) {
        slots_.clear();
        return std::max(0, std::min(ready, slots));
    }
    endpoint_ = ep;
    packetsPerTransfer_ = packetsPerTransfer;
    packetSize_ = packetSize;
    // The device never sends more than the endpoint carries per interval.
    packetWords_ = std::clamp(spec_.packetWords, 0, packetSize / 2);
    // The run works on its own copies of the pace, the packet words and the signal, so setSpec can
    // replace spec_ without altering these midway.
    paced_ = spec_.paced;
    signal_ = std::make_unique<EmulatedSignal>(spec_.signal, sampleRate_);
    slots_.assign(static_cast<size_t>(slots), Slot{});
    for (Slot& slot : slots_)
        slot.packets.resize(static_cast<size_t>(packetsPerTransfer));
    // One ring entry per slot is enough: isoBegin refuses a slot that is still queued, so no slot
    // is in the ring twice.
    order_.assign(static_cast<size_t>(slots), -1);
    orderHead_ = 0;
    orderCount_ = 0;
    // Numbering starts again at 0 while the fault maps are kept, so a fault set for transfer 3
    // strikes again in the next run unless clearFaults is called.
    begins_ = 0;
    nextPacket_ = 0;
    nextSample_ = 0;
    clockStarted_ = false;
    pendingLoss_ = 0;
    lossPending_ = false;
    packetLog_.clear();
    transfersFilled_ = 0;
    samplesSent_ = 0;
    overflows_ = 0;
    overflowSamples_ = 0;
    return slots;
}

// Queues a slot without touching the buffer. The buffer must stay valid until a wait has filled
// it, and must hold packetsPerTransfer_ * packetSize_ bytes.
int EmulatedStream::isoBegin(int slot, uint8_t* buffer)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The number is used up even if the begin fails. With a fault on transfer 1, the retry after
    // the failure is transfer 2.
    const uint64_t transfer = begins_++;
    int status = 0;
    // The slot check comes first because the later branches index slots_. An injected fault is
    // tested before the busy states, so it decides the status when both apply.
    if (!validSlot(slot) || !buffer) {
        status = kIsoStatusIo;
    } else if (unplugged_) {
        status = kIsoStatusNoDevice;
    } else if (auto fault = beginFaults_.find(transfer); fault != beginFaults_.end()) {
        status = fault->second;
    } else if (slots_[slot].state == SlotState::Queued || slots_[slot].state == SlotState::Stuck ||
               slots_[slot].state == SlotState::Aborting || onItsWay(slots_[slot], Clock::now())) {
        status = kIsoStatusBusy;
    }
    record(StreamOp::Begin, slot, static_cast<int64_t>(transfer), status == 0);
    if (status != 0)
        return status;

    Slot& s = slots_[slot];
    s.buffer = buffer;
    s.transfer = transfer;
    s.state = SlotState::Queued;
    s.late = false;
    if (paced_) {
        // The device streams from the first transfer the host queues.
        s.begun = Clock::now();
        if (!clockStarted_) {
            start_ = s.begun;
            clockStarted_ = true;
        }
    }
    // The tail wraps around: with 4 slots, head 3 and 2 entries queued, the new one goes to index
    // 1.
    order_[(orderHead_ + orderCount_) % order_.size()] = slot;
    ++orderCount_;
    return 0;
}

// Writes the 32 marker words from `position`, clipping those outside the packet, so a marker may
// be cut at either end. With wrongPair 3, word 7 of the marker becomes 0x0004; -1 matches no pair.
void EmulatedStream::writeMarker(uint16_t* words, int n, int position, int wrongPair) const
{
    for (int j = 0; j < kLossMarkerWords; ++j) {
        const int at = position + j;
        if (at < 0 || at >= n)
            continue;
        if (j % 2 == 0)
            words[at] = kLossMarkerWord;
        else
            words[at] = j / 2 == wrongPair ? uint16_t(kLossMarkerPair + 1) : kLossMarkerPair;
    }
}

// Writes all packets of one transfer and moves the stream position on. The caller holds mutex_ and
// has taken the slot from the ring head, since packet and sample numbers are handed out in call
// order.
void EmulatedStream::fillTransfer(Slot& s)
{
    // Read once, so all packets of a transfer share one pattern; a change shows in transfers
    // filled later.
    const uint8_t pattern = pattern_.load(std::memory_order_relaxed);
    const uint16_t userCode = userCode_.load(std::memory_order_relaxed);

    // Paced: while the host had no transfer queued, the device's FIFO filled;
    // what did not fit is gone, and the next packet that the host searches
    // for the marker carries it, right after the gap.
    if (paced_ && clockStarted_) {
        const double elapsed = std::chrono::duration<double>(s.begun - start_).count();
        const uint64_t produced = elapsed > 0 ? static_cast<uint64_t>(elapsed * sampleRate_) : 0;
        // Loss already pending is part of what is accounted for, so it is not counted twice. At 80
        // MHz, with nextSample_ 163840, a FIFO of 65536 and a begin at 3 ms, 240000 samples were
        // produced against 229376 held: 10624 are lost.
        const uint64_t held = nextSample_ + pendingLoss_ + spec_.fifoWords;
        if (produced > held) {
            pendingLoss_ += produced - held;
            lossPending_ = true;
            ++overflows_;
        }
    }

    const uint64_t firstSample = nextSample_;
    for (int k = 0; k < packetsPerTransfer_; ++k) {
        const uint64_t packet = nextPacket_++;
        int32_t bytes = packetWords_ * 2;
        int32_t status = 0;
        if (!packetLength_.empty())
            if (auto it = packetLength_.find(packet); it != packetLength_.end())
                bytes = it->second;
        if (!packetStatus_.empty())
            if (auto it = packetStatus_.find(packet); it != packetStatus_.end())
                status = it->second;
        // Odd lengths round down and negative ones give 0: 30001 bytes carry 15000 words. The host
        // is still told the unclipped `bytes`.
        const int words = std::max(0, std::min<int32_t>(bytes, packetSize_) / 2);
        // Only a packet that the host takes in and searches can tell of a loss.
        const bool marked = lossPending_ && status == 0 && bytes > 0 && bytes <= packetSize_ &&
                            words > kMarkerStride;
        if (marked) {
            // The jump must come before the fill, so that this packet's first word is the first
            // sample after the gap.
            nextSample_ += pendingLoss_;
            overflowSamples_ += pendingLoss_;
            pendingLoss_ = 0;
            lossPending_ = false;
        }
        // Packets lie packetSize_ bytes apart however few words they carry.
        uint16_t* out = reinterpret_cast<uint16_t*>(s.buffer + static_cast<size_t>(k) * packetSize_);
        signal_->fill(out, nextSample_, words, pattern, userCode);
        if (logging_ && packetLog_.size() < kMaxLogRecords)
            packetLog_.push_back(PacketRecord{packet, nextSample_, words, marked});

        uint64_t skipped = 0;
        // Starts 5120 words before the packet's end: at word 5120 of a packet of 10240. The
        // condition on `words` keeps this position above 0.
        if (marked)
            writeMarker(out, words, words - kMarkerStride, -1);
        if (!marks_.empty())
            if (auto it = marks_.find(packet); it != marks_.end()) {
                writeMarker(out, words, it->second.position, it->second.wrongPair);
                skipped = it->second.skipped;
            }
        // Samples skipped by an injected mark go missing after this packet, so the next one starts
        // beyond them.
        nextSample_ += static_cast<uint64_t>(words) + skipped;
        s.packets[k] = IsoPacket{status, bytes};
    }
    // Measures how far the stream position moved, so gaps count as well as the words written.
    samplesSent_ += nextSample_ - firstSample;
    ++transfersFilled_;
    if (paced_)
        s.due = dueAt(nextSample_);

    s.state = SlotState::Done;
    // Applied after filling, so a stuck transfer has used up its packets and samples and later
    // transfers keep their numbers.
    if (auto it = waitFaults_.find(s.transfer); it != waitFaults_.end()) {
        s.state = SlotState::Stuck;
        s.late = it->second;
    }
}

// Returns true when the transfer is over, including cancelled or unplugged; isoFinish tells
// whether it brought data. A stuck or idle slot answers false at once, without sleeping.
bool EmulatedStream::isoWait(int slot, unsigned timeoutMs)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (!validSlot(slot)) {
        record(StreamOp::Wait, slot, timeoutMs, false);
        return false;
    }
    Slot& s = slots_[slot];
    // Strikes only while the awaited transfer is still in flight; waiting for another transfer
    // does not trigger it.
    if (!unplugged_ &&
        (s.state == SlotState::Queued || s.state == SlotState::Stuck ||
         s.state == SlotState::Aborting) &&
        s.transfer == unplugFault_) {
        unplugLocked();
        record(StreamOp::Wait, slot, timeoutMs, true);
        // Copied under the lock and called after releasing it, so the hook may call back into this
        // stream without deadlocking.
        std::function<void()> hook = unplugHook_;
        lock.unlock();
        if (hook)
            hook();
        return true;
    }
    if (s.state == SlotState::Queued) {
        // Fill every transfer queued before this one, then this one: the
        // device serves them in order.
        while (orderCount_ > 0) {
            // With slots 2, 0, 1 queued, a wait for slot 0 fills 2 and 0 and leaves 1 in the ring.
            const int next = order_[orderHead_];
            orderHead_ = (orderHead_ + 1) % order_.size();
            --orderCount_;
            fillTransfer(slots_[next]);
            if (next == slot)
                break;
        }
    }
    if (s.state == SlotState::Aborting)
        s.state = SlotState::Cancelled;
    bool completed = false;
    switch (s.state) {
    case SlotState::Done:
    case SlotState::Cancelled:
    case SlotState::Gone: completed = true; break;
    default: completed = false; break;
    }
    if (completed && s.state == SlotState::Done && paced_) {
        // Copied because the lock is dropped for the sleep, and a new prepare or a release may
        // replace slots_ meanwhile; `s` must not be used after that.
        const Clock::time_point due = s.due;
        const uint64_t transfer = s.transfer;
        const Clock::time_point limit = Clock::now() + std::chrono::milliseconds(timeoutMs);
        lock.unlock();
        std::this_thread::sleep_until(std::min(due, limit));
        lock.lock();
        // Looks the slot up afresh. If an abort cancelled it during the sleep, neither branch
        // applies and the wait reports it as completed.
        const bool same = validSlot(slot) && slots_[slot].transfer == transfer &&
                          slots_[slot].state == SlotState::Done;
        if (same && unplugged_) {
            // A cable pulled before the last packet was due: the transfer fails.
            slots_[slot].state = SlotState::Gone;
        } else if (same && due > limit) {
            // Not due within the time-out (a slow rate): still on its way.
            completed = false;
        }
    }
    record(StreamOp::Wait, slot, timeoutMs, completed);
    return completed;
}

// Uses the same conditions as the busy test in isoBegin. An aborted stuck transfer stays pending
// until a wait turns it into Cancelled.
bool EmulatedStream::isoStillPending(int slot)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const bool pending = validSlot(slot) && (slots_[slot].state == SlotState::Queued ||
                                             slots_[slot].state == SlotState::Stuck ||
                                             slots_[slot].state == SlotState::Aborting ||
                                             onItsWay(slots_[slot], Clock::now()));
    record(StreamOp::StillPending, slot, 0, pending);
    return pending;
}

IsoFinish EmulatedStream::isoFinish(int slot, IsoPacket* packets)
{
    std::lock_guard<std::mutex> lock(mutex_);
    IsoFinish result = IsoFinish::Failed;
    if (validSlot(slot)) {
        Slot& s = slots_[slot];
        // A transfer not yet due is treated as queued, which leads to the default branch: Failed,
        // with its state unchanged, so it can be waited for again.
        switch (onItsWay(s, Clock::now()) ? SlotState::Queued : s.state) {
        case SlotState::Done:
            // `packets` needs room for packetsPerTransfer_ entries. They are copied even when an
            // injected fault makes the result Failed or StatusError; for a cancelled or unplugged
            // transfer they are left untouched.
            std::copy(s.packets.begin(), s.packets.end(), packets);
            if (finishFaults_.count(s.transfer))
                result = IsoFinish::Failed;
            else if (statusFaults_.count(s.transfer))
                result = IsoFinish::StatusError;
            else
                result = IsoFinish::Ok;
            s.state = SlotState::Idle;
            break;
        case SlotState::Cancelled:
        case SlotState::Gone:
            s.state = SlotState::Idle;
            break;
        default:
            // Not completed: the transfer stays in flight.
            break;
        }
    }
    record(StreamOp::Finish, slot, static_cast<int64_t>(result), result != IsoFinish::Failed);
    return result;
}

// Every slot number is invalid afterwards. The counters and the packet log survive, so a finished
// run can still be examined until the next prepare.
void EmulatedStream::isoRelease()
{
    std::lock_guard<std::mutex> lock(mutex_);
    record(StreamOp::Release, -1, 0, true);
    slots_.clear();
    order_.clear();
    orderHead_ = 0;
    orderCount_ = 0;
}

void EmulatedStream::setTestPattern(uint8_t pattern, uint16_t userCode)
{
    pattern_.store(pattern, std::memory_order_relaxed);
    userCode_.store(userCode, std::memory_order_relaxed);
}

// Does not call the unplug hook; that happens only when a wait meets the fault set by unplugAt.
void EmulatedStream::unplug()
{
    std::lock_guard<std::mutex> lock(mutex_);
    unplugLocked();
}

void EmulatedStream::setUnplugHook(std::function<void()> hook)
{
    std::lock_guard<std::mutex> lock(mutex_);
    unplugHook_ = std::move(hook);
}

void EmulatedStream::unplugAt(uint64_t transfer)
{
    std::lock_guard<std::mutex> lock(mutex_);
    unplugFault_ = transfer;
}

// The caller holds mutex_. Filled transfers stay Done here; a paced wait turns such a slot into
// Gone when it sees unplugged_. No method plugs the device in again.
void EmulatedStream::unplugLocked()
{
    unplugged_ = true;
    for (Slot& slot : slots_)
        if (slot.state == SlotState::Queued || slot.state == SlotState::Stuck ||
            slot.state == SlotState::Aborting)
            slot.state = SlotState::Gone;
    orderHead_ = 0;
    orderCount_ = 0;
}

EmulatedStreamSpec EmulatedStream::desc() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return spec_;
}

void EmulatedStream::setSpec(const EmulatedStreamSpec& desc)
{
    std::lock_guard<std::mutex> lock(mutex_);
    spec_ = desc;
}

// Sets both the description and the running copy, so it holds at once and for later runs.
void EmulatedStream::setPaced(bool paced)
{
    std::lock_guard<std::mutex> lock(mutex_);
    spec_.paced = paced;
    paced_ = paced;
}

// One mark per packet: a second call for the same packet replaces the first.
void EmulatedStream::markLoss(uint64_t packet, int position, uint64_t skipped, int wrongPair)
{
    std::lock_guard<std::mutex> lock(mutex_);
    marks_[packet] = LossMark{position, skipped, wrongPair};
}

void EmulatedStream::setPacketStatus(uint64_t packet, int32_t status)
{
    std::lock_guard<std::mutex> lock(mutex_);
    packetStatus_[packet] = status;
}

void EmulatedStream::setPacketLength(uint64_t packet, int32_t bytes)
{
    std::lock_guard<std::mutex> lock(mutex_);
    packetLength_[packet] = bytes;
}

void EmulatedStream::setPacketWords(int words)
{
    std::lock_guard<std::mutex> lock(mutex_);
    spec_.packetWords = words;
    // Before the first prepare packetSize_ is 0 and only the description changes; isoPrepare then
    // does the clamping. With packets of 49152 bytes the limit is 24576 words.
    if (packetSize_ > 0)
        packetWords_ = std::clamp(words, 0, packetSize_ / 2);
}

void EmulatedStream::failBegin(uint64_t transfer, int status)
{
    std::lock_guard<std::mutex> lock(mutex_);
    beginFaults_[transfer] = status;
}

void EmulatedStream::failFinish(uint64_t transfer)
{
    std::lock_guard<std::mutex> lock(mutex_);
    finishFaults_.insert(transfer);
}

// If failFinish names the same transfer too, Failed wins, as isoFinish tests it first.
void EmulatedStream::statusOnFinish(uint64_t transfer)
{
    std::lock_guard<std::mutex> lock(mutex_);
    statusFaults_.insert(transfer);
}

// The flag becomes the slot's `late` when the transfer is filled, so the call has no effect on one
// already filled.
void EmulatedStream::timeOutWait(uint64_t transfer, bool lateCompletion)
{
    std::lock_guard<std::mutex> lock(mutex_);
    waitFaults_[transfer] = lateCompletion;
}

void EmulatedStream::failPrepare(int slot)
{
    std::lock_guard<std::mutex> lock(mutex_);
    prepareFault_ = slot;
}

// Affects only what is still to come: slots already stuck or gone keep their state, and a pulled
// cable stays pulled.
void EmulatedStream::clearFaults()
{
    std::lock_guard<std::mutex> lock(mutex_);
    marks_.clear();
    packetStatus_.clear();
    packetLength_.clear();
    beginFaults_.clear();
    finishFaults_.clear();
    statusFaults_.clear();
    waitFaults_.clear();
    prepareFault_ = -1;
    // All ones stands for no transfer, as begins_ counts up from 0.
    unplugFault_ = ~uint64_t(0);
}

// Returns a copy, so the caller can read it while the stream goes on logging.
std::vector<StreamRecord> EmulatedStream::log() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return log_;
}

void EmulatedStream::clearLog()
{
    std::lock_guard<std::mutex> lock(mutex_);
    log_.clear();
}

std::vector<PacketRecord> EmulatedStream::packets() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return packetLog_;
}

// Turning it off keeps the records already made, and stops the packet log as well as the log of
// operations.
void EmulatedStream::setLogging(bool on)
{
    std::lock_guard<std::mutex> lock(mutex_);
    logging_ = on;
}

int EmulatedStream::altSetting() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return alt_;
}

}  // namespace ovusb
