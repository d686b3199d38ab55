// The seven digital ports and their 10-byte configuration record.
#include <cstring>

#include "DeviceHandle.h"
#include "LastError.h"
#include "Requests.h"

namespace {

// Firmware 1.0.1 and older lacks some port modes; the library rewrites them.
constexpr int kLastOldFirmware = 0x010001;

bool oldFirmware(const ov_device* dev)
{
    return ov_firmware_int(dev) <= kLastOldFirmware;
}

// Checks handle and port; the code to return, or OV_OK.
int checkPort(ov_device* dev, unsigned port)
{
    if (!dev)
        return ov_set_error(OV_ERR_INVALID_DEVICE);
    if (port >= NPORTS)
        return ov_set_error_message(OV_ERR_INVALID_PARAMETERS, "invalid port");
    return OV_OK;
}

int sendConfig(ov_device* dev, unsigned port, uint16_t index, ov_port_config record)
{
    return ov_out_request(dev, OV_REQ_PORT_CONFIG, static_cast<uint16_t>(port), index, &record,
                          sizeof record, OV_REQUEST_TIMEOUT_MS);
}

// Old firmware has no PWM at the extremes: a constant level instead.
void rewriteOldPwm(const ov_device* dev, ov_port_config* record)
{
    if (!oldFirmware(dev))
        return;
    if (record->high <= 1) {
        record->mode = PORT_MODE_DIGITAL_OUT;
        record->level = 0;
    } else if (record->high >= record->period) {
        record->mode = PORT_MODE_DIGITAL_OUT;
        record->level = 1;
    }
}

// Old firmware needs the port prepared as a one-shot PWM, driven low, before
// it takes its first pulse.
void preparePulse(ov_device* dev, unsigned port, uint32_t length)
{
    if (!oldFirmware(dev))
        return;
    ov_port_config current{};
    const int rc = ov_in_request_exact(dev, OV_REQ_PORT_CONFIG, static_cast<uint16_t>(port), 0,
                                       &current, sizeof current);
    if (rc != OV_OK || current.mode != PORT_MODE_PULSE) {
        ov_port_pwm(dev, port, length, 0xFFFFFFFFu);
        ov_port_drive(dev, port, 0);
    }
}

}  // namespace

extern "C" {

int ov_port_drive(ov_device* dev, unsigned port, int level)
{
    if (int rc = checkPort(dev, port))
        return rc;
    ov_port_config record{};
    record.mode = PORT_MODE_DIGITAL_OUT;
    record.level = static_cast<uint8_t>(level & 0xFF);
    return sendConfig(dev, port, 0, record);
}

int ov_port_pwm(ov_device* dev, unsigned port, uint32_t high, uint32_t period)
{
    if (int rc = checkPort(dev, port))
        return rc;
    ov_port_config record{};
    record.mode = PORT_MODE_PWM;
    record.period = period;
    record.high = high;
    rewriteOldPwm(dev, &record);
    return sendConfig(dev, port, 0, record);
}

int ov_port_pulse(ov_device* dev, unsigned port, uint32_t length)
{
    if (int rc = checkPort(dev, port))
        return rc;
    preparePulse(dev, port, length);
    ov_port_config record{};
    record.mode = PORT_MODE_PULSE;
    record.high = length;
    return sendConfig(dev, port, PORT_MODE_PULSE, record);
}

int ov_port_set_config(ov_device* dev, unsigned port, const ov_port_config* config)
{
    if (int rc = checkPort(dev, port))
        return rc;
    if (!config)
        return ov_set_error(OV_ERR_INVALID_PARAMETERS);
    ov_port_config copy;
    std::memcpy(&copy, config, sizeof copy);
    if (copy.mode == PORT_MODE_PULSE)
        preparePulse(dev, port, copy.high);
    else if (copy.mode == PORT_MODE_PWM)
        rewriteOldPwm(dev, &copy);
    return sendConfig(dev, port, copy.mode, copy);
}

int ov_port_read_config(ov_device* dev, unsigned port, ov_port_config* config)
{
    if (int rc = checkPort(dev, port))
        return rc;
    if (!config)
        return ov_set_error(OV_ERR_INVALID_PARAMETERS);
    // Read into a copy: a failed or short reply leaves the caller's record whole.
    ov_port_config answer{};
    const int rc = ov_in_request_exact(dev, OV_REQ_PORT_CONFIG, static_cast<uint16_t>(port),
                                       config->mode, &answer, sizeof answer);
    if (rc == OV_OK)
        std::memcpy(config, &answer, sizeof answer);
    return rc;
}

int ov_port_read(ov_device* dev, unsigned port)
{
    // Levels are 0 to 127; every failure is negative (the negated code, or -1
    // when the level request fails), so that no failure reads as a level.
    ov_reset_error();
    if (int rc = checkPort(dev, port))
        return -rc;
    ov_port_config input{};
    input.mode = PORT_MODE_DIGITAL_IN;
    if (int rc = sendConfig(dev, port, 0, input))
        return -rc;
    uint8_t answer = 0xFF;
    if (ov_in_request(dev, OV_REQ_PORT_LEVEL, static_cast<uint16_t>(port), 0, &answer, 1,
                      OV_REQUEST_TIMEOUT_MS) != OV_OK)
        return -1;
    if (answer & 0x80)
        return -ov_set_error(OV_ERR_FIRMWARE);
    return answer;
}

}  // extern "C"
