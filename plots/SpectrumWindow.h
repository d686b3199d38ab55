#ifndef SPECTRUMWINDOW_H
#define SPECTRUMWINDOW_H

#include <QMatrix4x4>
#include <QtGlobal>

/*
 * The visible window of the spectrum plot: x0 and dx as fractions of the bin
 * range (0 is bin 0, 1 the last bin), y0 and dy in decades of the plotted
 * quantity. Gives the matrices between data and clip coordinates and how
 * densely the trace is sampled across the plot's width.
 */
struct SpectrumWindow {
    double x0 = 0;
    double dx = 1;
    double y0 = 0;
    double dy = 1;

    /* (bin, decades) to clip coordinates. */
    QMatrix4x4 data2screen(qint64 fsize) const;
    /* Clip coordinates to (bin, rows back from the newest shown row): the
     * newest row at the bottom of the plot, the oldest at the top. */
    QMatrix4x4 screen2data(qint64 fsize, qint64 tsize) const;
    /* Bins per device pixel across a plot widthPx device pixels wide; 0 when
     * the plot has no width, so nothing is drawn rather than divided by 0. */
    double binsPerPixel(qint64 fsize, double widthPx) const;

    /* Every skip-th bin is drawn: about four vertices per device pixel. */
    static int traceSkip(double binsPerPixel);
};

#endif // SPECTRUMWINDOW_H
