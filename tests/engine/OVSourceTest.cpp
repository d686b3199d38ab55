#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <complex>
#include <memory>
#include <vector>

#include "MessageLog.h"
#include "MultiReadBuffer.h"
#include "OVSource.h"
#include "RFFTerFFTW.h"
#include "Triggerer.h"
#include "WaitFor.h"
#include "transport/EmulatedBackend.h"

using ovusb::EmulatedDeviceSpec;

namespace {

constexpr qint64 kFrame = 10240;

// Paced at 80 MS/s, with a device buffer that rides out any stall of a
// loaded test machine: these tests are about content, not keeping up (the
// soak program measures that).
EmulatedDeviceSpec detectorSpec(const char* serial = "QRD80-D2345-IC7")
{
    EmulatedDeviceSpec desc;
    desc.serial = serial;
    desc.stream.fifoWords = uint64_t(1) << 40;
    return desc;
}

// Processes queued events (the queued disconnection) while waiting.
template <typename Pred>
bool waitWithEvents(Pred pred, std::chrono::milliseconds limit = std::chrono::seconds(60))
{
    return waitFor([&] {
        QCoreApplication::processEvents();
        return pred();
    }, limit);
}

// The main view's buffers: samples with four pointers, the two bit buffers
// with two, 1000 source frames each (10 Mi samples, as the main view has):
// 128 ms at 80 MS/s, room for what the source writes between a check and a
// stop even on a loaded machine.
struct Buffers {
    explicit Buffers(const char* dtype = "float", qint64 frames = 1000)
    {
        samples.setNpointers(4);
        samples.setDtype(dtype);
        samples.setSize(frames * kFrame);
        for (RingBuffer* bits : {static_cast<RingBuffer*>(&sync), static_cast<RingBuffer*>(&trig)}) {
            bits->setNpointers(2);
            bits->setDtype("uint8");
            bits->setSize(frames * kFrame);
        }
    }
    void attach(OVSource& source)
    {
        source.setOutbuff(&samples);
        source.setSyncbuff(&sync);
        source.setTrigbuff(&trig);
    }
    MultiReadBuffer samples;
    MultiReadBuffer sync;
    MultiReadBuffer trig;
};

class OVSourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        backend = std::make_shared<ovusb::EmulatedBackend>();
        ovusb::setBackend(backend);
    }
    void TearDown() override { ovusb::setBackend(nullptr); }

    std::shared_ptr<ovusb::EmulatedDetector> plug(EmulatedDeviceSpec desc = detectorSpec())
    {
        return backend->plug(desc);
    }
    // Acquires until the sample buffer holds at least n samples, then stops.
    static bool acquire(OVSource& source, Buffers& buffers, qint64 n)
    {
        source.startSource();
        const bool enough = waitFor([&] { return buffers.samples.getAbsolutePosition(0) >= n; });
        source.stop();
        return enough && source.join(60000);
    }

    std::shared_ptr<ovusb::EmulatedBackend> backend;
};

}  // namespace

TEST_F(OVSourceTest, ListsAndRefusesWhatIsNotADetector)
{
    EmulatedDeviceSpec boot;
    boot.productId = OV_PID_BOOTLOADER;
    plug(boot);
    plug();
    OVSource source;
    ASSERT_EQ(source.numDevices(), 2);
    EXPECT_EQ(source.getNdevProduct(0), "QRD80 Bootloader");
    EXPECT_EQ(source.getNdevSerial(1), "QRD80-D2345-IC7");
    EXPECT_EQ(source.getNdevSerial(-1), "bad device");
    EXPECT_EQ(source.getNdevProduct(2), "bad device");

    MessageLog log;
    EXPECT_FALSE(source.connect(2));
    EXPECT_TRUE(log.contains("invalid device number"));
    EXPECT_FALSE(source.connect(0)) << "a bootloader is not a detector";
    EXPECT_FALSE(source.connected());
    EXPECT_TRUE(source.connect(1));
    EXPECT_TRUE(source.connect(0)) << "already connected";
}

