/*
 * Plugs emulated detectors into the bridge, starts libusb and checks which of them the library
 * lists, opens and reads. The devices go in before startLibusb(), so the backend finds them in its
 * first enumeration. The library's answers are then set against the bridge's side of the same
 * device: whether its interface is claimed, and which control transfers it logged. Handles pass
 * through keep(), so the fixture closes them even when an assertion ends a test early.
 */
#include <cstring>
#include <string>
#include <vector>

#include "LibusbBridgeFixture.h"

namespace {

struct Listed {
    std::string product;
    std::string serial;
};

// Copies the texts into strings before the library's list is freed, so the result stays valid
// afterwards.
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
    // Has a detector's serial but neither of its ids. Were it accepted, the list would have six
    // entries instead of five.
    ovusb::EmulatedDeviceSpec foreign = detector("QRD80-D0000-IC7");
    foreign.vendorId = 0x1234;
    foreign.productId = 0x5678;
    // This one and the next keep the default serial in their specs, yet the list must show
    // "unknown" for both.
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
    // Port paths compare number by number, not by length: {1, 2} comes before {3} because 1 is
    // less than 3.
    const std::vector<Listed> want = {
        {"Unknown Device", "unknown"},                       // 1-2
        {"QRD80 900nm FS", "QRD80-S0014-NF1"},               // 1-4
        {"QRD80 Balanced 760nm FL", "QRD80-D0012-VL1"},      // 2-1.2 (2-1.1 is not ours)
        {"QRD80 Balanced 1550nm FC", "QRD80-D0003-IC7"},     // 2-3
        {"QRD80 Bootloader", "unknown"},                     // 2-5
    };
    // Stops here on a mismatch, because the loop indexes got by the size of want.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].product, want[i].product) << "entry " << i;
        EXPECT_EQ(got[i].serial, want[i].serial) << "entry " << i;
    }
}

