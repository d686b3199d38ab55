// What an open detector's handle holds, and the library's internal helpers on it.
#ifndef OV_DEVICE_HANDLE_H
#define OV_DEVICE_HANDLE_H

#include <memory>

#include "ov.h"
#include "transport/Transport.h"

struct ov_device {
    std::unique_ptr<ovusb::Device> usb;  // the opened device, owned
    ov_fw_devinfo info{};                 // read once when the handle is made
    char product[32]{};                   // zero-terminated
    char serial[16]{};                    // the serial field, zero-terminated
};

// Makes a handle for an opened USB device: reads the information block of a
// detector (or fills in "unknown"), writes the product text and resets the
// last error. Null when the block cannot be read; the device is then closed.
ov_device* ov_make_device(std::unique_ptr<ovusb::Device> usb);

// The device-list record of a handle.
ov_device_info ov_device_info_of(const ov_device* dev);

// Firmware version as one integer (major * 65536 + minor * 256 + patch).
int ov_firmware_int(const ov_device* dev);

#endif
