/*
 * Plays the kernel's side of usbfs for one detector: an ioctl arrives through a umockdev signal,
 * is dispatched under one mutex and is answered with a result and an errno. Submitted URBs are
 * resolved into local copies of the caller's memory. A control URB is carried out at once and goes
 * straight to the completed queue, while an isochronous URB takes a stream slot and waits in the
 * pending queue until a reap, a discard, an interface change or an unplug ends it. Each ended URB
 * then stays in the completed queue until its own client reaps it or vanishes. The references to
 * the copied memory travel with the URB from queue to queue and are dropped once, at the end.
 */
#include "usbfs/UsbfsDevice.h"

#include <sys/ioctl.h>

#include <linux/usbdevice_fs.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace usbfs {

namespace {

// What the kernel tells libusb it can do.
constexpr uint32_t kCapabilities = USBDEVFS_CAP_ZERO_PACKET | USBDEVFS_CAP_BULK_CONTINUATION |
                                   USBDEVFS_CAP_NO_PACKET_SIZE_LIM |
                                   USBDEVFS_CAP_REAP_AFTER_DISCONNECT;
// The kernel's default limit on the memory of queued URBs (usbfs_memory_mb).
constexpr size_t kQueuedBytesLimit = size_t(16) << 20;
// Isochronous limits of usbfs: packets per URB and bytes per packet (SuperSpeed).
constexpr int kMaxIsoPackets = 128;
constexpr unsigned kMaxIsoPacketBytes = 98304;
// The stream's slots: more than the host ever keeps in flight.
constexpr int kStreamSlots = 64;
constexpr uint8_t kVendorToDevice = 0x40;  // bmRequestType without the direction bit
constexpr size_t kSetupBytes = 8;

// The pointer is into umockdev's local copy and is valid only while a reference to data is held.
usbdevfs_urb* urbOf(UMockdevIoctlData* data)
{
    return reinterpret_cast<usbdevfs_urb*>(data->data);
}

// Resolves a pointer argument to `len` bytes of the caller's memory.
UMockdevIoctlData* resolve(UMockdevIoctlData* parent, size_t offset, size_t len)
{
    GError* error = nullptr;
    UMockdevIoctlData* child = umockdev_ioctl_data_resolve(parent, offset, len, &error);
    if (error)
        g_error_free(error);
    return child;
}

// The unsigned int an argument points to; `otherwise` when it cannot be read.
unsigned int readNumber(UMockdevIoctlData* arg, unsigned int otherwise)
{
    // The fallback is chosen by each caller so that an unreadable argument fails the check that
    // follows.
    UMockdevIoctlData* what = resolve(arg, 0, sizeof(unsigned int));
    if (!what)
        return otherwise;
    unsigned int value = 0;
    std::memcpy(&value, what->data, sizeof value);
    g_object_unref(what);
    return value;
}

}  // namespace

// The handler's signals carry a raw pointer to this object, so it must stay at its address until
// the destructor disconnects them.
UsbfsDevice::UsbfsDevice(std::shared_ptr<ovusb::EmulatedDetector> detector)
    : detector_(std::move(detector)), handler_(umockdev_ioctl_base_new())
{
    g_signal_connect(handler_, "handle-ioctl", G_CALLBACK(onIoctl), this);
    g_signal_connect(handler_, "client-vanished", G_CALLBACK(onVanished), this);
}

UsbfsDevice::~UsbfsDevice()
{
    // Disconnected first, so that no ioctl signal starts on a device whose queues are being
    // released.
    g_signal_handlers_disconnect_by_data(handler_, this);
    for (Urb& urb : pendingIso_)
        release(urb);
    for (Urb& urb : completed_)
        release(urb);
    g_object_unref(handler_);
}

// TRUE tells umockdev that the request was dealt with, errors included; the answer itself is sent
// by handle().
gboolean UsbfsDevice::onIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer self)
{
    static_cast<UsbfsDevice*>(self)->handle(client);
    return TRUE;
}

void UsbfsDevice::onVanished(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer self)
{
    static_cast<UsbfsDevice*>(self)->vanished(client);
}

// Urb is copied freely between queues without taking new references, so only the last holder may
// release it. The pointers are cleared so that a second call on the same object does nothing.
void UsbfsDevice::release(Urb& urb)
{
    if (urb.buffer)
        g_object_unref(urb.buffer);
    if (urb.urb)
        g_object_unref(urb.urb);
    urb.buffer = nullptr;
    urb.urb = nullptr;
}

