#include <cstring>
#include <string>
#include <vector>

#include "LibusbBridgeFixture.h"

namespace {

struct Listed {
    std::string product;
    std::string serial;
};

std::vector<Listed> listing()
{
    int count = 0;
    ov_device_info* list = ov_list_devices(&count);
    std::vector<Listed> out;
    for (int i = 0; i < count; ++i)
        out.push_back({list[i].product, list[i].serial});
    ov_free_device_list(list);
    return out;
}

}  // namespace

class LibusbDiscovery : public LibusbBridgeFixture {};

TEST_F(LibusbDiscovery, ListsAcceptedDevicesByBusThenPortPath)
{
    ovusb::EmulatedDeviceSpec foreign = detector("QRD80-D0000-IC7");
    foreign.vendorId = 0x1234;
    foreign.productId = 0x5678;
    ovusb::EmulatedDeviceSpec bootloader = detector();
    bootloader.productId = OV_PID_BOOTLOADER;
    ovusb::EmulatedDeviceSpec other = detector();
    other.vendorId = OV_VID_OTHER;
    other.productId = OV_PID_OTHER;

    // Plugged out of order; "2-1" becomes a hub for the two nested ports.
    bridge->plug(detector("QRD80-D0003-IC7"), 2, {3});
    bridge->plug(detector("QRD80-S0014-NF1"), 1, {4});
    bridge->plug(bootloader, 2, {5});
    bridge->plug(detector("QRD80-D0012-VL1"), 2, {1, 2});
    bridge->plug(foreign, 2, {1, 1});
    bridge->plug(other, 1, {2});
    startLibusb();

    const std::vector<Listed> got = listing();
    const std::vector<Listed> want = {
        {"Unknown Device", "unknown"},                       // 1-2
        {"QRD80 900nm FS", "QRD80-S0014-NF1"},               // 1-4
        {"QRD80 Balanced 760nm FL", "QRD80-D0012-VL1"},      // 2-1.2 (2-1.1 is not ours)
        {"QRD80 Balanced 1550nm FC", "QRD80-D0003-IC7"},     // 2-3
        {"QRD80 Bootloader", "unknown"},                     // 2-5
    };
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].product, want[i].product) << "entry " << i;
        EXPECT_EQ(got[i].serial, want[i].serial) << "entry " << i;
    }
}
