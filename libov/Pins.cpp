// The detector's switches: gain, anti-alias filter, power-down, ADC clock and
// the two auxiliary-connector selects of a balanced detector.
#include "DeviceHandle.h"
#include "LastError.h"

namespace {

// A pin travels as the request's 16-bit index: anything beyond would reach
// another pin.
bool pinFits(int pin)
{
    return pin >= 0 && pin <= 0xFFFF;
}

// The select pins are wired inverted: 0 on the wire means "power monitor output".
int readSelect(ov_device* dev, int pin)
{
    const int level = ov_read_pin(dev, pin);
    if (level < 0)
        return -1;  // a failure, not the state "trigger/sync input"
    return level == 0 ? 1 : 0;
}

int setSelect(ov_device* dev, int pin, int level)
{
    return ov_set_pin(dev, pin, level <= 0 ? 1 : 0);
}

}  // namespace

extern "C" {

int ov_read_pin(ov_device* dev, int pin)
{
    if (!dev) {
        ov_set_error(OV_ERR_INVALID_DEVICE);
        return -1;
    }
    if (!pinFits(pin)) {
        ov_set_error_message(OV_ERR_INVALID_PARAMETERS, "invalid pin");
        return -2;
    }
    uint8_t answer = 0;
    if (ov_in_request(dev, OV_REQ_READ_PIN, 0, static_cast<uint16_t>(pin), &answer, 1,
                      OV_REQUEST_TIMEOUT_MS) != OV_OK)
        return -1;
    if (answer & 0x80) {
        ov_set_error_message(OV_ERR_INVALID_PARAMETERS, "requested feature invalid");
        return -2;
    }
    return answer;
}

int ov_set_pin(ov_device* dev, int pin, int level)
{
    if (!dev)
        return ov_set_error(OV_ERR_INVALID_DEVICE);
    if (!pinFits(pin))
        return ov_set_error_message(OV_ERR_INVALID_PARAMETERS, "invalid pin");
    return ov_out_request(dev, OV_REQ_SET_PIN, level > 0 ? 1 : 0, static_cast<uint16_t>(pin),
                          nullptr, 0, OV_REQUEST_TIMEOUT_MS);
}

int ov_read_highgain(ov_device* dev) { return ov_read_pin(dev, OV_PIN_HIGHGAIN); }
int ov_read_antialias(ov_device* dev) { return ov_read_pin(dev, OV_PIN_ANTIALIAS); }
int ov_read_powerdown(ov_device* dev) { return ov_read_pin(dev, OV_PIN_POWERDOWN); }
int ov_read_adcclock(ov_device* dev) { return ov_read_pin(dev, OV_PIN_ADCCLOCK); }
int ov_read_p1_select(ov_device* dev) { return readSelect(dev, OV_PIN_P1_SELECT); }
int ov_read_p2_select(ov_device* dev) { return readSelect(dev, OV_PIN_P2_SELECT); }

int ov_set_highgain(ov_device* dev, int level) { return ov_set_pin(dev, OV_PIN_HIGHGAIN, level); }
int ov_set_antialias(ov_device* dev, int level) { return ov_set_pin(dev, OV_PIN_ANTIALIAS, level); }
int ov_set_powerdown(ov_device* dev, int level) { return ov_set_pin(dev, OV_PIN_POWERDOWN, level); }
int ov_set_adcclock(ov_device* dev, int level) { return ov_set_pin(dev, OV_PIN_ADCCLOCK, level); }
int ov_set_p1_select(ov_device* dev, int level) { return setSelect(dev, OV_PIN_P1_SELECT, level); }
int ov_set_p2_select(ov_device* dev, int level) { return setSelect(dev, OV_PIN_P2_SELECT, level); }

}  // extern "C"
