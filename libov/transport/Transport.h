// The USB access layer of libov: one small interface, with a backend for real
// detectors (libusb) and one for the emulated detector. Nothing above this
// interface knows which backend it talks to.
#ifndef OV_TRANSPORT_H
#define OV_TRANSPORT_H

#include <cstdint>
#include <memory>
#include <vector>

namespace ovusb {

// Connection speed of an opened device.
enum class Speed { Low, Full, High, Super, Unknown };

// Direction of a vendor control transfer (bmRequestType 0xC0 or 0x40).
enum class Direction { In, Out };

// One endpoint of an alternate setting, with the figures of its SuperSpeed
// companion descriptor (0 when it has none).
struct Endpoint {
    uint8_t address = 0;
    uint8_t attributes = 0;
    uint16_t maxPacketSize = 0;
    uint8_t maxBurst = 0;
    uint8_t mult = 0;  // low two bits of the companion's bmAttributes
};

// Result of one packet of an isochronous transfer.
struct IsoPacket {
    int32_t status = 0;  // 0 when the packet arrived intact
    int32_t length = 0;  // bytes received
};

// How a completed isochronous transfer was collected.
enum class IsoFinish {
    Ok,           // packet records filled
    StatusError,  // records filled, but the transfer as a whole reports an error status
    Failed        // nothing usable (cancelled, device gone, never completed)
};

// An opened USB device. Its control transfers may come from several threads;
// the backend serialises them, as they share the control endpoint.
class Device {
public:
    virtual ~Device() = default;

    virtual uint16_t vendorId() const = 0;
    virtual uint16_t productId() const = 0;
    virtual Speed speed() const = 0;

    // One vendor control transfer addressed to the device. True when the
    // device accepted it; *transferred (when not null) gets the bytes moved.
    virtual bool control(Direction dir, uint8_t request, uint16_t value, uint16_t index,
                         uint8_t* data, uint16_t length, unsigned timeoutMs,
                         int* transferred) = 0;

    // Selects an alternate setting of interface 0.
    virtual bool setAltSetting(int alt) = 0;
    // Endpoints of the current alternate setting, the control endpoint first.
    virtual std::vector<Endpoint> endpoints() = 0;
    // Cancels every transfer queued on the endpoint; cancelled transfers
    // still complete (as failed) and must be waited for and finished.
    virtual void abortEndpoint(uint8_t ep) = 0;
    // Host-side endpoint reset (clears a halt).
    virtual bool resetEndpoint(uint8_t ep) = 0;

    // Isochronous IN transfers are queued in numbered slots (0 .. slots-1),
    // set up once per run by isoPrepare and given back by isoRelease. Each
    // transfer carries packetsPerTransfer packets; packet k lands at byte
    // k * packetSize of the slot's buffer. Returns the number of slots made
    // ready: fewer than asked means that slot could not be set up, and
    // nothing of the run is held then.
    virtual int isoPrepare(uint8_t ep, int slots, int packetsPerTransfer, int packetSize) = 0;
    // Queues one transfer into buffer (packetsPerTransfer * packetSize
    // bytes). Returns 0 when queued, else the layer's nonzero status.
    virtual int isoBegin(int slot, uint8_t* buffer) = 0;
    // Waits for the slot's transfer to complete. False when it did not
    // complete in time or the wait failed; isoStillPending then tells whether
    // the transfer is still in flight (worth another wait after an abort).
    virtual bool isoWait(int slot, unsigned timeoutMs) = 0;
    virtual bool isoStillPending(int slot) = 0;
    // Collects the slot's completed transfer into one record per packet.
    // The slot can then be begun again.
    virtual IsoFinish isoFinish(int slot, IsoPacket* packets) = 0;
    // Ends the run: cancels and reaps whatever is still in flight.
    virtual void isoRelease() = 0;
};

// A way to reach devices: enumerates the two device classes, class 0 first.
class Backend {
public:
    virtual ~Backend() = default;
    // Number of devices of a class (0 or 1) right now.
    virtual int count(int deviceClass) = 0;
    // Open the device at an index of a class; null when that fails. Query
    // access allows control transfers only, so a device that another handle
    // has claimed can still be described; Claim takes interface 0 for
    // streaming and fails while another handle holds it.
    enum class Access { Query, Claim };
    virtual std::unique_ptr<Device> open(int deviceClass, int index, Access access) = 0;
};

// The backend in use: the emulated detector when the environment variable
// TESSIVANE_EMULATOR is set, libusb otherwise. Tests may install their own.
std::shared_ptr<Backend> backend();
void setBackend(std::shared_ptr<Backend> replacement);

}  // namespace ovusb

#endif
