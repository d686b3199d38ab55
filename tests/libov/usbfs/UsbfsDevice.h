// One emulated detector as the kernel's usbfs shows it to libusb: the ioctls
// that libusb sends on /dev/bus/usb/BBB/DDD are answered here, on umockdev's
// worker thread. Control URBs go to the detector's request handling,
// isochronous URBs to its stream, claim/set-interface/clear-halt/release to
// its interface, and an unplug ends as the kernel reports it: pending URBs
// reap with -ESHUTDOWN, then every ioctl fails with ENODEV.
#ifndef TESTS_USBFS_DEVICE_H
#define TESTS_USBFS_DEVICE_H

#include <umockdev.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "transport/EmulatedDetector.h"

namespace usbfs {

// One control transfer's setup packet and data as they reached the device.
struct WireControl {
    uint8_t requestType = 0;
    uint8_t request = 0;
    uint16_t value = 0;
    uint16_t index = 0;
    uint16_t length = 0;        // wLength of the setup packet
    std::vector<uint8_t> data;  // sent (OUT) or answered (IN)
    int status = 0;             // the URB's status: 0, or -EPIPE for a stall
};

// What the device has done so far with URBs, for tests to check.
struct UrbCounts {
    int controlSubmitted = 0;
    int isoSubmitted = 0;
    int isoReaped = 0;       // completed normally
    int isoDiscarded = 0;
    int shutdownReaped = 0;  // ended by the unplug with -ESHUTDOWN
    int goneAnswers = 0;     // ioctls refused with ENODEV after the unplug
    size_t mostQueuedBytes = 0;
};

class UsbfsDevice {
public:
    explicit UsbfsDevice(std::shared_ptr<ovusb::EmulatedDetector> detector);
    ~UsbfsDevice();
    UsbfsDevice(const UsbfsDevice&) = delete;
    UsbfsDevice& operator=(const UsbfsDevice&) = delete;

    UMockdevIoctlBase* handler() const { return handler_; }
    const std::shared_ptr<ovusb::EmulatedDetector>& detector() const { return detector_; }

    // The cable is pulled: pending URBs complete with -ESHUTDOWN, the
    // detector stops answering, later ioctls fail with ENODEV.
    void unplug();
    bool unplugged() const;
    // Pulls the cable when the host submits its n-th isochronous URB (1 is
    // the first), which is then refused: a test hits a stream at a chosen
    // point of the host's own progress.
    void unplugAtIsoSubmission(int n);

    std::vector<WireControl> controlLog() const;
    void clearControlLog();
    UrbCounts counts() const;
    // Whether a file handle (umockdev client) holds interface 0.
    bool claimed() const;

private:
    struct Urb {
        UMockdevIoctlData* urb = nullptr;     // resolved, with the packet records
        UMockdevIoctlData* buffer = nullptr;  // resolved transfer buffer
        UMockdevIoctlClient* owner = nullptr;
        uintptr_t address = 0;                // the URB's address in the caller
        bool iso = false;
        int slot = -1;                        // the stream's slot of an iso URB
        bool stuck = false;                   // held back by the stream: never completes
        size_t bytes = 0;
    };

    static gboolean onIoctl(UMockdevIoctlBase* base, UMockdevIoctlClient* client, gpointer self);
    static void onVanished(UMockdevIoctlBase* base, UMockdevIoctlClient* client, gpointer self);

    void handle(UMockdevIoctlClient* client);
    void vanished(UMockdevIoctlClient* client);
    // Each returns the ioctl result and sets *error.
    long submit(UMockdevIoctlClient* client, UMockdevIoctlData* arg, int* error);
    long submitControl(Urb& urb, int* error);
    long submitIso(Urb& urb, int* error);
    long reap(UMockdevIoctlClient* client, UMockdevIoctlData* arg, Urb* reaped, int* error);
    long discard(UMockdevIoctlData* arg, int* error);
    long setInterface(UMockdevIoctlClient* client, UMockdevIoctlData* arg, int* error);
    // Completes an iso URB whose stream slot completed.
    void fillIso(Urb& urb);
    // Ends every isochronous URB in flight with a status (and the stream's
    // run with endRun).
    void endPending(int status);
    void endRun(int status);
    void complete(Urb& urb, int status);
    void unplugLocked();
    static void release(Urb& urb);

    std::shared_ptr<ovusb::EmulatedDetector> detector_;
    UMockdevIoctlBase* handler_ = nullptr;

    mutable std::mutex mutex_;
    bool unplugged_ = false;
    int unplugAt_ = -1;
    UMockdevIoctlClient* claimant_ = nullptr;
    int alt_ = 0;
    std::deque<Urb> pendingIso_;  // in submission order: the device fills them in turn
    std::deque<Urb> completed_;   // waiting to be reaped by their file, in completion order
    size_t queuedBytes_ = 0;
    // The stream's run: its slots stand for the iso URBs in flight.
    bool runPrepared_ = false;
    int runPackets_ = 0;
    int runPacketSize_ = 0;
    uint8_t runEndpoint_ = 0;
    std::vector<bool> slotBusy_;
    std::vector<WireControl> log_;
    UrbCounts counts_;
};

}  // namespace usbfs

#endif