TEST_F(OVSourceTest, FactsWithAndWithoutADevice)
{
    ovusb::EmulatedDeviceSpec desc = detectorSpec();
    desc.firmware = {1, 2, 10};
    plug(desc);
    OVSource source;
    EXPECT_EQ(source.rate(), 0u);
    EXPECT_EQ(source.filter(), "none");
    EXPECT_EQ(source.downsampling(), 1);
    EXPECT_EQ(source.fwversionstr(), "0.0.0");
    EXPECT_EQ(source.fwversion(), (QVariantList{255, 255, 255}));
    EXPECT_EQ(source.peakSensitivity(), -1);
    EXPECT_TRUE(source.hashighgain());
    EXPECT_DOUBLE_EQ(source.max(), double(1.2e-8f) * 16384);

    QSignalSpy connected(&source, &OVSource::connectedChanged);
    ASSERT_TRUE(source.connect(0));
    EXPECT_EQ(connected.count(), 1);
    EXPECT_TRUE(source.connected());
    EXPECT_EQ(source.adcrate(), 80000000u);
    EXPECT_EQ(source.rate(), 80000000u);
    EXPECT_EQ(source.cutoff(), 40e6);
    EXPECT_TRUE(source.isBalanced());
    EXPECT_FALSE(source.isusb2());
    EXPECT_FALSE(source.hashighgain()) << "a balanced detector has no gain switch";
    EXPECT_TRUE(source.highgain()) << "an unreadable switch reads as on";
    EXPECT_EQ(source.peakSensitivity(), 1550);
    EXPECT_EQ(source.fwversionstr(), "1.2.10");
    EXPECT_EQ(source.fwversion(), (QVariantList{1, 2, 10}));
    EXPECT_EQ(source.calibrationWavelength(), 1550.0) << "the stream's own wavelength";
    // Watts: pair 1 of the detector at its peak, times 1e-6.
    const ov_fw_devinfo info = backend->detectors()[0]->infoBlock();
    const double scale = double(float(1e-6 * info.calibration[0]));
    const double offset = double(float(1e-6 * info.calibration[1]));
    EXPECT_NEAR(source.max(), scale * 16384 + offset, 1e-12);
    EXPECT_DOUBLE_EQ(source.min(), -source.max());
}

TEST_F(OVSourceTest, ConnectOpensTheExactSerial)
{
    // The library opens the first serial that contains the text asked for.
    plug(detectorSpec("XQRD80-D11-IC7"));
    plug(detectorSpec("QRD80-D11-IC7"));
    OVSource source;
    ASSERT_EQ(source.numDevices(), 2);
    ASSERT_TRUE(source.connect(1));
    EXPECT_STREQ(ov_get_serial(source.device()), "QRD80-D11-IC7");
    for (const auto& d : backend->detectors())
        EXPECT_EQ(d->openCount(), d->desc().serial == "QRD80-D11-IC7" ? 1 : 0);
}

TEST_F(OVSourceTest, SwitchesAndCalibrationWavelength)
{
    plug(detectorSpec("QRD80-S2345-IC7"));
    OVSource source;
    ASSERT_TRUE(source.connect(0));
    QSignalSpy calibration(&source, &OVSource::calibrationChanged);
    const double before = source.max();
    source.setHighgain(false);
    EXPECT_FALSE(source.highgain());
    EXPECT_EQ(calibration.count(), 1);
    EXPECT_NE(source.max(), before) << "the other gain's pair";
    source.setAntialias(true);
    EXPECT_TRUE(source.antialias());

    const struct {
        double asked;
        double shown;
    } rows[] = {
        {1300, 1300}, {800, 900}, {1800, 900},  // 1700 is outside the curve: kept
        {1650, 1650}, {NAN, 1650},
    };
    for (const auto& row : rows) {
        source.setCalibrationWavelength(row.asked);
        EXPECT_EQ(source.calibrationWavelength(), row.shown) << row.asked;
    }
    const ov_calibration at1650 = ov_get_rel_calibration(source.device(), 4, 1650);
    const double expected = at1650.scale * 1e-6 * 16384 + at1650.offset * 1e-6;
    EXPECT_NEAR(source.max(), expected, std::abs(expected) * 1e-6) << "a float stream's pair";
}

TEST_F(OVSourceTest, WavelengthClampsByModel)
{
    const struct {
        const char* serial;
        double asked;
        double shown;
    } rows[] = {
        {"QRD80-D2345-VC7", 350, 400},
        {"QRD80-D2345-NC7", 1100, 1069},
        {"QRD80-D2345-IC7", 850, 900},
    };
    for (const auto& row : rows) {
        auto d = plug(detectorSpec(row.serial));
        OVSource source;
        ASSERT_TRUE(source.connect(0));
        source.setCalibrationWavelength(row.asked);
        EXPECT_EQ(source.calibrationWavelength(), row.shown) << row.serial;
        source.disconnect();
        backend->unplug(d);
    }
}