TEST_F(LibusbDiscovery, SecondOpenOfAClaimedDetectorIsRefused)
{
    auto det = bridge->plug(detector(), 2, {3});
    startLibusb();

    ov_device* first = keep(ov_open_device());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(bridge->device(det).claimed());

    // The interface is held: both ways of opening skip the detector ...
    EXPECT_EQ(ov_open_device(), nullptr);
    EXPECT_STREQ(ov_get_error_string(), "no devices found");
    EXPECT_EQ(ov_open_from_serial("QRD80"), nullptr);
    // ... while the list still describes it, without claiming.
    EXPECT_EQ(listed(), 1);
    // Neither the refused opens nor the listing may disturb the handle that holds the claim.
    EXPECT_EQ(ov_is_okay(first), 0);

    // Given back on close, it opens again.
    close(first);
    EXPECT_FALSE(bridge->device(det).claimed());
    // Part of a serial is enough: "D2345" stands in the middle of the default "QRD80-D2345-IC7".
    ov_device* again = keep(ov_open_from_serial("D2345"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ov_get_usbvid(again), OV_VID);
    EXPECT_EQ(ov_get_usbpid(again), OV_PID_DETECTOR);
}

TEST_F(LibusbDiscovery, ConnectionSpeedComesFromSysfs)
{
    ovusb::EmulatedDeviceSpec high = detector("QRD80-D0002-IC7");
    high.speed = ovusb::Speed::High;
    bridge->plug(detector("QRD80-D0001-IC7"), 1, {1});
    auto slow = bridge->plug(high, 1, {2});
    startLibusb();

    ov_device* super = keep(ov_open_from_serial("D0001"));
    ov_device* hs = keep(ov_open_from_serial("D0002"));
    ASSERT_NE(super, nullptr);
    ASSERT_NE(hs, nullptr);
    // The numbers are those of libusb's speed enumeration: 4 is super, 3 is high.
    EXPECT_EQ(ov_get_usb_speed(super), 4);
    EXPECT_EQ(ov_get_usb_speed(hs), 3);

    // Streaming needs SuperSpeed: refused before any request reaches the device.
    bridge->device(slow).clearControlLog();
    // The temporary vector lives until the end of this full expression, so the buffer is valid
    // throughout the call.
    EXPECT_EQ(ov_get_raw_data(hs, 16, std::vector<uint16_t>(16).data()), OV_ERR_USB_SPEED);
    EXPECT_STREQ(ov_get_error_string(), "transfer requires superspeed usb connection (USB 3)");
    // Opening the handle sends requests of its own, so this holds only because the log was cleared
    // just before the call.
    EXPECT_TRUE(bridge->device(slow).controlLog().empty());
    EXPECT_EQ(bridge->device(slow).counts().isoSubmitted, 0);
}

TEST_F(LibusbDiscovery, InformationBlockAndCalibrationReadThroughLibusb)
{
    ovusb::EmulatedDeviceSpec desc = detector("QRD80-S1234-NF1");  // single, 900 nm, FS
    desc.firmware = {1, 0, 1};
    desc.sampleRate = 40000000;
    // The block is changed and put back before the open, because the handle keeps the copy it
    // reads then.
    auto det = bridge->plug(desc, 2, {3});
    ov_fw_devinfo info = det->infoBlock();
    // Scale and offset alternate, and all values differ, so a wrong pair or a swapped half shows.
    // Type 3, for example, reads elements 6 and 7: scale 2.0 and offset -4.5.
    const float pairs[12] = {0.5f, -1.5f, 0.25f, -2.5f, 0.125f, -3.5f,
                             2.0f, -4.5f, 4.0f,   -5.5f, 8.0f,   -6.5f};
    std::memcpy(info.calibration, pairs, sizeof pairs);
    det->setInfoBlock(info);
    startLibusb();

    ov_device* dev = keep(ov_open_device());
    ASSERT_NE(dev, nullptr);
    // The handle holds the 72 bytes exactly as the device sent them.
    EXPECT_EQ(std::memcmp(ovdev_get_fw_devinfo(dev), &info, sizeof info), 0);
    const std::vector<usbfs::WireControl> log = bridge->device(det).controlLog();
    ASSERT_FALSE(log.empty());
    // 0xC0 is a vendor request to the device with data coming in. Being at the front, it is the
    // first request the device saw.
    EXPECT_EQ(log.front().requestType, 0xC0);
    EXPECT_EQ(log.front().request, OV_REQ_DEVINFO);
    EXPECT_EQ(log.front().length, 72);
    EXPECT_EQ(log.front().data.size(), 72u);

    const ov_device_info described = ov_get_device_info(dev);
    EXPECT_STREQ(described.product, "QRD80 900nm FS");
    EXPECT_STREQ(described.serial, "QRD80-S1234-NF1");
    EXPECT_EQ(described.samplerate, 40000000u);
    EXPECT_EQ(described.adcbits, 14);
    EXPECT_EQ(described.fwversion.major, 1);
    EXPECT_EQ(described.fwversion.patch, 1);

    // Types 0 to 3 pick pairs 1 to 4; type 4 follows the gain pin, read
    // from the device.
    for (int type = 0; type < 4; ++type) {
        const ov_calibration c = ov_get_calibration(dev, type);
        EXPECT_EQ(c.scale, pairs[2 * type]) << "type " << type;
        EXPECT_EQ(c.offset, pairs[2 * type + 1]) << "type " << type;
    }
    EXPECT_EQ(ov_get_calibration(dev, 4).scale, pairs[0]);  // high gain at power-up
    // Lowering the pin moves type 4 from the first pair (0.5) to the second (0.25, -2.5) with no
    // reopening.
    ASSERT_EQ(ov_set_highgain(dev, 0), 0);
    EXPECT_EQ(ov_get_calibration(dev, 4).scale, pairs[2]);
    EXPECT_EQ(ov_get_calibration(dev, 4).offset, pairs[3]);
}

TEST_F(LibusbDiscovery, AStalledInformationBlockLeavesTheDetectorOut)
{
    auto det = bridge->plug(detector("QRD80-D0001-IC7"), 1, {1});
    bridge->plug(detector("QRD80-D0002-IC7"), 1, {2});
    // The last argument, -1, keeps the stall in force beyond one request: it hits the listing and
    // then the open as well.
    det->injectFault(ovusb::ControlFault{OV_REQ_DEVINFO, ovusb::Direction::In,
                                         ovusb::FaultKind::Stall, 0, -1});
    startLibusb();

    int count = 0;
    ov_device_info* list = ov_list_devices(&count);
    // The listing drops the unreadable detector and still succeeds with the other one.
    ASSERT_EQ(count, 1);
    EXPECT_STREQ(list[0].serial, "QRD80-D0002-IC7");
    ov_free_device_list(list);
    // The first accepted device decides: its handle fails, nothing else is tried.
    EXPECT_EQ(keep(ov_open_device()), nullptr);
    // The failed read itself is reported, unlike a claimed detector, which is passed over and ends
    // in "no devices found".
    EXPECT_EQ(ov_get_error(), OV_ERR_USB);
    EXPECT_STREQ(ov_get_error_string(), "USB input error");
}
