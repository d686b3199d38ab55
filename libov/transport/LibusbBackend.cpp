/*
 * Finds the USB devices whose ids are accepted and opens one of them by its position. count and
 * open each take a new listing, filter it and sort it by place on the bus, so an index keeps its
 * meaning between calls as long as no accepted device comes or goes. The libusb context is the one
 * thing kept from call to call.
 */
#include "transport/LibusbBackend.h"

#include <libusb.h>

#include <algorithm>
#include <array>
#include <vector>

#include "transport/AcceptedIds.h"
#include "transport/LibusbDevice.h"

namespace ovusb {

namespace {

// Bus number followed by the port path: a stable order across enumerations.
std::vector<uint8_t> location(libusb_device* device)
{
    std::array<uint8_t, 8> ports{};
    const int n = libusb_get_port_numbers(device, ports.data(), static_cast<int>(ports.size()));
    std::vector<uint8_t> key;
    key.push_back(libusb_get_bus_number(device));
    // A negative n, libusb's error result, skips the loop and leaves the bus number alone as the
    // key. Keys compare element by element: {1,2} sorts before {1,2,1}, and that before {1,3}.
    for (int i = 0; i < n; ++i)
        key.push_back(ports[i]);
    return key;
}

// The accepted devices, ordered; the list holds a reference to each.
class AcceptedDevices {
public:
    explicit AcceptedDevices(libusb_context* context)
    {
        const ssize_t n = libusb_get_device_list(context, &list_);
        for (ssize_t i = 0; i < n; ++i) {
            libusb_device_descriptor descriptor{};
            if (libusb_get_device_descriptor(list_[i], &descriptor) == 0 &&
                ov_accepted_ids(descriptor.idVendor, descriptor.idProduct))
                devices_.push_back(list_[i]);
        }
        std::sort(devices_.begin(), devices_.end(), [](libusb_device* a, libusb_device* b) {
            return location(a) < location(b);
        });
    }
    ~AcceptedDevices()
    {
        // The 1 also drops the list's reference to each device, so pointers from devices() must
        // not be used after this object is gone.
        if (list_)
            libusb_free_device_list(list_, 1);
    }
    AcceptedDevices(const AcceptedDevices&) = delete;
    AcceptedDevices& operator=(const AcceptedDevices&) = delete;

    const std::vector<libusb_device*>& devices() const { return devices_; }

private:
    libusb_device** list_ = nullptr;
    std::vector<libusb_device*> devices_;
};

}  // namespace

LibusbBackend::LibusbBackend() : context_(LibusbContext::create()) {}

int LibusbBackend::count(int deviceClass)
{
    if (!context_ || deviceClass != 0)
        return 0;
    return static_cast<int>(AcceptedDevices(context_->get()).devices().size());
}

std::unique_ptr<Device> LibusbBackend::open(int deviceClass, int index, Access access)
{
    if (!context_ || deviceClass != 0 || index < 0)
        return nullptr;
    // Kept in a local so that the listed devices stay referenced until LibusbDevice::open has
    // returned.
    AcceptedDevices accepted(context_->get());
    if (index >= static_cast<int>(accepted.devices().size()))
        return nullptr;
    return LibusbDevice::open(context_, accepted.devices()[index], access == Access::Claim);
}

}  // namespace ovusb
