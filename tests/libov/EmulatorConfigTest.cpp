#include <gtest/gtest.h>

#include "transport/EmulatorConfig.h"

using ovusb::EmulatedDeviceSpec;
using ovusb::parseEmulatorConfig;

TEST(EmulatorConfig, Descriptions)
{
    const struct {
        const char* text;
        bool ok;
        size_t devices;
    } rows[] = {
        {"1", true, 1},
        {"default", true, 1},
        {"none", true, 0},
        {"serial=QRD80-S1111-NF1", true, 1},
        {"kind=bootloader;kind=other,class=1;kind=foreign", true, 3},
        {"speed=high,fw=1.0.1,rate=40000000,bits=14", true, 1},
        {"vid=0x2E9D,pid=0x007F", true, 1},
        {"speed=warp", false, 0},
        {"serial=QRD80-D2345-IC7-TOO-LONG", false, 0},
        {"fw=1.0", false, 0},
        {"rate=-5", false, 0},
        {"class=2", false, 0},
        {"colour=red", false, 0},
        {"serial", false, 0},
        {";", false, 0},
    };
    for (const auto& row : rows) {
        std::vector<EmulatedDeviceSpec> devices;
        std::string error;
        EXPECT_EQ(parseEmulatorConfig(row.text, &devices, &error), row.ok) << row.text;
        EXPECT_EQ(devices.size(), row.devices) << row.text;
        EXPECT_EQ(error.empty(), row.ok) << row.text;
    }
}

TEST(EmulatorConfig, Values)
{
    std::vector<EmulatedDeviceSpec> devices;
    std::string error;
    ASSERT_TRUE(parseEmulatorConfig(
        "kind=bootloader,class=1;serial=QRD80-S1111-NF1,fw=1.0.1,rate=1000,speed=full", &devices,
        &error));
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].productId, OV_PID_BOOTLOADER);
    EXPECT_EQ(devices[0].deviceClass, 1);
    EXPECT_EQ(devices[1].productId, OV_PID_DETECTOR);
    EXPECT_EQ(devices[1].serial, "QRD80-S1111-NF1");
    EXPECT_EQ(devices[1].firmware.patch, 1);
    EXPECT_EQ(devices[1].sampleRate, 1000u);
    EXPECT_EQ(devices[1].speed, ovusb::Speed::Full);
}
