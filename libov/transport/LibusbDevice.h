// One detector opened through libusb, with interface 0 claimed. Isochronous
// transfers are asynchronous libusb transfers, one per slot; waits handle
// libusb's events on the calling thread.
#ifndef OV_LIBUSB_DEVICE_H
#define OV_LIBUSB_DEVICE_H

#include <atomic>
#include <memory>
#include <mutex>

#include "transport/Transport.h"

struct libusb_context;
struct libusb_device;
struct libusb_device_handle;
struct libusb_transfer;

namespace ovusb {

// Owns the libusb context; shared by the backend and every open device, so
// the context outlives the last device.
class LibusbContext {
public:
    static std::shared_ptr<LibusbContext> create();
    ~LibusbContext();
    libusb_context* get() const { return context_; }

private:
    explicit LibusbContext(libusb_context* context) : context_(context) {}
    libusb_context* context_;
};

class LibusbDevice : public Device {
public:
    // Opens the device, and claims interface 0 when asked; null on any
    // failure, with nothing left open or claimed. Device-recipient control
    // transfers need no claim.
    static std::unique_ptr<LibusbDevice> open(std::shared_ptr<LibusbContext> context,
                                              libusb_device* device, bool claim);
    ~LibusbDevice() override;

    uint16_t vendorId() const override { return vendorId_; }
    uint16_t productId() const override { return productId_; }
    Speed speed() const override { return speed_; }
    bool control(Direction dir, uint8_t request, uint16_t value, uint16_t index, uint8_t* data,
                 uint16_t length, unsigned timeoutMs, int* transferred) override;

    bool setAltSetting(int alt) override;
    std::vector<Endpoint> endpoints() override;
    void abortEndpoint(uint8_t ep) override;
    bool resetEndpoint(uint8_t ep) override;
    int isoPrepare(uint8_t ep, int slots, int packetsPerTransfer, int packetSize) override;
    int isoBegin(int slot, uint8_t* buffer) override;
    bool isoWait(int slot, unsigned timeoutMs) override;
    bool isoStillPending(int slot) override;
    IsoFinish isoFinish(int slot, IsoPacket* packets) override;
    void isoRelease() override;

    // One queued transfer; the completion callback marks it done.
    struct IsoSlot {
        libusb_transfer* transfer = nullptr;
        int completed = 0;                  // libusb's completion flag, set by the callback
        std::atomic<bool> inFlight{false};  // submitted and not yet called back
    };

private:
    LibusbDevice(std::shared_ptr<LibusbContext> context, libusb_device_handle* handle);
    bool validSlot(int slot) const { return slot >= 0 && slot < isoSlotCount_; }
    // Whether libusb still lists the device (it drops it on a removal event).
    bool attached() const;

    std::shared_ptr<LibusbContext> context_;
    libusb_device_handle* handle_;
    bool claimed_ = false;
    std::mutex controlMutex_;
    uint16_t vendorId_ = 0;
    uint16_t productId_ = 0;
    Speed speed_ = Speed::Unknown;
    uint16_t controlPacketSize_ = 0;
    int alt_ = 0;

    uint8_t isoEndpoint_ = 0;
    int isoPackets_ = 0;
    int isoPacketSize_ = 0;
    int isoSlotCount_ = 0;
    std::unique_ptr<IsoSlot[]> isoSlots_;
};

}  // namespace ovusb

#endif
