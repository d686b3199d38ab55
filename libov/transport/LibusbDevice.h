// One detector opened through libusb, with interface 0 claimed.
#ifndef OV_LIBUSB_DEVICE_H
#define OV_LIBUSB_DEVICE_H

#include <memory>

#include "transport/Transport.h"

struct libusb_context;
struct libusb_device;
struct libusb_device_handle;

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
    // Opens the device and claims interface 0; null on any failure, with
    // nothing left open or claimed.
    static std::unique_ptr<LibusbDevice> open(std::shared_ptr<LibusbContext> context,
                                              libusb_device* device);
    ~LibusbDevice() override;

    uint16_t vendorId() const override { return vendorId_; }
    uint16_t productId() const override { return productId_; }
    Speed speed() const override { return speed_; }
    bool control(Direction dir, uint8_t request, uint16_t value, uint16_t index, uint8_t* data,
                 uint16_t length, unsigned timeoutMs, int* transferred) override;

private:
    LibusbDevice(std::shared_ptr<LibusbContext> context, libusb_device_handle* handle);

    std::shared_ptr<LibusbContext> context_;
    libusb_device_handle* handle_;
    uint16_t vendorId_ = 0;
    uint16_t productId_ = 0;
    Speed speed_ = Speed::Unknown;
};

}  // namespace ovusb

#endif
