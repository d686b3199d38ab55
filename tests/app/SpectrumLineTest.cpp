// The spectrum of a sine in the real main view, read off the screen: its line
// stands at the same height whether a side-bar tab narrows the plot or not,
// while acquiring and after stopping; the demonstration's line, a few pixels
// from the plot's left edge under the power axis's title, shows whole.
#include <QImage>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ProgramRig.h"
#include "transport/EmulatorConfig.h"

namespace {

constexpr int kBound = ProgramRig::kBound;

// A sine on the emulated detector, and where its spectrum's line and floor
// are read.
struct Signal {
    const char* detector;
    double rate;
    double line;
    int near;                     // columns either side of the line's that it may light
    std::vector<double> floorAt;  // frequencies away from the line and its harmonics
};

// A 200-kHz sine with a little noise at 2 MS/s.
const Signal kSine = {"signal=sine,rate=2000000,freq=200000,amplitude=4096,noise=20", 2e6, 200e3, 2,
                      {330e3, 350e3, 370e3, 730e3, 750e3, 770e3}};
// The demonstration's sine (scripts/run-demo) at a tenth of its rate: the
// same picture. Its line lies left of the glyphs of the power axis's title,
// two columns further on.
const Signal kDemo = {"signal=sine,rate=8000000,freq=2e4,noise=8", 8e6, 2e4, 1,
                      {1.013e6, 1.537e6, 2.271e6, 2.719e6, 3.131e6, 3.573e6}};

class SpectrumLine : public ProgramRig {
protected:
    virtual const Signal& signal() const { return kSine; }

    void SetUp() override
    {
        std::vector<ovusb::EmulatedDeviceSpec> devices;
        std::string error;
        ASSERT_TRUE(ovusb::parseEmulatorConfig(signal().detector, &devices, &error)) << error;
        backend = std::make_shared<ovusb::EmulatedBackend>(devices);
        ovusb::setBackend(backend);
    }

    QQuickItem* plot() const { return qobject_cast<QQuickItem*>(spectrum()); }

    // Opens the side bar on a tab, or closes it with -1, and waits until the
    // plot has its new width.
    void sideBar(int tab)
    {
        QObject* bar = byId("sidebar");
        const double before = plot()->width();
        bar->setProperty("tab_selected", tab);
        QMetaObject::invokeMethod(bar, "tabClicked");
        const bool opening = tab >= 0;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return opening ? plot()->width() <= before - 300 : plot()->width() >= before + 300; }, kBound))
            << "the plot did not change its width";
        double settled = -1;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const bool still = plot()->width() == settled;
                settled = plot()->width();
                return still;
            },
            kBound));
    }

    // The height, in the plot's decades, of the top of the trace over the
    // columns a frequency spans, and where the plot is on the screen.
    struct Reading {
        double line;
        double floor;
        double width;
    };

    // The trace is grey and drawn over the waterfall, whose colours have no
    // red: the topmost pixel with red in a column is the trace's top.
    static double topOf(const QImage& shot, const QRect& rect, int x)
    {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            if (qRed(shot.pixel(x, y)) > 40)
                return y;
        return -1;
    }

    Reading read(const char* name)
    {
        QQuickItem* p = plot();
        const QImage shot = window->grabWindow();
        shot.save(QStringLiteral(TESSIVANE_SCREENSHOT_DIR "/spectrum_line_%1.png").arg(QLatin1String(name)));
        const QRectF scene = p->mapRectToScene(QRectF(0, 0, p->width(), p->height()));
        const qreal ratio = window->devicePixelRatio();
        const QRect rect(int(scene.x() * ratio), int(scene.y() * ratio), int(scene.width() * ratio),
                         int(scene.height() * ratio));
        const double fsize = spectrum()->property("fsize").toDouble();
        const double x0 = spectrum()->property("x0").toDouble();
        const double dx = spectrum()->property("dx").toDouble();
        const double y0 = spectrum()->property("y0").toDouble();
        const double dy = spectrum()->property("dy").toDouble();
        const double ftsize = 2 * (fsize - 1);
        auto column = [&](double hz) {
            return rect.x() + ((hz / signal().rate * ftsize) / (fsize - 1) - x0) / dx * rect.width();
        };
        auto decades = [&](double row) { return y0 + dy * (1 - (row - rect.y()) / rect.height()); };

        // The line: the highest top within two pixels of its column.
        double lineTop = rect.bottom();
        const int at = int(std::floor(column(signal().line)));
        for (int x = at - signal().near; x <= at + signal().near; ++x) {
            const double top = topOf(shot, rect, x);
            if (top >= 0)
                lineTop = std::min(lineTop, top);
        }
        // The floor: the median top between the grid's frequencies, away
        // from the line and its harmonics.
        std::vector<double> tops;
        for (double hz : signal().floorAt) {
            const double top = topOf(shot, rect, int(std::lround(column(hz))));
            if (top >= 0)
                tops.push_back(top);
        }
        EXPECT_FALSE(tops.empty()) << name << ": no trace between the lines";
        std::sort(tops.begin(), tops.end());
        const double floorTop = tops.empty() ? rect.bottom() : tops[tops.size() / 2];
        return {decades(lineTop), decades(floorTop), double(rect.width())};
    }
};

}  // namespace

