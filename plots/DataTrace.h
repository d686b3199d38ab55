#ifndef DATATRACE_H
#define DATATRACE_H

#include <QMatrix4x4>

/*
 * The geometry of the data trace without GL: a line buffer of bufflen + 1
 * values, element 0 the bridge (the last sample of the previous pass) and
 * sample k of the current pass element k + 1.
 */
namespace DataTrace {

/* The line length in samples of every data-trace renderer. */
constexpr int lineSamples = 1310720;

/* One line-strip draw: count vertices from line element element, numbered
 * from offset. */
struct Draw {
    int element = 0;
    int offset = 0;
    int count = 0;
};

/* The draws that show the trace: in travel mode the newest viewlen samples
 * ending at the right edge (two draws when the view reaches back into the
 * previous pass), in sweep mode the whole line. viewlen is clamped to the
 * line, so no draw addresses an element outside it. Gives the number of
 * draws written to out (0 to 2). */
int draws(bool travel, int writepos, int viewlen, int bufflen, Draw out[2]);

/* The view length the renderer uses: viewlen clamped to the line. */
int clampedViewlen(qint64 viewlen, int bufflen);

/* From (vertex number n, sample value v) to clip coordinates:
 * x = 2n / viewlen - 1, y = 2 (v - y0) / dy. */
QMatrix4x4 model(double y0, double dy, int viewlen);

/* False for a view that cannot be drawn: no samples across, or a zero or
 * non-finite data span. */
bool drawable(double y0, double dy, int viewlen);

/* Samples of a frame of remaining samples that fit from writepos before the
 * end of the line; the rest starts the next pass. */
inline int chunk(int writepos, int remaining, int bufflen)
{
    return remaining < bufflen - writepos ? remaining : bufflen - writepos;
}

} // namespace DataTrace

#endif // DATATRACE_H
