// The responsivity pictures that the program ships, checked against the
// device library's curves through the Data tab's own click mapping: a click
// on a pixel column gives a wavelength, and the curve drawn in that column
// must stand at that wavelength's responsivity.
#include <QFile>
#include <QImage>
#include <QJSEngine>
#include <QJSValue>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>

#include "ov.h"
#include "transport/EmulatedBackend.h"

namespace {

struct Picture {
    int peak;
    const char* serial;
    const char* resource;
};

void PrintTo(const Picture& p, std::ostream* os)
{
    *os << p.peak << " nm";
}

const Picture pictures[] = {
    {760, "QRD80-S2345-VC7", ":/images/responsivity_760nm.jpg"},
    {900, "QRD80-D2345-NF7", ":/images/responsivity_900nm.jpg"},
    {1550, "QRD80-D2345-IC7", ":/images/responsivity_1550nm.jpg"},
};

// The curve's blue, as opposed to the black axes and the grey grid.
bool onCurve(QRgb c)
{
    return qBlue(c) > qRed(c) + 60 && qBlue(c) > qGreen(c) + 40;
}

class ResponsivityPicture : public ::testing::TestWithParam<Picture> {
protected:
    void SetUp() override
    {
        QFile file(QStringLiteral(":/qml/SideBar/responsivity.js"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        text.replace(QStringLiteral(".pragma library"), QString());
        ASSERT_FALSE(engine.evaluate(text).isError());
        backend = std::make_shared<ovusb::EmulatedBackend>();
        ovusb::EmulatedDeviceSpec desc;
        desc.serial = GetParam().serial;
        backend->plug(desc);
        ovusb::setBackend(backend);
        dev = ov_open_device();
        ASSERT_TRUE(dev);
        ASSERT_EQ(ov_get_peak_responsivity(dev), GetParam().peak);
        row = call("plot", {GetParam().peak});
        ASSERT_TRUE(row.isObject());
        ASSERT_TRUE(image.load(QString::fromLatin1(GetParam().resource)));
    }
    void TearDown() override
    {
        if (dev)
            ov_close_device(dev);
        ovusb::setBackend(nullptr);
    }

    QJSValue call(const char* name, const QJSValueList& args)
    {
        return engine.globalObject().property(QString::fromLatin1(name)).call(args);
    }
    double number(const char* name) { return engine.globalObject().property(name).toNumber(); }

    QJSEngine engine;
    std::shared_ptr<ovusb::EmulatedBackend> backend;
    ov_device* dev = nullptr;
    QJSValue row;
    QImage image;
};

}  // namespace

TEST_P(ResponsivityPicture, HasTheReferenceSizeAndAxesBox)
{
    EXPECT_EQ(image.width(), number("image_w"));
    EXPECT_EQ(image.height(), number("image_h"));
    const int left = static_cast<int>(number("x_start_pixel"));
    const int right = row.property("x_end_pixel").toInt();
    const int top = static_cast<int>(number("y_end_pixel"));
    const int bottom = static_cast<int>(number("y_start_pixel"));
    // The frame's dark lines lie on exactly these columns and rows.
    for (int y = top + 5; y < bottom - 5; y += 10) {
        EXPECT_LT(qGray(image.pixel(left, y)), 100) << "left edge, row " << y;
        EXPECT_LT(qGray(image.pixel(right, y)), 100) << "right edge, row " << y;
        EXPECT_GT(qGray(image.pixel(left - 4, y)), 150) << "outside the left edge, row " << y;
    }
    for (int x = left + 5; x < right - 5; x += 10) {
        EXPECT_LT(qGray(image.pixel(x, top)), 100) << "top edge, column " << x;
        EXPECT_GT(qGray(image.pixel(x, top - 2)), 150) << "above the top edge, column " << x;
        EXPECT_LT(qGray(image.pixel(x, bottom)), 100) << "bottom edge, column " << x;
    }
}

TEST_P(ResponsivityPicture, ColumnClickedShowsThatWavelengthsResponsivity)
{
    const int w = image.width();
    const int h = image.height();
    const int left = static_cast<int>(number("x_start_pixel"));
    const int right = row.property("x_end_pixel").toInt();
    const int top = static_cast<int>(number("y_end_pixel"));
    const int bottom = static_cast<int>(number("y_start_pixel"));
    int checked = 0;
    for (int col = left + 2; col < right - 2; ++col) {
        // The tab's mouse area reads round(px2x(pixel)) nm at a column's centre.
        const double wl = std::round(call("px2x", {row, w, col + 0.5}).toNumber());
        const double percent = 100 * ov_get_rel_responsivity(dev, wl);
        if (percent < 1 || percent > 109)
            continue;  // on the frame or beyond it
        const double expected = call("y2px", {h, percent}).toNumber();
        int first = -1;
        int last = -1;
        for (int y = top + 1; y < bottom; ++y)
            if (onCurve(image.pixel(col, y))) {
                if (first < 0)
                    first = y;
                last = y;
            }
        ASSERT_GE(first, 0) << "no curve in column " << col << " (" << wl << " nm)";
        // Within the rows the curve covers there, give or take its width and
        // the rounding of the wavelength to whole nm.
        const double slack = 2.0 + std::abs(call("y2px", {h, 100 * ov_get_rel_responsivity(dev, wl + 1)})
                                                .toNumber() -
                                            expected);
        EXPECT_GE(expected, first - slack) << "column " << col << ", " << wl << " nm";
        EXPECT_LE(expected, last + 1 + slack) << "column " << col << ", " << wl << " nm";
        ++checked;
    }
    EXPECT_GT(checked, (right - left) / 2);
}

TEST_P(ResponsivityPicture, PeakIsDrawnAtOneHundredPercent)
{
    const int w = image.width();
    const int h = image.height();
    const double x = call("x2px", {row, w, GetParam().peak}).toNumber();
    const double y = call("y2px", {h, 100}).toNumber();
    const int col = static_cast<int>(std::floor(x));
    bool found = false;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            found = found || onCurve(image.pixel(col + dx, static_cast<int>(std::floor(y)) + dy));
    EXPECT_TRUE(found) << "no curve near (" << x << ", " << y << ")";
    // And back: the peak's column reads as the peak wavelength.
    EXPECT_NEAR(call("px2x", {row, w, x}).toNumber(), GetParam().peak, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Peaks, ResponsivityPicture, ::testing::ValuesIn(pictures),
                         [](const ::testing::TestParamInfo<Picture>& info) {
                             return "nm" + std::to_string(info.param.peak);
                         });