// Answers one ioctl. The state is read and changed under mutex_, and the methods called from here
// rely on that lock being held. The reply goes out after the lock is dropped.
void UsbfsDevice::handle(UMockdevIoctlClient* client)
{
    const unsigned long request = umockdev_ioctl_client_get_request(client);
    UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
    long result = 0;
    int error = 0;
    // A reaped URB's memory is written back to the caller by the completion:
    // it is let go only after that.
    std::deque<Urb> reaped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Reaping is let through after an unplug because URBs ended by it must still be returned
        // to their owner.
        const bool reaping = request == USBDEVFS_REAPURBNDELAY || request == USBDEVFS_REAPURB;
        if (unplugged_ && !reaping) {
            // Only URBs that ended can still be collected from a gone device.
            result = -1;
            error = ENODEV;
            ++counts_.goneAnswers;
        } else if (request == USBDEVFS_GET_CAPABILITIES) {
            UMockdevIoctlData* caps = resolve(arg, 0, sizeof(uint32_t));
            if (caps) {
                std::memcpy(caps->data, &kCapabilities, sizeof kCapabilities);
                g_object_unref(caps);
            } else {
                result = -1;
                error = EFAULT;
            }
        } else if (request == USBDEVFS_CLAIMINTERFACE || request == USBDEVFS_DISCONNECT_CLAIM) {
            // Both start with the interface number.
            UMockdevIoctlData* what = resolve(arg, 0, request == USBDEVFS_CLAIMINTERFACE
                                                          ? sizeof(unsigned int)
                                                          : sizeof(usbdevfs_disconnect_claim));
            unsigned int interface = 0;
            if (what)
                std::memcpy(&interface, what->data, sizeof interface);
            if (!what) {
                result = -1;
                error = EFAULT;
            } else if (interface != 0) {
                result = -1;
                error = EINVAL;
            } else if (claimant_ != client) {
                if (claimant_ || !detector_->tryClaim()) {
                    result = -1;
                    error = EBUSY;
                } else {
                    claimant_ = client;
                }
            }
            if (what)
                g_object_unref(what);
        } else if (request == USBDEVFS_RELEASEINTERFACE) {
            // An unreadable argument counts as interface 1 and is refused with EINVAL.
            const unsigned int interface = readNumber(arg, 1);
            if (interface != 0 || claimant_ != client) {
                result = -1;
                error = EINVAL;
            } else {
                // The kernel ends the interface's URBs with it.
                endRun(-ESHUTDOWN);
                // Cleared only after the run has ended, so no URB stays in flight without a
                // claimant.
                claimant_ = nullptr;
                detector_->releaseClaim();
            }
        } else if (request == USBDEVFS_SETINTERFACE) {
            result = setInterface(client, arg, &error);
        } else if (request == USBDEVFS_CLEAR_HALT) {
            const unsigned int ep = readNumber(arg, ~0u);
            const ovusb::EmulatedEndpointSpec endpoint = detector_->desc().stream.endpoint;
            // Endpoint 0 exists in either setting and has no stream state to reset; the streaming
            // endpoint exists only in alternate setting 1. An unreadable argument becomes ~0u,
            // which matches neither.
            const bool known = ep == 0 || (alt_ == 1 && endpoint.present && ep == endpoint.address);
            if (!known) {
                result = -1;
                error = ENOENT;
            } else if (ep != 0 && !detector_->stream().resetEndpoint(static_cast<uint8_t>(ep))) {
                result = -1;
                error = EIO;
            }
        } else if (request == USBDEVFS_SUBMITURB) {
            result = submit(client, arg, &error);
        } else if (reaping) {
            Urb urb;
            result = reap(client, arg, &urb, &error);
            // The reference is kept in this list until the reply has been sent.
            if (result == 0)
                reaped.push_back(urb);
        } else if (request == USBDEVFS_DISCARDURB) {
            result = discard(arg, &error);
        } else if (request == USBDEVFS_IOCTL) {
            // libusb asks to re-attach the kernel driver after a release:
            // there is none to attach.
            result = -1;
            error = ENODATA;
        } else {
            result = -1;
            error = ENOTTY;
        }
    }
    umockdev_ioctl_client_complete(client, result, error);
    for (Urb& urb : reaped)
        release(urb);
}

