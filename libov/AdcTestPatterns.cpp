// ADC test patterns: register writes that make the converter send a known
// pattern instead of samples.
#include <initializer_list>
#include <utility>

#include "DeviceHandle.h"
#include "LastError.h"

namespace {

constexpr uint8_t kTestModeRegister = 0x0D;
constexpr uint8_t kTransferRegister = 0xFF;

// Sends every write, also after a failure, and gives the first failure.
int writeRegisters(ov_device* dev, std::initializer_list<std::pair<uint8_t, uint8_t>> writes)
{
    if (!dev)
        return ov_set_error(OV_ERR_INVALID_DEVICE);
    int first = OV_OK;
    for (const auto& [reg, value] : writes) {
        const int rc = ov_out_request(dev, OV_REQ_ADC_REGISTER, value, reg, nullptr, 0,
                                      OV_REQUEST_TIMEOUT_MS);
        if (first == OV_OK)
            first = rc;
    }
    return first;
}

}  // namespace

extern "C" {

int ov_test_normal(ov_device* dev)
{
    return writeRegisters(dev, {{kTestModeRegister, 0x00}, {kTransferRegister, 0x01}});
}

int ov_test_checkerboard(ov_device* dev)
{
    return writeRegisters(dev, {{kTestModeRegister, 0x04}, {kTransferRegister, 0x01}});
}

int ov_test_pn9(ov_device* dev)
{
    return writeRegisters(dev, {{kTestModeRegister, 0x06}, {kTransferRegister, 0x01}});
}

int ov_test_user(ov_device* dev, uint16_t pattern)
{
    // The 14-bit code sits in bits 2 to 15; the pattern's top two bits are lost.
    const uint16_t w = static_cast<uint16_t>(pattern * 4u);
    const uint8_t low = w & 0xFF;
    const uint8_t high = w >> 8;
    return writeRegisters(dev, {{0x19, low},
                                {0x1A, high},
                                {0x1B, low},
                                {0x1C, high},
                                {kTestModeRegister, 0x08},
                                {kTransferRegister, 0x01}});
}

}  // extern "C"
