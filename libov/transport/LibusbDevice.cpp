#include "transport/LibusbDevice.h"

#include <libusb.h>

#include <chrono>
#include <cstdio>
#include <new>

namespace ovusb {

std::shared_ptr<LibusbContext> LibusbContext::create()
{
    libusb_context* context = nullptr;
    // No USB bus (as on build machines) is no devices, not a failure.
    if (libusb_init(&context) != 0)
        return nullptr;
    return std::shared_ptr<LibusbContext>(new LibusbContext(context));
}

LibusbContext::~LibusbContext()
{
    libusb_exit(context_);
}

namespace {

Speed toSpeed(int speed)
{
    switch (speed) {
    case LIBUSB_SPEED_LOW: return Speed::Low;
    case LIBUSB_SPEED_FULL: return Speed::Full;
    case LIBUSB_SPEED_HIGH: return Speed::High;
    case LIBUSB_SPEED_SUPER:
    case LIBUSB_SPEED_SUPER_PLUS: return Speed::Super;
    default: return Speed::Unknown;
    }
}

}  // namespace

std::unique_ptr<LibusbDevice> LibusbDevice::open(std::shared_ptr<LibusbContext> context,
                                                 libusb_device* device, bool claim)
{
    libusb_device_descriptor descriptor{};
    if (libusb_get_device_descriptor(device, &descriptor) != 0)
        return nullptr;
    libusb_device_handle* handle = nullptr;
    int rc = libusb_open(device, &handle);
    if (rc != 0) {
        std::printf("unable to open usb device: %s\n", libusb_error_name(rc));
        return nullptr;
    }
    // From here the destructor closes the handle on every failure path.
    std::unique_ptr<LibusbDevice> result(new LibusbDevice(std::move(context), handle));
    result->vendorId_ = descriptor.idVendor;
    result->productId_ = descriptor.idProduct;
    result->speed_ = toSpeed(libusb_get_device_speed(device));
    // From USB 3 on, bMaxPacketSize0 is an exponent.
    result->controlPacketSize_ = descriptor.bcdUSB >= 0x0300
                                     ? static_cast<uint16_t>(1u << (descriptor.bMaxPacketSize0 & 0x0F))
                                     : descriptor.bMaxPacketSize0;
    if (!claim)
        return result;
    libusb_set_auto_detach_kernel_driver(handle, 1);
    rc = libusb_claim_interface(handle, 0);
    if (rc != 0) {
        std::printf("unable to claim usb interface: %s\n", libusb_error_name(rc));
        result->handle_ = nullptr;
        libusb_close(handle);
        return nullptr;
    }
    result->claimed_ = true;
    return result;
}

LibusbDevice::LibusbDevice(std::shared_ptr<LibusbContext> context, libusb_device_handle* handle)
    : context_(std::move(context)), handle_(handle)
{
}

LibusbDevice::~LibusbDevice()
{
    isoRelease();
    if (handle_) {
        if (claimed_)
            libusb_release_interface(handle_, 0);
        libusb_close(handle_);
    }
}

bool LibusbDevice::control(Direction dir, uint8_t request, uint16_t value, uint16_t index,
                           uint8_t* data, uint16_t length, unsigned timeoutMs, int* transferred)
{
    const uint8_t type = LIBUSB_REQUEST_TYPE_VENDOR | LIBUSB_RECIPIENT_DEVICE |
                         (dir == Direction::In ? LIBUSB_ENDPOINT_IN : LIBUSB_ENDPOINT_OUT);
    // One request at a time on the control endpoint, whichever thread asks
    // (the program pings from its source thread while the GUI reads pins).
    std::lock_guard<std::mutex> lock(controlMutex_);
    const int rc = libusb_control_transfer(handle_, type, request, value, index, data, length,
                                           timeoutMs);
    if (transferred)
        *transferred = rc < 0 ? 0 : rc;
    return rc >= 0;
}

}  // namespace ovusb