// Does the checks common to both URB types, then hands over to submitControl() or submitIso(). On
// success the references belong to the queue that took the URB; on failure they are released here,
// so the two methods must not release them.
long UsbfsDevice::submit(UMockdevIoctlClient* client, UMockdevIoctlData* arg, int* error)
{
    // Read before the first resolve, which replaces the pointer in arg by one to the local copy.
    // The caller's address is what a later discard uses to name the URB.
    uintptr_t address = 0;
    if (arg->data_len >= static_cast<int>(sizeof address))
        std::memcpy(&address, arg->data, sizeof address);
    Urb urb;
    urb.owner = client;
    urb.address = address;
    urb.urb = resolve(arg, 0, sizeof(usbdevfs_urb));
    if (!urb.urb) {
        *error = EFAULT;
        return -1;
    }
    if (urbOf(urb.urb)->type == USBDEVFS_URB_TYPE_ISO) {
        // The packet records follow the fixed part: read again with them.
        const int packets = urbOf(urb.urb)->number_of_packets;
        g_object_unref(urb.urb);
        urb.urb = nullptr;
        // Checked before the count is used to size the second read, and it guarantees that at
        // least one packet record exists for submitIso().
        if (packets <= 0 || packets > kMaxIsoPackets) {
            *error = EINVAL;
            return -1;
        }
        GError* e = nullptr;
        if (!umockdev_ioctl_data_reload(arg, &e)) {
            if (e)
                g_error_free(e);
            *error = EFAULT;
            return -1;
        }
        // The caller's address is put back so that the second, longer resolve starts from the
        // caller's URB.
        std::memcpy(arg->data, &address, sizeof address);
        urb.urb = resolve(arg, 0,
                          sizeof(usbdevfs_urb) + packets * sizeof(usbdevfs_iso_packet_desc));
        if (!urb.urb) {
            *error = EFAULT;
            return -1;
        }
        urb.iso = true;
    }
    usbdevfs_urb* u = urbOf(urb.urb);
    // Must come before the cast: -1 would turn into an enormous size_t.
    if (u->buffer_length < 0) {
        release(urb);
        *error = EINVAL;
        return -1;
    }
    urb.bytes = static_cast<size_t>(u->buffer_length);
    // Only isochronous URBs add to queuedBytes_, as control URBs end within the call. With URBs of
    // 2 MiB, eight reach the 16 MiB limit exactly and are accepted, and a ninth gets ENOMEM until
    // one ends.
    if (queuedBytes_ + urb.bytes > kQueuedBytesLimit) {
        release(urb);
        *error = ENOMEM;
        return -1;
    }
    // An empty URB has no buffer object. Both submit methods refuse it by its size before they
    // touch the buffer.
    if (urb.bytes > 0) {
        urb.buffer = resolve(urb.urb, offsetof(usbdevfs_urb, buffer), urb.bytes);
        if (!urb.buffer) {
            release(urb);
            *error = EFAULT;
            return -1;
        }
    }
    long result = -1;
    if (u->type == USBDEVFS_URB_TYPE_CONTROL)
        result = submitControl(urb, error);
    else if (urb.iso)
        result = submitIso(urb, error);
    else
        *error = EINVAL;  // the detector has no bulk or interrupt endpoints
    if (result != 0)
        release(urb);
    return result;
}

