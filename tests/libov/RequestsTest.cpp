/*
 * Checks the control requests behind the ov_ calls by plugging in an emulated detector, making a
 * call and reading back the detector's log of transfers. A test compares direction, request code,
 * value, index and data with what should have gone over the bus, along with the call's result and
 * the library's last error. The log grows with each transfer, so tests clear it before a call
 * whose transfers they count. Injected faults stand for a detector that stalls, times out or
 * answers short, and arguments refused by the library must leave the log empty.
 */
#include <climits>
#include <cstring>
#include <vector>

#include "EmulatorFixture.h"

using ovusb::ControlRecord;
using ovusb::Direction;

// Holds the current detector for the tests, which read its log and change its pins, ports and
// faults behind the library's back.
class Requests : public EmulatorFixture {
protected:
    // Plugs in a detector with the given serial and firmware and opens it. Opening may itself use
    // control requests, so the log is cleared last and a test's first record is its own. The
    // returned handle may be null, which the tests check.
    ov_device* openDetector(const char* serial = "QRD80-D2345-IC7",
                            ov_version_triple firmware = {1, 0, 2})
    {
        ovusb::EmulatedDeviceSpec desc = withSerial(serial);
        desc.firmware = firmware;
        detector = plug(desc);
        ov_device* dev = open();
        detector->clearControlLog();
        return dev;
    }
    // The record is packed: its 32-bit fields are compared as copies, since
    // gtest binds its arguments to references, which would be misaligned.
    static ov_port_config record(const ControlRecord& r)
    {
        ov_port_config c{};
        // EXPECT and not ASSERT, because the fatal form returns without a value and this function
        // returns a record.
        EXPECT_EQ(r.data.size(), sizeof c);
        std::memcpy(&c, r.data.data(), sizeof c);
        return c;
    }
    std::shared_ptr<ovusb::EmulatedDetector> detector;
};

TEST_F(Requests, PinWritesAndReads)
{
    ov_device* dev = openDetector("QRD80-S2345-IC7");
    ASSERT_NE(dev, nullptr);
    // Levels above zero are sent as 1 and the others as 0, so 5 becomes 1 and -3 becomes 0. The
    // pin travels in the index and the level in the value, so the request needs no data.
    const struct {
        int (*set)(ov_device*, int);
        int level;
        uint16_t pin;
        uint16_t value;
    } rows[] = {
        {ov_set_highgain, 5, 0, 1},  {ov_set_highgain, -3, 0, 0}, {ov_set_antialias, 1, 1, 1},
        {ov_set_powerdown, 0, 2, 0}, {ov_set_adcclock, 1, 3, 1},
    };
    for (const auto& row : rows) {
        detector->clearControlLog();
        EXPECT_EQ(row.set(dev, row.level), 0);
        const auto log = detector->controlLog();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].dir, Direction::Out);
        EXPECT_EQ(log[0].request, OV_REQ_SET_PIN);
        EXPECT_EQ(log[0].index, row.pin);
        EXPECT_EQ(log[0].value, row.value);
        EXPECT_EQ(log[0].length, 0);
    }
    // Set on the detector directly, without a transfer, so the 1 read next must come from the
    // device and not from something the library remembers.
    detector->setPin(OV_PIN_HIGHGAIN, 1);
    EXPECT_EQ(ov_read_highgain(dev), 1);
    const auto read = detector->controlLog().back();
    EXPECT_EQ(read.dir, Direction::In);
    EXPECT_EQ(read.request, OV_REQ_READ_PIN);
    EXPECT_EQ(read.value, 0);
    EXPECT_EQ(read.index, OV_PIN_HIGHGAIN);
    EXPECT_EQ(read.length, 1);

    // A single detector has no auxiliary connectors: the device marks the pin invalid.
    EXPECT_EQ(ov_read_pin(dev, OV_PIN_P1_SELECT), -2);
    EXPECT_EQ(ov_get_error(), 48);
    EXPECT_STREQ(ov_get_error_string(), "requested feature invalid");
}

