/*
 * Plugs emulated USB devices into the fixture's backend and checks how the library lists them,
 * opens them and answers queries on their handles. A typical test describes a device, plugs it in,
 * calls the library as a host program would, then compares the results with the backend's own
 * records of opens and control requests. Library calls share one last error code and text, which
 * some calls reset and others leave alone, so the order of calls within a test matters. Loops over
 * table rows unplug or close what they used so that the next row starts afresh.
 */
#include <cmath>
#include <cstring>
#include <string>

#include "EmulatorFixture.h"

using ovusb::EmulatedDeviceSpec;

namespace {

// Sets only the ids and the class and leaves the rest at the description's defaults, which is
// enough for devices that are not detectors.
EmulatedDeviceSpec kind(uint16_t vid, uint16_t pid, int cls = 0)
{
    EmulatedDeviceSpec desc;
    desc.vendorId = vid;
    desc.productId = pid;
    desc.deviceClass = cls;
    return desc;
}

}  // namespace

class Discovery : public EmulatorFixture {};

TEST_F(Discovery, NoDeviceGivesEmptyListAndNoDevicesFound)
{
    // Starts at -1 so that the zero checked below must have been written by the call.
    int count = -1;
    ov_device_info* list = ov_list_devices(&count);
    // An empty result is still a real list, not null, and is freed like a filled one.
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(count, 0);
    ov_free_device_list(list);

    EXPECT_EQ(ov_open_device(), nullptr);
    EXPECT_STREQ(ov_get_error_string(), "no devices found");
    EXPECT_NE(ov_get_error(), 0) << "a failure must not read as success";
    EXPECT_EQ(ov_open_from_serial("QRD"), nullptr);
    EXPECT_STREQ(ov_get_error_string(), "no devices found");
    EXPECT_NE(ov_get_error(), 0);
}

TEST_F(Discovery, ListRecordByteByByte)
{
    EmulatedDeviceSpec desc = withSerial("QRD80-D2345-IC7");
    desc.firmware = {1, 2, 3};
    desc.sampleRate = 80000000;
    plug(desc);
    int count = 0;
    ov_device_info* list = ov_list_devices(&count);
    ASSERT_EQ(count, 1);
    // Reads the record at raw offsets, so a reordered, resized or differently padded field fails
    // here even if the code still compiles. Product starts at 0, serial at 32, sample rate at 48,
    // ADC bits at 52 and the three firmware numbers at 53 to 55.
    const auto* bytes = reinterpret_cast<const uint8_t*>(list);
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes), "QRD80 Balanced 1550nm FC");
    // The 15 characters fill bytes 32 to 46, which leaves byte 47, the last of the field, for the
    // terminator.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + 32), 15), "QRD80-D2345-IC7");
    EXPECT_EQ(bytes[47], 0);
    // 80000000 is 0x04C4B400, stored with the lowest byte first.
    const uint8_t rate[4] = {0x00, 0xB4, 0xC4, 0x04};
    EXPECT_EQ(std::memcmp(bytes + 48, rate, 4), 0);
    EXPECT_EQ(bytes[52], 14);
    EXPECT_EQ(bytes[53], 1);
    EXPECT_EQ(bytes[54], 2);
    EXPECT_EQ(bytes[55], 3);
    ov_free_device_list(list);
    EXPECT_EQ(ov_get_error(), 0);
    EXPECT_STREQ(ov_get_error_string(), "success");
}

TEST_F(Discovery, ProductTexts)
{
    // The text is derived from the serial. D after the first dash adds "Balanced" and S adds
    // nothing; the two letters after the second dash choose wavelength and connector, so IC gives
    // 1550nm FC. Unknown letters, or a serial too short to have them, give question marks instead
    // of a failure.
    const struct {
        const char* serial;
        const char* product;
    } rows[] = {
        {"QRD80-D2345-IC7", "QRD80 Balanced 1550nm FC"},
        {"QRD80-S2345-NF7", "QRD80 900nm FS"},
        {"QRD80-S2345-VL7", "QRD80 760nm FL"},
        {"QRD80-D2345-XZ7", "QRD80 Balanced ???nm ??"},
        {"QRD80-S2", "QRD80 ???nm ??"},
    };
    for (const auto& row : rows) {
        auto detector = plug(withSerial(row.serial));
        ov_device* dev = open();
        ASSERT_NE(dev, nullptr) << row.serial;
        EXPECT_STREQ(ov_get_product(dev), row.product);
        char buffer[32];
        // The return value is the text's length without the terminator: 24 for the first row.
        EXPECT_EQ(ovdev_write_product(dev, buffer), static_cast<int>(std::strlen(row.product)));
        EXPECT_STREQ(buffer, row.product);
        // Without this the next row's open() could find this row's detector again.
        backend->unplug(detector);
    }
}

