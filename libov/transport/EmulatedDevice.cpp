#include "transport/EmulatedDevice.h"

namespace ovusb {

EmulatedDevice::EmulatedDevice(std::shared_ptr<EmulatedDetector> detector)
    : detector_(std::move(detector))
{
    detector_->addOpen(1);
}

EmulatedDevice::~EmulatedDevice()
{
    detector_->addOpen(-1);
}

uint16_t EmulatedDevice::vendorId() const
{
    return detector_->spec().vendorId;
}

uint16_t EmulatedDevice::productId() const
{
    return detector_->spec().productId;
}

Speed EmulatedDevice::speed() const
{
    return detector_->spec().speed;
}

bool EmulatedDevice::control(Direction dir, uint8_t request, uint16_t value, uint16_t index,
                             uint8_t* data, uint16_t length, unsigned /*timeoutMs*/,
                             int* transferred)
{
    // The emulator's clock is virtual: a request that times out fails at once.
    return detector_->control(dir, request, value, index, data, length, transferred);
}

}  // namespace ovusb
