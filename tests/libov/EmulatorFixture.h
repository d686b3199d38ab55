// Installs an emulated backend with chosen devices for the duration of a test.
#ifndef TESTS_EMULATOR_FIXTURE_H
#define TESTS_EMULATOR_FIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ov.h"
#include "transport/EmulatedBackend.h"

// Each test gets its own backend, so devices plugged in one test do not show up in another.
class EmulatorFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        backend = std::make_shared<ovusb::EmulatedBackend>();
        ovusb::setBackend(backend);
        // Errors left over from an earlier test would otherwise be seen by this one.
        ov_clear_errors();
    }
    void TearDown() override
    {
        // Handles are closed while the backend they were opened on is still installed; only then
        // is it removed.
        for (ov_device* dev : opened)
            ov_close_device(dev);
        ovusb::setBackend(nullptr);
    }

    std::shared_ptr<ovusb::EmulatedDetector> plug(const ovusb::EmulatedDeviceSpec& desc = {})
    {
        return backend->plug(desc);
    }
    static ovusb::EmulatedDeviceSpec withSerial(const char* serial)
    {
        ovusb::EmulatedDeviceSpec desc;
        desc.serial = serial;
        return desc;
    }
    // Opens the first device; closed at the end of the test.
    ov_device* open()
    {
        ov_device* dev = ov_open_device();
        // A failed open returns null to the test and is not recorded for closing.
        if (dev)
            opened.push_back(dev);
        return dev;
    }
    ov_device* openSerial(const char* text)
    {
        ov_device* dev = ov_open_from_serial(text);
        if (dev)
            opened.push_back(dev);
        return dev;
    }

    std::shared_ptr<ovusb::EmulatedBackend> backend;
    // TearDown closes every handle in here, so a test must not close one of them itself.
    std::vector<ov_device*> opened;
};

#endif