TEST_F(Discovery, NonDetectorsAreListedWithoutInformationBlock)
{
    plug(kind(OV_VID, OV_PID_BOOTLOADER));
    plug(kind(0x1234, 0x5678));  // not ours: skipped
    plug(kind(OV_VID_OTHER, OV_PID_OTHER));
    int count = 0;
    ov_device_info* list = ov_list_devices(&count);
    // Three devices are plugged but two are listed: the ids decide, and the pair 0x1234, 0x5678 is
    // passed over.
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(list[0].product, "QRD80 Bootloader");
    EXPECT_STREQ(list[0].serial, "unknown");
    // With no information block to read, the numeric fields stay zero and the serial is the fixed
    // text "unknown".
    EXPECT_EQ(list[0].samplerate, 0u);
    EXPECT_EQ(list[0].adcbits, 0);
    EXPECT_EQ(list[0].fwversion.major + list[0].fwversion.minor + list[0].fwversion.patch, 0);
    EXPECT_STREQ(list[1].product, "Unknown Device");
    EXPECT_STREQ(list[1].serial, "unknown");
    ov_free_device_list(list);
    // Only the detector answers the information-block request.
    for (const auto& detector : backend->detectors())
        for (const auto& record : detector->controlLog())
            EXPECT_NE(record.request, OV_REQ_DEVINFO);
}

TEST_F(Discovery, SecondClassIsListedAfterTheFirst)
{
    // The class 1 device is plugged first, so a list in plug order would start with D0002 and
    // fail.
    EmulatedDeviceSpec second = withSerial("QRD80-D0002-IC7");
    second.deviceClass = 1;
    plug(second);
    plug(withSerial("QRD80-D0001-IC7"));
    int count = 0;
    ov_device_info* list = ov_list_devices(&count);
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(list[0].serial, "QRD80-D0001-IC7");
    EXPECT_STREQ(list[1].serial, "QRD80-D0002-IC7");
    ov_free_device_list(list);
}

TEST_F(Discovery, OpenFromSerialMatchesSubstrings)
{
    plug(withSerial("QRD80-D2345-IC"));
    plug(withSerial("QRD80-D2345-IC7"));
    // The text may match anywhere in the serial, and the first match in list order wins. "D2345"
    // occurs in both serials and opens the first; "IC7" occurs only in the second. The empty text
    // matches every serial, so it opens the first too.
    const struct {
        const char* text;
        const char* opened;
    } rows[] = {
        {"QRD80-D2345-IC", "QRD80-D2345-IC"},  // a prefix of the second opens the first
        {"IC7", "QRD80-D2345-IC7"},
        {"", "QRD80-D2345-IC"},
        {"D2345", "QRD80-D2345-IC"},
    };
    for (const auto& row : rows) {
        ov_device* dev = ov_open_from_serial(row.text);
        ASSERT_NE(dev, nullptr) << row.text;
        EXPECT_STREQ(ov_get_serial(dev), row.opened) << row.text;
        // Summed over both detectors, so a candidate that was opened for its serial, rejected and
        // left open would make this 2.
        int open = 0;
        for (const auto& detector : backend->detectors())
            open += detector->openCount();
        EXPECT_EQ(open, 1) << "devices not taken are closed again";
        // A detector still held would be skipped by the next row's search.
        ov_close_device(dev);
    }
    EXPECT_EQ(ov_open_from_serial("ic7"), nullptr) << "the match is case-sensitive";
}

TEST_F(Discovery, FullLengthSerialIsTerminated)
{
    plug(withSerial("QRD80-D2345-IC7"));
    ov_device* dev = open();
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(std::strlen(ov_get_serial(dev)), 15u);
    // Exactly 15 characters and the terminator; a longer copy would run past the buffer.
    char value[16];
    ASSERT_EQ(ov_get_value(dev, OV_VALUE_SERIAL, value), 0);
    EXPECT_STREQ(value, "QRD80-D2345-IC7");
}

