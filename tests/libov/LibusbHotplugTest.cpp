#include <libusb.h>

#include <atomic>
#include <cstring>
#include <vector>

#include "LibusbBridgeFixture.h"

namespace {

// What a libusb hot-plug callback saw.
struct Seen {
    std::atomic<int> arrived{0};
    std::atomic<int> left{0};
    std::atomic<int> bus{0};
    std::atomic<int> port{0};
    std::atomic<int> product{0};
};

int LIBUSB_CALL onHotplug(libusb_context*, libusb_device* device, libusb_hotplug_event event,
                          void* user)
{
    auto* seen = static_cast<Seen*>(user);
    libusb_device_descriptor descriptor{};
    libusb_get_device_descriptor(device, &descriptor);
    seen->product = descriptor.idProduct;
    if (event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED) {
        seen->bus = libusb_get_bus_number(device);
        seen->port = libusb_get_port_number(device);
        ++seen->arrived;
    } else {
        ++seen->left;
    }
    return 0;  // stay registered
}

}  // namespace

// Arrival and removal reach libusb's hot-plug callbacks, and the library's
// own enumeration follows them.
class LibusbHotplug : public LibusbBridgeFixture {
protected:
    void TearDown() override
    {
        if (context) {
            libusb_hotplug_deregister_callback(context, handle);
            libusb_exit(context);
        }
        LibusbBridgeFixture::TearDown();
    }
    // A context of the test's own, with a callback for the detectors' vendor.
    bool watch(Seen* seen)
    {
        return libusb_init(&context) == 0 &&
               libusb_hotplug_register_callback(
                   context, LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED | LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT,
                   LIBUSB_HOTPLUG_NO_FLAGS, OV_VID, LIBUSB_HOTPLUG_MATCH_ANY,
                   LIBUSB_HOTPLUG_MATCH_ANY, onHotplug, seen, &handle) == LIBUSB_SUCCESS;
    }
    // Runs libusb's events (where callbacks are called) until the condition holds.
    bool eventuallyHandling(const std::function<bool()>& condition)
    {
        return eventually([&] {
            timeval tv{0, 10000};
            libusb_handle_events_timeout_completed(context, &tv, nullptr);
            return condition();
        });
    }

    Seen seen;  // outlives the context, whose callback writes it
    libusb_context* context = nullptr;
    libusb_hotplug_callback_handle handle = 0;
};

TEST_F(LibusbHotplug, ArrivalAndRemovalReachTheCallbacksAndTheList)
{
    ASSERT_NE(libusb_has_capability(LIBUSB_CAP_HAS_HOTPLUG), 0);
    bridge->plug(detector("QRD80-D0003-IC7"), 2, {3});
    startLibusb();
    ASSERT_TRUE(watch(&seen));
    EXPECT_EQ(listed(), 1);

    // A second detector arrives, on a lower port of the same bus.
    auto second = bridge->plug(detector("QRD80-D0001-IC7"), 2, {1}, true);
    ASSERT_TRUE(eventuallyHandling([&] { return seen.arrived.load() == 1; }));
    EXPECT_EQ(seen.bus.load(), 2);
    EXPECT_EQ(seen.port.load(), 1);
    EXPECT_EQ(seen.product.load(), OV_PID_DETECTOR);

    // The library lists it in port order and opens it.
    int count = 0;
    ov_device_info* list = ov_list_devices(&count);
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(list[0].serial, "QRD80-D0001-IC7");
    EXPECT_STREQ(list[1].serial, "QRD80-D0003-IC7");
    ov_free_device_list(list);
    ov_device* dev = keep(ov_open_from_serial("D0001"));
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(ov_is_okay(dev), 0);
    close(dev);

    // It leaves again.
    bridge->unplug(second);
    ASSERT_TRUE(eventuallyHandling([&] { return seen.left.load() == 1; }));
    EXPECT_EQ(seen.arrived.load(), 1);
    EXPECT_EQ(listed(), 1);
    EXPECT_EQ(keep(ov_open_from_serial("D0001")), nullptr);
    EXPECT_NE(keep(ov_open_from_serial("D0003")), nullptr);
}

TEST_F(LibusbHotplug, ADeviceOfAnotherMakerArrivesUnnoticed)
{
    bridge->plug(detector(), 2, {3});
    startLibusb();
    ASSERT_TRUE(watch(&seen));
    ovusb::EmulatedDeviceSpec foreign = detector();
    foreign.vendorId = 0x1234;
    bridge->plug(foreign, 1, {1}, true);
    // A detector announced after it proves the foreign one was processed.
    bridge->plug(detector("QRD80-D0009-IC7"), 1, {2}, true);
    ASSERT_TRUE(eventuallyHandling([&] { return seen.arrived.load() >= 1; }));
    EXPECT_EQ(seen.arrived.load(), 1);
    EXPECT_EQ(seen.bus.load(), 1);
    EXPECT_EQ(seen.port.load(), 2);
    EXPECT_EQ(listed(), 2);
}