// Runs the transfer to its end before returning. A stall is not an ioctl error: the submission
// succeeds and the caller finds -EPIPE in the URB when it reaps it.
long UsbfsDevice::submitControl(Urb& urb, int* error)
{
    usbdevfs_urb* u = urbOf(urb.urb);
    if (urb.bytes < kSetupBytes || (u->endpoint & 0x7F) != 0) {
        *error = EINVAL;
        return -1;
    }
    uint8_t* bytes = urb.buffer->data;
    WireControl wire;
    wire.requestType = bytes[0];
    wire.request = bytes[1];
    // Setup fields are little-endian: bytes 34 12 give 0x1234.
    wire.value = static_cast<uint16_t>(bytes[2] | (bytes[3] << 8));
    wire.index = static_cast<uint16_t>(bytes[4] | (bytes[5] << 8));
    wire.length = static_cast<uint16_t>(bytes[6] | (bytes[7] << 8));
    // The subtraction cannot wrap, as at least 8 bytes were required above. A 12-byte buffer
    // allows a length of up to 4; 5 is refused.
    if (wire.length > urb.bytes - kSetupBytes) {
        *error = EINVAL;
        return -1;
    }
    const bool in = (wire.requestType & 0x80) != 0;
    // The data stage lies right behind the setup packet in the same buffer, so an IN answer is
    // written where the caller will look for it.
    uint8_t* data = wire.length > 0 ? bytes + kSetupBytes : nullptr;
    int moved = 0;
    bool ok = false;
    // The firmware answers vendor requests to the device; it stalls the rest.
    if ((wire.requestType & 0x7F) == kVendorToDevice)
        ok = detector_->control(in ? ovusb::Direction::In : ovusb::Direction::Out, wire.request,
                                wire.value, wire.index, data, wire.length, &moved);
    // A stalled transfer moved nothing, whatever count the detector left; this keeps the IN log
    // entry and actual_length at zero bytes.
    if (!ok)
        moved = 0;
    if (in)
        wire.data.assign(bytes + kSetupBytes, bytes + kSetupBytes + moved);
    else
        wire.data.assign(bytes + kSetupBytes, bytes + kSetupBytes + wire.length);
    wire.status = ok ? 0 : -EPIPE;
    log_.push_back(wire);
    ++counts_.controlSubmitted;
    // Counts the data stage only, without the 8 setup bytes.
    u->actual_length = in ? moved : (ok ? wire.length : 0);
    complete(urb, wire.status);
    return 0;
}

// Queues an isochronous URB on a free stream slot. All refusals come before the slot is marked and
// the URB is counted, so a failed submission leaves no trace in the queue, the byte total or
// isoSubmitted.
long UsbfsDevice::submitIso(Urb& urb, int* error)
{
    usbdevfs_urb* u = urbOf(urb.urb);
    const ovusb::EmulatedEndpointSpec endpoint = detector_->desc().stream.endpoint;
    // The streaming endpoint can be used only in alternate setting 1, and only if it is an IN
    // endpoint (bit 7 of its address).
    if (alt_ != 1 || !endpoint.present || u->endpoint != endpoint.address || !(u->endpoint & 0x80)) {
        *error = ENOENT;
        return -1;
    }
    // The low two bits of the attributes give the transfer type; 1 is isochronous.
    if ((endpoint.attributes & 0x03) != 0x01) {
        *error = EINVAL;
        return -1;
    }
    // Using an interface claims it, as the kernel does for a careless caller.
    if (claimant_ != urb.owner) {
        if (claimant_ || !detector_->tryClaim()) {
            *error = EBUSY;
            return -1;
        }
        claimant_ = urb.owner;
    }
    const int packets = u->number_of_packets;
    const unsigned size = u->iso_frame_desc[0].length;
    size_t total = 0;
    for (int k = 0; k < packets; ++k) {
        // The stream fills packets at a fixed stride: the bridge takes URBs
        // whose packets are all of one size (as the library sends them).
        if (u->iso_frame_desc[k].length != size || size > kMaxIsoPacketBytes) {
            *error = EINVAL;
            return -1;
        }
        total += size;
    }
    // The packets must fit in the buffer: 32 packets of 3072 bytes need 98304. Since total is
    // above zero here, a URB that passes has a buffer.
    if (total == 0 || total > urb.bytes) {
        *error = EINVAL;
        return -1;
    }
    // isoSubmitted counts accepted URBs, so with unplugAt_ 3 the trigger fires when two were
    // accepted and the third arrives. It comes after the checks above, so a malformed URB does not
    // set it off. unplugLocked() is used because the mutex is already held.
    if (unplugAt_ > 0 && counts_.isoSubmitted + 1 >= unplugAt_) {
        unplugAt_ = -1;
        unplugLocked();
        *error = ENODEV;
        return -1;
    }
    ovusb::EmulatedStream& stream = detector_->stream();
    // One run has one packet count, packet size and endpoint. A different shape may start a new
    // run only when nothing is in flight, because preparing anew would take the slots from under
    // pending URBs; otherwise it is refused below.
    const bool sameShape = runPackets_ == packets && runPacketSize_ == static_cast<int>(size) &&
                           runEndpoint_ == u->endpoint;
    if (!runPrepared_ || (!sameShape && pendingIso_.empty())) {
        if (stream.isoPrepare(u->endpoint, kStreamSlots, packets, static_cast<int>(size)) !=
            kStreamSlots) {
            *error = ENOMEM;
            return -1;
        }
        runPrepared_ = true;
        runPackets_ = packets;
        runPacketSize_ = static_cast<int>(size);
        runEndpoint_ = u->endpoint;
        slotBusy_.assign(kStreamSlots, false);
    } else if (!sameShape) {
        *error = EINVAL;
        return -1;
    }
    // The lowest free slot is taken; order of service comes from pendingIso_, not from the slot
    // number.
    int slot = 0;
    while (slot < kStreamSlots && slotBusy_[slot])
        ++slot;
    if (slot == kStreamSlots) {
        *error = ENOMEM;
        return -1;
    }
    const int status = stream.isoBegin(slot, urb.buffer->data);
    if (status != 0) {
        *error = status == ovusb::kIsoStatusNoDevice ? ENODEV : EIO;
        return -1;
    }
    // Nothing can fail from here on, so slot, byte total and queue change together.
    slotBusy_[slot] = true;
    urb.slot = slot;
    u->status = -EINPROGRESS;
    queuedBytes_ += urb.bytes;
    if (queuedBytes_ > counts_.mostQueuedBytes)
        counts_.mostQueuedBytes = queuedBytes_;
    ++counts_.isoSubmitted;
    pendingIso_.push_back(urb);
    return 0;
}

