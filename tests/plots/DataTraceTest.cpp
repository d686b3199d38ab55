/*
 * Checks with tables of inputs and expected results, and without a window, the arithmetic that
 * puts a line of samples on a plot. Two results have to fit together: draws() picks which elements
 * of the line buffer become which vertices, and model() maps a vertex number and a value to plot
 * coordinates from -1 to 1. A line of bufflen samples takes bufflen + 1 elements: the samples
 * start at element 1, and element 0 bridges two passes.
 */
#include "DataTrace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using DataTrace::Draw;

namespace {

std::vector<Draw> drawsOf(bool travel, int writepos, int viewlen, int bufflen)
{
    // Two entries are enough: the tail of the previous pass and the start of the current one.
    Draw out[2];
    const int n = DataTrace::draws(travel, writepos, viewlen, bufflen, out);
    return std::vector<Draw>(out, out + n);
}

} // namespace

TEST(DataTrace, DrawsOfTheView)
{
    struct Case {
        const char* what;
        bool travel;
        int writepos;
        int viewlen;
        int bufflen;
        std::vector<Draw> expected;
    };
    const int L = DataTrace::lineSamples;
    // With travel, the newest sample is at element writepos. In the small line, 2 - 8 = -6, so the
    // last 6 elements, 5 to 10, come first, then 0 to 2 at offset 6.
    const Case cases[] = {
        {"view reaches into the previous pass", true, 300, 1000, L,
         {{L + 1 - 700, 0, 700}, {0, 700, 301}}},
        {"d = -1: one draw from the bridge", true, 999, 1000, L, {{0, 0, 1000}}},
        {"view inside the current pass", true, 5000, 1000, L, {{4001, 0, 1000}}},
        {"whole line, start of a pass", true, 0, L, L, {{1, 0, L}, {0, L, 1}}},
        {"view longer than the line is clamped", true, 10, 2 * L, L, {{11, 0, L - 10}, {0, L - 10, 11}}},
        {"no samples across: nothing", true, 10, 0, L, {}},
        {"sweep shows the whole line", false, 300, 1000, L, {{0, 0, L}}},
        {"small line, travel", true, 2, 8, 10, {{5, 0, 6}, {0, 6, 3}}},
    };
    for (const Case& c : cases) {
        const std::vector<Draw> got = drawsOf(c.travel, c.writepos, c.viewlen, c.bufflen);
        // A mismatch ends the test here, since the loop below indexes both vectors up to
        // got.size().
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        int vertices = 0;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].element, c.expected[i].element) << c.what << " draw " << i;
            EXPECT_EQ(got[i].offset, c.expected[i].offset) << c.what << " draw " << i;
            EXPECT_EQ(got[i].count, c.expected[i].count) << c.what << " draw " << i;
            /* Never an element outside the line buffer of bufflen + 1 values. */
            EXPECT_GE(got[i].element, 0) << c.what;
            EXPECT_LE(got[i].element + got[i].count, c.bufflen + 1) << c.what;
            vertices += got[i].count;
        }
        // A split view has one vertex more than samples, because the second draw starts at the
        // bridge: 6 + 3 = 8 + 1 for the small line.
        if (c.travel && got.size() == 2) {
            EXPECT_EQ(vertices, DataTrace::clampedViewlen(c.viewlen, c.bufflen) + 1) << c.what;
        }
    }
}

TEST(DataTrace, ModelPlacesSamplesAcrossThePlot)
{
    const QMatrix4x4 m = DataTrace::model(0.5, 2.0, 1000);
    struct Case {
        float n, v, x, y;
    };
    // x is 2n / viewlen - 1 and y is 2(v - y0) / dy: sample 250 of 1000 gives -0.5, and value 1.5
    // gives 2 * (1.5 - 0.5) / 2 = 1.
    const Case cases[] = {
        {0, 0.5f, -1, 0},
        {1000, 0.5f, 1, 0},
        {500, 1.5f, 0, 1},
        {250, -0.5f, -0.5f, -1},
    };
    for (const Case& c : cases) {
        const QVector4D p = m * QVector4D(c.n, c.v, 0, 1);
        EXPECT_NEAR(p.x(), c.x, 1e-5) << c.n << ", " << c.v;
        EXPECT_NEAR(p.y(), c.y, 1e-5) << c.n << ", " << c.v;
    }
}

TEST(DataTrace, AViewWithoutWidthOrSpanIsNotDrawn)
{
    struct Case {
        const char* what;
        double y0, dy;
        int viewlen;
        bool drawable;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"ordinary", 0, 1, 1000, true},
        {"zero span", 0, 0, 1000, false},
        {"negative span flips", 0, -1, 1000, true},
        {"infinite span", 0, inf, 1000, false},
        {"span so small that its inverse overflows", 0, 1e-320, 1000, false},
        {"NaN centre", std::nan(""), 1, 1000, false},
        {"no samples across", 0, 1, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataTrace::drawable(c.y0, c.dy, c.viewlen), c.drawable) << c.what;
        /* An undrawable view still gives a finite matrix. */
        const QMatrix4x4 m = DataTrace::model(c.y0, c.dy, c.viewlen);
        for (int i = 0; i < 16; ++i)
            EXPECT_TRUE(std::isfinite(m.constData()[i])) << c.what;
    }
}

TEST(DataTrace, FramesSplitAtTheEndOfTheLine)
{
    struct Case {
        int writepos, remaining, bufflen, chunk;
    };
    // A chunk stops at the end of the frame or of the line, whichever comes first.
    const Case cases[] = {
        {0, 256, 1310720, 256},
        {1310720 - 256, 256, 1310720, 256},
        {1310720 - 1000, 3000, 1310720, 1000},
        {0, 3000, 1000, 1000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataTrace::chunk(c.writepos, c.remaining, c.bufflen), c.chunk);
    EXPECT_EQ(DataTrace::clampedViewlen(-5, 100), 0);
    // The low 32 bits of this length are all zero, so narrowing it to int before the clamp would
    // give 0, not 100.
    EXPECT_EQ(DataTrace::clampedViewlen(qint64(1) << 40, 100), 100);
}
