#ifndef SPECTRUMPEAKS_H
#define SPECTRUMPEAKS_H

#include <QtGlobal>

/*
 * How the spectrum shows a line narrower than a pixel: wherever several bins
 * share a place on the screen, the plot takes the largest of them, never a
 * sample of one, so a one-bin line is drawn at its height whatever the zoom.
 *
 * - The trace: a vertex stands for whole groups of bins of one level
 *   (below), stride bins in all, no more than the skip the plot's width
 *   allows, and lies at the largest of them; the last vertex takes what
 *   remains of the row.
 * - The waterfall: a pixel that spans many bins reads a coarser copy of the
 *   row. Level k of a row holds, for each group of 4^k bins, the largest
 *   magnitude in it; levels 1 ... levels(fsize) follow each other in one
 *   block of valuesPerRow(fsize) values per row, built on the processor
 *   whenever the row is averaged.
 *
 * The shaders compute the same; the tests predict what is drawn from here.
 */
struct SpectrumPeaks {
    /* Bins per group grow by this factor from one level to the next. */
    static const int kFactor = 4;
    static const int kFactorShift = 2;
    /* A waterfall pixel reads at most about this many groups of its level. */
    static const int kGroupsPerPixel = 2;

    /* How the trace covers a row drawn with a vertex about every skip bins:
     * groupsPerVertex groups of the given level (level 0: single bins), so
     * stride = groupsPerVertex x kFactor^level bins a vertex. */
    struct TraceLayout {
        int level;
        int groupsPerVertex;
        qint64 stride;
    };
    static TraceLayout traceLayout(int skip, int levels);
    /* Vertices of a trace row of fsize bins. */
    static qint64 traceVertices(qint64 fsize, const TraceLayout& layout);
    /* Vertex n's magnitude, from a row and its block of levels. */
    static float traceVertex(const float* row, const float* block, qint64 fsize, const TraceLayout& layout, qint64 n);

    /* Coarse levels kept for rows of fsize bins: until a group would hold
     * the whole row. */
    static int levels(qint64 fsize);
    /* Groups in level k (1 ... levels) and where the level starts in a row's
     * block. */
    static qint64 groups(qint64 fsize, int level);
    static qint64 levelStart(qint64 fsize, int level);
    /* Values per row over all levels. */
    static qint64 valuesPerRow(qint64 fsize);
    /* Fills a row's block (valuesPerRow values) from its fsize bins. */
    static void build(const float* row, qint64 fsize, float* block);

    /* The level a waterfall pixel spanning binsPerPixel bins reads: groups of
     * at most a kGroupsPerPixel-th of the pixel, and 0 (the bins
     * themselves) while a pixel spans fewer than that many bins. */
    static int levelFor(double binsPerPixel, int levels);
    /* The bins a waterfall pixel centred at bin coordinate x covers: the
     * one under it while bins are at least a pixel wide, else every bin
     * that reaches into it. */
    struct Span {
        qint64 lo;
        qint64 hi;
    };
    static Span pixelBins(double x, double binsPerPixel, qint64 fsize);
    /* The largest magnitude among bins lo ... hi (inclusive) of a row, read
     * as the waterfall reads it at that level: whole groups, so up to a
     * group's bins beyond either end count as well. */
    static float waterfallPeak(const float* row, const float* block, qint64 fsize, qint64 lo, qint64 hi, int level);
};

#endif // SPECTRUMPEAKS_H