namespace ovusb {

namespace {

void LIBUSB_CALL isoCompleted(libusb_transfer* transfer)
{
    auto* slot = static_cast<LibusbDevice::IsoSlot*>(transfer->user_data);
    slot->inFlight = false;
    slot->completed = 1;
}

// The longest the release waits for cancelled transfers to come back.
constexpr auto kReapTime = std::chrono::milliseconds(2000);

}  // namespace

bool LibusbDevice::attached() const
{
    libusb_device* mine = libusb_get_device(handle_);
    libusb_device** list = nullptr;
    const ssize_t n = libusb_get_device_list(context_->get(), &list);
    if (n < 0)
        return true;  // cannot tell: let the request itself fail
    bool found = false;
    for (ssize_t i = 0; i < n && !found; ++i)
        found = list[i] == mine;
    libusb_free_device_list(list, 1);
    return found;
}

bool LibusbDevice::setAltSetting(int alt)
{
    // libusb 1.0.26 releases a lock it never took when asked this for a
    // device whose removal it has heard of, and the handle's close then
    // aborts the program: a detector unplugged while streaming must not
    // take the program down. Ask only while the device is still attached.
    if (!attached())
        return false;
    if (libusb_set_interface_alt_setting(handle_, 0, alt) != 0)
        return false;
    alt_ = alt;
    return true;
}

std::vector<Endpoint> LibusbDevice::endpoints()
{
    libusb_device* device = libusb_get_device(handle_);
    libusb_config_descriptor* config = nullptr;
    if (libusb_get_active_config_descriptor(device, &config) != 0)
        return {};
    std::vector<Endpoint> result;
    result.push_back(Endpoint{0x00, LIBUSB_TRANSFER_TYPE_CONTROL, controlPacketSize_, 0, 0});
    for (int i = 0; i < config->bNumInterfaces; ++i) {
        const libusb_interface& interface = config->interface[i];
        for (int a = 0; a < interface.num_altsetting; ++a) {
            const libusb_interface_descriptor& setting = interface.altsetting[a];
            if (setting.bInterfaceNumber != 0 || setting.bAlternateSetting != alt_)
                continue;
            for (int e = 0; e < setting.bNumEndpoints; ++e) {
                const libusb_endpoint_descriptor& ep = setting.endpoint[e];
                Endpoint entry{ep.bEndpointAddress, ep.bmAttributes, ep.wMaxPacketSize, 0, 0};
                libusb_ss_endpoint_companion_descriptor* companion = nullptr;
                if (libusb_get_ss_endpoint_companion_descriptor(context_->get(), &ep, &companion) ==
                    0) {
                    entry.maxBurst = companion->bMaxBurst;
                    entry.mult = companion->bmAttributes & 0x03;
                    libusb_free_ss_endpoint_companion_descriptor(companion);
                }
                result.push_back(entry);
            }
        }
    }
    libusb_free_config_descriptor(config);
    return result;
}

void LibusbDevice::abortEndpoint(uint8_t ep)
{
    if (ep != isoEndpoint_)
        return;
    // Cancellation is asynchronous: each transfer still calls back, and its
    // slot stays pending until then.
    for (int i = 0; i < isoSlotCount_; ++i)
        if (isoSlots_[i].inFlight)
            libusb_cancel_transfer(isoSlots_[i].transfer);
}

bool LibusbDevice::resetEndpoint(uint8_t ep)
{
    return libusb_clear_halt(handle_, ep) == 0;
}

int LibusbDevice::isoPrepare(uint8_t ep, int slots, int packetsPerTransfer, int packetSize)
{
    isoRelease();
    if (slots <= 0 || packetsPerTransfer <= 0 || packetSize <= 0)
        return 0;
    std::unique_ptr<IsoSlot[]> prepared(new (std::nothrow) IsoSlot[slots]);
    if (!prepared)
        return 0;
    for (int i = 0; i < slots; ++i) {
        prepared[i].transfer = libusb_alloc_transfer(packetsPerTransfer);
        if (!prepared[i].transfer) {
            for (int j = 0; j < i; ++j)
                libusb_free_transfer(prepared[j].transfer);
            return i;
        }
    }
    isoSlots_ = std::move(prepared);
    isoSlotCount_ = slots;
    isoEndpoint_ = ep;
    isoPackets_ = packetsPerTransfer;
    isoPacketSize_ = packetSize;
    return slots;
}

int LibusbDevice::isoBegin(int slot, uint8_t* buffer)
{
    if (!validSlot(slot))
        return LIBUSB_ERROR_INVALID_PARAM;
    IsoSlot& s = isoSlots_[slot];
    if (s.inFlight)
        return LIBUSB_ERROR_BUSY;
    // No time-out of libusb's own: the caller's waits bound every transfer.
    libusb_fill_iso_transfer(s.transfer, handle_, isoEndpoint_, buffer, isoPackets_ * isoPacketSize_,
                             isoPackets_, isoCompleted, &s, 0);
    libusb_set_iso_packet_lengths(s.transfer, static_cast<unsigned>(isoPacketSize_));
    s.completed = 0;
    s.inFlight = true;
    const int rc = libusb_submit_transfer(s.transfer);
    if (rc != 0)
        s.inFlight = false;
    return rc;
}

bool LibusbDevice::isoWait(int slot, unsigned timeoutMs)
{
    if (!validSlot(slot))
        return false;
    IsoSlot& s = isoSlots_[slot];
    if (!s.inFlight && !s.completed)
        return false;  // nothing was queued
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!s.completed) {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        timeval tv{static_cast<time_t>(left.count() / 1000000),
                   static_cast<suseconds_t>(left.count() % 1000000)};
        // Handles the events of every transfer (other slots may complete on
        // the way); returns once this slot's callback ran or the time is up.
        const int rc = libusb_handle_events_timeout_completed(context_->get(), &tv, &s.completed);
        if (rc < 0 && rc != LIBUSB_ERROR_INTERRUPTED)
            return false;
    }
    return true;
}