TEST_F(Requests, AuxiliarySelectsAreInverted)
{
    ov_device* dev = openDetector();
    ASSERT_NE(dev, nullptr);
    // The value on the wire is the opposite of the argument and is turned round again on reading,
    // so the caller gets back the 1 it set.
    EXPECT_EQ(ov_set_p1_select(dev, 1), 0);
    EXPECT_EQ(detector->controlLog().back().value, 0);
    EXPECT_EQ(detector->controlLog().back().index, OV_PIN_P1_SELECT);
    EXPECT_EQ(ov_read_p1_select(dev), 1);
    EXPECT_EQ(ov_set_p2_select(dev, 0), 0);
    EXPECT_EQ(detector->controlLog().back().value, 1);
    EXPECT_EQ(ov_read_p2_select(dev), 0);

    // A failure is not the state "trigger/sync input".
    detector->injectFault({OV_REQ_READ_PIN, {}, ovusb::FaultKind::Timeout, 0, 2});
    EXPECT_EQ(ov_read_p1_select(dev), -1);
    EXPECT_EQ(ov_read_p2_select(dev), -1);
    EXPECT_EQ(ov_get_error(), 32);
    EXPECT_STREQ(ov_get_error_string(), "USB input error");
}

TEST_F(Requests, DeviceResets)
{
    ov_device* dev = openDetector();
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(ov_reset_device(dev), 0);
    EXPECT_EQ(ov_resetep(dev), 0);
    const auto log = detector->controlLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].request, OV_REQ_RESET);
    EXPECT_EQ(log[1].request, OV_REQ_RESET_EP);
    EXPECT_EQ(detector->resetCount(), 1);
    EXPECT_EQ(detector->endpointResetCount(), 1);
    // The handle stays open while the device is gone, so the reset fails on the bus with 32.
    detector->unplug();
    EXPECT_EQ(ov_reset_device(dev), 32);
    EXPECT_STREQ(ov_get_error_string(), "USB output error");
}

TEST_F(Requests, PortRecordsByFirmware)
{
    // On firmware 1.0.1 a PWM record whose high time is 0, 1 or the whole period is sent as a
    // digital output: 1 of 100 gives level 0, and 100 of 100 gives level 1. Period and high time
    // are kept as given, and 50 of 100 stays PWM. Firmware 1.0.2 gets the record unchanged.
    const struct {
        ov_version_triple firmware;
        uint32_t high;
        uint32_t period;
        ov_port_config sent;
    } rows[] = {
        {{1, 0, 1}, 1, 100, {PORT_MODE_DIGITAL_OUT, 0, 100, 1}},
        {{1, 0, 1}, 0, 100, {PORT_MODE_DIGITAL_OUT, 0, 100, 0}},
        {{1, 0, 1}, 100, 100, {PORT_MODE_DIGITAL_OUT, 1, 100, 100}},
        {{1, 0, 1}, 50, 100, {PORT_MODE_PWM, 0, 100, 50}},
        {{1, 0, 2}, 1, 100, {PORT_MODE_PWM, 0, 100, 1}},
        {{1, 0, 2}, 100, 100, {PORT_MODE_PWM, 0, 100, 100}},
    };
    for (const auto& row : rows) {
        ov_device* dev = openDetector("QRD80-D2345-IC7", row.firmware);
        ASSERT_NE(dev, nullptr);
        EXPECT_EQ(ov_port_pwm(dev, 2, row.high, row.period), 0);
        const auto log = detector->controlLog();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].request, OV_REQ_PORT_CONFIG);
        EXPECT_EQ(log[0].value, 2);
        EXPECT_EQ(log[0].index, 0);
        const ov_port_config sent = record(log[0]);
        // The record is packed, so there are no padding bytes that could make equal records
        // compare unequal.
        EXPECT_EQ(std::memcmp(&sent, &row.sent, sizeof sent), 0)
            << "firmware " << int(row.firmware.patch) << " high " << row.high << " mode "
            << int(sent.mode) << " level " << int(sent.level);

        // The same rewrite applies to a PWM record given whole.
        detector->clearControlLog();
        // The record holds the period before the high time, the reverse of the argument order of
        // ov_port_pwm.
        const ov_port_config pwm{PORT_MODE_PWM, 0, row.period, row.high};
        EXPECT_EQ(ov_port_set_config(dev, 2, &pwm), 0);
        const ov_port_config again = record(detector->controlLog().back());
        EXPECT_EQ(std::memcmp(&again, &row.sent, sizeof again), 0);
        // ov_port_set_config puts the mode in the index, and it is the mode after the rewrite: a
        // PWM record sent as digital output carries PORT_MODE_DIGITAL_OUT. ov_port_pwm leaves the
        // index at 0.
        EXPECT_EQ(detector->controlLog().back().index, row.sent.mode);
        // Takes this row's detector away, so the next row opens the one it plugs in with its own
        // firmware.
        backend->unplug(detector);
    }
}

