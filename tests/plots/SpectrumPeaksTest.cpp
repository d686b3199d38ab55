/*
 * Checks how a spectrum row is reduced to levels of peak magnitudes, and how the trace and the
 * waterfall pick a level so that a line one bin wide stays visible at any zoom. A row that is flat
 * except for one lit bin goes through SpectrumPeaks::build, and the tests look for the lit value
 * in the level arrays, in trace vertices and in waterfall pixels. Each lookup also checks a place
 * the line must not reach, so a reduction that smears peaks fails as well as one that loses them.
 * The row travels with its block because level 0 is the bins themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SpectrumPeaks.h"

namespace {

/* A row of fsize bins at a floor of 1e-6 with one bin lit at 1. */
std::vector<float> oneLine(qint64 fsize, qint64 lit, float value = 1.0f)
{
    std::vector<float> row(size_t(fsize), 1e-6f);
    row[size_t(lit)] = value;
    return row;
}

std::vector<float> blockOf(const std::vector<float>& row)
{
    // The block is filled with -1, which no magnitude can equal, so a group that build leaves
    // unwritten fails the comparisons.
    const qint64 fsize = qint64(row.size());
    std::vector<float> block(size_t(SpectrumPeaks::valuesPerRow(fsize)), -1.0f);
    SpectrumPeaks::build(row.data(), fsize, block.data());
    return block;
}

TEST(SpectrumPeaks, LevelsGrowUntilAGroupHoldsTheRow)
{
    // Each level divides the count by 4, rounding up, until 4 or fewer groups remain. For 17 bins
    // that gives 5 and then 2 groups, so two levels and 7 values; 4 bins are few enough to need no
    // level.
    const struct {
        qint64 fsize;
        int levels;
        qint64 valuesPerRow;
    } cases[] = {
        {0, 0, 0},
        {1, 0, 0},
        {4, 0, 0},
        {5, 1, 2},
        {17, 2, 5 + 2},
        {8193, 6, 2049 + 513 + 129 + 33 + 9 + 3},
        {30721, 7, 7681 + 1921 + 481 + 121 + 31 + 8 + 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpectrumPeaks::levels(c.fsize), c.levels) << c.fsize;
        EXPECT_EQ(SpectrumPeaks::valuesPerRow(c.fsize), c.valuesPerRow) << c.fsize;
    }
    // Levels lie one after another in the block, finest first and counted from 1, so level 3 of
    // 8193 bins starts after the 2049 and 513 values of levels 1 and 2.
    EXPECT_EQ(SpectrumPeaks::levelStart(8193, 1), 0);
    EXPECT_EQ(SpectrumPeaks::levelStart(8193, 3), 2049 + 513);
}

TEST(SpectrumPeaks, EveryLevelKeepsTheLargestMagnitudeOfEachGroup)
{
    // 70 is no multiple of 4, so the last group of each level is short: the levels have 18, 5 and
    // 2 groups, and the second group of level 3 holds just bins 64 to 69.
    const qint64 fsize = 70;
    for (qint64 lit = 0; lit < fsize; ++lit) {
        // The value -2 tells a largest magnitude from a largest value, which would keep the floor
        // of 1e-6 instead.
        for (float value : {1.0f, -2.0f}) {
            const std::vector<float> block = blockOf(oneLine(fsize, lit, value));
            for (int level = 1; level <= SpectrumPeaks::levels(fsize); ++level) {
                qint64 group = 1;
                for (int k = 0; k < level; ++k)
                    group *= SpectrumPeaks::kFactor;
                const float* values = block.data() + SpectrumPeaks::levelStart(fsize, level);
                for (qint64 g = 0; g < SpectrumPeaks::groups(fsize, level); ++g)
                    EXPECT_EQ(values[g], g == lit / group ? std::abs(value) : 1e-6f)
                        << "line at " << lit << ", level " << level << ", group " << g;
            }
        }
    }
}

TEST(SpectrumPeaks, TraceLayoutTakesWholeGroupsWithinTheSkip)
{
    // The layout takes the coarsest level whose group fits in the skip, then as many whole groups
    // as fit. Skip 15 gives three groups of 4, a stride of 12, while 16 is exactly one group of
    // level 2. The stride may fall short of the skip but does not exceed it, and a skip of 0
    // counts as 1.
    const struct {
        int skip, levels;
        int level, perVertex;
        qint64 stride;
    } cases[] = {
        {1, 6, 0, 1, 1},
        {3, 6, 0, 3, 3},
        {4, 6, 1, 1, 4},
        {5, 6, 1, 1, 4},
        {15, 6, 1, 3, 12},
        {16, 6, 2, 1, 16},
        {81, 6, 3, 1, 64},
        {200, 2, 2, 12, 192}, /* no coarser level: more groups a vertex */
        {5, 0, 0, 5, 5},      /* no levels at all: the bins themselves */
        {0, 6, 0, 1, 1},
    };
    for (const auto& c : cases) {
        const SpectrumPeaks::TraceLayout l = SpectrumPeaks::traceLayout(c.skip, c.levels);
        EXPECT_EQ(l.level, c.level) << c.skip << ", " << c.levels;
        EXPECT_EQ(l.groupsPerVertex, c.perVertex) << c.skip << ", " << c.levels;
        EXPECT_EQ(l.stride, c.stride) << c.skip << ", " << c.levels;
    }
}