TEST_F(OVSourceTest, ReconnectionKeepsTheWavelengthInStep)
{
    plug();
    OVSource source;
    ASSERT_TRUE(source.connect(0));
    source.setCalibrationWavelength(1300);
    const double max1300 = source.max();
    QSignalSpy rateSpy(&source, &OVSource::rateChanged);
    source.disconnect();
    EXPECT_FALSE(source.connected());
    // Views bound to the rate must see it drop to 0 with the stream.
    EXPECT_GE(rateSpy.count(), 1);
    EXPECT_EQ(source.rate(), 0u);
    ASSERT_TRUE(source.connect(0));
    EXPECT_EQ(source.calibrationWavelength(), 1300.0);
    EXPECT_EQ(source.max(), max1300) << "the new stream calibrates at the wavelength shown";
}

TEST_F(OVSourceTest, AcquiresWattsAndBitsInStepWithSpectraAndTriggers)
{
    EmulatedDeviceSpec desc = detectorSpec();
    // At a tenth of the usual rate the buffers hold over a second of samples:
    // room for a stop that comes late on one busy core.
    desc.sampleRate = 8000000;
    desc.stream.signal.sync.period = 4096;  // divides the ramp's 16384 codes
    desc.stream.signal.sync.high = 1000;
    desc.stream.signal.trigger.period = 2048;
    desc.stream.signal.trigger.high = 100;
    desc.stream.signal.trigger.phase = 7;
    plug(desc);
    OVSource source;
    Buffers buffers;
    buffers.attach(source);
    ASSERT_TRUE(source.connect(0));

    // The FFT thread on pointer 1, and a trigger on the sync bits.
    RingBuffer spectra;
    const int n = 4 * kFrame;
    spectra.setNpointers(2);
    spectra.setDtype("float");
    spectra.setSize(3 * qint64(n + 2));
    RFFTerFFTW fft;
    fft.setInbuff(&buffers.samples);
    fft.setFtbuff(&spectra);
    fft.setIndtype("float");
    fft.setFtdtype("float");
    fft.setFramesize(kFrame);
    fft.setFtsize(n);
    fft.setRunning(true);
    Triggerer trigger;
    trigger.setBuff(&buffers.sync);
    trigger.setBuffp(1);
    trigger.setTrighigh(0.5);
    trigger.setTriglow(0.5);
    trigger.setEnabled(true);
    EXPECT_EQ(trigger.findTrigger(), -1);  // takes up the enabling: reads from the writer on

    QSignalSpy running(&source, &OVSource::runningChanged);
    ASSERT_TRUE(acquire(source, buffers, 40 * kFrame));
    fft.stop();
    ASSERT_TRUE(fft.join(60000));
    EXPECT_TRUE(waitWithEvents([&] { return running.count() == 2; }));

    // The three buffers stand at the same absolute position.
    const qint64 written = buffers.samples.getAbsolutePosition(0);
    ASSERT_LE(written, buffers.samples.size()) << "the buffer wrapped: the checks below need it whole";
    EXPECT_EQ(buffers.sync.getAbsolutePosition(0), written);
    EXPECT_EQ(buffers.trig.getAbsolutePosition(0), written);
    EXPECT_EQ(buffers.samples.datalossCount(), 0u);

    // Every sample is the ramp in watts; its code gives the sample's index
    // modulo 16384, and with it the level each digital input had.
    const auto* samples = reinterpret_cast<const float*>(buffers.samples.storeStart());
    const auto* sync = reinterpret_cast<const uint8_t*>(buffers.sync.storeStart());
    const auto* trig = reinterpret_cast<const uint8_t*>(buffers.trig.storeStart());
    const ov_calibration pair = ov_get_rel_calibration(source.device(), 4, 1550);
    const float s = float(1e-6 * pair.scale);
    const float o = float(1e-6 * pair.offset);
    int previous = -1;
    for (qint64 i = 0; i < written; ++i) {
        const int code = int(std::lround((samples[i] - o) / s));
        ASSERT_FLOAT_EQ(samples[i], float(code) * s + o) << i;
        if (previous >= 0) {
            ASSERT_EQ(code, (previous + 1) & 0x3FFF) << "a lost or reordered sample at " << i;
        }
        previous = code;
        ASSERT_EQ(sync[i], desc.stream.signal.sync.at(uint64_t(code)) ? 1 : 0) << i;
        ASSERT_EQ(trig[i], desc.stream.signal.trigger.at(uint64_t(code)) ? 1 : 0) << i;
    }

    // The first spectrum is the transform of the first n samples: its DC bin
    // is their sum.
    ASSERT_GE(spectra.getAbsolutePosition(0), n + 2);
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += samples[i];
    const float* dc = reinterpret_cast<const float*>(spectra.storeStart());
    EXPECT_NEAR(dc[0], sum, std::abs(sum) * 1e-4);
    EXPECT_EQ(dc[1], 0.0f);

    // A rising edge of the sync bits, found on their buffer, is where the
    // sample buffer's ramp code starts a high phase of the sync wave.
    const qint64 at = trigger.findTrigger();
    ASSERT_GE(at, 0);
    ASSERT_LT(at, written);
    const int code = int(std::lround((samples[at] - o) / s));
    EXPECT_EQ(code % 4096, 0) << "trigger at " << at;
}

