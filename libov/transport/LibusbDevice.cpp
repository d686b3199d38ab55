#include "transport/LibusbDevice.h"

#include <libusb.h>

#include <cstdio>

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
                                                 libusb_device* device)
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
    libusb_set_auto_detach_kernel_driver(handle, 1);
    rc = libusb_claim_interface(handle, 0);
    if (rc != 0) {
        std::printf("unable to claim usb interface: %s\n", libusb_error_name(rc));
        result->handle_ = nullptr;
        libusb_close(handle);
        return nullptr;
    }
    return result;
}

LibusbDevice::LibusbDevice(std::shared_ptr<LibusbContext> context, libusb_device_handle* handle)
    : context_(std::move(context)), handle_(handle)
{
}

LibusbDevice::~LibusbDevice()
{
    if (handle_) {
        libusb_release_interface(handle_, 0);
        libusb_close(handle_);
    }
}

bool LibusbDevice::control(Direction dir, uint8_t request, uint16_t value, uint16_t index,
                           uint8_t* data, uint16_t length, unsigned timeoutMs, int* transferred)
{
    const uint8_t type = LIBUSB_REQUEST_TYPE_VENDOR | LIBUSB_RECIPIENT_DEVICE |
                         (dir == Direction::In ? LIBUSB_ENDPOINT_IN : LIBUSB_ENDPOINT_OUT);
    const int rc = libusb_control_transfer(handle_, type, request, value, index, data, length,
                                           timeoutMs);
    if (transferred)
        *transferred = rc < 0 ? 0 : rc;
    return rc >= 0;
}

}  // namespace ovusb
