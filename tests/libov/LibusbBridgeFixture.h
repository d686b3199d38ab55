// Runs the library's libusb backend against emulated detectors that the
// usbfs bridge presents to libusb. Devices are plugged before libusb starts
// (startLibusb); every handle is closed before libusb and the bridge go.
#ifndef TESTS_LIBUSB_BRIDGE_FIXTURE_H
#define TESTS_LIBUSB_BRIDGE_FIXTURE_H

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "ov.h"
#include "transport/LibusbBackend.h"
#include "usbfs/UsbfsBridge.h"

class LibusbBridgeFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!usbfs::UsbfsBridge::preloadActive())
            GTEST_SKIP() << "the usbfs bridge needs LD_PRELOAD=libumockdev-preload.so.0 "
                            "(CTest sets it); skipped";
        static bool bridgeMade = false;
        if (bridgeMade)
            GTEST_SKIP() << "one usbfs bridge per process: run this test on its own "
                            "(CTest runs each test in its own process)";
        bridgeMade = true;
        bridge = std::make_unique<usbfs::UsbfsBridge>();
        ov_clear_errors();
    }
    void TearDown() override
    {
        for (ov_device* dev : opened)
            ov_close_device(dev);
        opened.clear();
        ovusb::setBackend(nullptr);
        bridge.reset();
    }

    // The library's backend from now on: libusb, which enumerates what the
    // bridge holds at this moment and hears of later changes by events.
    void startLibusb() { ovusb::setBackend(std::make_shared<ovusb::LibusbBackend>()); }

    static ovusb::EmulatedDeviceSpec detector(const char* serial = "QRD80-D2345-IC7")
    {
        ovusb::EmulatedDeviceSpec desc;
        desc.serial = serial;
        desc.stream.paced = false;  // the bridge checks words, not timing
        return desc;
    }

    ov_device* keep(ov_device* dev)
    {
        if (dev)
            opened.push_back(dev);
        return dev;
    }
    void close(ov_device* dev)
    {
        for (auto it = opened.begin(); it != opened.end(); ++it)
            if (*it == dev) {
                opened.erase(it);
                break;
            }
        ov_close_device(dev);
    }

    // Accepted devices listed right now.
    static int listed()
    {
        int count = -1;
        ov_device_info* list = ov_list_devices(&count);
        ov_free_device_list(list);
        return count;
    }

    // Waits, with a generous bound, until the condition holds.
    static bool eventually(const std::function<bool()>& condition,
                           std::chrono::milliseconds bound = std::chrono::seconds(20))
    {
        const auto end = std::chrono::steady_clock::now() + bound;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    std::unique_ptr<usbfs::UsbfsBridge> bridge;
    std::vector<ov_device*> opened;
};

#endif