TEST_F(OVSourceTest, SettingsChangedWhileStoppedApplyAtTheNextStart)
{
    plug();
    OVSource source;
    Buffers buffers;
    buffers.attach(source);
    ASSERT_TRUE(source.connect(0));
    ASSERT_TRUE(acquire(source, buffers, 5 * kFrame));

    QSignalSpy rate(&source, &OVSource::rateChanged);
    source.setDecimation(4);
    EXPECT_EQ(source.rate(), 20000000u);
    EXPECT_EQ(source.filter(), "fir");
    EXPECT_EQ(rate.count(), 1);
    buffers.samples.reset();
    buffers.sync.reset();
    buffers.trig.reset();
    ASSERT_TRUE(acquire(source, buffers, 5 * kFrame));
    // The 10-tap mean of a ramp taken every 4th word climbs by 4 codes.
    const auto* samples = reinterpret_cast<const float*>(buffers.samples.storeStart());
    const ov_calibration pair = ov_get_rel_calibration(source.device(), 4, 1550);
    const double s = 1e-6 * pair.scale;
    int steps = 0;
    for (int i = 20; i < 4 * kFrame; ++i)
        steps += std::abs((samples[i] - samples[i - 1]) / s - 4.0) < 0.01;
    EXPECT_GT(steps, 4 * kFrame * 9 / 10);
}

TEST_F(OVSourceTest, DoubleSamplesAfterAChangeOfType)
{
    plug();
    OVSource source;
    Buffers buffers("double");
    buffers.attach(source);
    ASSERT_TRUE(source.connect(0));
    source.setDecimation(2);
    source.setCalibrationWavelength(1300);
    QSignalSpy dtype(&source, &OVSource::dtypeChanged);
    source.setDtype("double");
    source.setDtype("half");
    EXPECT_EQ(dtype.count(), 1);
    EXPECT_EQ(source.dtype(), "double");
    // The stream was opened anew with its settings.
    EXPECT_EQ(source.downsampling(), 2);
    EXPECT_EQ(source.filter(), "fir");
    EXPECT_DOUBLE_EQ(source.cutoff(), 16e6);
    ASSERT_TRUE(acquire(source, buffers, 3 * kFrame));
    const auto* samples = reinterpret_cast<const double*>(buffers.samples.storeStart());
    const ov_calibration pair = ov_get_rel_calibration(source.device(), 4, 1300);
    EXPECT_NEAR((samples[100] - samples[99]) / (1e-6 * pair.scale), 2.0, 1e-6)
        << "a double stream at 1300 nm, decimated by 2";
}

/* A change of the sample buffer's type that a reader holds up (the render
 * thread may hold a frame for a while) is made once the reader lets go; a
 * run started meanwhile waits for it instead of starting into a buffer that
 * hands out nothing, which would end the run at once. */
