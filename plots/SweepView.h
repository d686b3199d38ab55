#ifndef SWEEPVIEW_H
#define SWEEPVIEW_H

#include <QMatrix4x4>
#include <QVector>
#include <QVector4D>
#include <QtGlobal>

/*
 * What the oscilloscope draws, worked out without GL: the display window
 * as a matrix from (sample index in its sweep, value) to clip coordinates,
 * the vertex stride that decimates dense sweeps, the trace grey and the list
 * of sweeps to draw, oldest first.
 */
class SweepView {
public:
    /* Primitives the item's paintMode names (GL's own numbers). */
    enum PaintMode { Points = 0, LineStrip = 3 };

    /* One draw: count vertices from float first of the store. */
    struct Draw {
        int slot;
        qint64 first;
        qint64 count;
    };

    /* The window [x0, x0 + dx] x [y0, y0 + dy] over an item of width x
     * height device pixels. */
    void setMatrices(double x0, double dx, double y0, double dy, double width, double height);

    const QMatrix4x4& samples2verts() const { return m_samples2verts; }
    double samplesPerPixel() const { return m_samplesPerPixel; }

    /* One vertex for every skip-th sample: at most about four a pixel. */
    int skip() const;
    /* The grey of every trace of the frame. */
    QVector4D color(int paintMode, int persist) const;
    /* Point size for points, 0 (unchanged) for lines. */
    float pointSize(int paintMode) const { return paintMode == Points ? 2.0f : 0.0f; }

    /* The persist - 1 sweeps before the current one, oldest first, then the
     * current one up to fill. */
    static QVector<Draw> draws(int sweephead, qint64 sweepfill, qint64 sweepsize, int nslots, int persist, int skip);

private:
    QMatrix4x4 m_samples2verts;
    double m_samplesPerPixel = 1.0;
};

#endif // SWEEPVIEW_H