bool LibusbDevice::isoStillPending(int slot)
{
    return validSlot(slot) && isoSlots_[slot].inFlight;
}

IsoFinish LibusbDevice::isoFinish(int slot, IsoPacket* packets)
{
    if (!validSlot(slot) || !isoSlots_[slot].completed)
        return IsoFinish::Failed;  // still in flight (or never queued): nothing to collect
    IsoSlot& s = isoSlots_[slot];
    s.completed = 0;
    const libusb_transfer* t = s.transfer;
    IsoFinish result;
    switch (t->status) {
    case LIBUSB_TRANSFER_COMPLETED: result = IsoFinish::Ok; break;
    case LIBUSB_TRANSFER_ERROR:
    case LIBUSB_TRANSFER_STALL:
    case LIBUSB_TRANSFER_OVERFLOW: result = IsoFinish::StatusError; break;
    default: return IsoFinish::Failed;  // cancelled, timed out, device gone
    }
    for (int k = 0; k < isoPackets_ && k < t->num_iso_packets; ++k) {
        packets[k].status = static_cast<int32_t>(t->iso_packet_desc[k].status);
        packets[k].length = static_cast<int32_t>(t->iso_packet_desc[k].actual_length);
    }
    return result;
}

void LibusbDevice::isoRelease()
{
    if (!isoSlots_)
        return;
    abortEndpoint(isoEndpoint_);
    // A transfer may only be freed once it has called back.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + kReapTime;
    auto anyInFlight = [this] {
        for (int i = 0; i < isoSlotCount_; ++i)
            if (isoSlots_[i].inFlight)
                return true;
        return false;
    };
    while (anyInFlight() && Clock::now() < deadline) {
        timeval tv{0, 100000};
        libusb_handle_events_timeout_completed(context_->get(), &tv, nullptr);
    }
    for (int i = 0; i < isoSlotCount_; ++i) {
        if (isoSlots_[i].inFlight) {
            // Freeing it would let libusb call back into freed memory; keep it.
            std::printf("isochronous transfer %d did not come back; left allocated\n", i);
            std::fflush(stdout);
            continue;
        }
        libusb_free_transfer(isoSlots_[i].transfer);
    }
    if (anyInFlight()) {
        // The slot records are what those callbacks write to: keep them too.
        (void)isoSlots_.release();
    }
    isoSlots_.reset();
    isoSlotCount_ = 0;
}

}  // namespace ovusb
