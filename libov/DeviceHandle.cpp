// The device handle: making and closing it, and the accessors of what it holds.
#include "DeviceHandle.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "LastError.h"
#include "Requests.h"

namespace {

// An unknown letter still gives printable text, because ovdev_write_product passes the result
// straight to a %s.
const char* peakText(char letter)
{
    switch (letter) {
    case 'I': return "1550nm";
    case 'V': return "760nm";
    case 'N': return "900nm";
    default: return "???nm";
    }
}

const char* connectorText(char letter)
{
    switch (letter) {
    case 'C': return "FC";
    case 'F': return "FS";
    case 'L': return "FL";
    default: return "??";
    }
}

}  // namespace

// Takes ownership of the USB device, which has to sit in the handle before the first request,
// since requests go through the handle. The product text is built last because it reads the serial
// in the information block.
ov_device* ov_make_device(std::unique_ptr<ovusb::Device> usb)
{
    ov_device* dev = new (std::nothrow) ov_device{};
    if (!dev) {
        ov_set_error(OV_ERR_OUT_OF_MEMORY);
        return nullptr;
    }
    dev->usb = std::move(usb);
    if (dev->usb->productId() == OV_PID_DETECTOR) {
        if (ov_in_request_exact(dev, OV_REQ_DEVINFO, 0, 0, &dev->info, sizeof dev->info) != OV_OK) {
            delete dev;  // closes the USB device too
            return nullptr;
        }
    } else {
        // Copies seven letters without a terminator; the value-initialised block supplies the
        // zeros behind them.
        std::memcpy(dev->info.serial, "unknown", 7);
    }
    std::memcpy(dev->serial, dev->info.serial, sizeof dev->info.serial);
    ovdev_write_product(dev, dev->product);
    // Reached only on success. The failed read above returns earlier, so the error of that request
    // stays readable.
    ov_reset_error();
    return dev;
}

ov_device_info ov_device_info_of(const ov_device* dev)
{
    ov_device_info record{};
    std::memcpy(record.product, dev->product, sizeof record.product);
    std::memcpy(record.serial, dev->info.serial, sizeof record.serial);
    record.samplerate = dev->info.samplerate;
    record.adcbits = dev->info.adcbits;
    record.fwversion = dev->info.fwversion;
    return record;
}

int ov_firmware_int(const ov_device* dev)
{
    // Version 1.2.3 gives 65536 + 512 + 3 = 66051, so versions compare as plain integers.
    return ov_version_intify(dev->info.fwversion);
}

extern "C" {

int ov_close_device(ov_device* dev)
{
    // Deleting null does nothing. Otherwise the owned USB device goes too, and pointers handed out
    // by the getters, or kept in a firmware update context, dangle from here on.
    delete dev;
    return 0;
}

ov_device_info ov_get_device_info(ov_device* dev)
{
    if (!dev)
        return ov_device_info{};
    return ov_device_info_of(dev);
}

int ov_is_okay(ov_device* dev)
{
    return ov_in_request(dev, OV_REQ_PING, 0, 0, nullptr, 0, OV_REQUEST_TIMEOUT_MS);
}

int ov_get_usb_speed(ov_device* dev)
{
    if (!dev) {
        ov_set_error(OV_ERR_INVALID_DEVICE);
        return -1;
    }
    // A slower or unknown speed gives 0 and sets no error, unlike the -1 for a null handle.
    switch (dev->usb->speed()) {
    case ovusb::Speed::Super: return 4;
    case ovusb::Speed::High: return 3;
    default: return 0;
    }
}

uint16_t ov_get_usbvid(ov_device* dev)
{
    if (!dev) {
        ov_set_error(OV_ERR_INVALID_DEVICE);
        return 0xFFFF;
    }
    return dev->usb->vendorId();
}

uint16_t ov_get_usbpid(ov_device* dev)
{
    if (!dev) {
        ov_set_error(OV_ERR_INVALID_DEVICE);
        return 0xFFFF;
    }
    return dev->usb->productId();
}

// Gives 1 when the probe is answered and 0 when it fails for whatever reason, a time-out included.
// A null handle gives an error code instead, so the result is not a pure yes or no.
int ovdev_is_cybootloader(ov_device* dev)
{
    ov_reset_error();
    if (!dev)
        return ov_set_error(OV_ERR_INVALID_DEVICE);
    uint8_t answer = 0;
    return ov_in_request(dev, OV_REQ_BOOTLOADER_PROBE, 0, 0, &answer, 1, OV_REQUEST_TIMEOUT_MS) ==
                   OV_OK
               ? 1
               : 0;
}

// On success the result is the text length from snprintf, not a status: "QRD80 Balanced 1550nm FC"
// gives 24. The buffer must hold 32 bytes.
int ovdev_write_product(ov_device* dev, char product[32])
{
    if (!dev)
        return OV_ERR_INVALID_DEVICE;
    if (!product)
        return ov_set_error(OV_ERR_INVALID_PARAMETERS);
    const uint16_t pid = dev->usb->productId();
    if (pid == OV_PID_BOOTLOADER)
        return std::snprintf(product, 32, "QRD80 Bootloader");
    if (pid != OV_PID_DETECTOR)
        return std::snprintf(product, 32, "Unknown Device");
    std::memset(product, 0, 32);
    // Fixed serial positions decide the text: index 6 tells balanced from plain, index 12 the
    // wavelength and index 13 the connector.
    const char* format = dev->info.serial[6] == 'D' ? "QRD80 Balanced %s %s" : "QRD80 %s %s";
    return std::snprintf(product, 32, format, peakText(dev->info.serial[12]),
                         connectorText(dev->info.serial[13]));
}

char* ovdev_get_product(ov_device* dev)
{
    return dev ? dev->product : nullptr;
}

// Points at the live block, not a copy. A change made through it shows in the getters that read
// the block, but not in the product and serial texts copied when the handle was made.
ov_fw_devinfo* ovdev_get_fw_devinfo(ov_device* dev)
{
    return dev ? &dev->info : nullptr;
}

}  // extern "C"
