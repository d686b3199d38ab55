// Real detectors through libusb's hot-plug, with /sys and /dev of this
// process redirected into a umockdev testbed: a "usb" device appearing and
// leaving there is what the kernel reports when a detector is plugged in and
// pulled out. Needs LD_PRELOAD=libumockdev-preload.so.0, else it skips.
// Before Qt's headers, whose "signals" keyword GLib uses as a name.
#include <umockdev.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "PnpWindow.h"
#include "ov.h"

namespace {

bool preloaded()
{
    const char* preload = std::getenv("LD_PRELOAD");
    return preload && std::strstr(preload, "libumockdev-preload");
}

// Device descriptor and one configuration with interface 0 and no endpoints:
// enough for libusb to take the device in.
std::vector<uint8_t> descriptors(uint16_t vid, uint16_t pid)
{
    return {18, 1, 0x20, 0x03, 0, 0, 0, 9, uint8_t(vid), uint8_t(vid >> 8), uint8_t(pid),
            uint8_t(pid >> 8), 0, 1, 1, 2, 3, 1,
            9, 2, 18, 0, 1, 1, 0, 0x80, 50,
            9, 4, 0, 0, 0, 0xFF, 0, 0, 0};
}

class LibusbHotplugTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!preloaded())
            GTEST_SKIP() << "needs LD_PRELOAD=libumockdev-preload.so.0";
        testbed = umockdev_testbed_new();
        hub = umockdev_testbed_add_device(testbed, "usb", "usb2", nullptr, "busnum", "2", "devnum",
                                          "1", "speed", "5000", nullptr, "DEVTYPE", "usb_device",
                                          nullptr);
    }
    void TearDown() override
    {
        window.reset();
        if (testbed) {
            for (gchar* device : devices)
                g_free(device);
            g_free(hub);
            g_object_unref(testbed);
        }
    }

    // Adds a device on port n of bus 2 and announces it.
    gchar* plug(int n, uint16_t vid, uint16_t pid)
    {
        const QByteArray name = QByteArray("2-") + QByteArray::number(n);
        const QByteArray devnum = QByteArray::number(n + 1);
        const QByteArray node = "/dev/bus/usb/002/" + devnum.rightJustified(3, '0');
        const QByteArray vendor = QByteArray::number(vid, 16).rightJustified(4, '0');
        const QByteArray product = QByteArray::number(pid, 16).rightJustified(4, '0');
        gchar* device = umockdev_testbed_add_device(
            testbed, "usb", name.constData(), hub, "busnum", "2", "devnum", devnum.constData(),
            "speed", "5000", "idVendor", vendor.constData(), "idProduct", product.constData(),
            "bConfigurationValue", "1", nullptr, "DEVTYPE", "usb_device", "BUSNUM", "002",
            "DEVNUM", devnum.rightJustified(3, '0').constData(), "DEVNAME", node.constData(),
            nullptr);
        auto bytes = descriptors(vid, pid);
        umockdev_testbed_set_attribute_binary(testbed, device, "descriptors", bytes.data(),
                                              static_cast<gssize>(bytes.size()));
        umockdev_testbed_uevent(testbed, device, "add");
        devices.push_back(device);
        return device;
    }
    void unplug(gchar* device) { umockdev_testbed_uevent(testbed, device, "remove"); }

    void watch()
    {
        window = std::make_unique<PnpWindow>();
        added = std::make_unique<QSignalSpy>(window.get(), &PnpWindow::deviceAdded);
        removed = std::make_unique<QSignalSpy>(window.get(), &PnpWindow::deviceRemoved);
    }

    UMockdevTestbed* testbed = nullptr;
    gchar* hub = nullptr;
    std::vector<gchar*> devices;
    std::unique_ptr<PnpWindow> window;
    std::unique_ptr<QSignalSpy> added, removed;
};

}  // namespace

TEST_F(LibusbHotplugTest, ADetectorPluggedInAndPulledOut)
{
    watch();
    gchar* detector = plug(3, OV_VID, OV_PID_DETECTOR);
    ASSERT_TRUE(added->wait(10000));
    unplug(detector);
    ASSERT_TRUE(removed->wait(10000));
    EXPECT_EQ(added->count(), 1);
    EXPECT_EQ(removed->count(), 1);
}

TEST_F(LibusbHotplugTest, OtherDevicesChangeNothing)
{
    watch();
    unplug(plug(4, OV_VID, OV_PID_BOOTLOADER));
    unplug(plug(5, 0x1234, 0x5678));
    gchar* detector = plug(6, OV_VID, OV_PID_DETECTOR);
    ASSERT_TRUE(added->wait(10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(added->count(), 1);
    EXPECT_EQ(removed->count(), 0);
    (void)detector;
}

TEST_F(LibusbHotplugTest, ADetectorThereAtTheStartIsReportedWhenItLeaves)
{
    gchar* detector = plug(7, OV_VID, OV_PID_DETECTOR);
    watch();
    unplug(detector);
    ASSERT_TRUE(removed->wait(10000));
    EXPECT_EQ(added->count(), 0);
}
