// The isochronous streaming loop: 16 transfers of 16 packets stay queued on
// endpoint 0x83, and every good packet's words go to the caller's callback on
// the caller's thread, in arrival order, until the callback says stop or the
// transfer fails.
#include "ContinuousTransfer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "DeviceHandle.h"
#include "LastError.h"

namespace {

constexpr uint8_t kStreamEndpoint = 0x83;
constexpr uint8_t kIsochronous = 0x01;  // bmAttributes of the streaming endpoint, exactly
constexpr int kSlots = 16;
constexpr int kPacketsPerTransfer = 16;
// The first completions of a run carry whatever the device held before it
// was asked to stream: never delivered.
constexpr int kWarmUpCompletions = 4;
constexpr unsigned kWaitMs = 1500;
constexpr unsigned kWaitAfterAbortMs = 2000;
// The detector writes its loss marker at a multiple of this many words before
// a packet's end; only there is it looked for.
constexpr int kMarkerStride = 5120;
constexpr int kMarkerPairs = 16;
constexpr uint16_t kMarkerWord = 0xFFF3;
constexpr uint16_t kMarkerPairWord = 0x0003;

struct Slot {
    uint8_t* buffer = nullptr;
    ovusb::IsoPacket packets[kPacketsPerTransfer];
    bool pending = false;
};

// Bytes the endpoint carries per service interval: the stride of packets in a
// transfer buffer and the longest packet accepted.
int packetSizeOf(const ovusb::Endpoint& ep)
{
    const int base = ep.maxPacketSize & 0x7FF;
    const int transactions = ((ep.maxPacketSize >> 11) & 0x3) + 1;
    return base * transactions * (ep.maxBurst + 1) * ((ep.mult & 0x3) + 1);
}

// Touches one word per 5120 unless a candidate 0xFFF3 turns up.
bool carriesLossMarker(const uint16_t* words, int n)
{
    for (int p = n - kMarkerStride; p > 0; p -= kMarkerStride) {
        if (words[p] != kMarkerWord)
            continue;
        int pair = 0;
        while (pair < kMarkerPairs && words[p + 2 * pair] == kMarkerWord &&
               words[p + 2 * pair + 1] == kMarkerPairWord)
            ++pair;
        if (pair == kMarkerPairs)
            return true;
    }
    return false;
}

void say(const char* text)
{
    std::fputs(text, stdout);
    std::fflush(stdout);
}

enum class Waited { Completed, Failed, Stopped };

// Waits for a slot up to kWaitMs; with a stop poll in slices, asking it
// between them (Stopped: the transfer is still in flight). The slices are
// counted, not timed, so a layer whose wait reports a time-out at once (the
// emulator's virtual clock) fails after as many waits as ever. A failed wait
// aborts the endpoint and gives a transfer that is still on its way one more
// bounded wait.
Waited waitFor(ovusb::Device& usb, int slot, const char* failure, int* result,
               ovtransfer::StopPoll stop, void* user)
{
    if (!stop) {
        if (usb.isoWait(slot, kWaitMs))
            return Waited::Completed;
    } else {
        for (unsigned waited = 0; waited < kWaitMs;) {
            if (stop(user))
                return Waited::Stopped;
            const unsigned slice = std::min(ovtransfer::kStopSliceMs, kWaitMs - waited);
            if (usb.isoWait(slot, slice))
                return Waited::Completed;
            waited += slice;
        }
    }
    *result = ov_set_error_message(OV_ERR_USB, failure);
    std::printf("%s\n", failure);
    std::fflush(stdout);
    usb.abortEndpoint(kStreamEndpoint);
    if (usb.isoStillPending(slot))
        usb.isoWait(slot, kWaitAfterAbortMs);
    return Waited::Failed;
}

// The loop proper. Nothing here allocates, locks or prints per packet: the
// buffers are made once per run and packets are handed over in place.
int runLoop(ovusb::Device& usb, int packetSize, ov_transfer_callback callback, void* user,
            ovtransfer::StopPoll stop)
{
    ov_reset_error();
    int result = OV_OK;
    const size_t transferBytes = static_cast<size_t>(kPacketsPerTransfer) * packetSize;

    Slot slots[kSlots];
    uint8_t* block = static_cast<uint8_t*>(std::calloc(kSlots, transferBytes));
    if (!block)
        return ov_set_error(OV_ERR_OUT_OF_MEMORY);
    for (int s = 0; s < kSlots; ++s)
        slots[s].buffer = block + s * transferBytes;

    const int ready = usb.isoPrepare(kStreamEndpoint, kSlots, kPacketsPerTransfer, packetSize);
    if (ready < kSlots) {
        // The layer holds nothing of the run then: there is nothing to drain.
        std::printf("could not create overlap event %d\n", ready);
        std::fflush(stdout);
        std::free(block);
        return ov_set_error_message(OV_ERR_USB, "could not create overlap event");
    }

    bool keepGoing = true;
    for (int s = 0; s < kSlots; ++s) {
        const int status = usb.isoBegin(s, slots[s].buffer);
        if (status != 0) {
            std::printf("started transfer %d failed: %d\n", s, status);
            std::fflush(stdout);
            result = ov_set_error_message(OV_ERR_USB, "starting transfer failed");
            keepGoing = false;
            break;
        }
        slots[s].pending = true;
    }

    int s = 0;
    int warmUp = kWarmUpCompletions;
    int lost = 0;
    bool stopped = false;  // the caller ended the run (the poll or the callback)
    while (keepGoing) {
        Slot& slot = slots[s];
        if (waitFor(usb, s, "wait for transfer failed", &result, stop, user) == Waited::Stopped) {
            stopped = true;
            break;
        }
        const ovusb::IsoFinish finish = usb.isoFinish(s, slot.packets);
        slot.pending = false;

        if (warmUp > 0) {
            --warmUp;
        } else {
            if (finish == ovusb::IsoFinish::Failed) {
                say("usb error");
                result = ov_set_error_message(OV_ERR_USB, "error finishing transfer");
                break;
            }
            if (finish == ovusb::IsoFinish::StatusError) {
                say("error status found");
                result = ov_set_error(OV_ERR_USB);
            }
            for (int k = 0; k < kPacketsPerTransfer; ++k) {
                const ovusb::IsoPacket& packet = slot.packets[k];
                // A packet that came in damaged or too long held samples the
                // caller never sees: that is lost data, like a marked packet.
                if (packet.status != 0 || packet.length > packetSize) {
                    lost = 1;
                    continue;
                }
                if (packet.length <= 0)
                    continue;
                uint16_t* words = reinterpret_cast<uint16_t*>(slot.buffer + static_cast<size_t>(k) * packetSize);
                const int n = packet.length / 2;
                if (n > kMarkerStride && carriesLossMarker(words, n)) {
                    lost = 1;
                    continue;
                }
                const int more = callback(words, n, lost, user);
                lost = 0;
                if (more == 0) {
                    keepGoing = false;
                    stopped = true;
                    break;
                }
            }
        }

        for (ovusb::IsoPacket& packet : slot.packets)
            packet = ovusb::IsoPacket{};
        const int status = usb.isoBegin(s, slot.buffer);
        if (status != 0) {
            std::printf("failed to resubmit transfer: %d\n", status);
            std::fflush(stdout);
            result = ov_set_error_message(OV_ERR_USB, "failed to resubmit transfer");
            keepGoing = false;
        } else {
            slot.pending = true;
        }
        s = (s + 1) % kSlots;
    }

    // Drain: every transfer still queued is waited for and collected before
    // its buffer goes. A caller that can stop the loop wants it to end now:
    // its transfers are cancelled first, and fail as they were meant to.
    const bool cancelled = stopped && stop;
    if (cancelled)
        usb.abortEndpoint(kStreamEndpoint);
    for (int i = 0; i < kSlots; ++i) {
        const int d = (s + i) % kSlots;
        if (!slots[d].pending)
            continue;
        waitFor(usb, d, "final wait for transfer failed", &result, nullptr, nullptr);
        if (usb.isoFinish(d, slots[d].packets) == ovusb::IsoFinish::Failed && !cancelled)
            say("final finish data failed\n");
        slots[d].pending = false;
    }
    usb.isoRelease();
    std::free(block);
    return result;
}

}  // namespace