TEST_F(SpectrumLine, StandsAtTheSameHeightWithTheSideBarOpenOrClosed)
{
    start();
    ASSERT_TRUE(src()->property("connected").toBool());
    ASSERT_EQ(src()->property("rate").toDouble(), kSine.rate);
    ASSERT_TRUE(playOnSpaceUntilBothPlotsFill());
    ASSERT_TRUE(QTest::qWaitFor([&] { return spectrum()->property("nfilled").toInt() >= 6; }, kBound));

    const Reading closed = read("closed");
    sideBar(3);
    const Reading open = read("open");
    ASSERT_LT(open.width, closed.width);

    // Stopped: the plot keeps its rows, and draws them the same way.
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !src()->property("running").toBool(); }, kBound));
    const Reading stoppedOpen = read("stopped_open");
    sideBar(-1);
    const Reading stoppedClosed = read("stopped_closed");

    const struct {
        const char* name;
        Reading reading;
    } readings[] = {{"closed", closed}, {"open", open}, {"stopped, open", stoppedOpen}, {"stopped, closed", stoppedClosed}};
    for (const auto& r : readings) {
        SCOPED_TRACE(r.name);
        std::printf("%s: line %.2f floor %.2f width %.0f\n", r.name, r.reading.line, r.reading.floor, r.reading.width);
        // The line stands well above the noise: it is the line that was found.
        EXPECT_GT(r.reading.line - r.reading.floor, 2.0) << "line " << r.reading.line << ", floor " << r.reading.floor;
        EXPECT_NEAR(r.reading.line, closed.line, 1.0);
    }
}

namespace {

class DemoSpectrum : public SpectrumLine {
protected:
    const Signal& signal() const override { return kDemo; }
};

}  // namespace

// Its line falls about six pixels from the plot's left edge, across the
// power axis's title: the title's outline leaves the line showing, up to
// its top, well above the floor.
TEST_F(DemoSpectrum, TheLineShowsBesideThePowerAxisTitle)
{
    start();
    ASSERT_TRUE(playOnSpaceUntilBothPlotsFill());
    ASSERT_TRUE(QTest::qWaitFor([&] { return spectrum()->property("nfilled").toInt() >= 6; }, kBound));
    const Reading demo = read("demo");
    std::printf("demo: line %.2f floor %.2f\n", demo.line, demo.floor);
    EXPECT_GT(demo.line - demo.floor, 3.0) << "line " << demo.line << ", floor " << demo.floor;
}
