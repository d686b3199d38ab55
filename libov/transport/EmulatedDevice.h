// The host's view of an emulated detector: what the library opens.
#ifndef OV_EMULATED_DEVICE_H
#define OV_EMULATED_DEVICE_H

#include <memory>

#include "transport/EmulatedDetector.h"
#include "transport/Transport.h"

namespace ovusb {

class EmulatedDevice : public Device {
public:
    // claimed: the device's interface was claimed for this handle, which
    // gives it back when it goes.
    EmulatedDevice(std::shared_ptr<EmulatedDetector> detector, bool claimed);
    ~EmulatedDevice() override;

    uint16_t vendorId() const override;
    uint16_t productId() const override;
    Speed speed() const override;
    bool control(Direction dir, uint8_t request, uint16_t value, uint16_t index, uint8_t* data,
                 uint16_t length, unsigned timeoutMs, int* transferred) override;

    bool setAltSetting(int alt) override;
    std::vector<Endpoint> endpoints() override;
    void abortEndpoint(uint8_t ep) override;
    bool resetEndpoint(uint8_t ep) override;
    int isoPrepare(uint8_t ep, int slots, int packetsPerTransfer, int packetSize) override;
    int isoBegin(int slot, uint8_t* buffer) override;
    bool isoWait(int slot, unsigned timeoutMs) override;
    bool isoStillPending(int slot) override;
    IsoFinish isoFinish(int slot, IsoPacket* packets) override;
    void isoRelease() override;

private:
    std::shared_ptr<EmulatedDetector> detector_;
    bool claimed_;
};

}  // namespace ovusb

#endif