TEST_F(Requests, DriveAndPassThrough)
{
    ov_device* dev = openDetector();
    ASSERT_NE(dev, nullptr);
    // The record's level is one byte, so 0x101 is cut to 1.
    EXPECT_EQ(ov_port_drive(dev, 6, 0x101), 0);
    ov_port_config c = record(detector->controlLog().back());
    EXPECT_EQ(c.mode, PORT_MODE_DIGITAL_OUT);
    EXPECT_EQ(c.level, 1) << "the low byte of the level";
    EXPECT_EQ(uint32_t(c.period), 0u);

    // Modes other than PWM go out byte for byte, including a level of 7 and times that the test
    // picks freely.
    for (uint8_t mode : {PORT_MODE_DIGITAL_IN, PORT_MODE_STREAM_IN, PORT_MODE_ANALOG_OUT}) {
        const ov_port_config given{mode, 7, 1234, 5678};
        EXPECT_EQ(ov_port_set_config(dev, 1, &given), 0);
        const auto last = detector->controlLog().back();
        EXPECT_EQ(last.index, mode);
        c = record(last);
        EXPECT_EQ(std::memcmp(&c, &given, sizeof c), 0);
    }
}

TEST_F(Requests, PulseOnOldFirmwarePreparesThePort)
{
    ov_device* dev = openDetector("QRD80-D2345-IC7", {1, 0, 1});
    ASSERT_NE(dev, nullptr);
    // Puts the port in a known mode other than pulse, so the pulse below has to go through the
    // preparation.
    ASSERT_EQ(ov_port_drive(dev, 4, 1), 0);
    detector->clearControlLog();
    EXPECT_EQ(ov_port_pulse(dev, 4, 2000), 0);
    const auto log = detector->controlLog();
    // The order matters: read the current mode, load the pulse length as a PWM high time with the
    // longest possible period, drive the port low, then request the pulse.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].dir, Direction::In);
    EXPECT_EQ(log[0].request, OV_REQ_PORT_CONFIG);
    EXPECT_EQ(log[0].value, 4);
    const ov_port_config pwm = record(log[1]);
    EXPECT_EQ(pwm.mode, PORT_MODE_PWM);
    EXPECT_EQ(uint32_t(pwm.period), 0xFFFFFFFFu);
    EXPECT_EQ(uint32_t(pwm.high), 2000u);
    const ov_port_config low = record(log[2]);
    EXPECT_EQ(low.mode, PORT_MODE_DIGITAL_OUT);
    EXPECT_EQ(low.level, 0);
    const ov_port_config pulse = record(log[3]);
    EXPECT_EQ(log[3].index, PORT_MODE_PULSE);
    EXPECT_EQ(pulse.mode, PORT_MODE_PULSE);
    EXPECT_EQ(uint32_t(pulse.high), 2000u);
    EXPECT_EQ(uint32_t(pulse.period), 0u);

    // Already in pulse mode: no preparation; new firmware: none either.
    detector->clearControlLog();
    // The call above left port 4 in pulse mode. Old firmware still needs the read to find that
    // out, so two transfers remain: the read and the pulse.
    EXPECT_EQ(ov_port_pulse(dev, 4, 10), 0);
    EXPECT_EQ(detector->controlLog().size(), 2u);
    backend->unplug(detector);
    ov_device* fresh = openDetector("QRD80-D2345-IC7", {1, 0, 2});
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(ov_port_pulse(fresh, 4, 10), 0);
    // Newer firmware gets the pulse record alone, without a look at the port's mode.
    EXPECT_EQ(detector->controlLog().size(), 1u);
}

TEST_F(Requests, PortReadGivesLevelsOrNegativeFailures)
{
    ov_device* dev = openDetector();
    ASSERT_NE(dev, nullptr);
    detector->setPortInput(3, 1);
    // Reading a level first makes the port a digital input and then asks for the level, so it
    // changes a port that was in another mode.
    EXPECT_EQ(ov_port_read(dev, 3), 1);
    auto log = detector->controlLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].dir, Direction::Out);
    EXPECT_EQ(record(log[0]).mode, PORT_MODE_DIGITAL_IN);
    EXPECT_EQ(log[1].request, OV_REQ_PORT_LEVEL);
    EXPECT_EQ(log[1].value, 3);
    EXPECT_EQ(ov_get_error(), 0);

    detector->clearControlLog();
    // Failures are negative here so they cannot be confused with levels, while ov_get_error keeps
    // the positive code. Port 7 is refused before any transfer.
    EXPECT_EQ(ov_port_read(dev, 7), -48);
    EXPECT_STREQ(ov_get_error_string(), "invalid port");
    EXPECT_TRUE(detector->controlLog().empty());

    // The result depends on which step fails: the failed configuration gives the negated error
    // -32, the level request that times out gives -1, and a short answer gives -54. The last row
    // gets the level byte 0x81, which is treated like a short answer.
    const struct {
        ovusb::ControlFault fault;
        uint8_t input;
        int result;
        int error;
    } rows[] = {
        {{OV_REQ_PORT_CONFIG, Direction::Out, ovusb::FaultKind::Stall, 0, 1}, 0, -32, 32},
        {{OV_REQ_PORT_LEVEL, {}, ovusb::FaultKind::Timeout, 0, 1}, 0, -1, 32},
        {{OV_REQ_PORT_LEVEL, {}, ovusb::FaultKind::ShortReply, 0, 1}, 0, -54, 54},
        {{0x77, {}, ovusb::FaultKind::Stall, 0, 0}, 0x81, -54, 54},
    };
    for (const auto& row : rows) {
        detector->injectFault(row.fault);
        detector->setPortInput(3, row.input);
        EXPECT_EQ(ov_port_read(dev, 3), row.result);
        EXPECT_EQ(ov_get_error(), row.error);
        // Removes a fault the call did not use up, so it cannot strike in the next row.
        detector->clearFaults();
    }
}