// Turns a finished stream slot into the URB's packet records and frees the slot. The caller must
// already have taken the URB out of pendingIso_, since it is added to completed_ here.
void UsbfsDevice::fillIso(Urb& urb)
{
    ovusb::EmulatedStream& stream = detector_->stream();
    std::vector<ovusb::IsoPacket> packets(static_cast<size_t>(runPackets_));
    const ovusb::IsoFinish finish = stream.isoFinish(urb.slot, packets.data());
    slotBusy_[urb.slot] = false;
    usbdevfs_urb* u = urbOf(urb.urb);
    int total = 0;
    int errors = 0;
    for (int k = 0; k < u->number_of_packets && k < runPackets_; ++k) {
        usbdevfs_iso_packet_desc& desc = u->iso_frame_desc[k];
        const ovusb::IsoPacket& p = packets[k];
        const int asked = static_cast<int>(desc.length);
        desc.status = 0;
        desc.actual_length = static_cast<unsigned>(p.length < 0 ? 0 : p.length);
        // A failed transfer overrides whatever the packets say. Otherwise a lost packet gets
        // -EXDEV, and one longer than asked is cut: 4000 bytes in a 3072-byte packet are reported
        // as 3072 with -EOVERFLOW.
        if (finish == ovusb::IsoFinish::Failed) {
            desc.status = -EPROTO;
            desc.actual_length = 0;
        } else if (p.status != 0) {
            desc.status = -EXDEV;  // the packet was lost on the bus
        } else if (p.length > asked) {
            // The host controller cuts a packet that babbles past its slot.
            desc.status = -EOVERFLOW;
            desc.actual_length = static_cast<unsigned>(asked);
        }
        errors += desc.status != 0;
        // The sum of the received bytes, not the extent of the data: three 1024-byte packets
        // holding 1024, 0 and 512 bytes give 1536, though the third still starts at offset 2048.
        total += static_cast<int>(desc.actual_length);
    }
    u->actual_length = total;
    u->error_count = errors;
    // A failure caused by an unplug is told apart from a bus error. Errors in single packets leave
    // the URB's own status at 0 and show only in error_count.
    const bool gone = finish == ovusb::IsoFinish::Failed && detector_->unplugged();
    queuedBytes_ -= urb.bytes;
    complete(urb, finish == ovusb::IsoFinish::Ok ? 0 : (gone ? -ESHUTDOWN : -EPROTO));
}

// The queue receives a copy that now owns the references, so the caller must not release its own.
void UsbfsDevice::complete(Urb& urb, int status)
{
    urbOf(urb.urb)->status = status;
    completed_.push_back(urb);
}

