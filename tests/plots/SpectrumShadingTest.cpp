#include <gtest/gtest.h>

#include <cmath>

#include "SpectrumShading.h"

namespace {

TEST(SpectrumShading, WaterfallColourFollowsTheDecadesAndSaturates)
{
    struct {
        double y0, dy, scaler;
        bool perRootHz;
        double c;
        double green, blue;
    } cases[] = {
        {-15, 12, 1, true, 0, 0, 0},          /* exactly zero: black */
        {-15, 12, 1, false, 1e-9, 0.3, 0.5},  /* (-9 + 15) / 12 = 0.5 */
        {-15, 12, 1, true, 1e-18, 0.3, 0.5},  /* per root hertz: half the decades */
        {-15, 12, 0.1, false, 1e-9, 0.03, 0.05},
        {-15, 12, 2, false, 1e-9, 0.6, 1},    /* blue saturates first */
        {-15, 12, 2, false, 1e3, 1, 1},
        {-15, 12, 1, false, 1e-20, 0, 0},     /* below the window */
        {-15, 12, 1, false, -1e-9, 0.3, 0.5}, /* the magnitude counts */
    };
    for (const auto& c : cases) {
        const SpectrumShading s{c.y0, c.dy, c.perRootHz, c.scaler};
        const QColor col = s.waterfallColour(c.c);
        EXPECT_EQ(col.redF(), 0);
        EXPECT_NEAR(col.greenF(), c.green, 1e-4) << c.c;
        EXPECT_NEAR(col.blueF(), c.blue, 1e-4) << c.c;
        EXPECT_EQ(col.alphaF(), 1);
    }
}

TEST(SpectrumShading, WaterfallReadsTheRowBeforeTheHeadAtTheBottom)
{
    /* 10 bins, 4 rows, the head at row 2 (pointer 20). */
    struct {
        double x, y;
        qint64 texel;
    } cases[] = {
        {0, 0, 10},       /* row 1, bin 0 */
        {9.5, 0, 19},
        {3.7, 1.9, 3},    /* one row further back: row 0 */
        {3, 2, 33},       /* two back: row 3 (wrapped) */
        {3, 3, 23},       /* three back: the head's own row */
        {-0.1, 0, -1},    /* outside the bins: black */
        {10.5, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpectrumShading::waterfallTexel(c.x, c.y, 20, 10, 4), c.texel) << c.x << ", " << c.y;
    EXPECT_EQ(SpectrumShading::waterfallTexel(0, 0, 0, 10, 4), 30);
}

TEST(SpectrumShading, TraceGreyFadesWithHistory)
{
    struct {
        int rows;
        double binsPerPixel;
        int skip;
        double grey;
    } cases[] = {
        {3, 1, 1, 1.0 / 3},
        {5, 0.5, 1, 0.2},
        {5, 10, 2, 0.04},
        {99, 131, 32, 1.0 / 256},
        {0, 1, 1, 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(SpectrumShading::traceGrey(c.rows, c.binsPerPixel, c.skip), c.grey, 1e-9);
}

} // namespace
