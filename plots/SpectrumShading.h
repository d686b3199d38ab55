#ifndef SPECTRUMSHADING_H
#define SPECTRUMSHADING_H

#include <QColor>
#include <QtGlobal>

/*
 * How the spectrum's stored densities become colours: the waterfall's
 * blue-cyan scale with its saturation (colorScaler) and the trace's grey,
 * which fades with the persistence so that overlapping rows add up to about
 * white. The shaders compute the same; tests predict pixels from here.
 */
struct SpectrumShading {
    double y0 = 0;
    double dy = 1;
    bool perRootHz = true;
    double colorScaler = 0.1;

    /* The plotted height of a density, in decades: log10 |c|, halved per
     * root hertz. */
    double decades(double c) const;
    /* The waterfall's colour of a stored density (components clamped to
     * [0, 1] as the framebuffer does); black for exactly 0. */
    QColor waterfallColour(double c) const;
    /* The store index the waterfall reads at (bin x, rows back y), for a
     * waterfall reference pointer; -1 where the plot is black (outside the
     * bins). */
    static qint64 waterfallTexel(double x, double y, qint64 pointer, qint64 fsize, qint64 tsize);

    /* The trace's grey for lines drawn with rows of history, and its
     * decimation; 1/256 at least so that faint rows still show. */
    static double traceGrey(int rows, double binsPerPixel, int skip);
};

#endif // SPECTRUMSHADING_H