TEST_F(Discovery, UnreadableInformationBlockLeavesTheDeviceOut)
{
    // Three ways for the information block request to fail: refused, unanswered, or answered with
    // only 71 bytes. Each must have the same effect on listing and opening. The fault is injected
    // again before each call that has to meet it.
    const ovusb::ControlFault faults[] = {
        {OV_REQ_DEVINFO, ovusb::Direction::In, ovusb::FaultKind::Stall, 0, 1},
        {OV_REQ_DEVINFO, ovusb::Direction::In, ovusb::FaultKind::Timeout, 0, 1},
        {OV_REQ_DEVINFO, ovusb::Direction::In, ovusb::FaultKind::ShortReply, 71, 1},
    };
    for (const auto& fault : faults) {
        auto broken = plug(withSerial("QRD80-D0001-IC7"));
        auto good = plug(withSerial("QRD80-D0002-IC7"));
        broken->injectFault(fault);
        int count = 0;
        ov_device_info* list = ov_list_devices(&count);
        // One unreadable detector is dropped from the list without making the whole listing fail.
        ASSERT_EQ(count, 1);
        EXPECT_STREQ(list[0].serial, "QRD80-D0002-IC7");
        ov_free_device_list(list);

        // Opening the first device does not go on to the next one.
        broken->injectFault(fault);
        EXPECT_EQ(ov_open_device(), nullptr);
        EXPECT_EQ(ov_get_error(), 32);
        EXPECT_STREQ(ov_get_error_string(), "USB input error");
        EXPECT_EQ(broken->openCount(), 0) << "a failed open must close the device";

        broken->injectFault(fault);
        // Opening by serial does go on: "QRD80" would fit both detectors, but the first cannot be
        // read, so the second is opened.
        ov_device* dev = openSerial("QRD80");
        ASSERT_NE(dev, nullptr);
        EXPECT_STREQ(ov_get_serial(dev), "QRD80-D0002-IC7");
        backend->unplug(broken);
        backend->unplug(good);
    }
}

TEST_F(Discovery, HandleFacts)
{
    // Super and High report 4 and 3, while Full reports 0 and not the next number down.
    const struct {
        ovusb::Speed speed;
        int reported;
    } rows[] = {
        {ovusb::Speed::Super, 4},
        {ovusb::Speed::High, 3},
        {ovusb::Speed::Full, 0},
    };
    for (const auto& row : rows) {
        EmulatedDeviceSpec desc;
        desc.speed = row.speed;
        auto detector = plug(desc);
        ov_device* dev = open();
        ASSERT_NE(dev, nullptr);
        EXPECT_EQ(ov_get_usb_speed(dev), row.reported);
        EXPECT_EQ(ov_get_usbvid(dev), OV_VID);
        EXPECT_EQ(ov_get_usbpid(dev), OV_PID_DETECTOR);
        const ov_device_info info = ov_get_device_info(dev);
        EXPECT_STREQ(info.product, ovdev_get_product(dev));
        EXPECT_STREQ(info.serial, "QRD80-D2345-IC7");
        EXPECT_EQ(ovdev_get_fw_devinfo(dev)->samplerate, 80000000u);
        backend->unplug(detector);
    }
}

TEST_F(Discovery, LivenessAndBootloaderProbe)
{
    auto detector = plug();
    plug(kind(OV_VID, OV_PID_BOOTLOADER));
    // A device without an information block has the serial "unknown", so that text selects the
    // bootloader and "QRD80" the detector.
    ov_device* dev = openSerial("QRD80");
    ov_device* boot = openSerial("unknown");
    ASSERT_NE(dev, nullptr);
    ASSERT_NE(boot, nullptr);

    EXPECT_EQ(ovdev_is_cybootloader(boot), 1);
    EXPECT_EQ(ov_get_error(), 0);
    // The answer 0 means "not a bootloader", yet it comes from a failed request, so error 32 stays
    // set after a valid answer. Callers must go by the result, not by the error.
    EXPECT_EQ(ovdev_is_cybootloader(dev), 0);
    EXPECT_EQ(ov_get_error(), 32);
    EXPECT_STREQ(ov_get_error_string(), "USB input error");

    // Zero means alive here; otherwise the result is the error code, as after the unplug below.
    EXPECT_EQ(ov_is_okay(dev), 0);
    // The newest log entry is the request ov_is_okay just sent. It asks for no data, so only its
    // acceptance or failure counts.
    const auto log = detector->controlLog();
    const auto& ping = log.back();
    EXPECT_EQ(ping.request, OV_REQ_PING);
    EXPECT_EQ(ping.dir, ovusb::Direction::In);
    EXPECT_EQ(ping.value, 0);
    EXPECT_EQ(ping.index, 0);
    EXPECT_EQ(ping.length, 0);

    detector->unplug();
    EXPECT_EQ(ov_is_okay(dev), 32);
    EXPECT_STREQ(ov_get_error_string(), "USB input error");
}