TEST(SpectrumPeaks, ATraceVertexShowsALineInAnyOfItsBins)
{
    /* 1003 bins: the last vertex takes the three left over. */
    const qint64 fsize = 1003;
    for (int skip : {1, 2, 5, 20, 81}) {
        const SpectrumPeaks::TraceLayout layout = SpectrumPeaks::traceLayout(skip, SpectrumPeaks::levels(fsize));
        const qint64 vertices = SpectrumPeaks::traceVertices(fsize, layout);
        // The division rounds up so that bins left over still get a vertex: a stride of 64 gives
        // 16 vertices, the last covering bins 960 to 1002.
        EXPECT_EQ(vertices, (fsize + layout.stride - 1) / layout.stride);
        for (qint64 lit = 0; lit < fsize; ++lit) {
            const std::vector<float> row = oneLine(fsize, lit);
            const std::vector<float> block = blockOf(row);
            const qint64 at = lit / layout.stride;
            ASSERT_LT(at, vertices);
            EXPECT_EQ(SpectrumPeaks::traceVertex(row.data(), block.data(), fsize, layout, at), 1.0f)
                << "skip " << skip << ", line at " << lit;
            // The vertex beside the lit one must stay at the floor, which shows that vertices do
            // not share bins; vertex 0 has no left neighbour, so its right one is read.
            const qint64 other = at > 0 ? at - 1 : at + 1;
            EXPECT_EQ(SpectrumPeaks::traceVertex(row.data(), block.data(), fsize, layout, other), 1e-6f)
                << "skip " << skip << ", line at " << lit;
        }
    }
}

TEST(SpectrumPeaks, AWaterfallPixelReadsAFewGroupsOfItsLevel)
{
    // A level is taken once a pixel spans at least two of its groups: 8 bins are two groups of 4,
    // 32 are two of 16. At 409.6 bins, level 3 gives 6.4 groups a pixel and level 4 would give
    // 1.6. The result is capped at the levels there are.
    const struct {
        double binsPerPixel;
        int levels;
        int level;
    } cases[] = {
        {0.5, 6, 0}, {1, 6, 0}, {7.9, 6, 0}, {8, 6, 1}, {31, 6, 1}, {32, 6, 2}, {409.6, 6, 3}, {1e9, 3, 3}, {1e9, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpectrumPeaks::levelFor(c.binsPerPixel, c.levels), c.level) << c.binsPerPixel;
}

TEST(SpectrumPeaks, AWaterfallPixelCoversTheBinsThatReachIntoIt)
{
    // The span is half a pixel to each side of x, with the far end excluded when it falls on a bin
    // boundary: 100 +- 10 gives 90 to 109, but 100.5 +- 10 reaches into bin 110.
    const struct {
        double x, binsPerPixel;
        qint64 lo, hi;
    } cases[] = {
        {10.7, 0.5, 10, 10}, /* bins wider than pixels: the one under it */
        {10.7, 1, 10, 10},
        {100, 20, 90, 109},
        {100.5, 20, 90, 110},
        {3, 20, 0, 12},      /* clamped to the row */
        {995, 20, 985, 999},
        {1000, 0.5, 999, 999},
    };
    for (const auto& c : cases) {
        const SpectrumPeaks::Span s = SpectrumPeaks::pixelBins(c.x, c.binsPerPixel, 1000);
        EXPECT_EQ(s.lo, c.lo) << c.x << ", " << c.binsPerPixel;
        EXPECT_EQ(s.hi, c.hi) << c.x << ", " << c.binsPerPixel;
    }
}

TEST(SpectrumPeaks, AOneBinLineShowsInTheWaterfallPixelOverIt)
{
    const qint64 fsize = 8193;
    for (double binsPerPixel : {2.0, 20.5, 100.0, 409.6}) {
        const int level = SpectrumPeaks::levelFor(binsPerPixel, SpectrumPeaks::levels(fsize));
        // The lit bin moves through more than a whole pixel, so the line meets every position
        // relative to the pixel edges and the group edges.
        for (qint64 lit = 3000; lit < 3000 + qint64(binsPerPixel) + 2; ++lit) {
            const std::vector<float> row = oneLine(fsize, lit);
            const std::vector<float> block = blockOf(row);
            /* The pixel whose centre is nearest the line's bin. */
            const double x = (std::floor((double(lit) + 0.5) / binsPerPixel) + 0.5) * binsPerPixel;
            const SpectrumPeaks::Span s = SpectrumPeaks::pixelBins(x, binsPerPixel, fsize);
            EXPECT_EQ(SpectrumPeaks::waterfallPeak(row.data(), block.data(), fsize, s.lo, s.hi, level), 1.0f)
                << binsPerPixel << " bins a pixel, line at " << lit;
            /* Two pixels away the line is not seen. */
            const SpectrumPeaks::Span far = SpectrumPeaks::pixelBins(x + 2 * binsPerPixel, binsPerPixel, fsize);
            // Two pixels rather than one, because a group at the edge of a pixel can reach into
            // its neighbour, by up to half a pixel.
            EXPECT_EQ(SpectrumPeaks::waterfallPeak(row.data(), block.data(), fsize, far.lo, far.hi, level), 1e-6f)
                << binsPerPixel << " bins a pixel, line at " << lit;
        }
    }
}

} // namespace
