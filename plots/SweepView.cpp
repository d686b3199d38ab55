#include "SweepView.h"

#include <algorithm>
#include <cmath>

void SweepView::setMatrices(double x0, double dx, double y0, double dy, double width, double /*height*/)
{
    m_samplesPerPixel = dx / width;
    QMatrix4x4 m;
    m.translate(-1.0f, -1.0f);
    m.scale(2.0f, 2.0f);
    m.scale(float(1.0 / dx), float(1.0 / dy));
    m.translate(float(-x0), float(-y0));
    m_samples2verts = m;
}

int SweepView::skip() const
{
    /* Compared as doubles: an item of no width gives an infinite ratio. */
    const double spp = m_samplesPerPixel;
    if (!(spp > 4.0))
        return 1;
    return int(std::min(spp * 0.25, 512.0));
}

QVector4D SweepView::color(int paintMode, int persist) const
{
    if (persist <= 1)
        return paintMode == Points ? QVector4D(0.7f, 0.7f, 0.7f, 1.0f) : QVector4D(0.3f, 0.3f, 0.3f, 1.0f);
    /* Traces add up under additive blending: each gets a share of white,
     * thinner where many samples share a pixel. Points take the lines' grey
     * so that overlapping sweeps brighten alike. */
    float g = 1.0f / float(persist);
    if (m_samplesPerPixel > 1.0 && std::isfinite(m_samplesPerPixel))
        g = float(g / m_samplesPerPixel * skip());
    g = std::max(g, 1.0f / 256.0f);
    return QVector4D(g, g, g, 1.0f);
}

QVector<SweepView::Draw> SweepView::draws(int sweephead, qint64 sweepfill, qint64 sweepsize, int nslots,
                                          int persist, int skip)
{
    QVector<Draw> out;
    if (nslots <= 0 || sweepsize <= 0 || skip <= 0)
        return out;
    /* Never more sweeps than there are slots, the current one included. */
    const int older = std::min(persist, nslots) - 1;
    for (int k = older; k >= 1; --k) {
        int e = sweephead - k;
        if (e < 0)
            e += nslots;
        out.append({e, qint64(e) * sweepsize, sweepsize / skip});
    }
    out.append({sweephead, qint64(sweephead) * sweepsize, sweepfill / skip});
    return out;
}
