/*
 * Checks the matrices that place spectrum data on the plot and the rule that thins out the trace.
 * A window holds the start and width of the visible part as fractions of the row, then the lowest
 * decade and the number of decades shown. data2screen takes bin and decades to clip coordinates
 * from -1 to 1, and screen2data takes clip coordinates back to a bin and a count of rows, so the
 * two are inverse in x but not in y.
 */
#include <gtest/gtest.h>

#include <QVector3D>

#include <cmath>

#include "SpectrumWindow.h"

namespace {

QVector3D map(const QMatrix4x4& m, double x, double y)
{
    return m.map(QVector3D(float(x), float(y), 0));
}

TEST(SpectrumWindow, DataToScreenPlacesBinsAndDecades)
{
    // Bins are placed by bin / (fsize - 1), so the last bin lies on the right edge: of 101 bins,
    // bin 25 is at 0.25, the left edge of a window that starts there. Vertically, -9 decades gives
    // (-9 + 15) / 12 = 0.5, clip 0.
    struct {
        SpectrumWindow w;
        qint64 fsize;
        double bin, decades, cx, cy;
    } cases[] = {
        {{0, 1, 0, 1}, 101, 0, 0, -1, -1},
        {{0, 1, 0, 1}, 101, 100, 1, 1, 1},
        {{0, 1, 0, 1}, 101, 50, 0.5, 0, 0},
        {{0.25, 0.5, 0, 1}, 101, 25, 0, -1, -1},  /* bins 25 to 75 across the plot */
        {{0.25, 0.5, 0, 1}, 101, 75, 0, 1, -1},
        {{0, 1, -15, 12}, 11, 5, -9, 0, 0},       /* decades -15 to -3 */
        {{0, 1, -15, 12}, 11, 5, -3, 0, 1},
    };
    for (const auto& c : cases) {
        const QVector3D p = map(c.w.data2screen(c.fsize), c.bin, c.decades);
        EXPECT_NEAR(p.x(), c.cx, 1e-5) << "bin " << c.bin;
        EXPECT_NEAR(p.y(), c.cy, 1e-5) << "decades " << c.decades;
    }
}

TEST(SpectrumWindow, ScreenToDataGivesBinsAndRowsBack)
{
    // The bottom edge is 0 rows back and the top edge tsize - 1, so the middle of 256 rows is
    // 127.5.
    struct {
        SpectrumWindow w;
        qint64 fsize, tsize;
        double cx, cy, bin, rowsBack;
    } cases[] = {
        {{0, 1, 0, 1}, 101, 256, -1, -1, 0, 0},
        {{0, 1, 0, 1}, 101, 256, 1, 1, 100, 255},
        {{0.25, 0.5, 0, 1}, 101, 256, -1, 0, 25, 127.5},
        {{0.25, 0.5, 0, 1}, 101, 256, 1, 0, 75, 127.5},
    };
    for (const auto& c : cases) {
        const QVector3D p = map(c.w.screen2data(c.fsize, c.tsize), c.cx, c.cy);
        EXPECT_NEAR(p.x(), c.bin, 1e-4);
        EXPECT_NEAR(p.y(), c.rowsBack, 1e-4);
    }
}

TEST(SpectrumWindow, TheTwoMatricesAgreeOnBins)
{
    const SpectrumWindow w{0.1, 0.3, -12, 6};
    const QVector3D clip = map(w.data2screen(4097), 1000, -9);
    const QVector3D back = map(w.screen2data(4097, 256), clip.x(), clip.y());
    EXPECT_NEAR(back.x(), 1000, 1e-2);
}

TEST(SpectrumWindow, SingleBinStaysFinite)
{
    const SpectrumWindow w;
    // With one bin fsize - 1 is 0, and dividing by it would put infinities or NaN into the matrix.
    const QVector3D p = map(w.data2screen(1), 0, 0.5);
    EXPECT_TRUE(std::isfinite(p.x()));
    EXPECT_TRUE(std::isfinite(map(w.screen2data(1, 1), 1, 1).x()));
}

TEST(SpectrumWindow, TraceDecimation)
{
    // Bins per pixel are fsize * dx / width, and the skip is a quarter of that rounded down, at
    // least 1, which leaves about four vertices a pixel: 30721 * 0.5 / 600 = 25.6 gives skip 6.
    struct {
        qint64 fsize;
        double dx, widthPx, binsPerPixel;
        int skip;
        qint64 vertices;
    } cases[] = {
        {(1 << 17) + 1, 1, 1000, 131.073, 32, 4096},
        {1001, 1, 1000, 1.001, 1, 1001},
        {4001, 1, 1000, 4.001, 1, 4001},
        {30721, 0.5, 600, 25.6008, 6, 5120},
        {30721, 1, 0, 0, 1, 30721},  /* a plot without width: nothing to decimate for */
        {30721, 1, -3, 0, 1, 30721},
    };
    for (const auto& c : cases) {
        const SpectrumWindow w{0, c.dx, 0, 1};
        const double bpp = w.binsPerPixel(c.fsize, c.widthPx);
        EXPECT_NEAR(bpp, c.binsPerPixel, 1e-3) << c.fsize << " bins on " << c.widthPx;
        const int skip = SpectrumWindow::traceSkip(bpp);
        EXPECT_EQ(skip, c.skip);
        EXPECT_EQ(c.fsize / skip, c.vertices);
    }
}

} // namespace
