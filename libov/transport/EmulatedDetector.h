// An emulated QRD80 detector: the firmware's side of the vendor requests (the
// information block, pins, ports, ADC registers, liveness and bootloader
// probes, the firmware flash), with fault injection and a log of every control
// transfer, so that every path of the library can be exercised without hardware.
// Its isochronous side (the sample stream) is an EmulatedStream.
#ifndef OV_EMULATED_DETECTOR_H
#define OV_EMULATED_DETECTOR_H

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ov.h"
#include "transport/EmulatedFlash.h"
#include "transport/EmulatedStream.h"
#include "transport/Transport.h"

namespace ovusb {

// What an emulated device is: identity, connection and information block.
struct EmulatedDeviceSpec {
    uint16_t vendorId = OV_VID;
    uint16_t productId = OV_PID_DETECTOR;
    int deviceClass = 0;
    std::string serial = "QRD80-D2345-IC7";  // balanced, 1550 nm, FC connector
    ov_version_triple firmware{1, 0, 2};
    uint32_t sampleRate = 80000000;
    uint8_t adcBits = 14;
    Speed speed = Speed::Super;
    EmulatedStreamSpec stream;  // endpoint, signal, pacing
    // When the emulator attaches and detaches the device, in seconds after it
    // starts: a user without hardware can watch plug and unplug happen.
    double plugAfter = 0;      // 0: attached from the start
    double unplugAfter = -1;   // negative: never detached
};

// One control transfer as the device saw it.
struct ControlRecord {
    Direction dir;
    uint8_t request;
    uint16_t value;
    uint16_t index;
    uint16_t length;
    std::vector<uint8_t> data;  // bytes sent (OUT) or answered (IN)
    bool ok;
};

// A fault that the device shows on a control request.
enum class FaultKind {
    Stall,       // the request is refused
    Timeout,     // no answer within the time-out (reported at once: the clock is virtual)
    ShortReply,  // an IN request answers fewer bytes than asked
};

struct ControlFault {
    uint8_t request = 0;
    std::optional<Direction> dir;  // both directions when empty
    FaultKind kind = FaultKind::Stall;
    uint16_t shortLength = 0;      // bytes answered by a ShortReply
    int times = -1;                // how many requests it hits; -1 for ever
};

class EmulatedDetector {
public:
    explicit EmulatedDetector(const EmulatedDeviceSpec& desc = {});

    const EmulatedDeviceSpec& desc() const { return spec_; }

    // The device side of one vendor control transfer.
    bool control(Direction dir, uint8_t request, uint16_t value, uint16_t index, uint8_t* data,
                 uint16_t length, int* transferred);

    // Test controls.
    void injectFault(const ControlFault& fault);
    void clearFaults();
    std::vector<ControlRecord> controlLog() const;
    void clearControlLog();
    // Unplugged, every request fails as if the device were gone.
    void unplug();
    bool unplugged() const;

    // The information block the device answers with (mutable, so tests can
    // erase a calibration pair or change a letter).
    ov_fw_devinfo infoBlock() const;
    void setInfoBlock(const ov_fw_devinfo& info);
    // Pin levels; a pin that the model lacks answers 0x80.
    void setPin(int pin, uint8_t level);
    uint8_t pin(int pin) const;
    // Input level that request 0xC9 answers for a port.
    void setPortInput(unsigned port, uint8_t level);
    // Port records as written by the host.
    ov_port_config portConfig(unsigned port) const;
    // Modes that a port refuses: the write is accepted but the record stays.
    void refusePortMode(unsigned port, uint8_t mode);
    // Register file of the ADC (request 0xC0).
    std::map<uint8_t, uint8_t> adcRegisters() const;
    // Number of device resets (request 0x21) and endpoint resets (0xB0).
    int resetCount() const;
    int endpointResetCount() const;
    // The isochronous side: endpoint 0x83 in alternate setting 1, the sample
    // stream, its faults and its log of host operations.
    EmulatedStream& stream() { return *stream_; }
    // The firmware flash (request 0xBD), with its own test controls.
    EmulatedFlash& flash() { return flash_; }
    // Host-side objects that hold the device open (claimed) right now.
    int openCount() const { return openCount_.load(); }
    void addOpen(int delta) { openCount_ += delta; }
    // Interface 0 is held by at most one handle at a time, as on real USB.
    bool tryClaim() { return !claimed_.exchange(true); }
    void releaseClaim() { claimed_ = false; }
    bool claimed() const { return claimed_.load(); }

    // Calibration pairs that the default information block carries.
    static void defaultCalibration(bool balanced, float pairs[12]);

private:
    bool dispatch(Direction dir, uint8_t request, uint16_t value, uint16_t index, uint8_t* data,
                  uint16_t length, int* transferred);
    void resetState();
    bool pinExists(int pin) const;
    bool balanced() const;

    mutable std::mutex mutex_;
    EmulatedDeviceSpec spec_;
    ov_fw_devinfo info_{};
    std::map<int, uint8_t> pins_;
    std::array<ov_port_config, NPORTS> ports_{};
    std::array<uint8_t, NPORTS> portInputs_{};
    std::array<std::set<uint8_t>, NPORTS> refusedModes_{};
    std::map<uint8_t, uint8_t> registers_;
    std::vector<ControlFault> faults_;
    std::vector<ControlRecord> log_;
    std::unique_ptr<EmulatedStream> stream_;
    EmulatedFlash flash_;
    bool unplugged_ = false;
    int resets_ = 0;
    int endpointResets_ = 0;
    std::atomic<int> openCount_{0};
    std::atomic<bool> claimed_{false};
};

}  // namespace ovusb

#endif