TEST_F(Requests, PortConfigReadBack)
{
    ov_device* dev = openDetector();
    ASSERT_NE(dev, nullptr);
    const ov_port_config pwm{PORT_MODE_PWM, 0, 200, 50};
    ASSERT_EQ(ov_port_set_config(dev, 5, &pwm), 0);
    ov_port_config back{};
    // A mode no earlier step set, so that the 9 found in the request's index can only have come
    // from the caller's record.
    back.mode = 9;
    EXPECT_EQ(ov_port_read_config(dev, 5, &back), 0);
    EXPECT_EQ(std::memcmp(&back, &pwm, sizeof back), 0);
    EXPECT_EQ(detector->controlLog().back().index, 9) << "index: first byte of the record";

    // A short reply is a failure and leaves the caller's record as it was.
    detector->injectFault({OV_REQ_PORT_CONFIG, Direction::In, ovusb::FaultKind::ShortReply, 4, 1});
    ov_port_config mine{PORT_MODE_DIGITAL_OUT, 1, 2, 3};
    EXPECT_EQ(ov_port_read_config(dev, 5, &mine), 32);
    EXPECT_STREQ(ov_get_error_string(), "USB input error");
    EXPECT_EQ(mine.mode, PORT_MODE_DIGITAL_OUT);
    EXPECT_EQ(uint32_t(mine.period), 2u);

    // Ports 7 and 9 are out of range for each of these calls, and a null record is refused with
    // the same code. Unlike ov_port_read, they return the code as a positive number.
    EXPECT_EQ(ov_port_read_config(dev, 7, &mine), 48);
    EXPECT_EQ(ov_port_set_config(dev, 7, &pwm), 48);
    EXPECT_EQ(ov_port_pwm(dev, 9, 1, 2), 48);
    EXPECT_EQ(ov_port_pulse(dev, 7, 1), 48);
    EXPECT_EQ(ov_port_drive(dev, 7, 1), 48);
    EXPECT_EQ(ov_port_read_config(dev, 1, nullptr), 48);
}

TEST_F(Requests, AdcTestPatterns)
{
    using Writes = std::vector<std::pair<uint16_t, uint16_t>>;  // register, value
    // The user pattern is shifted left by two and split into bytes, low byte first, and the pair
    // is written twice: 0x3FFF becomes 0xFFFC, so 0xFC and 0xFF. For 0xC001 the two top bits fall
    // off and 0x0004 remains. These four writes come before the one to 0x0D, and the write to 0xFF
    // is last in each row.
    const struct {
        const char* name;
        int (*call)(ov_device*);
        Writes writes;
    } rows[] = {
        {"normal", ov_test_normal, {{0x0D, 0x00}, {0xFF, 0x01}}},
        {"checkerboard", ov_test_checkerboard, {{0x0D, 0x04}, {0xFF, 0x01}}},
        {"pn9", ov_test_pn9, {{0x0D, 0x06}, {0xFF, 0x01}}},
        {"user 0x3FFF", [](ov_device* d) { return ov_test_user(d, 0x3FFF); },
         {{0x19, 0xFC}, {0x1A, 0xFF}, {0x1B, 0xFC}, {0x1C, 0xFF}, {0x0D, 0x08}, {0xFF, 0x01}}},
        {"user 0xC001", [](ov_device* d) { return ov_test_user(d, 0xC001); },
         {{0x19, 0x04}, {0x1A, 0x00}, {0x1B, 0x04}, {0x1C, 0x00}, {0x0D, 0x08}, {0xFF, 0x01}}},
    };
    ov_device* dev = openDetector();
    ASSERT_NE(dev, nullptr);
    for (const auto& row : rows) {
        detector->clearControlLog();
        EXPECT_EQ(row.call(dev), 0) << row.name;
        Writes seen;
        for (const auto& r : detector->controlLog()) {
            EXPECT_EQ(r.request, OV_REQ_ADC_REGISTER);
            EXPECT_EQ(r.dir, Direction::Out);
            seen.emplace_back(r.index, r.value);
        }
        EXPECT_EQ(seen, row.writes) << row.name;
    }

    // Every write is sent; the first failure is the result.
    detector->clearControlLog();
    // The fault hits one request, the write to 0x0D. The write to 0xFF must still go out and reach
    // the register, while the result keeps the earlier failure.
    detector->injectFault({OV_REQ_ADC_REGISTER, {}, ovusb::FaultKind::Stall, 0, 1});
    EXPECT_EQ(ov_test_pn9(dev), 32);
    EXPECT_EQ(detector->controlLog().size(), 2u);
    EXPECT_EQ(detector->adcRegisters().at(0xFF), 0x01);
}

