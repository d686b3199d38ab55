/*
 * Checks what the library reports from a detector's stored information: version, product name,
 * calibration pairs and responsivity by wavelength. Tests plug in an emulated detector whose
 * serial number selects the model, change its information block if needed, open it and call the
 * getters. Relative calibration joins the two halves, dividing a stored pair by the responsivity
 * at a wavelength. Loops unplug each detector before the next one, so that open finds the right
 * device.
 */
#include <cmath>
#include <cstring>

#include "EmulatorFixture.h"
#include "LastError.h"
#include "Responsivity.h"

// The pairs are numbered so that a result shows its origin: a scale of 3 with an offset of 103 can
// only be pair 3.
class InfoBlock : public EmulatorFixture {
protected:
    // Opens a detector whose pairs are (k, 100 + k) for pair k = 1..6.
    ov_device* openWithPairs(const char* serial)
    {
        detector = plug(withSerial(serial));
        ov_fw_devinfo info = detector->infoBlock();
        for (int k = 1; k <= 6; ++k) {
            // Pairs lie one after another as scale, offset; pair 3 takes elements 4 and 5. The
            // block is stored before opening, so the values are in place whenever the library
            // reads them.
            info.calibration[2 * (k - 1)] = static_cast<float>(k);
            info.calibration[2 * (k - 1) + 1] = static_cast<float>(100 + k);
        }
        detector->setInfoBlock(info);
        return open();
    }
    std::shared_ptr<ovusb::EmulatedDetector> detector;
};

TEST_F(InfoBlock, Getters)
{
    ovusb::EmulatedDeviceSpec desc = withSerial("QRD80-S2345-NF1");
    desc.firmware = {1, 0, 1};
    desc.sampleRate = 40000000;
    plug(desc);
    ov_device* dev = open();
    ASSERT_NE(dev, nullptr);
    // One number per version: 1 * 65536 + 1 for 1.0.1.
    EXPECT_EQ(ov_get_fwversion_int(dev), 65537);
    const ov_version_triple v = ov_get_fwversion(dev);
    EXPECT_EQ(v.major * 100 + v.minor * 10 + v.patch, 101);
    EXPECT_EQ(ov_get_samplerate(dev), 40000000u);
    EXPECT_EQ(ov_get_adcbits(dev), 14);
    EXPECT_EQ(ovdev_is_balanced(dev), 0);
    EXPECT_EQ(ov_get_peak_responsivity(dev), 900);
    EXPECT_STREQ(ov_get_product(dev), "QRD80 900nm FS");
}

// One call serves values of different types, and the selector decides what is written: a string,
// three version bytes, one byte, a 16-bit or 32-bit number, or two floats. The caller must supply
// a buffer that fits.
TEST_F(InfoBlock, ValueSelectors)
{
    ov_device* dev = openWithPairs("QRD80-D2345-IC7");
    ASSERT_NE(dev, nullptr);
    // The product string read first needs 25 bytes with its terminator.
    uint8_t out[32];

    ASSERT_EQ(ov_get_value(dev, OV_VALUE_PRODUCT, out), 0);
    EXPECT_STREQ(reinterpret_cast<char*>(out), "QRD80 Balanced 1550nm FC");
    ASSERT_EQ(ov_get_value(dev, OV_VALUE_FWVERSION, out), 0);
    EXPECT_EQ(out[0] * 100 + out[1] * 10 + out[2], 102);
    uint32_t rate = 0;
    ASSERT_EQ(ov_get_value(dev, OV_VALUE_SAMPLERATE, &rate), 0);
    EXPECT_EQ(rate, 80000000u);
    ASSERT_EQ(ov_get_value(dev, OV_VALUE_ADCBITS, out), 0);
    EXPECT_EQ(out[0], 14);
    uint16_t id = 0;
    ASSERT_EQ(ov_get_value(dev, OV_VALUE_USBVID, &id), 0);
    EXPECT_EQ(id, OV_VID);
    ASSERT_EQ(ov_get_value(dev, OV_VALUE_USBPID, &id), 0);
    EXPECT_EQ(id, OV_PID_DETECTOR);
    for (int k = 1; k <= 4; ++k) {
        float pair[2];
        // The selectors of the four pairs are consecutive, so the pair number can be added to the
        // first.
        ASSERT_EQ(ov_get_value(dev, OV_VALUE_CALIBRATION1 + k - 1, pair), 0);
        EXPECT_EQ(pair[0], k);
        EXPECT_EQ(pair[1], 100 + k);
    }

    // Plants a known error. The selector call returns 48 but must not store it.
    ov_set_error(33);
    EXPECT_EQ(ov_get_value(dev, 5, out), 48);
    EXPECT_EQ(ov_get_error(), 33) << "an unknown selector leaves the last error";
}

