// The data trace at its default view length, as a program that makes the
// item and sets nothing else would show it: a whole line of 1.3 M samples
// across the plot. Under Xvfb this draws with a software rasterizer.
#include "Datashader.h"
#include "MultiReadBuffer.h"
#include "PlotWindow.h"

#include <QElapsedTimer>
#include <QOpenGLContext>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;

TEST(DatashaderDefaultView, AWholeLineOfASlowSineIsDrawnAcrossThePlot)
{
    PlotWindow w;
    ASSERT_TRUE(w.exposed());
    MultiReadBuffer ring;
    ring.setNpointers(2);
    ring.setSize(10240 * 130);
    ring.setFramesize(10240);
    auto* plot = w.place<Datashader>();
    plot->setInbuff(&ring);
    plot->setBuffpointer(1);
    plot->setFramesize(10240);
    plot->setDy(2.0);
    ASSERT_TRUE(w.renderFrame());
    EXPECT_EQ(plot->viewlen(), 1310720u) << "the default view is the whole line";

    /* 20 periods of a sine of amplitude 0.5 over the line: neighbouring
     * samples lie far closer together than a pixel. */
    std::vector<float> samples(1310720);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(0.5 * std::sin(2 * kPi * 20.0 * double(i) / double(samples.size())));
    ASSERT_EQ(feedRing(ring, samples), samples.size());
    ASSERT_TRUE(w.renderUntil([&] { return ring.getSize(1) == 0; }));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(w.renderFrame());
    const qint64 frameMs = clock.elapsed();
    const QImage image = w.grab();
    image.save("datashader_default_view.png");
    const QRgb background = PlotWindow::background(image);

    EXPECT_GE(columnsWithTrace(image, 1, 399, background), 390);
    /* The crests and troughs: 20 periods over 400 pixels, a period 20 wide. */
    const double top = (1.0 - 0.5) / 2.0 * 300.0;
    const double bottom = (1.0 + 0.5) / 2.0 * 300.0;
    int crests = 0;
    int troughs = 0;
    for (int x = 0; x < 400; ++x) {
        for (int y = 0; y < 300; ++y) {
            const QRgb c = image.pixel(x, y);
            if (std::abs(qRed(c) - qRed(background)) + std::abs(qGreen(c) - qGreen(background)) +
                    std::abs(qBlue(c) - qBlue(background)) <= 24)
                continue;
            crests += std::abs(y - top) < 3;
            troughs += std::abs(y - bottom) < 3;
        }
    }
    EXPECT_GE(crests, 20);
    EXPECT_GE(troughs, 20);
    /* A figure, not a bound: a loaded machine may take its time. */
    std::printf("one frame of the whole line: %lld ms\n", static_cast<long long>(frameMs));
}

} // namespace
