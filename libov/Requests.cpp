// Vendor control requests: the generic pair and the two device resets.
#include "Requests.h"

#include "DeviceHandle.h"
#include "LastError.h"

namespace {

// Common path of the IN and OUT requests: it checks the arguments, runs the control transfer and
// turns a failure into the stored last error. The transferred pointer may be null when the caller
// doesn't need the byte count.
int request(ov_device* dev, ovusb::Direction dir, uint8_t code, uint16_t value, uint16_t index,
            void* data, uint16_t length, int timeout, int* transferred)
{
    if (!dev)
        return ov_set_error(OV_ERR_INVALID_DEVICE);
    // Length bytes to or from nowhere: refused before it reaches the bus.
    if (!data && length > 0)
        return ov_set_error(OV_ERR_INVALID_PARAMETERS);
    // A negative timeout is passed on as 0; the bare cast to unsigned would turn -1 into a huge
    // value.
    const bool ok = dev->usb->control(dir, code, value, index, static_cast<uint8_t*>(data),
                                      length, timeout < 0 ? 0u : static_cast<unsigned>(timeout),
                                      transferred);
    if (ok)
        return OV_OK;
    // Whatever made the transfer fail, the code is the same and only the text tells the direction.
    return ov_set_error_message(OV_ERR_USB, dir == ovusb::Direction::In ? "USB input error"
                                                                        : "USB output error");
}

}  // namespace

int ov_in_request_exact(ov_device* dev, uint8_t code, uint16_t value, uint16_t index, void* data,
                        uint16_t length)
{
    int transferred = 0;
    const int rc = request(dev, ovusb::Direction::In, code, value, index, data, length,
                           OV_REQUEST_TIMEOUT_MS, &transferred);
    if (rc != OV_OK)
        return rc;
    // A successful transfer can still be short: 6 bytes for a 10-byte record end here as an error.
    // The data buffer may already have been written by then, so a caller that must keep its old
    // contents passes a copy.
    if (transferred != length)
        return ov_set_error_message(OV_ERR_USB, "USB input error");
    return OV_OK;
}

extern "C" {

int ov_in_request(ov_device* dev, uint8_t code, uint16_t value, uint16_t index, void* data,
                  uint16_t length, int timeout_ms)
{
    // The null count means the reply length goes unchecked here; fixed-size records go through
    // ov_in_request_exact.
    return request(dev, ovusb::Direction::In, code, value, index, data, length, timeout_ms,
                   nullptr);
}

int ov_out_request(ov_device* dev, uint8_t code, uint16_t value, uint16_t index, void* data,
                   uint16_t length, int timeout_ms)
{
    return request(dev, ovusb::Direction::Out, code, value, index, data, length, timeout_ms,
                   nullptr);
}

int ov_reset_device(ov_device* dev)
{
    // Null data is accepted because the length is 0.
    return ov_out_request(dev, OV_REQ_RESET, 0, 0, nullptr, 0, OV_REQUEST_TIMEOUT_MS);
}

int ov_resetep(ov_device* dev)
{
    return ov_out_request(dev, OV_REQ_RESET_EP, 0, 0, nullptr, 0, OV_REQUEST_TIMEOUT_MS);
}

}  // extern "C"