// A single detector takes types 0 to 3 as pairs 1 to 4, and type 4 follows the gain pin: high
// selects pair 1, low pair 2. A balanced one refuses 0 to 3 and accepts 4 to 10, where 4 and 5
// share pair 1 and the order is not straight: 6 gives pair 3 and 7 gives pair 2.
TEST_F(InfoBlock, CalibrationTypeSelectsPair)
{
    const struct {
        const char* serial;
        int gain;  // level of the gain pin (single detector)
        int type;
        int pair;  // 0: unsupported
    } rows[] = {
        {"QRD80-S2345-IC7", 1, 0, 1}, {"QRD80-S2345-IC7", 1, 1, 2}, {"QRD80-S2345-IC7", 1, 2, 3},
        {"QRD80-S2345-IC7", 1, 3, 4}, {"QRD80-S2345-IC7", 1, 4, 1}, {"QRD80-S2345-IC7", 0, 4, 2},
        {"QRD80-S2345-IC7", 1, 5, 0}, {"QRD80-S2345-IC7", 1, -1, 0},
        {"QRD80-D2345-IC7", 0, 0, 0}, {"QRD80-D2345-IC7", 0, 3, 0}, {"QRD80-D2345-IC7", 0, 4, 1},
        {"QRD80-D2345-IC7", 0, 5, 1}, {"QRD80-D2345-IC7", 0, 6, 3}, {"QRD80-D2345-IC7", 0, 7, 2},
        {"QRD80-D2345-IC7", 0, 8, 4}, {"QRD80-D2345-IC7", 0, 9, 5}, {"QRD80-D2345-IC7", 0, 10, 6},
        {"QRD80-D2345-IC7", 0, 11, 0},
    };
    for (const auto& row : rows) {
        ov_device* dev = openWithPairs(row.serial);
        ASSERT_NE(dev, nullptr);
        // The gain column has no meaning for balanced detectors, so their pin is left alone.
        if (!ovdev_is_balanced(dev))
            detector->setPin(OV_PIN_HIGHGAIN, static_cast<uint8_t>(row.gain));
        const ov_calibration c = ov_get_calibration(dev, row.type);
        if (row.pair == 0) {
            // A refused type gives a zero scale, which no stored pair here has.
            EXPECT_EQ(c.scale, 0.0) << row.serial << " type " << row.type;
            EXPECT_EQ(ov_get_error(), 48);
            EXPECT_STREQ(ov_get_error_string(), "unsupported calibration type");
        } else {
            EXPECT_EQ(c.scale, row.pair) << row.serial << " type " << row.type;
            EXPECT_EQ(c.offset, 100 + row.pair);
            // Must hold even though some rows follow a refused one.
            EXPECT_EQ(ov_get_error(), 0);
        }
        backend->unplug(detector);
    }
}

// A pair that was never filled in must not turn readings into zero or NaN, so it reads as scale 1
// and offset 0.
TEST_F(InfoBlock, ZeroAndErasedPairsReadAsUnity)
{
    ov_fw_devinfo info{};
    for (int erased = 0; erased < 2; ++erased) {
        auto det = plug();
        info = det->infoBlock();
        // Eight bytes are the two floats of pair 1. All bits set make each float a NaN.
        std::memset(&info.calibration[0], erased ? 0xFF : 0x00, 8);
        det->setInfoBlock(info);
        ov_device* dev = open();
        ASSERT_NE(dev, nullptr);
        const ov_calibration c = ov_get_calibration(dev, 4);
        EXPECT_EQ(c.scale, 1.0);
        EXPECT_EQ(c.offset, 0.0);
        backend->unplug(det);
    }
}

TEST_F(InfoBlock, UnreadableGainSwitch)
{
    ov_device* dev = openWithPairs("QRD80-S2345-IC7");
    ASSERT_NE(dev, nullptr);
    // Set after opening, so the single stall is left for the pin read that type 4 needs on this
    // detector. Without the gain level no pair can be chosen, and the result is zero with an error
    // rather than a guess.
    detector->injectFault({OV_REQ_READ_PIN, {}, ovusb::FaultKind::Stall, 0, 1});
    const ov_calibration c = ov_get_calibration(dev, 4);
    EXPECT_EQ(c.scale, 0.0);
    EXPECT_EQ(c.offset, 0.0);
    EXPECT_EQ(ov_get_error(), -1);
    EXPECT_STREQ(ov_get_error_string(), "unable to read gain mode");
}

