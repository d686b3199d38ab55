// The descriptors the kernel shows in sysfs for an emulated detector and for
// the hubs it hangs from: a device descriptor followed by the one
// configuration, as the "descriptors" attribute holds them.
#ifndef TESTS_USBFS_DESCRIPTORS_H
#define TESTS_USBFS_DESCRIPTORS_H

#include <cstdint>
#include <vector>

#include "transport/EmulatedDetector.h"

namespace usbfs {

// Interface 0: alternate setting 0 without endpoints, alternate setting 1
// with the detector's streaming endpoint (and, at SuperSpeed, its companion
// descriptor, from which libusb derives the packet size).
std::vector<uint8_t> detectorDescriptors(const ovusb::EmulatedDeviceSpec& desc);

// A hub with its status-change endpoint; bus hubs and the hubs of nested ports.
std::vector<uint8_t> hubDescriptors(bool superSpeed);

}  // namespace usbfs

#endif
