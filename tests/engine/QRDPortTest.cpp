/*
 * Drives QRDPort objects, taken from an OVSource's port map, against an emulated detector and
 * checks both ends: properties and change signals in the program, port records and the control log
 * on the detector. Each test starts with a fresh backend, one plugged detector and an unconnected
 * source, so a test that needs the device calls connect(0) first. Clearing the control log after
 * the preparing calls leaves just the requests under test. Faults and refusals set on the detector
 * exercise the failure paths.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cstring>
#include <memory>
#include <vector>

#include "MessageLog.h"
#include "OVSource.h"
#include "QRDPort.h"
#include "transport/EmulatedBackend.h"

using ovusb::ControlRecord;

namespace {

class QRDPortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        backend = std::make_shared<ovusb::EmulatedBackend>();
        ovusb::setBackend(backend);
        detector = backend->plug();
        // What the detector holds before the program connects.
        ov_port_config pwm{PORT_MODE_PWM, 0, 200, 50};
        ov_device* dev = ov_open_device();
        // Index 2 is port "S"; the period of 200 and high time of 50 come back as period() and
        // threshold() after connect().
        ov_port_set_config(dev, 2, &pwm);
        ov_close_device(dev);
        source = std::make_unique<OVSource>();
    }
    void TearDown() override
    {
        // The source goes first, so that its destructor still runs with the emulated backend
        // installed.
        source.reset();
        ovusb::setBackend(nullptr);
    }
    // Null for a key the map lacks.
    QRDPort* port(const char* key) { return source->ports().value(key).value<QRDPort*>(); }
    // Port-record writes the detector received since the log was cleared.
    std::vector<ov_port_config> writes() const
    {
        std::vector<ov_port_config> out;
        // Direction Out keeps the program's reads of the same record out of the result.
        for (const ControlRecord& r : detector->controlLog())
            if (r.request == OV_REQ_PORT_CONFIG && r.dir == ovusb::Direction::Out) {
                ov_port_config c{};
                std::memcpy(&c, r.data.data(), sizeof c);
                out.push_back(c);
            }
        return out;
    }

    std::shared_ptr<ovusb::EmulatedBackend> backend;
    std::shared_ptr<ovusb::EmulatedDetector> detector;
    std::unique_ptr<OVSource> source;
};

}  // namespace

TEST_F(QRDPortTest, MapHoldsPortsAToTAndConnectionReadsTheRecords)
{
    const char* keys[] = {"A", "B", "S", "T"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(port(keys[i]), nullptr) << keys[i];
        EXPECT_EQ(port(keys[i])->port(), i);
    }
    QRDPort* s = port("S");
    // Before connecting, the port shows its own default, not the PWM record already in the
    // detector; connect() brings the change, with one signal per changed property.
    EXPECT_EQ(s->mode(), "Digital Out");
    QSignalSpy mode(s, &QRDPort::modeChanged);
    QSignalSpy threshold(s, &QRDPort::thresholdChanged);
    QSignalSpy period(s, &QRDPort::periodChanged);
    QSignalSpy value(s, &QRDPort::valueChanged);
    ASSERT_TRUE(source->connect(0));
    EXPECT_EQ(s->mode(), "PWM");
    EXPECT_EQ(s->period(), 200u);
    EXPECT_EQ(s->threshold(), 50u);
    EXPECT_EQ(mode.count(), 1);
    EXPECT_EQ(threshold.count(), 1);
    EXPECT_EQ(period.count(), 1);
    EXPECT_EQ(value.count(), 0);
}

TEST_F(QRDPortTest, PeriodAndThresholdKeepEachOtherInBounds)
{
    ASSERT_TRUE(source->connect(0));
    QRDPort* a = port("A");
    a->setMode("PWM");
    detector->clearControlLog();
    QSignalSpy threshold(a, &QRDPort::thresholdChanged);
    QSignalSpy period(a, &QRDPort::periodChanged);
    a->setPeriod(1);
    EXPECT_EQ(a->period(), 2u);
    a->setThreshold(20);  // raises the period first
    EXPECT_EQ(a->period(), 20u);
    EXPECT_EQ(a->threshold(), 20u);
    a->setPeriod(5);  // lowers the threshold
    EXPECT_EQ(a->threshold(), 5u);
    EXPECT_EQ(a->period(), 5u);
    // Period goes to 2, 20, 5 and threshold to 20, 5. The two calls that move both values still
    // send one record each, hence three writes.
    EXPECT_EQ(threshold.count(), 2);
    EXPECT_EQ(period.count(), 3);
    const auto sent = writes();
    ASSERT_EQ(sent.size(), 3u) << "each write is sent in PWM mode";
    // Copies: a reference to a field of the packed record would be misaligned.
    EXPECT_EQ(uint32_t(sent.back().period), 5u);
    EXPECT_EQ(uint32_t(sent.back().high), 5u);

    a->setMode("Digital Out");
    detector->clearControlLog();
    a->setThreshold(40);
    EXPECT_TRUE(writes().empty()) << "nothing is sent outside PWM mode";
}

TEST_F(QRDPortTest, ValueAndModes)
{
    ASSERT_TRUE(source->connect(0));
    QRDPort* b = port("B");
    b->setMode("Stream In");
    EXPECT_EQ(detector->portConfig(1).mode, PORT_MODE_STREAM_IN);
    b->setMode("PWM");
    detector->clearControlLog();
    b->setValue(true);
    EXPECT_TRUE(detector->controlLog().empty()) << "a level only in digital-out mode";

    b->setMode("Digital Out");
    QSignalSpy value(b, &QRDPort::valueChanged);
    b->setValue(true);
    EXPECT_TRUE(b->value());
    EXPECT_EQ(detector->portConfig(1).level, 1);
    EXPECT_EQ(value.count(), 1);

    // Reading switches the port to input on the detector; the mode shown stays.
    detector->setPortInput(1, 0);
    EXPECT_FALSE(b->readValue());
    EXPECT_EQ(detector->portConfig(1).mode, PORT_MODE_DIGITAL_IN);
    EXPECT_EQ(b->mode(), "Digital Out");
    // One signal from setValue(true), the second from the read that found the input low.
    EXPECT_EQ(value.count(), 2);
}

TEST_F(QRDPortTest, RefusedModeIsNotShownAsSet)
{
    ASSERT_TRUE(source->connect(0));
    QRDPort* t = port("T");
    detector->refusePortMode(3, PORT_MODE_PULSE);
    QSignalSpy mode(t, &QRDPort::modeChanged);
    MessageLog log;
    t->setMode("Pulse");
    EXPECT_EQ(t->mode(), "Digital In") << "the detector's read-back";
    // The signal is needed even on refusal: without it a view bound to mode would keep showing
    // "Pulse".
    EXPECT_EQ(mode.count(), 1) << "a view that showed the request goes back";
    t->setMode("Nonsense");
    EXPECT_EQ(t->mode(), "Digital In");
}

TEST_F(QRDPortTest, ReadFailureIsNotALevel)
{
    ASSERT_TRUE(source->connect(0));
    QRDPort* a = port("A");
    // The first fault breaks the switch to input, the other two the level request that follows, by
    // no answer and by a short one.
    const ovusb::ControlFault faults[] = {
        {OV_REQ_PORT_CONFIG, ovusb::Direction::Out, ovusb::FaultKind::Stall, 0, 1},
        {OV_REQ_PORT_LEVEL, {}, ovusb::FaultKind::Timeout, 0, 1},
        {OV_REQ_PORT_LEVEL, {}, ovusb::FaultKind::ShortReply, 0, 1},
    };
    for (const auto& fault : faults) {
        detector->injectFault(fault);
        // The input is high, so a false result can only come from the fault, not from a real low
        // level.
        detector->setPortInput(0, 1);
        EXPECT_FALSE(a->readValue());
        EXPECT_FALSE(a->value());
    }
    // The same high input now reads true: the injected faults are used up and leave the port
    // working.
    detector->setPortInput(0, 1);
    EXPECT_TRUE(a->readValue());
}

TEST_F(QRDPortTest, NothingWithoutADevice)
{
    QRDPort* a = port("A");
    MessageLog log;
    a->setMode("PWM");
    a->setValue(true);
    a->setPeriod(100);
    // One warning for each of the three setters; counted before readValue() and pulseNow(), which
    // are only required to do no harm.
    EXPECT_EQ(log.warnings().count(QStringLiteral("dev not connected")), 3);
    EXPECT_FALSE(a->readValue());
    a->pulseNow();
    EXPECT_EQ(a->mode(), "Digital Out");
}