// Responsivity is relative to the peak, so it is 1 there, and a NaN wavelength gives 1 as well.
// Outside the curve it is 0. The 1550-nm curve includes its start at 900 and is 0 again at 1700.
TEST_F(InfoBlock, ResponsivityCurves)
{
    // The 1550-nm curve's fourth segment, evaluated independently.
    const double fourth[] = {3.25734210186e-16, -1.79833322567e-12, 2.22758450781e-09,
                             3.33591989148e-06, -0.0055697313368,   -10.7072300801,
                             24277.1067482,     -12412289.6104};
    double at16623 = 0;
    // Coefficients run from the seventh power down to the constant term, so element i goes with
    // power 7 - i.
    for (int i = 0; i <= 7; ++i)
        at16623 += fourth[i] * std::pow(1662.3, 7 - i);

    const struct {
        const char* serial;
        double wavelength;
        double expected;
    } rows[] = {
        {"QRD80-D2345-IC7", 1550.0, 1.0},
        {"QRD80-D2345-IC7", NAN, 1.0},
        {"QRD80-D2345-IC7", 899.9, 0.0},
        {"QRD80-D2345-IC7", 900.0, 0.12589277201084315},
        {"QRD80-D2345-IC7", 1700.0, 0.0},
        {"QRD80-D2345-IC7", 1662.3, at16623},
        {"QRD80-D2345-NC7", 900.0, 1.0},
        {"QRD80-D2345-NC7", 1070.0, 0.0},
        {"QRD80-D2345-NC7", 399.0, 0.0},
        {"QRD80-D2345-VC7", 1000.0, 0.0},
        {"QRD80-D2345-VC7", 400.0, 0.2846346675390823},
    };
    for (const auto& row : rows) {
        auto det = plug(withSerial(row.serial));
        ov_device* dev = open();
        ASSERT_NE(dev, nullptr);
        EXPECT_NEAR(ov_get_rel_responsivity(dev, row.wavelength), row.expected, 1e-12)
            << row.serial << " at " << row.wavelength;
        backend->unplug(det);
    }
}

// With no curve the responsivity is infinite, not 0, because 0 is a valid answer for a wavelength
// outside a known curve. The relative calibration then fails with the same code 52 and a zero
// pair.
TEST_F(InfoBlock, UnknownModelHasNoResponsivity)
{
    plug(withSerial("QRD80-D2345-XC7"));
    ov_device* dev = open();
    ASSERT_NE(dev, nullptr);
    EXPECT_EQ(ov_get_peak_responsivity(dev), -1);
    EXPECT_EQ(ov_get_error(), 52);
    EXPECT_TRUE(std::isinf(ov_get_rel_responsivity(dev, 1550)));
    const ov_calibration c = ov_get_rel_calibration(dev, 4, 1550);
    EXPECT_EQ(c.scale, 0.0);
    EXPECT_EQ(c.offset, 0.0);
    EXPECT_EQ(ov_get_error(), 52);
}

TEST_F(InfoBlock, RelativeCalibration)
{
    ov_device* dev = openWithPairs("QRD80-D2345-IC7");
    ASSERT_NE(dev, nullptr);
    const double r = ov_get_rel_responsivity(dev, 1300.0);
    // The responsivity passes through a float before the division. The comparisons below are
    // exact, so the expected factor has to be rounded the same way.
    const double f = 1.0 / static_cast<double>(static_cast<float>(r));
    const ov_calibration c = ov_get_rel_calibration(dev, 4, 1300.0);
    // Type 4 on a balanced detector is pair 1, (1, 101), and both parts are scaled by the factor.
    EXPECT_EQ(c.scale, 1.0 * f);
    EXPECT_EQ(c.offset, 101.0 * f);

    // At the peak the responsivity is 1, so the pair comes back unchanged.
    const ov_calibration peak = ov_get_rel_calibration(dev, 4, 1550.0);
    EXPECT_EQ(peak.scale, 1.0);
    EXPECT_EQ(peak.offset, 101.0);
}

// The factor is 1 divided by the responsivity, so a value of 0 or below would give an infinite or
// negative scale. Such wavelengths are refused with a zero pair.
TEST_F(InfoBlock, WavelengthOutsideTheCurveIsRefused)
{
    const struct {
        const char* serial;
        double wavelength;
    } rows[] = {
        {"QRD80-D2345-VC7", 1000.0},   // responsivity 0
        {"QRD80-D2345-IC7", 1699.99},  // the curve dips below 0 just before its end
        {"QRD80-D2345-IC7", 2000.0},
    };
    for (const auto& row : rows) {
        auto det = plug(withSerial(row.serial));
        ov_device* dev = open();
        ASSERT_NE(dev, nullptr);
        const ov_calibration c = ov_get_rel_calibration(dev, 4, row.wavelength);
        EXPECT_EQ(c.scale, 0.0) << row.wavelength;
        EXPECT_EQ(c.offset, 0.0);
        EXPECT_EQ(ov_get_error(), 48);
        EXPECT_STREQ(ov_get_error_string(), "wavelength out of range");
        backend->unplug(det);
    }
}

// The second argument is the degree, one less than the number of coefficients: 2 * 9 - 3 * 3 + 1 =
// 10. Degree 0 uses only the first coefficient.
TEST(Polynomial, EvaluatesHighestPowerFirst)
{
    const double c[] = {2.0, -3.0, 1.0};  // 2x^2 - 3x + 1
    EXPECT_EQ(ov_eval_polynomial(c, 2, 3.0), 10.0);
    EXPECT_EQ(ov_eval_polynomial(c, 0, 3.0), 2.0);
}
