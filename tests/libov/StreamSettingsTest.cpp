/*
 * Checks the settings of an OVStream<T> by writing them through the setters and reading them back,
 * with no run started. Each test goes through the fixture, which plugs an emulated detector, opens
 * it by serial and lists the streams it opens for closing at teardown. Where a value is refused,
 * the test looks at the setter's return code, the text of the last error and the settings that had
 * to survive. Expected calibration pairs come from the info block of the detector last plugged, so
 * pair1() is meaningful once openStream() has run.
 */
#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "EmulatorFixture.h"
#include "LastError.h"
#include "ov_stream.h"

class StreamSettings : public EmulatorFixture {
protected:
    // Closes the streams before the base class tears down, while the fixture's own state is still
    // in place.
    void TearDown() override
    {
        for (OVGenericStream* s : streams)
            ov_close_stream(s);
        EmulatorFixture::TearDown();
    }
    // The detector is plugged before the open, which looks it up by the same serial. A null stream
    // is returned without being listed, so callers assert on the result before using it. A second
    // call replaces the detector member, and pair1() then follows the newer one.
    template <typename T>
    OVStream<T>* openStream(const char* serial = "QRD80-D2345-IC7")
    {
        detector = plug(withSerial(serial));
        ov_device* dev = openSerial(serial);
        OVStream<T>* s = ov_open_stream<T>(dev);
        if (s)
            streams.push_back(s);
        return s;
    }
    // The detector's pair 1 (what calibration type 4 gives a balanced detector).
    ov_calibration pair1() const
    {
        // The info block holds pair 1 at the front of its calibration array, scale first and
        // offset second.
        const ov_fw_devinfo info = detector->infoBlock();
        return {info.calibration[0], info.calibration[1]};
    }
    std::shared_ptr<ovusb::EmulatedDetector> detector;
    // Listed streams are closed in TearDown(), so a test must not close one itself.
    std::vector<OVGenericStream*> streams;
};

TEST_F(StreamSettings, DefaultsAfterOpen)
{
    OVStream<float>* s = openStream<float>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(ov_get_error(), 0);
    EXPECT_EQ(s->get_calibration_mode(), "auto");
    EXPECT_EQ(s->get_calibration().scale, 1.0) << "not computed before the first calibration step";
    EXPECT_EQ(s->get_calibration().offset, 0.0);
    EXPECT_EQ(s->get_filter(), "none");
    // Half of the 80e6 sample rate, the Nyquist limit without downsampling.
    EXPECT_EQ(s->get_cutoff(), 40e6);
    EXPECT_EQ(s->get_downsampling(), 1);
    EXPECT_EQ(s->get_samplerate(), 80e6);
    EXPECT_EQ(s->get_unit_exponent(), -6);
    EXPECT_EQ(s->get_wavelength(), 1550.0);
    EXPECT_EQ(s->get_skip_samples(), 0u);
    // The sample size follows the template argument: 4 bytes for float here, 8 for the double
    // stream below.
    EXPECT_EQ(s->get_sample_size(), 4);
    EXPECT_NE(s->get_device(), nullptr);
    // A second stream on the same device, opened without openStream() and therefore added to the
    // list by hand.
    OVStream<double>* d = ov_open_stream<double>(s->get_device());
    ASSERT_NE(d, nullptr);
    streams.push_back(d);
    EXPECT_EQ(d->get_sample_size(), 8);
}

TEST_F(StreamSettings, OpenRefusals)
{
    EXPECT_EQ(ov_open_stream<float>(nullptr), nullptr);
    EXPECT_EQ(ov_get_error(), 50);
    EXPECT_STREQ(ov_get_error_string(), "invalid device");

    // A bootloader device can be opened, which separates this refusal (52) from that of a null
    // device (50).
    ovusb::EmulatedDeviceSpec boot;
    boot.productId = OV_PID_BOOTLOADER;
    plug(boot);
    ov_device* dev = open();
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(ov_open_stream<double>(dev), nullptr) << "a device without a sample rate";
    EXPECT_EQ(ov_get_error(), 52);
    EXPECT_EQ(ov_close_stream(nullptr), nullptr);
}

TEST_F(StreamSettings, Cutoff)
{
    OVStream<double>* s = openStream<double>();
    ASSERT_NE(s, nullptr);
    // Downsampling by 4 gives 80e6 / 4 = 20e6 samples per second, so the highest cutoff is 10e6.
    // The request for 30e6 is reduced to that and still returns 0.
    ASSERT_EQ(s->set_downsampling(4), 0);
    EXPECT_EQ(s->set_cutoff(30e6), 0);
    EXPECT_EQ(s->get_cutoff(), 10e6) << "clamped to the output Nyquist rate";
    EXPECT_EQ(s->set_cutoff(1e6), 0);
    EXPECT_EQ(s->get_cutoff(), 1e6);
    // NaN is in the list because it compares false with everything, so a plain "cutoff <= 0" test
    // would let it through. After each refusal the earlier 1e6 must still stand.
    for (double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(s->set_cutoff(bad), 48);
        EXPECT_STREQ(ov_get_error_string(), "cutoffs <= 0 invalid");
        EXPECT_EQ(s->get_cutoff(), 1e6);
    }
}

