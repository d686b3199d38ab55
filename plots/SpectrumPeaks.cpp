/*
 * Reduces a row of bins to maxima over groups of 4^k bins and picks which groups a trace vertex or
 * waterfall pixel reads. build() fills a row's block, and traceVertex() and waterfallPeak() read
 * it back, finding each level through levelStart(). The block must therefore come from the same
 * fsize that the readers are given.
 */
#include "SpectrumPeaks.h"

#include <algorithm>
#include <cmath>

namespace {

qint64 groupBins(int level)
{
    qint64 group = 1;
    for (int k = 0; k < level; ++k)
        group *= SpectrumPeaks::kFactor;
    return group;
}

} // namespace

// Takes the coarsest level whose group fits in skip, then as many whole groups as fit. Skip 10
// gives level 1 (4 bins), two groups and a stride of 8, so the stride can fall short of skip but
// never exceeds it.
SpectrumPeaks::TraceLayout SpectrumPeaks::traceLayout(int skip, int levels)
{
    skip = std::max(skip, 1);
    int level = 0;
    while (level < levels && groupBins(level + 1) <= skip)
        ++level;
    const qint64 group = groupBins(level);
    const int perVertex = int(skip / group);
    return {level, perVertex, perVertex * group};
}

qint64 SpectrumPeaks::traceVertices(qint64 fsize, const TraceLayout& layout)
{
    if (fsize <= 0 || layout.stride <= 0)
        return 0;
    return (fsize + layout.stride - 1) / layout.stride;
}

float SpectrumPeaks::traceVertex(const float* row, const float* block, qint64 fsize, const TraceLayout& layout,
                                 qint64 n)
{
    const qint64 count = layout.level > 0 ? groups(fsize, layout.level) : fsize;
    const float* values = layout.level > 0 ? block + levelStart(fsize, layout.level) : row;
    const qint64 first = n * layout.groupsPerVertex;
    const qint64 end = std::min(first + layout.groupsPerVertex, count);
    float peak = 0;
    // A NaN compares false inside std::max, so with peak as the first argument it is passed over.
    for (qint64 g = first; g < end; ++g)
        peak = std::max(peak, std::fabs(values[g]));
    return peak;
}

// 17 bins give two levels, of 5 and 2 groups, so the block holds 7 values; rows of up to 4 bins
// have no levels.
int SpectrumPeaks::levels(qint64 fsize)
{
    int k = 0;
    for (qint64 group = kFactor; group < fsize; group *= kFactor)
        ++k;
    return k;
}

qint64 SpectrumPeaks::groups(qint64 fsize, int level)
{
    const qint64 group = groupBins(level);
    return (fsize + group - 1) / group;
}

qint64 SpectrumPeaks::levelStart(qint64 fsize, int level)
{
    qint64 start = 0;
    for (int k = 1; k < level; ++k)
        start += groups(fsize, k);
    return start;
}

qint64 SpectrumPeaks::valuesPerRow(qint64 fsize)
{
    return levelStart(fsize, levels(fsize) + 1);
}

void SpectrumPeaks::build(const float* row, qint64 fsize, float* block)
{
    /* Each level from the one below it: a group's largest value is the
     * largest of its kFactor subgroups'. */
    const float* below = row;
    qint64 belowCount = fsize;
    // The row itself may hold signed values, while the levels built here are already magnitudes
    // and need no fabs.
    bool magnitudes = false;
    const int n = levels(fsize);
    for (int k = 1; k <= n; ++k) {
        float* level = block + levelStart(fsize, k);
        const qint64 count = groups(fsize, k);
        for (qint64 g = 0; g < count; ++g) {
            const qint64 first = g * kFactor;
            const qint64 end = std::min(first + kFactor, belowCount);
            float peak = 0;
            for (qint64 i = first; i < end; ++i)
                peak = std::max(peak, magnitudes ? below[i] : std::fabs(below[i]));
            level[g] = peak;
        }
        below = level;
        belowCount = count;
        magnitudes = true;
    }
}

// At 40 bins per pixel, 4 x 2 and 16 x 2 fit but 64 x 2 does not, so level 2 is read.
int SpectrumPeaks::levelFor(double binsPerPixel, int levels)
{
    int k = 0;
    double group = kFactor;
    while (k < levels && group * kGroupsPerPixel <= binsPerPixel) {
        ++k;
        group *= kFactor;
    }
    return k;
}

SpectrumPeaks::Span SpectrumPeaks::pixelBins(double x, double binsPerPixel, qint64 fsize)
{
    const qint64 last = std::max<qint64>(fsize - 1, 0);
    // Written as a negation so that a NaN width also takes the single-bin path.
    if (!(binsPerPixel > 1)) {
        const qint64 b = std::clamp<qint64>(qint64(x), 0, last);
        return {b, b};
    }
    const qint64 lo = std::clamp<qint64>(qint64(std::floor(x - 0.5 * binsPerPixel)), 0, last);
    // The bin that starts at the pixel's right edge stays out: x = 10 with 4 bins per pixel covers
    // bins 8 to 11.
    const qint64 hi = std::clamp<qint64>(qint64(std::ceil(x + 0.5 * binsPerPixel)) - 1, lo, last);
    return {lo, hi};
}

float SpectrumPeaks::waterfallPeak(const float* row, const float* block, qint64 fsize, qint64 lo, qint64 hi,
                                   int level)
{
    float peak = 0;
    if (level <= 0) {
        for (qint64 b = lo; b <= hi; ++b)
            peak = std::max(peak, std::fabs(row[b]));
        return peak;
    }
    const qint64 group = groupBins(level);
    const float* values = block + levelStart(fsize, level);
    // Bins 6 to 9 at level 1 read groups 1 and 2, which is bins 4 to 11.
    for (qint64 g = lo / group; g <= hi / group; ++g)
        peak = std::max(peak, values[g]);
    return peak;
}