TEST_F(OVSourceTest, ARunStartedWhileTheBuffersChangeWaitsForThem)
{
    plug();
    OVSource source;
    Buffers buffers("float", 100);
    buffers.attach(source);
    ASSERT_TRUE(source.connect(0));
    ASSERT_TRUE(acquire(source, buffers, 3 * kFrame));
    MessageLog log;
    ASSERT_NE(buffers.samples.requestFrame(2, 256), nullptr);  // the oscilloscope's reader
    buffers.samples.setDtype("double");
    source.setDtype("double");
    ASSERT_TRUE(buffers.samples.reshaping());
    source.startSource();
    ASSERT_TRUE(waitFor([&] { return log.warnings().contains("ovsource: waiting for the sample buffers to take frames of 8 bytes"); }));
    EXPECT_TRUE(source.isRunning()) << "the run ended while the buffer waited for its reader";
    buffers.samples.commitFrame(2);
    EXPECT_TRUE(waitWithEvents([&] { return buffers.samples.getAbsolutePosition(0) >= 3 * kFrame; }))
        << "no samples once the buffer took the new type";
    source.stop();
    ASSERT_TRUE(source.join(60000));
    EXPECT_EQ(buffers.samples.dtype(), "double");
    EXPECT_EQ(buffers.samples.datalossCount(), 0u);
}

TEST_F(OVSourceTest, UnplugWhileStreamingDisconnects)
{
    auto detector = plug();
    OVSource source;
    Buffers buffers;
    buffers.attach(source);
    ASSERT_TRUE(source.connect(0));
    source.startSource();
    ASSERT_TRUE(waitFor([&] { return buffers.samples.getAbsolutePosition(0) > 2 * kFrame; }));
    QSignalSpy connected(&source, &OVSource::connectedChanged);
    backend->unplug(detector);
    EXPECT_TRUE(waitWithEvents([&] { return !source.connected(); }));
    EXPECT_EQ(connected.count(), 1);
    EXPECT_FALSE(source.isRunning());
    EXPECT_EQ(source.numDevices(), 0) << "listed again";
    EXPECT_EQ(source.rate(), 0u);
}

TEST_F(OVSourceTest, DisconnectingTellsOfEveryPropertyThatNowReadsItsNoDetectorValue)
{
    // A single 900-nm detector with a gain switch, switched on and retuned.
    plug(detectorSpec("QRD80-S2345-NC7"));
    OVSource source;
    ASSERT_TRUE(source.connect(0));
    ASSERT_TRUE(source.hashighgain());
    source.setHighgain(true);
    source.setAntialias(true);
    source.setDecimation(4);
    source.setFilter("butterworth2");
    ASSERT_TRUE(source.highgain());
    ASSERT_TRUE(source.antialias());

    const struct {
        const char* name;
        void (OVSource::*signal)();
    } notifications[] = {
        {"highgainChanged", &OVSource::highgainChanged},       {"antialiasChanged", &OVSource::antialiasChanged},
        {"calibrationChanged", &OVSource::calibrationChanged}, {"cutoffChanged", &OVSource::cutoffChanged},
        {"filterChanged", &OVSource::filterChanged},           {"downsamplingChanged", &OVSource::downsamplingChanged},
        {"rateChanged", &OVSource::rateChanged},               {"deviceChanged", &OVSource::deviceChanged},
        {"connectedChanged", &OVSource::connectedChanged},
    };
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const auto& s : notifications)
        spies.push_back(std::make_unique<QSignalSpy>(&source, s.signal));
    source.disconnect();
    for (size_t i = 0; i < spies.size(); ++i)
        EXPECT_GE(spies[i]->count(), 1) << notifications[i].name;
    EXPECT_FALSE(source.highgain());
    EXPECT_FALSE(source.antialias());
    EXPECT_EQ(source.filter(), "none");
    EXPECT_EQ(source.downsampling(), 1);
    EXPECT_EQ(source.cutoff(), 0.0);
    EXPECT_EQ(source.peakSensitivity(), -1);
    EXPECT_DOUBLE_EQ(source.max(), double(1.2e-8f) * 16384);
}

TEST_F(OVSourceTest, HighSpeedDetectorDoesNotStream)
{
    EmulatedDeviceSpec desc = detectorSpec();
    desc.speed = ovusb::Speed::High;
    plug(desc);
    OVSource source;
    Buffers buffers;
    buffers.attach(source);
    ASSERT_TRUE(source.connect(0));
    EXPECT_TRUE(source.isusb2());
    source.startSource();
    EXPECT_TRUE(source.join(60000));
    QCoreApplication::processEvents();
    EXPECT_EQ(buffers.samples.getAbsolutePosition(0), 0);
    EXPECT_TRUE(source.connected()) << "the detector still answers";
}

