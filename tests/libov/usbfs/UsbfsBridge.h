// Emulated detectors presented to the real libusb as usbfs devices, through
// umockdev: each detector gets a sysfs entry (ids, speed, bus and device
// numbers, descriptors) under a hub of its bus, an empty device node and an
// ioctl handler (UsbfsDevice). The process must run with
// LD_PRELOAD=libumockdev-preload.so.0, and the bridge must exist before
// libusb starts.
//
// Teardown order matters: every libusb handle must be closed before the
// bridge goes, as a handler detached under an open handle leaves its next
// ioctl blocked for ever. One bridge per process: umockdev's preload keeps
// the sockets of a first testbed's device files, and a second testbed in the
// same process reaches them (each test runs in its own process under CTest).
#ifndef TESTS_USBFS_BRIDGE_H
#define TESTS_USBFS_BRIDGE_H

#include <umockdev.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "transport/EmulatedDetector.h"
#include "usbfs/UsbfsDevice.h"

namespace usbfs {

class UsbfsBridge {
public:
    // Whether umockdev's preload library is in this process.
    static bool preloadActive();

    UsbfsBridge();
    ~UsbfsBridge();
    UsbfsBridge(const UsbfsBridge&) = delete;
    UsbfsBridge& operator=(const UsbfsBridge&) = delete;

    // Attaches a detector on a bus at a port path ({3} is "2-3" on bus 2,
    // {1, 2} is "2-1.2", behind a hub at "2-1" made on the way). With
    // announce, libusb hears of it by an "add" event (hot-plug).
    std::shared_ptr<ovusb::EmulatedDetector> plug(const ovusb::EmulatedDeviceSpec& desc, int bus,
                                                  const std::vector<int>& ports,
                                                  bool announce = false);
    // Pulls the cable: the device ends its URBs and stops answering, and a
    // "remove" event goes out. The sysfs entry stays, so that handles still
    // open can be closed.
    void unplug(const std::shared_ptr<ovusb::EmulatedDetector>& detector);
    // Sends the "remove" event of a device that went by itself
    // (UsbfsDevice::unplugAtIsoSubmission).
    void announceRemoval(const std::shared_ptr<ovusb::EmulatedDetector>& detector);

    UsbfsDevice& device(const std::shared_ptr<ovusb::EmulatedDetector>& detector);

private:
    struct Node {
        std::string syspath;
        std::string devnode;
        std::unique_ptr<UsbfsDevice> device;
    };

    std::string hub(int bus, const std::vector<int>& ports);
    std::string addDevice(const std::string& name, const std::string& parent, int bus,
                          uint16_t vid, uint16_t pid, bool superSpeed, int* devnum);
    std::string makeNode(int bus, int devnum);
    Node& nodeOf(const std::shared_ptr<ovusb::EmulatedDetector>& detector);

    UMockdevTestbed* testbed_ = nullptr;
    std::string root_;
    std::map<std::string, std::string> hubs_;  // name ("usb2", "2-1") -> syspath
    std::map<int, int> lastDevnum_;
    std::vector<Node> nodes_;
};

}  // namespace usbfs

#endif