TEST_F(Discovery, NullHandleSentinels)
{
    // Every call runs while the table is being built, before the loop compares anything. The
    // columns are long long so that -1 and 0xFFFFFFFF stay different values.
    const struct {
        const char* what;
        long long result;
        long long sentinel;
    } rows[] = {
        {"is_okay", ov_is_okay(nullptr), 50},
        {"is_cybootloader", ovdev_is_cybootloader(nullptr), 50},
        {"usb_speed", ov_get_usb_speed(nullptr), -1},
        {"usbvid", ov_get_usbvid(nullptr), 0xFFFF},
        {"usbpid", ov_get_usbpid(nullptr), 0xFFFF},
        {"samplerate", ov_get_samplerate(nullptr), 0xFFFFFFFFll},
        {"adcbits", ov_get_adcbits(nullptr), 255},
        {"peak", ov_get_peak_responsivity(nullptr), -1},
        {"read_pin", ov_read_pin(nullptr, 0), -1},
        {"read_highgain", ov_read_highgain(nullptr), -1},
        {"read_p1", ov_read_p1_select(nullptr), -1},
        {"set_pin", ov_set_pin(nullptr, 0, 1), 50},
        {"in_request", ov_in_request(nullptr, 0, 0, 0, nullptr, 0, 1000), 50},
        {"port_drive", ov_port_drive(nullptr, 0, 1), 50},
        {"port_read", ov_port_read(nullptr, 0), -50},
        {"test_normal", ov_test_normal(nullptr), 50},
        {"get_value", ov_get_value(nullptr, 0, nullptr), 50},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.result, row.sentinel) << row.what;

    // Drops the error left by the table's calls, so the 50 below must come from ov_get_serial.
    ov_clear_errors();
    EXPECT_EQ(ov_get_serial(nullptr), nullptr);
    EXPECT_EQ(ov_get_error(), 50);
    EXPECT_STREQ(ov_get_error_string(), "invalid device");
    ov_clear_errors();
    EXPECT_EQ(ov_get_fwversion_int(nullptr), 0);
    EXPECT_EQ(ov_get_error(), 0) << "left untouched";
    char product[32];
    // The code is only returned, not recorded as the last error, unlike ov_get_serial above.
    EXPECT_EQ(ovdev_write_product(nullptr, product), 50);
    EXPECT_EQ(ov_get_error(), 0) << "left untouched";
    EXPECT_EQ(ov_close_device(nullptr), 0);
    const ov_calibration c = ov_get_calibration(nullptr, 4);
    EXPECT_EQ(c.scale, 0.0);
    EXPECT_EQ(c.offset, 0.0);
    EXPECT_TRUE(std::isinf(ov_get_rel_responsivity(nullptr, 1550)));
}

TEST_F(Discovery, ResettingCallsAndTheOthers)
{
    plug();
    ov_device* dev = open();
    ASSERT_NE(dev, nullptr);
    // Leaves an error on purpose, so that the success below proves the next call reset it.
    ov_get_samplerate(nullptr);
    EXPECT_EQ(ov_get_error(), 50);
    EXPECT_EQ(ov_get_samplerate(dev), 80000000u);
    EXPECT_EQ(ov_get_error(), 0);
    EXPECT_STREQ(ov_get_error_string(), "success");

    // A call that does not reset leaves an earlier failure in place.
    backend->detectors()[0]->injectFault({0x42, {}, ovusb::FaultKind::Stall, 0, 1});
    // Input and output failures share code 32; only the text tells them apart.
    EXPECT_EQ(ov_out_request(dev, 0x42, 0, 0, nullptr, 0, 1000), 32);
    EXPECT_EQ(ov_set_antialias(dev, 1), 0);
    EXPECT_EQ(ov_get_error(), 32);
    EXPECT_STREQ(ov_get_error_string(), "USB output error");
}

TEST_F(Discovery, AnOpenDetectorIsListedButNotOpenedTwice)
{
    plug(withSerial("QRD80-D0001-IC7"));
    plug(withSerial("QRD80-D0002-IC7"));
    // This handle stays open to the end, since the checks below depend on the detector being in
    // use.
    ov_device* first = openSerial("QRD80");
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(ov_get_serial(first), "QRD80-D0001-IC7");

    int count = 0;
    ov_device_info* list = ov_list_devices(&count);
    EXPECT_EQ(count, 2) << "a detector in use stays in the list";
    ov_free_device_list(list);

    // The one in use is held: the next match is opened instead.
    ov_device* second = openSerial("QRD80");
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(ov_get_serial(second), "QRD80-D0002-IC7");
    // Both detectors are now held, so neither way of opening finds a free one.
    EXPECT_EQ(ov_open_device(), nullptr);
    EXPECT_EQ(ov_open_from_serial("D0001"), nullptr);
}
