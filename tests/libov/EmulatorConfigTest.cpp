/*
 * Feeds emulator description strings to parseEmulatorConfig and checks the verdict, the resulting
 * device list and the error text. A description is a list of entries separated by semicolons, one
 * device per entry, and an entry is a list of keys separated by commas. The tables cover what is
 * accepted and refused, while the remaining checks read back the parsed fields. A refused text
 * must give a reason and no devices, even when an earlier entry in it was good.
 */
#include <gtest/gtest.h>

#include "transport/EmulatorConfig.h"

using ovusb::EmulatedDeviceSpec;
using ovusb::parseEmulatorConfig;

TEST(EmulatorConfig, Descriptions)
{
    // The device count is 0 both for "none", which succeeds, and for refused texts, so the verdict
    // has to be checked beside it.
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
        // An empty entry is a slip, not a request for a default detector.
        {",,,", false, 0},
        {"kind=bootloader;,,;kind=other", false, 0},
        {"kind=bootloader;", false, 0},
        {"rate=0", false, 0},
        {"rate=1", true, 1},
        {"plug=2.5,unplug=10", true, 1},
        {"unplug=0.5;plug=1", true, 2},
        {"plug=3,unplug=3", false, 0},
        {"plug=4,unplug=1", false, 0},
        {"plug=-1", false, 0},
        {"unplug=nan", false, 0},
        {"plug=1e9", false, 0},
    };
    for (const auto& row : rows) {
        // A fresh list and error for each row, so that nothing left by one text can satisfy the
        // checks of the next.
        std::vector<EmulatedDeviceSpec> devices;
        std::string error;
        EXPECT_EQ(parseEmulatorConfig(row.text, &devices, &error), row.ok) << row.text;
        // Guards against partial results: "kind=bootloader;,,;kind=other" has two good entries,
        // yet must leave 0 devices.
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
    // Fatal on a mismatch, since the lines below index both elements.
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].productId, OV_PID_BOOTLOADER);
    EXPECT_EQ(devices[0].deviceClass, 1);
    // The second entry names no kind, so this also pins the detector as the default, unaffected by
    // the bootloader entry before it.
    EXPECT_EQ(devices[1].productId, OV_PID_DETECTOR);
    EXPECT_EQ(devices[1].serial, "QRD80-S1111-NF1");
    EXPECT_EQ(devices[1].firmware.patch, 1);
    EXPECT_EQ(devices[1].sampleRate, 1000u);
    EXPECT_EQ(devices[1].speed, ovusb::Speed::Full);
}

TEST(EmulatorConfig, StreamKeys)
{
    // Packet limits depend on pacing. A bare "packet=5120" is refused just as with "pacing=real",
    // so real is the default; 5121 is the smallest length accepted there, while "pacing=none" goes
    // down to 1. The upper limit of 24576 holds either way.
    const struct {
        const char* text;
        bool ok;
    } rows[] = {
        {"signal=sine,freq=2.5e6,amplitude=1000,level=8000,noise=12.5,seed=7", true},
        {"signal=constant,level=16383", true},
        {"sync=80000/40000,trig=1000/1/999", true},
        {"sync=high,trig=low", true},
        {"pacing=none,packet=5120", true},
        {"signal=square", false},
        {"level=16384", false},
        {"amplitude=9000", false},
        {"noise=-1", false},
        {"freq=abc", false},
        {"sync=0/0", false},
        {"sync=10", false},
        {"sync=10/5/1/2", false},
        {"pacing=slow", false},
        {"packet=0", false},
        // At most what the endpoint carries, and under real pacing long
        // enough for the host to find the loss marker in.
        {"packet=24576", true},
        {"packet=24577", false},
        {"packet=100000", false},
        {"pacing=none,packet=24577", false},
        {"packet=5121", true},
        {"packet=5120", false},
        {"packet=5120,pacing=real", false},
        {"pacing=none,packet=1", true},
    };
    for (const auto& row : rows) {
        std::vector<EmulatedDeviceSpec> devices;
        std::string error;
        EXPECT_EQ(parseEmulatorConfig(row.text, &devices, &error), row.ok) << row.text;
    }

    std::vector<EmulatedDeviceSpec> devices;
    std::string error;
    ASSERT_TRUE(parseEmulatorConfig(
        "signal=sine,freq=2.5e6,amplitude=1000,level=8000,noise=12.5,seed=7,sync=100/30/5,"
        "trig=high,pacing=none,packet=4096",
        &devices, &error));
    const ovusb::EmulatedStreamSpec& stream = devices[0].stream;
    EXPECT_EQ(stream.signal.kind, ovusb::SignalKind::Sine);
    // Exact comparison is fine here: 2.5e6 and 12.5 have exact binary representations.
    EXPECT_EQ(stream.signal.frequency, 2.5e6);
    EXPECT_EQ(stream.signal.amplitude, 1000);
    EXPECT_EQ(stream.signal.level, 8000);
    EXPECT_EQ(stream.signal.noise, 12.5);
    EXPECT_EQ(stream.signal.seed, 7u);
    // The text "sync=100/30/5" gives period, high time and phase in that order.
    EXPECT_EQ(stream.signal.sync.period, 100u);
    EXPECT_EQ(stream.signal.sync.high, 30u);
    EXPECT_EQ(stream.signal.sync.phase, 5u);
    EXPECT_TRUE(stream.signal.trigger.level);
    EXPECT_FALSE(stream.paced);
    EXPECT_EQ(stream.packetWords, 4096);
}

// The listing counts each class's devices in 8 bits: 256 of one class would
// list as none.
TEST(EmulatorConfig, DevicesPerClassFitTheListing)
{
    // Joins copies without a trailing semicolon, which would be refused as an empty entry: many(2,
    // "class=0") gives "class=0;class=0".
    auto many = [](int count, const char* device) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += std::string(i ? ";" : "") + device;
        return text;
    };
    // The limit is per class, not in total: 255 of class 0 plus 255 of class 1 pass as 510
    // devices, but one more of class 1 after 255 fails.
    const struct {
        std::string text;
        bool ok;
        size_t devices;
    } rows[] = {
        {many(255, "class=0"), true, 255},
        {many(256, "class=0"), false, 0},
        {many(300, "kind=other"), false, 0},
        {many(255, "class=0") + ";" + many(255, "class=1"), true, 510},
        {many(255, "class=1") + ";class=1", false, 0},
    };
    for (const auto& row : rows) {
        std::vector<EmulatedDeviceSpec> devices;
        std::string error;
        EXPECT_EQ(parseEmulatorConfig(row.text, &devices, &error), row.ok) << row.devices;
        EXPECT_EQ(devices.size(), row.devices);
        if (!row.ok) {
            // Makes sure the refusal comes from the class limit and not from some other parse
            // error.
            EXPECT_NE(error.find("more than 255 emulated devices in class"), std::string::npos) << error;
        }
    }
}