namespace ovtransfer {

int startContinuousTransfer(ov_device* dev, ov_transfer_callback callback, void* user, StopPoll stop)
{
    if (!dev)
        return ov_set_error(OV_ERR_INVALID_DEVICE);
    // Without a callback the first packet would be handed to nothing.
    if (!callback)
        return ov_set_error(OV_ERR_INVALID_PARAMETERS);
    ovusb::Device& usb = *dev->usb;
    if (usb.speed() != ovusb::Speed::Super)
        return ov_set_error_message(OV_ERR_USB_SPEED,
                                    "transfer requires superspeed usb connection (USB 3)");

    usb.setAltSetting(0);
    usb.setAltSetting(1);
    const std::vector<ovusb::Endpoint> endpoints = usb.endpoints();
    int packetSize = 0;
    for (size_t i = 1; i < endpoints.size(); ++i) {
        if (endpoints[i].address == kStreamEndpoint && endpoints[i].attributes == kIsochronous) {
            packetSize = packetSizeOf(endpoints[i]);
            break;
        }
    }
    // An endpoint that carries no whole word per interval cannot stream either.
    if (packetSize < 2) {
        usb.setAltSetting(0);
        return ov_set_error_message(OV_ERR_USB, "unable to get endpoint");
    }
    usb.abortEndpoint(kStreamEndpoint);
    usb.resetEndpoint(kStreamEndpoint);

    const int result = runLoop(usb, packetSize, callback, user, stop);
    usb.setAltSetting(0);
    return result;
}

}  // namespace ovtransfer

extern "C" {

int ov_start_continuous_transfer(ov_device* dev, ov_transfer_callback callback, void* user)
{
    return ovtransfer::startContinuousTransfer(dev, callback, user, nullptr);
}

}  // extern "C"
