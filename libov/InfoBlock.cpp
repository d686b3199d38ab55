// Getters over the information block, and the calibration pair of a type.
#include <cmath>
#include <cstring>

#include "DeviceHandle.h"
#include "LastError.h"
#include "Responsivity.h"

namespace {

// Pair number (1 to 6) that a calibration type selects, or 0 when unsupported.
int balancedPair(int type)
{
    // The mapping is not in order: types 4 and 5 share pair 1, while 6 selects pair 3 and 7
    // selects pair 2. Types 0 to 3 are unsupported here, although detectors that are not balanced
    // accept them.
    switch (type) {
    case 4:
    case 5: return 1;
    case 6: return 3;
    case 7: return 2;
    case 8: return 4;
    case 9: return 5;
    case 10: return 6;
    default: return 0;
    }
}

// An erased pair reads as all-ones bytes (not a number), which counts as zero.
bool zeroOrErased(double v)
{
    return v == 0.0 || std::isnan(v);
}

}  // namespace

extern "C" {

// The pointer belongs to the handle and ends with ov_close_device.
const char* ov_get_serial(ov_device* dev)
{
    if (!dev) {
        ov_set_error(OV_ERR_INVALID_DEVICE);
        return nullptr;
    }
    // The block's field need not be terminated; the handle keeps a terminated copy.
    return dev->serial;
}

const char* ov_get_product(ov_device* dev)
{
    if (!dev) {
        ov_set_error(OV_ERR_INVALID_DEVICE);
        return nullptr;
    }
    return dev->product;
}

ov_version_triple ov_get_fwversion(ov_device* dev)
{
    if (!dev) {
        ov_set_error(OV_ERR_INVALID_DEVICE);
        return ov_version_triple{0, 0, 0};
    }
    // Clearing the error lets a caller tell a stored version 0.0.0 from the 0.0.0 given for a null
    // handle.
    ov_reset_error();
    return dev->info.fwversion;
}

int ov_get_fwversion_int(ov_device* dev)
{
    // Null gives 0 here and leaves the last error as it was.
    return dev ? ov_firmware_int(dev) : 0;
}

uint32_t ov_get_samplerate(ov_device* dev)
{
    ov_reset_error();
    if (!dev) {
        ov_set_error(OV_ERR_INVALID_DEVICE);
        return 0xFFFFFFFFu;
    }
    return dev->info.samplerate;
}

uint8_t ov_get_adcbits(ov_device* dev)
{
    ov_reset_error();
    if (!dev) {
        ov_set_error(OV_ERR_INVALID_DEVICE);
        return 255;
    }
    return dev->info.adcbits;
}

// The selector alone fixes how many bytes are written, and no length is passed. The caller's
// buffer must hold 16 bytes for the serial, 32 for the product, 3 for the version, 4 for the
// sample rate, 1 for the ADC bits, 2 for an id and 8 for a calibration pair.
int ov_get_value(ov_device* dev, int selector, void* out)
{
    if (!dev)
        return ov_set_error(OV_ERR_INVALID_DEVICE);
    if (!out)
        return OV_ERR_INVALID_PARAMETERS;
    auto* bytes = static_cast<uint8_t*>(out);
    switch (selector) {
    case OV_VALUE_SERIAL:
        std::memcpy(bytes, dev->info.serial, 15);
        bytes[15] = 0;
        return OV_OK;
    case OV_VALUE_PRODUCT:
        // Built anew from the block; the returned text length is dropped so that success stays
        // OV_OK.
        ovdev_write_product(dev, static_cast<char*>(out));
        return OV_OK;
    case OV_VALUE_FWVERSION:
        std::memcpy(bytes, &dev->info.fwversion, 3);
        return OV_OK;
    case OV_VALUE_SAMPLERATE:
        std::memcpy(bytes, &dev->info.samplerate, 4);
        return OV_OK;
    case OV_VALUE_ADCBITS:
        bytes[0] = dev->info.adcbits;
        return OV_OK;
    case OV_VALUE_USBVID:
    case OV_VALUE_USBPID: {
        const uint16_t id = selector == OV_VALUE_USBVID ? dev->usb->vendorId()
                                                        : dev->usb->productId();
        std::memcpy(bytes, &id, 2);
        return OV_OK;
    }
    case OV_VALUE_CALIBRATION1:
    case OV_VALUE_CALIBRATION2:
    case OV_VALUE_CALIBRATION3:
    case OV_VALUE_CALIBRATION4:
        // Relies on the four selectors being consecutive: the third copies elements 4 and 5. The
        // pair goes out raw, so an erased one is not replaced by 1 and 0 as in ov_get_calibration.
        std::memcpy(bytes, &dev->info.calibration[2 * (selector - OV_VALUE_CALIBRATION1)], 8);
        return OV_OK;
    default:
        // Outside the table: refused without touching the last error.
        return OV_ERR_INVALID_PARAMETERS;
    }
}

int ovdev_is_balanced(ov_device* dev)
{
    return dev && dev->info.serial[6] == 'D' ? 1 : 0;
}

int ov_get_peak_responsivity(ov_device* dev)
{
    if (!dev) {
        ov_set_error(OV_ERR_INVALID_DEVICE);
        return -1;
    }
    // Reads the same serial letter as the product text. An unknown letter gives -1 and an error,
    // not a default wavelength.
    switch (dev->info.serial[12]) {
    case 'I': return 1550;
    case 'N': return 900;
    case 'V': return 760;
    default: ov_set_error(OV_ERR_BAD_SETTINGS); return -1;
    }
}

// A result of 0 and 0 always means failure, because a stored pair of zeros is turned into scale 1
// and offset 0. ov_get_rel_calibration depends on this.
ov_calibration ov_get_calibration(ov_device* dev, int type)
{
    ov_reset_error();
    if (!dev) {
        ov_set_error(OV_ERR_INVALID_DEVICE);
        return ov_calibration{0, 0};
    }
    int pair = 0;
    if (ovdev_is_balanced(dev)) {
        pair = balancedPair(type);
    } else {
        // Type 4 follows the gain the detector is set to now: a high pin selects type 0 and so
        // pair 1, a low pin type 1 and pair 2. The result can therefore change between calls.
        if (type == 4) {
            const int gain = ov_read_pin(dev, OV_PIN_HIGHGAIN);
            if (gain < 0) {
                ov_set_error_message(OV_ERR_GENERAL, "unable to read gain mode");
                return ov_calibration{0, 0};
            }
            type = gain ? 0 : 1;
        }
        if (type >= 0 && type <= 3)
            pair = type + 1;
    }
    if (pair == 0) {
        ov_set_error_message(OV_ERR_INVALID_PARAMETERS, "unsupported calibration type");
        return ov_calibration{0, 0};
    }
    // Pairs count from 1 and lie as scale, then offset: pair 3 is elements 4 and 5.
    const double scale = dev->info.calibration[2 * (pair - 1)];
    const double offset = dev->info.calibration[2 * (pair - 1) + 1];
    // Both values must be empty for the neutral pair to replace them; a scale of 2 with an offset
    // of 0 is returned as stored.
    if (zeroOrErased(scale) && zeroOrErased(offset))
        return ov_calibration{1.0, 0.0};
    return ov_calibration{scale, offset};
}

ov_calibration ov_get_rel_calibration(ov_device* dev, int type, double wavelength)
{
    const ov_calibration pair = ov_get_calibration(dev, type);
    // The pair is 0 and 0 only after a failure, whose error is already set and must not be
    // overwritten.
    if (pair.scale == 0.0 && pair.offset == 0.0)
        return pair;
    // The check below is written as a negation so that a result that is not a number is refused as
    // well.
    const double r = ov_get_rel_responsivity(dev, wavelength);
    // A responsivity that is not positive, or vanishes in single precision,
    // would give infinite or negative factors.
    if (!(r > 0.0) || static_cast<float>(r) == 0.0f) {
        ov_set_error_message(OV_ERR_INVALID_PARAMETERS, "wavelength out of range");
        return ov_calibration{0, 0};
    }
    // The responsivity is rounded to single precision before the division. With 0.5 the factor is
    // 2, so scale 3 and offset 0.25 become 6 and 0.5.
    const double factor = 1.0 / static_cast<double>(static_cast<float>(r));
    return ov_calibration{pair.scale * factor, pair.offset * factor};
}

}  // extern "C"
