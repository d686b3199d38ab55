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

// An opened USB device. Control transfers on one device must not overlap.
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
};

// A way to reach devices: enumerates the two device classes, class 0 first.
class Backend {
public:
    virtual ~Backend() = default;
    // Number of devices of a class (0 or 1) right now.
    virtual int count(int deviceClass) = 0;
    // Open the device at an index of a class; null when that fails.
    virtual std::unique_ptr<Device> open(int deviceClass, int index) = 0;
};

// The backend in use: the emulated detector when the environment variable
// TESSIVANE_EMULATOR is set, libusb otherwise. Tests may install their own.
std::shared_ptr<Backend> backend();
void setBackend(std::shared_ptr<Backend> replacement);

}  // namespace ovusb

#endif
