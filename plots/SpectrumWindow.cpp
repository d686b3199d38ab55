#include "SpectrumWindow.h"

#include <algorithm>
#include <cmath>

namespace {

/* The last bin's index; a single bin spans the plot on its own. */
float lastBin(qint64 fsize)
{
    return float(std::max<qint64>(fsize - 1, 1));
}

} // namespace

QMatrix4x4 SpectrumWindow::data2screen(qint64 fsize) const
{
    /* Each operation applies on the right: the last one acts first. */
    QMatrix4x4 m;
    m.translate(-1, -1, 0);
    m.scale(2, 2, 1);
    m.scale(float(1 / dx), float(1 / dy), 1);
    m.translate(float(-x0), float(-y0), 0);
    m.scale(1 / lastBin(fsize), 1, 1);
    return m;
}

QMatrix4x4 SpectrumWindow::screen2data(qint64 fsize, qint64 tsize) const
{
    QMatrix4x4 m;
    m.scale(lastBin(fsize), float(std::max<qint64>(tsize - 1, 0)), 1);
    m.translate(float(x0), 0, 0);
    m.scale(float(dx), 1, 1);
    m.scale(0.5f, 0.5f, 1);
    m.translate(1, 1, 0);
    return m;
}

double SpectrumWindow::binsPerPixel(qint64 fsize, double widthPx) const
{
    if (!(widthPx > 0))
        return 0;
    return double(fsize) * dx / widthPx;
}

int SpectrumWindow::traceSkip(double binsPerPixel)
{
    if (!(binsPerPixel > 4))
        return 1;
    /* Beyond any store a buffer texture can hold: keep the cast defined. */
    return int(std::min(binsPerPixel * 0.25, 1e9));
}