TEST_F(StreamSettings, DownsamplingAndDecimation)
{
    OVStream<float>* s = openStream<float>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->set_downsampling(3), 0);
    EXPECT_EQ(s->get_samplerate(), 80e6 / 3);
    EXPECT_EQ(s->set_downsampling(0), 48);
    EXPECT_STREQ(ov_get_error_string(), "invalid downsampling factor");
    // The factor was 3 before the refused 0, so a refusal here resets it to 1. set_decimation()
    // differs: its refused -1 below keeps the factor 4.
    EXPECT_EQ(s->get_downsampling(), 1) << "not the previous value";

    // The rows run in order on one stream, and each starts from what the previous one left. A
    // factor above 1 selects "fir" with a cutoff at 0.8 of the output Nyquist rate: for 4 that is
    // 0.8 * 10e6 = 8e6, for 10 it is 0.8 * 4e6 = 3.2e6. Factors 1 and 0 both switch the filter off
    // and leave the cutoff alone.
    const struct {
        int k;
        int rc;
        int downsampling;
        const char* filter;
        double cutoff;
    } rows[] = {
        {4, 0, 4, "fir", 8e6},
        {-1, 48, 4, "fir", 8e6},
        {1, 0, 1, "none", 8e6},
        {10, 0, 10, "fir", 3.2e6},
        {0, 0, 1, "none", 3.2e6},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(s->set_decimation(row.k), row.rc) << row.k;
        EXPECT_EQ(s->get_downsampling(), row.downsampling) << row.k;
        EXPECT_EQ(s->get_filter(), row.filter) << row.k;
        EXPECT_DOUBLE_EQ(s->get_cutoff(), row.cutoff) << row.k;
    }
    // Refused once more so that the message is read straight after its own failure, not after the
    // later rows.
    EXPECT_EQ(s->set_decimation(-1), 48);
    EXPECT_STREQ(ov_get_error_string(), "invalid decimation factor");
}

TEST_F(StreamSettings, CalibrationModes)
{
    OVStream<double>* s = openStream<double>();
    ASSERT_NE(s, nullptr);
    const ov_calibration p = pair1();

    // Mode names are case-sensitive, and a refused name leaves the mode as it was.
    EXPECT_EQ(s->set_calibration_mode("Auto"), 48);
    EXPECT_STREQ(ov_get_error_string(), "invalid calibration mode");
    EXPECT_EQ(s->get_calibration_mode(), "auto");

    // Selecting "auto" computes the pair at once, even though that mode was already set. At the
    // default exponent -6 it equals pair 1 unscaled.
    EXPECT_EQ(s->set_calibration_mode("auto"), 0);
    EXPECT_DOUBLE_EQ(s->get_calibration().scale, p.scale);
    EXPECT_DOUBLE_EQ(s->get_calibration().offset, p.offset);

    // Watts instead of microwatts.
    EXPECT_EQ(s->set_unit_exponent(0), 0);
    // Scale and offset are both multiplied by 10^(-6 - exponent), which is 1e-6 for exponent 0.
    EXPECT_DOUBLE_EQ(s->get_calibration().scale, p.scale * 1e-6);
    EXPECT_DOUBLE_EQ(s->get_calibration().offset, p.offset * 1e-6);

    EXPECT_EQ(s->set_calibration_mode(std::string("none")), 0);
    EXPECT_EQ(s->get_calibration().scale, 1.0);
    EXPECT_EQ(s->get_calibration().offset, 0.0);

    // A custom pair is kept exactly by a double stream.
    EXPECT_EQ(s->set_calibration(0.1, 1e-300), 0);
    EXPECT_EQ(s->get_calibration_mode(), "custom");
    EXPECT_EQ(s->get_calibration().scale, 0.1);
    EXPECT_EQ(s->get_calibration().offset, 1e-300);
    // The custom pair stays, but the exponent -3 is stored and shows up in the wavelength check at
    // the end.
    EXPECT_EQ(s->set_unit_exponent(-3), 0);
    EXPECT_EQ(s->get_calibration().scale, 0.1) << "a custom pair is left alone";
    EXPECT_EQ(s->refresh_calibration(), 0);
    EXPECT_EQ(s->get_calibration().scale, 0.1);

    // The wavelength recomputes the auto pair whatever the mode.
    EXPECT_EQ(s->set_calibration(ov_calibration{2, 1}), 0);
    // The auto pair replaces the custom scale 2 while the mode still reads "custom". With exponent
    // -3 the factor is 10^(-6 + 3) = 1e-3.
    EXPECT_EQ(s->set_wavelength(1550), 0);
    EXPECT_EQ(s->get_calibration_mode(), "custom");
    EXPECT_DOUBLE_EQ(s->get_calibration().scale, p.scale * 1e-3);
}