TEST_F(Requests, NullDataWithALengthIsRefusedBeforeTheBus)
{
    ov_device* dev = openDetector();
    ASSERT_NE(dev, nullptr);
    // A null pointer is refused only together with a length above zero. Without data it is a
    // normal request, which the last two rows show by the one transfer that reaches the detector.
    const struct {
        const char* what;
        int (*request)(ov_device*, uint8_t, uint16_t, uint16_t, void*, uint16_t, int);
        uint8_t code;
        uint16_t length;
        int expected;
    } rows[] = {
        {"in, 72 bytes to nowhere", ov_in_request, OV_REQ_DEVINFO, 72, 48},
        {"out, 10 bytes from nowhere", ov_out_request, OV_REQ_PORT_CONFIG, 10, 48},
        {"in, no data", ov_in_request, OV_REQ_PING, 0, 0},
        {"out, no data", ov_out_request, OV_REQ_RESET_EP, 0, 0},
    };
    for (const auto& row : rows) {
        detector->clearControlLog();
        // The last error outlives the call that set it; without this the rows that succeed would
        // still see the 48 of the rows before them.
        ov_clear_errors();
        EXPECT_EQ(row.request(dev, row.code, 0, 0, nullptr, row.length, OV_REQUEST_TIMEOUT_MS),
                  row.expected)
            << row.what;
        EXPECT_EQ(ov_get_error(), row.expected) << row.what;
        EXPECT_STREQ(ov_get_error_string(), row.expected ? "invalid parameters passed" : "")
            << row.what;
        EXPECT_EQ(detector->controlLog().size(), row.expected ? 0u : 1u) << row.what;
    }
}

TEST_F(Requests, ProductTextIntoNowhereIsRefused)
{
    ov_device* dev = openDetector();
    ASSERT_NE(dev, nullptr);
    ov_clear_errors();
    EXPECT_EQ(ovdev_write_product(dev, nullptr), 48);
    EXPECT_EQ(ov_get_error(), 48);
    // The same call with somewhere to write succeeds, so the refusal above comes from the null
    // pointer and not from the device.
    char product[32];
    EXPECT_GT(ovdev_write_product(dev, product), 0);
}

TEST_F(Requests, PinsBeyondTheRequestIndexAreRefused)
{
    ov_device* dev = openDetector();
    ASSERT_NE(dev, nullptr);
    // Each of these would reach another pin once cut to the 16-bit index.
    for (int pin : {65536, 65537, 65536 + OV_PIN_P1_SELECT, -1, -65535, INT_MAX, INT_MIN}) {
        detector->clearControlLog();
        ov_clear_errors();
        EXPECT_EQ(ov_set_pin(dev, pin, 1), 48) << pin;
        EXPECT_STREQ(ov_get_error_string(), "invalid pin") << pin;
        EXPECT_EQ(ov_read_pin(dev, pin), -2) << pin;
        EXPECT_EQ(ov_get_error(), 48) << pin;
        EXPECT_TRUE(detector->controlLog().empty()) << pin;
    }
    EXPECT_EQ(ov_set_pin(nullptr, 65537, 1), 50) << "the handle is checked first";
    // The largest index the request carries reaches the detector (which has no such pin).
    detector->clearControlLog();
    // The result is left unchecked because this detector lacks the pin; what counts is that 65535
    // passes the range check and arrives uncut in the index.
    ov_set_pin(dev, 65535, 1);
    ASSERT_EQ(detector->controlLog().size(), 1u);
    EXPECT_EQ(detector->controlLog().back().index, 65535);
}
