/*
 * Checks the control transfers that library calls put on the wire, as the emulated device logs
 * them. The first test walks a table: each case makes one call, checks its result, and names the
 * exact transfers expected in the log. The cases share one open handle and one device, so state
 * set by an earlier case is still there for later ones, and their order matters. The second test
 * makes chosen requests fail and checks which error code and text the caller gets.
 */
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "LibusbBridgeFixture.h"

namespace {

// One control transfer as the device must see it.
struct Shape {
    // Bit 0x80 gives the direction: 0xC0 is a vendor request that reads from the device, 0x40 one
    // that writes to it.
    uint8_t requestType;
    uint8_t request;
    uint16_t value;
    uint16_t index;
    uint16_t length;
    std::vector<uint8_t> data;  // OUT: the bytes sent; IN: the answer (empty to skip)
};

// The call checks its own return value; the shapes are the transfers it must cause, in order.
struct Case {
    const char* name;
    std::function<void(ov_device*)> call;
    std::vector<Shape> shapes;
};

// Builds the 10 bytes of a port record: mode, level, then period and high, each as four bytes with
// the lowest first. A period of 100000 (0x000186A0) becomes A0 86 01 00.
std::vector<uint8_t> record(uint8_t mode, uint8_t level, uint32_t period, uint32_t high)
{
    std::vector<uint8_t> r = {mode, level};
    for (int i = 0; i < 4; ++i)
        r.push_back(static_cast<uint8_t>(period >> (8 * i)));
    for (int i = 0; i < 4; ++i)
        r.push_back(static_cast<uint8_t>(high >> (8 * i)));
    return r;
}

// Gives failure messages the whole transfer; snprintf cuts the text at the buffer's end rather
// than overrunning it.
std::string describe(const usbfs::WireControl& w)
{
    char text[96];
    std::snprintf(text, sizeof text, "type %02X request %02X value %u index %u length %u (%zu bytes)",
                  w.requestType, w.request, w.value, w.index, w.length, w.data.size());
    return text;
}

}  // namespace

class LibusbRequests : public LibusbBridgeFixture {};