TEST_F(StreamSettings, WavelengthOutsideTheCurveKeepsThePair)
{
    OVStream<float>* s = openStream<float>();
    ASSERT_NE(s, nullptr);
    // 1300 differs from the default 1550, so the last check can tell a kept wavelength from one
    // reset to its default.
    ASSERT_EQ(s->set_wavelength(1300), 0);
    const ov_calibration before = s->get_calibration();
    EXPECT_GT(before.scale, 0.0);

    EXPECT_EQ(s->set_wavelength(2000), 48);
    EXPECT_STREQ(ov_get_error_string(), "wavelength out of range");
    EXPECT_EQ(s->get_calibration().scale, before.scale) << "never the zero pair";
    EXPECT_EQ(s->get_wavelength(), 1300.0);
}

TEST_F(StreamSettings, ValuesThatCannotCalibrateAreRefusedAndChangeNothing)
{
    OVStream<float>* s = openStream<float>();
    ASSERT_NE(s, nullptr);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Exponents 31 and -31 lie one step outside the accepted range, whose ends are tried after the
    // loop. 1e39 is finite as a double but exceeds the largest float, about 3.4e38, so this float
    // stream must refuse it.
    const struct {
        const char* what;
        std::function<int()> set;
        const char* message;
    } rows[] = {
        {"unit exponent INT_MAX", [&] { return s->set_unit_exponent(INT_MAX); }, "invalid unit exponent"},
        {"unit exponent INT_MIN", [&] { return s->set_unit_exponent(INT_MIN); }, "invalid unit exponent"},
        {"unit exponent 31", [&] { return s->set_unit_exponent(31); }, "invalid unit exponent"},
        {"unit exponent -31", [&] { return s->set_unit_exponent(-31); }, "invalid unit exponent"},
        {"wavelength NaN", [&] { return s->set_wavelength(nan); }, "invalid wavelength"},
        {"wavelength inf", [&] { return s->set_wavelength(inf); }, "invalid wavelength"},
        {"pair NaN, inf", [&] { return s->set_calibration(nan, inf); }, "invalid calibration"},
        {"scale -inf", [&] { return s->set_calibration(-inf, 0); }, "invalid calibration"},
        {"offset NaN", [&] { return s->set_calibration(ov_calibration{1, nan}); }, "invalid calibration"},
        {"scale beyond a float", [&] { return s->set_calibration(1e39, 0); }, "invalid calibration"},
    };
    // Each row sets up the same state again, so a value accepted by mistake cannot distort the
    // rows after it.
    for (const auto& row : rows) {
        ASSERT_EQ(s->set_calibration_mode("auto"), 0);
        ASSERT_EQ(s->set_unit_exponent(0), 0);
        ASSERT_EQ(s->set_wavelength(1300), 0);
        const ov_calibration before = s->get_calibration();
        EXPECT_EQ(row.set(), 48) << row.what;
        EXPECT_STREQ(ov_get_error_string(), row.message) << row.what;
        EXPECT_EQ(s->get_unit_exponent(), 0) << row.what;
        EXPECT_EQ(s->get_wavelength(), 1300.0) << row.what;
        EXPECT_EQ(s->get_calibration_mode(), "auto") << row.what;
        EXPECT_EQ(s->get_calibration().scale, before.scale) << row.what;
        EXPECT_EQ(s->get_calibration().offset, before.offset) << row.what;
    }
    // The ends of the SI prefixes still calibrate.
    EXPECT_EQ(s->set_unit_exponent(30), 0);
    // Exponent 30 scales by 1e-36, which must not underflow to zero in a float. Exponent -30
    // scales by 1e24, which must not overflow to infinity.
    EXPECT_GT(s->get_calibration().scale, 0.0);
    EXPECT_EQ(s->set_unit_exponent(-30), 0);
    EXPECT_TRUE(std::isfinite(s->get_calibration().scale));
}

TEST_F(StreamSettings, UnknownModelCannotCalibrateAutomatically)
{
    OVStream<float>* s = openStream<float>("QRD80-D2345-XC7");
    // The stream opens although an error is recorded, so a non-null result does not imply that
    // ov_get_error() is 0.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(ov_get_error(), 52) << "left by the peak-wavelength getter at open";
    // With no peak wavelength for the model the setting reads -1, and the pair stays at scale 1.
    EXPECT_EQ(s->get_wavelength(), -1.0);
    EXPECT_EQ(s->refresh_calibration(), 52);
    EXPECT_EQ(s->get_calibration().scale, 1.0);
    // Moving to "none" first makes it visible that the failed switch to "auto" leaves the mode
    // unchanged.
    EXPECT_EQ(s->set_calibration_mode("none"), 0);
    EXPECT_EQ(s->set_calibration_mode("auto"), 52);
    EXPECT_EQ(s->get_calibration_mode(), "none");
}

TEST_F(StreamSettings, FilterAndSkip)
{
    OVStream<float>* s = openStream<float>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->set_filter("Butterworth2"), 0) << "checked only when a run starts";
    EXPECT_EQ(s->get_filter(), "Butterworth2");
    EXPECT_EQ(s->set_skip_samples(1000), 0);
    EXPECT_EQ(s->get_skip_samples(), 1000u);
}
