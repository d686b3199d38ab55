// Finding detectors: listing them and opening the first, or the first whose
// serial contains a text.
#include <cstdlib>
#include <cstring>

#include "DeviceHandle.h"
#include "LastError.h"
#include "transport/AcceptedIds.h"

namespace {

constexpr int kClasses = 2;

bool accepted(const ovusb::Device& usb)
{
    return ov_accepted_ids(usb.vendorId(), usb.productId());
}

ov_device* noDevice()
{
    ov_set_error_message(OV_ERR_GENERAL, "no devices found");
    return nullptr;
}

// Visits the accepted devices in enumeration order (first class, then the
// second, by index) that can be opened with the access asked for, and makes
// a handle of each. `take` decides whether to keep
// a handle (the search ends) or not (the handle is closed and the search goes on).
template <typename Take>
ov_device* visit(ovusb::Backend::Access access, Take take)
{
    auto usbBackend = ovusb::backend();
    for (int cls = 0; cls < kClasses; ++cls) {
        const int count = usbBackend->count(cls) & 0xFF;
        for (int i = 0; i < count; ++i) {
            std::unique_ptr<ovusb::Device> usb = usbBackend->open(cls, i, access);
            if (!usb || !accepted(*usb))
                continue;
            ov_device* dev = ov_make_device(std::move(usb));
            if (!dev)
                continue;
            if (take(dev))
                return dev;
            ov_close_device(dev);
        }
    }
    return nullptr;
}

}  // namespace

extern "C" {

ov_device_info* ov_list_devices(int* count)
{
    auto usbBackend = ovusb::backend();
    int total = 0;
    for (int cls = 0; cls < kClasses; ++cls)
        total += usbBackend->count(cls) & 0xFF;
    // One entry per device found, accepted or not; at least one, so that the
    // result is never null for a list of 0.
    auto* list = static_cast<ov_device_info*>(
        std::calloc(total > 0 ? total : 1, sizeof(ov_device_info)));
    int filled = 0;
    if (!list) {
        ov_set_error(OV_ERR_OUT_OF_MEMORY);
    } else {
        // Described without claiming, so that an open (streaming) detector
        // stays in the list.
        visit(ovusb::Backend::Access::Query, [&](ov_device* dev) {
            if (filled < total)
                list[filled++] = ov_device_info_of(dev);
            return false;
        });
    }
    if (count)
        *count = filled;
    return list;
}

void ov_free_device_list(ov_device_info* list)
{
    std::free(list);
}

ov_device* ov_open_device(void)
{
    // The first accepted device is the result, also when its handle fails.
    auto usbBackend = ovusb::backend();
    for (int cls = 0; cls < kClasses; ++cls) {
        const int count = usbBackend->count(cls) & 0xFF;
        for (int i = 0; i < count; ++i) {
            std::unique_ptr<ovusb::Device> usb =
                usbBackend->open(cls, i, ovusb::Backend::Access::Claim);
            if (usb && accepted(*usb))
                return ov_make_device(std::move(usb));
        }
    }
    return noDevice();
}

ov_device* ov_open_from_serial(const char* text)
{
    const char* wanted = text ? text : "";
    // A device that another handle holds is not opened again.
    ov_device* dev = visit(ovusb::Backend::Access::Claim, [&](ov_device* candidate) {
        // Callers rely on a substring match (the empty text opens the first).
        return std::strstr(candidate->serial, wanted) != nullptr;
    });
    return dev ? dev : noDevice();
}

}  // extern "C"