namespace {

// A configuration to stop the source in.
struct StopCase {
    const char* what;
    uint32_t rate;      // the detector's samples per second
    int downsampling;   // 0: the detector's rate as it is
    bool afterSamples;  // stopped once samples reach the buffer, else in the run's first transfer
};

// Plays on a detector of that configuration and stops it: the milliseconds
// from the request to the end of the run as the source thread sees it (its
// finished signal, on that thread), which leave out the turn the test thread
// waits for after the join on a loaded machine.
void stopTime(const std::shared_ptr<ovusb::EmulatedBackend>& backend, const StopCase& c, double* ms)
{
    EmulatedDeviceSpec desc = detectorSpec();
    desc.sampleRate = c.rate;
    auto detector = backend->plug(desc);
    {
        OVSource source;
        Buffers buffers;
        buffers.attach(source);
        ASSERT_TRUE(source.connect(0));
        if (c.downsampling > 0)
            source.setDownsampling(c.downsampling);
        std::atomic<std::chrono::steady_clock::time_point> ended{};
        QObject::connect(&source, &QThread::finished, &source,
                         [&] { ended = std::chrono::steady_clock::now(); }, Qt::DirectConnection);
        source.startSource();
        if (c.afterSamples)
            ASSERT_TRUE(waitFor([&] { return buffers.samples.getAbsolutePosition(0) > 0; }));
        else  // the run waits for its first transfer: stopped there
            ASSERT_TRUE(waitFor([&] { return detector->stream().transfersFilled() > 0; }));
        const auto stop = std::chrono::steady_clock::now();
        source.stop();
        ASSERT_TRUE(source.join(60000));
        *ms = std::chrono::duration<double, std::milli>(ended.load() - stop).count();
        EXPECT_TRUE(source.connected());
    }
    backend->unplug(detector);
}

}  // namespace

// A detector (or the emulator) at a slow sample rate fills a transfer in
// seconds (at 200 kS/s: 0.8 s, at 1 kS/s: 164 s), and a heavily downsampled
// stream a frame of the buffer as slowly: a stop must wait for neither, nor
// for the sixteen transfers in flight, whatever the rate. Each stop is
// compared with one at the full rate in the same run, where nothing is slow
// to wait for; the margin is well below the shortest of those waits.
TEST_F(OVSourceTest, StopIsPromptInEverySlowConfiguration)
{
    double baseline = 0;
    ASSERT_NO_FATAL_FAILURE(stopTime(backend, {"the full rate", 80000000, 0, false}, &baseline));
    std::printf("a stop at the full rate took %.1f ms\n", baseline);
    const StopCase slow[] = {
        {"8 kS/s by downsampling, once samples arrive", 80000000, 10000, true},
        {"200 kS/s", 200000, 0, false},
        {"1 kS/s", 1000, 0, false},
        {"1 S/s", 1, 0, false},
    };
    for (const StopCase& c : slow) {
        SCOPED_TRACE(c.what);
        double took = 0;
        ASSERT_NO_FATAL_FAILURE(stopTime(backend, c, &took));
        std::printf("a stop at %s took %.1f ms\n", c.what, took);
        EXPECT_LT(took, baseline + 500);
    }
}

TEST_F(OVSourceTest, StartWithoutADeviceEndsAtOnce)
{
    OVSource source;
    QSignalSpy running(&source, &OVSource::runningChanged);
    source.startSource();
    EXPECT_TRUE(source.join(60000));
    EXPECT_TRUE(waitWithEvents([&] { return running.count() == 2; }));
}

TEST_F(OVSourceTest, CheckDeviceAndDestructionWhileRunning)
{
    auto detector = plug();
    {
        OVSource source;
        ASSERT_TRUE(source.connect(0));
        source.checkDevice();
        EXPECT_TRUE(source.connected());
        detector->unplug();
        source.checkDevice();
        EXPECT_FALSE(source.connected());
    }
    backend->unplug(detector);
    plug();
    auto* source = new OVSource;
    Buffers buffers;
    buffers.attach(*source);
    ASSERT_TRUE(source->connect(0));
    source->startSource();
    ASSERT_TRUE(waitFor([&] { return buffers.samples.getAbsolutePosition(0) > 0; }));
    delete source;  // stops and waits, then closes
    EXPECT_EQ(backend->detectors()[0]->openCount(), 0);
}