// Every request of the library, encoded by libusb and decoded by the device.
TEST_F(LibusbRequests, EveryVendorRequestReachesTheDeviceInItsShape)
{
    auto det = bridge->plug(detector(), 2, {3});  // balanced, firmware 1.0.2
    startLibusb();
    ov_device* dev = keep(ov_open_device());
    ASSERT_NE(dev, nullptr);
    // Sets the level that the "read port 3" case gets back. That case first makes the port an
    // input, since the PWM case before it left the port driven.
    det->setPortInput(3, 1);

    // Several arguments are changed on the way. High gain 5 goes out as 1, but anti-alias -3 and
    // P1 select 1 go out as 0, and a P1 pin read as 0 comes back as 1. The user pattern 0x3FFF
    // travels as 0xFC and 0xFF, the low and high bytes of 0x3FFF shifted left by two (0xFFFC),
    // sent twice.
    const std::vector<Case> cases = {
        {"is okay", [](ov_device* d) { EXPECT_EQ(ov_is_okay(d), 0); },
         {{0xC0, 0x00, 0, 0, 0, {}}}},
        {"reset", [](ov_device* d) { EXPECT_EQ(ov_reset_device(d), 0); },
         {{0x40, 0x21, 0, 0, 0, {}}}},
        {"endpoint reset", [](ov_device* d) { EXPECT_EQ(ov_resetep(d), 0); },
         {{0x40, 0xB0, 0, 0, 0, {}}}},
        {"bootloader probe", [](ov_device* d) { EXPECT_EQ(ovdev_is_cybootloader(d), 0); },
         {{0xC0, 0xA0, 0, 0, 1, {}}}},
        {"high gain 5", [](ov_device* d) { EXPECT_EQ(ov_set_highgain(d, 5), OV_ERR_USB); },
         {{0x40, 0xCC, 1, 0, 0, {}}}},  // a balanced detector has no gain pin: stalled
        {"anti-alias -3", [](ov_device* d) { EXPECT_EQ(ov_set_antialias(d, -3), 0); },
         {{0x40, 0xCC, 0, 1, 0, {}}}},
        {"P1 select 1", [](ov_device* d) { EXPECT_EQ(ov_set_p1_select(d, 1), 0); },
         {{0x40, 0xCC, 0, 8, 0, {}}}},
        {"read P1 select", [](ov_device* d) { EXPECT_EQ(ov_read_p1_select(d), 1); },
         {{0xC0, 0xCD, 0, 8, 1, {0}}}},
        {"read power-down", [](ov_device* d) { EXPECT_EQ(ov_read_powerdown(d), 0); },
         {{0xC0, 0xCD, 0, 2, 1, {0}}}},
        {"read gain pin", [](ov_device* d) { EXPECT_EQ(ov_read_highgain(d), -2); },
         {{0xC0, 0xCD, 0, 0, 1, {0x80}}}},
        {"drive port 2", [](ov_device* d) { EXPECT_EQ(ov_port_drive(d, 2, 0x101), 0); },
         {{0x40, 0xC8, 2, 0, 10, record(1, 1, 0, 0)}}},
        {"PWM port 3", [](ov_device* d) { EXPECT_EQ(ov_port_pwm(d, 3, 25, 100000), 0); },
         {{0x40, 0xC8, 3, 0, 10, record(4, 0, 100000, 25)}}},
        {"pulse port 4", [](ov_device* d) { EXPECT_EQ(ov_port_pulse(d, 4, 0x01020304), 0); },
         {{0x40, 0xC8, 4, 5, 10, record(5, 0, 0, 0x01020304)}}},
        {"read port 3",
         [](ov_device* d) { EXPECT_EQ(ov_port_read(d, 3), 1); },
         {{0x40, 0xC8, 3, 0, 10, record(0, 0, 0, 0)}, {0xC0, 0xC9, 3, 0, 1, {1}}}},
        {"read port 5's record",
         [](ov_device* d) {
             ov_port_config c{};
             // The mode is an input here: it goes out as the request's index, hence the 2 in the
             // expected shape.
             c.mode = 2;
             EXPECT_EQ(ov_port_read_config(d, 5, &c), 0);
         },
         {{0xC0, 0xC8, 5, 2, 10, record(0, 0, 0, 0)}}},
        {"set port 6's record",
         [](ov_device* d) {
             ov_port_config c{};
             // The mode travels twice, as the index and as the record's first byte. The four
             // values differ, so swapped fields would show.
             c.mode = 3;
             c.level = 7;
             c.period = 9;
             c.high = 11;
             EXPECT_EQ(ov_port_set_config(d, 6, &c), 0);
         },
         {{0x40, 0xC8, 6, 3, 10, record(3, 7, 9, 11)}}},
        {"user test pattern", [](ov_device* d) { EXPECT_EQ(ov_test_user(d, 0x3FFF), 0); },
         {{0x40, 0xC0, 0xFC, 0x19, 0, {}},
          {0x40, 0xC0, 0xFF, 0x1A, 0, {}},
          {0x40, 0xC0, 0xFC, 0x1B, 0, {}},
          {0x40, 0xC0, 0xFF, 0x1C, 0, {}},
          {0x40, 0xC0, 0x08, 0x0D, 0, {}},
          {0x40, 0xC0, 0x01, 0xFF, 0, {}}}},
        {"checkerboard", [](ov_device* d) { EXPECT_EQ(ov_test_checkerboard(d), 0); },
         {{0x40, 0xC0, 0x04, 0x0D, 0, {}}, {0x40, 0xC0, 0x01, 0xFF, 0, {}}}},
        {"raw IN request",
         [](ov_device* d) {
             uint8_t block[72];
             // The expected shape has no data, so only the request and its length of 72 are
             // compared, not the answer.
             EXPECT_EQ(ov_in_request(d, 0x30, 0, 0, block, 72, 1000), 0);
         },
         {{0xC0, 0x30, 0, 0, 72, {}}}},
        {"raw OUT request with data",
         [](ov_device* d) {
             uint8_t bytes[3] = {0xAB, 0xCD, 0xEF};
             // The device refuses this request, but its log still holds the three bytes, so the
             // encoding can be checked despite the error.
             EXPECT_EQ(ov_out_request(d, 0x55, 0x1234, 0xBEEF, bytes, 3, 1000), OV_ERR_USB);
         },
         {{0x40, 0x55, 0x1234, 0xBEEF, 3, {0xAB, 0xCD, 0xEF}}}},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the requests of the open and of earlier cases, so the log holds this case's
        // transfers alone.
        bridge->device(det).clearControlLog();
        c.call(dev);
        const std::vector<usbfs::WireControl> got = bridge->device(det).controlLog();
        // The sizes must agree before shapes is indexed by the log's length. A mismatch ends the
        // whole test, not just this case.
        ASSERT_EQ(got.size(), c.shapes.size());
        for (size_t i = 0; i < got.size(); ++i) {
            const Shape& want = c.shapes[i];
            SCOPED_TRACE(describe(got[i]));
            EXPECT_EQ(got[i].requestType, want.requestType);
            EXPECT_EQ(got[i].request, want.request);
            EXPECT_EQ(got[i].value, want.value);
            EXPECT_EQ(got[i].index, want.index);
            EXPECT_EQ(got[i].length, want.length);
            // Only a read with no expected data skips the comparison. A write is compared even
            // when empty, so a reset that carried stray bytes would fail.
            if (!want.data.empty() || (want.requestType & 0x80) == 0) {
                EXPECT_EQ(got[i].data, want.data);
            }
        }
    }
    // The device's own state followed.
    EXPECT_EQ(det->portConfig(3).mode, 0);  // made an input by the read
    const uint32_t high = det->portConfig(6).high;  // a copy: the record is packed
    EXPECT_EQ(high, 11u);
    // Exactly one case resets the device and one resets the endpoint; a higher count would mean a
    // hidden extra request.
    EXPECT_EQ(det->resetCount(), 1);
    EXPECT_EQ(det->endpointResetCount(), 1);
}

