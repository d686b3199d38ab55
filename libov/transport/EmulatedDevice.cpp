/*
 * Forwards every call of an open handle to the shared detector or to its stream. Pins, flash and
 * the alternate setting therefore belong to the device, and handles of the same detector see each
 * other's changes. The handle itself holds only a share of the detector and its claim flag.
 */
#include "transport/EmulatedDevice.h"

namespace ovusb {

EmulatedDevice::EmulatedDevice(std::shared_ptr<EmulatedDetector> detector, bool claimed)
    : detector_(std::move(detector)), claimed_(claimed)
{
    // Counts the handle whether or not it is claimed. The claim is not taken here: whoever passes
    // true must already have won tryClaim(). The shared pointer keeps the detector alive even
    // after the backend has let go of it.
    detector_->addOpen(1);
}

EmulatedDevice::~EmulatedDevice()
{
    // Only the handle that holds the claim may give it back; otherwise closing an unclaimed handle
    // would free the interface under the one still using it.
    if (claimed_)
        detector_->releaseClaim();
    detector_->addOpen(-1);
}

uint16_t EmulatedDevice::vendorId() const
{
    return detector_->desc().vendorId;
}

uint16_t EmulatedDevice::productId() const
{
    return detector_->desc().productId;
}

Speed EmulatedDevice::speed() const
{
    return detector_->desc().speed;
}

bool EmulatedDevice::control(Direction dir, uint8_t request, uint16_t value, uint16_t index,
                             uint8_t* data, uint16_t length, unsigned /*timeoutMs*/,
                             int* transferred)
{
    // The emulator's clock is virtual: a request that times out fails at once.
    return detector_->control(dir, request, value, index, data, length, transferred);
}

// The isochronous side lives in the detector's stream; the clock of its
// time-outs is virtual too.
bool EmulatedDevice::setAltSetting(int alt)
{
    // The setting is kept by the stream, not by this handle.
    return detector_->stream().setAltSetting(alt);
}

std::vector<Endpoint> EmulatedDevice::endpoints()
{
    return detector_->stream().endpoints();
}

void EmulatedDevice::abortEndpoint(uint8_t ep)
{
    detector_->stream().abortEndpoint(ep);
}

bool EmulatedDevice::resetEndpoint(uint8_t ep)
{
    return detector_->stream().resetEndpoint(ep);
}

int EmulatedDevice::isoPrepare(uint8_t ep, int slots, int packetsPerTransfer, int packetSize)
{
    return detector_->stream().isoPrepare(ep, slots, packetsPerTransfer, packetSize);
}

int EmulatedDevice::isoBegin(int slot, uint8_t* buffer)
{
    return detector_->stream().isoBegin(slot, buffer);
}

bool EmulatedDevice::isoWait(int slot, unsigned timeoutMs)
{
    return detector_->stream().isoWait(slot, timeoutMs);
}

bool EmulatedDevice::isoStillPending(int slot)
{
    return detector_->stream().isoStillPending(slot);
}

IsoFinish EmulatedDevice::isoFinish(int slot, IsoPacket* packets)
{
    return detector_->stream().isoFinish(slot, packets);
}

void EmulatedDevice::isoRelease()
{
    detector_->stream().isoRelease();
}

}  // namespace ovusb