// Returns one ended URB of this client. If none is ready, it waits for the oldest pending one to
// finish and completes it, so isochronous progress is driven by the reaping. The wait holds
// mutex_, so calls such as counts() from another thread stand still meanwhile.
long UsbfsDevice::reap(UMockdevIoctlClient* client, UMockdevIoctlData* arg, Urb* reaped,
                       int* error)
{
    // Each file reaps its own URBs only, as each has its own queue in the
    // kernel. The device serves queued isochronous URBs in turn, as fast as
    // they are collected (the stream paces itself when asked to).
    auto mine = [client](const Urb& urb) { return urb.owner == client; };
    auto done = std::find_if(completed_.begin(), completed_.end(), mine);
    if (done == completed_.end() && !pendingIso_.empty() && !unplugged_ &&
        pendingIso_.front().owner == client && !pendingIso_.front().stuck) {
        // A transfer that the stream holds back (a device that stops
        // answering) stays in flight until the host discards it.
        if (!detector_->stream().isoWait(pendingIso_.front().slot, 1000)) {
            // Remembered so that later reaps return at once instead of waiting again. URBs behind
            // it are not served until it is discarded or the run ends.
            pendingIso_.front().stuck = true;
        } else {
            Urb urb = pendingIso_.front();
            pendingIso_.pop_front();
            fillIso(urb);
            ++counts_.isoReaped;
            done = std::find_if(completed_.begin(), completed_.end(), mine);
        }
    }
    // After an unplug the client first collects its ended URBs and only then sees ENODEV. This
    // answer is counted here because handle() lets reaping past its own unplug check.
    if (done == completed_.end()) {
        *error = unplugged_ ? ENODEV : EAGAIN;
        if (unplugged_)
            ++counts_.goneAnswers;
        return -1;
    }
    UMockdevIoctlData* slot = resolve(arg, 0, sizeof(void*));
    // The URB stays in completed_, so it is not lost and a later reap can return it.
    if (!slot) {
        *error = EFAULT;
        return -1;
    }
    // Gives the caller the address of its own URB, and links the copy to the reply so that its
    // contents are written back.
    umockdev_ioctl_data_set_ptr(slot, 0, done->urb);
    g_object_unref(slot);
    *reaped = *done;
    completed_.erase(done);
    return 0;
}

// Cancels a pending URB by its address in the caller. It still has to be reaped afterwards, with
// -ENOENT as its status.
long UsbfsDevice::discard(UMockdevIoctlData* arg, int* error)
{
    uintptr_t address = 0;
    if (arg->data_len >= static_cast<int>(sizeof address))
        std::memcpy(&address, arg->data, sizeof address);
    for (auto it = pendingIso_.begin(); it != pendingIso_.end(); ++it) {
        if (it->address != address)
            continue;
        // Copied before the erase, which would invalidate the entry.
        Urb urb = *it;
        pendingIso_.erase(it);
        // The device streamed on; what it sent for this URB is dropped.
        ovusb::EmulatedStream& stream = detector_->stream();
        std::vector<ovusb::IsoPacket> packets(static_cast<size_t>(runPackets_));
        // A slot that still moves is allowed to finish, so that it can be used again; for one
        // already known to be stuck the wait would be in vain.
        if (!urb.stuck)
            stream.isoWait(urb.slot, 1000);
        stream.isoFinish(urb.slot, packets.data());
        // A slot the stream still holds stays taken until the run ends.
        slotBusy_[urb.slot] = stream.isoStillPending(urb.slot);
        usbdevfs_urb* u = urbOf(urb.urb);
        for (int k = 0; k < u->number_of_packets; ++k) {
            u->iso_frame_desc[k].actual_length = 0;
            u->iso_frame_desc[k].status = -ENOENT;
        }
        u->actual_length = 0;
        queuedBytes_ -= urb.bytes;
        ++counts_.isoDiscarded;
        complete(urb, -ENOENT);
        return 0;
    }
    // Not in flight (never submitted, or already ended and waiting to be reaped).
    *error = EINVAL;
    return -1;
}

// Selects an alternate setting, claiming the interface for the client if nobody holds it. A
// setting that the stream refuses leaves alt_ as it was, but the URBs in flight have ended by
// then.
long UsbfsDevice::setInterface(UMockdevIoctlClient* client, UMockdevIoctlData* arg, int* error)
{
    UMockdevIoctlData* what = resolve(arg, 0, sizeof(usbdevfs_setinterface));
    if (!what) {
        *error = EFAULT;
        return -1;
    }
    usbdevfs_setinterface setting{};
    std::memcpy(&setting, what->data, sizeof setting);
    g_object_unref(what);
    if (setting.interface != 0) {
        *error = EINVAL;
        return -1;
    }
    if (claimant_ != client) {
        if (claimant_ || !detector_->tryClaim()) {
            *error = EBUSY;
            return -1;
        }
        claimant_ = client;
    }
    // Changing the setting disables the endpoints: their URBs end.
    endRun(-ESHUTDOWN);
    if (!detector_->stream().setAltSetting(static_cast<int>(setting.altsetting))) {
        *error = EINVAL;
        return -1;
    }
    alt_ = static_cast<int>(setting.altsetting);
    return 0;
}