TEST_F(LibusbRequests, ARefusedRequestIsAnInputOrOutputError)
{
    auto det = bridge->plug(detector(), 2, {3});
    startLibusb();
    ov_device* dev = keep(ov_open_device());
    ASSERT_NE(dev, nullptr);
    // The last argument, 1, limits each fault to a single request, so the next call of the same
    // kind succeeds.
    det->injectFault(ovusb::ControlFault{OV_REQ_PING, {}, ovusb::FaultKind::Stall, 0, 1});
    // ov_port_read sends two requests, the port record and then the level. This fault touches only
    // the second.
    det->injectFault(ovusb::ControlFault{OV_REQ_PORT_LEVEL, {}, ovusb::FaultKind::ShortReply, 0, 1});

    EXPECT_EQ(ov_is_okay(dev), OV_ERR_USB);
    EXPECT_STREQ(ov_get_error_string(), "USB input error");
    EXPECT_EQ(ov_is_okay(dev), 0);  // the stall hit once
    // A reply without data keeps the library's preset 0xFF.
    EXPECT_EQ(ov_port_read(dev, 1), -OV_ERR_FIRMWARE);
    // The call returned the code negated, which keeps it apart from the levels 0 and 1; the stored
    // error is not negated.
    EXPECT_EQ(ov_get_error(), OV_ERR_FIRMWARE);
    // Succeeds before the stall is set, so the failure that follows comes from the fault alone.
    EXPECT_EQ(ov_reset_device(dev), 0);
    det->injectFault(ovusb::ControlFault{OV_REQ_RESET, {}, ovusb::FaultKind::Stall, 0, 1});
    EXPECT_EQ(ov_reset_device(dev), OV_ERR_USB);
    // The code is the same as for the failed ping; only the text tells a failed write from a
    // failed read.
    EXPECT_STREQ(ov_get_error_string(), "USB output error");
}
