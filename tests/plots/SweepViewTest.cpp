/*
 * Checks the arithmetic that turns a window of samples and a widget size into what is drawn:
 * vertex thinning, the matrix to clip coordinates, the trace's grey and the list of sweeps to
 * draw. The first three depend on the window given to setMatrices, so each case sets it before it
 * reads a result. The draw list is static and takes all it needs as arguments.
 */
#include <gtest/gtest.h>

#include <QVector4D>

#include <cmath>
#include <limits>

#include "SweepView.h"

namespace {

// The expected skips fit a quarter of the samples per pixel, rounded down to a power of two and
// held between 1 and 512: 1000 / 100 = 10 samples a pixel gives 2.5, so 2, and 4000 gives 1000, so
// 512. A zero width expects 512, NaN expects 1.
TEST(SweepView, SkipKeepsAboutFourVerticesAPixel)
{
    const struct {
        double dx;
        double width;
        int skip;
    } cases[] = {
        {400, 100, 1},    {1000, 100, 2},  {400000, 100, 512}, {100, 100, 1},
        {10, 100, 1},     {800, 100, 2},   {400, 0, 512},      {std::numeric_limits<double>::quiet_NaN(), 100, 1},
    };
    for (const auto& c : cases) {
        SweepView view;
        view.setMatrices(0, c.dx, 0, 1, c.width, 100);
        EXPECT_EQ(view.skip(), c.skip) << c.dx << " / " << c.width;
    }
}

TEST(SweepView, WindowMapsSamplesToClipCoordinates)
{
    SweepView view;
    view.setMatrices(-1, 2, 0, 1, 800, 600);
    const struct {
        float index, value, x, y;
    } cases[] = {{-1, 0, -1, -1}, {1, 1, 1, 1}, {0, 0.5f, 0, 0}, {0.5f, 0.25f, 0.5f, -0.5f}};
    for (const auto& c : cases) {
        const QVector4D clip = view.samples2verts() * QVector4D(c.index, c.value, -1, 1);
        EXPECT_NEAR(clip.x(), c.x, 1e-6) << c.index;
        EXPECT_NEAR(clip.y(), c.y, 1e-6) << c.value;
    }
    view.setMatrices(1000, 9000, -0.5, 2, 300, 200);
    // The middle of the window must land on the clip origin: 1000 + 9000 / 2 = 5500 and -0.5 + 2 /
    // 2 = 0.5.
    const QVector4D clip = view.samples2verts() * QVector4D(5500, 0.5f, -1, 1);
    EXPECT_NEAR(clip.x(), 0, 1e-6);
    EXPECT_NEAR(clip.y(), 0, 1e-6);
    EXPECT_DOUBLE_EQ(view.samplesPerPixel(), 30.0);
}

TEST(SweepView, TraceGreyFollowsModeAndPersistence)
{
    const struct {
        int mode;
        int persist;
        double samplesPerPixel;
        float grey;
    } cases[] = {
        {SweepView::LineStrip, 1, 1, 0.3f},
        {SweepView::Points, 1, 1, 0.7f},
        {SweepView::LineStrip, 5, 1, 0.2f},
        {SweepView::LineStrip, 5, 10, 0.04f},
        {SweepView::Points, 5, 1, 0.2f},
        {SweepView::Points, 5, 10, 0.04f},
        {SweepView::LineStrip, 10, 100000, 1.0f / 256},
    };
    for (const auto& c : cases) {
        SweepView view;
        // With a width of 100, this window yields exactly the samples per pixel that the case
        // names.
        view.setMatrices(0, c.samplesPerPixel * 100, 0, 1, 100, 100);
        const QVector4D color = view.color(c.mode, c.persist);
        EXPECT_NEAR(color.x(), c.grey, 1e-6) << c.mode << " " << c.persist << " " << c.samplesPerPixel;
        EXPECT_EQ(color.x(), color.y());
        EXPECT_EQ(color.x(), color.z());
        EXPECT_EQ(color.w(), 1.0f);
    }
    SweepView view;
    EXPECT_EQ(view.pointSize(SweepView::Points), 2.0f);
}

TEST(SweepView, DrawsOlderSweepsOldestFirstThenTheCurrentOne)
{
    // Slot 1 is current and half full. Persistence 5 of 6 slots leaves out slot 2, the oldest. A
    // skip of 2 halves the counts, 100 to 50 and 50 to 25, while first stays in unskipped samples.
    const auto draws = SweepView::draws(1, 50, 100, 6, 5, 2);
    const int order[] = {3, 4, 5, 0, 1};
    ASSERT_EQ(draws.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(draws[i].slot, order[i]);
        EXPECT_EQ(draws[i].first, order[i] * 100);
        EXPECT_EQ(draws[i].count, i < 4 ? 50 : 25);
    }
    /* Persistence beyond the store draws each slot once. */
    EXPECT_EQ(SweepView::draws(0, 10, 100, 3, 10, 1).size(), 3);
    // Persistence 0 still draws the current sweep; a store without slots draws nothing.
    EXPECT_EQ(SweepView::draws(0, 10, 100, 3, 0, 1).size(), 1);
    EXPECT_TRUE(SweepView::draws(0, 10, 100, 0, 5, 1).isEmpty());
}

} // namespace