// Moves the pending URBs to completed_ with no data, in submission order, so their owner can still
// reap them. The mutex must be held.
void UsbfsDevice::endPending(int status)
{
    for (Urb& urb : pendingIso_) {
        usbdevfs_urb* u = urbOf(urb.urb);
        for (int k = 0; k < u->number_of_packets; ++k) {
            u->iso_frame_desc[k].actual_length = 0;
            u->iso_frame_desc[k].status = status;
        }
        u->actual_length = 0;
        if (status == -ESHUTDOWN)
            ++counts_.shutdownReaped;
        complete(urb, status);
    }
    pendingIso_.clear();
    // Pending isochronous URBs were the only ones counted, so nothing is left.
    queuedBytes_ = 0;
}

// Ends the URBs first, then the stream's run. With runPrepared_ false, the next isochronous
// submission prepares the stream again and clears the slot table.
void UsbfsDevice::endRun(int status)
{
    endPending(status);
    if (runPrepared_)
        detector_->stream().isoRelease();
    runPrepared_ = false;
}

// Drops the client's URBs instead of completing them, since nobody is left to reap them.
void UsbfsDevice::vanished(UMockdevIoctlClient* client)
{
    std::deque<Urb> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Closing the file ends its URBs and gives its interface back, as in
        // the kernel. (umockdev 0.17 does not report closes of a device file
        // on our image; libusb releases the interface itself before it closes.)
        bool ownsRun = false;
        // An isochronous URB is queued only for the claimant, and giving up the claim ends the
        // run, so all URBs in flight have the same owner.
        for (const Urb& urb : pendingIso_)
            ownsRun = ownsRun || urb.owner == client;
        if (ownsRun) {
            for (Urb& urb : pendingIso_)
                dropped.push_back(urb);
            pendingIso_.clear();
            queuedBytes_ = 0;
            detector_->stream().isoRelease();
            runPrepared_ = false;
        }
        // Ended URBs of other clients stay, as those can still reap them.
        for (auto it = completed_.begin(); it != completed_.end();) {
            if (it->owner == client) {
                dropped.push_back(*it);
                it = completed_.erase(it);
            } else {
                ++it;
            }
        }
        if (claimant_ == client) {
            claimant_ = nullptr;
            detector_->releaseClaim();
        }
    }
    for (Urb& urb : dropped)
        release(urb);
}

void UsbfsDevice::unplug()
{
    std::lock_guard<std::mutex> lock(mutex_);
    unplugLocked();
}

// The body of unplug() for callers that already hold the mutex, which is not recursive. A second
// call does nothing, so the URBs end and the detector is unplugged once.
void UsbfsDevice::unplugLocked()
{
    if (unplugged_)
        return;
    unplugged_ = true;
    // Ended before the detector goes, so they carry -ESHUTDOWN and do not depend on the stream any
    // more.
    endPending(-ESHUTDOWN);
    detector_->unplug();
}

bool UsbfsDevice::unplugged() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return unplugged_;
}

// The number is counted from the device's creation, not from this call; if that many were already
// accepted, the next valid one triggers. Zero or a negative number disarms it.
void UsbfsDevice::unplugAtIsoSubmission(int n)
{
    std::lock_guard<std::mutex> lock(mutex_);
    unplugAt_ = n;
}

// A copy made under the lock, so a test can read it while the worker thread goes on logging.
std::vector<WireControl> UsbfsDevice::controlLog() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return log_;
}

// Empties the log only; controlSubmitted in the counts goes on from its value.
void UsbfsDevice::clearControlLog()
{
    std::lock_guard<std::mutex> lock(mutex_);
    log_.clear();
}

// A snapshot: the numbers belong together but do not follow later ioctls.
UrbCounts UsbfsDevice::counts() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return counts_;
}

bool UsbfsDevice::claimed() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return claimant_ != nullptr;
}

}  // namespace usbfs
