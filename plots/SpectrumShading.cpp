/*
 * Turns stored densities into waterfall colours and trace greys, and finds the store value behind
 * a waterfall position.
 */
#include "SpectrumShading.h"

#include <algorithm>
#include <cmath>

double SpectrumShading::decades(double c) const
{
    const double l = std::log10(std::fabs(c));
    return perRootHz ? l * 0.5 : l;
}

QColor SpectrumShading::waterfallColour(double c) const
{
    if (c == 0)
        return QColor::fromRgbF(0, 0, 0, 1);
    const double h = (decades(c) - y0) / dy;
    const double v = h * colorScaler;
    // std::clamp would let a NaN through, so it is mapped to 0 first.
    auto clamp = [](double x) { return std::isnan(x) ? 0.0 : std::clamp(x, 0.0, 1.0); };
    return QColor::fromRgbF(0, clamp(0.6 * v), clamp(v), 1);
}

qint64 SpectrumShading::waterfallTexel(double x, double y, qint64 pointer, qint64 fsize, qint64 tsize)
{
    if (x < 0 || x > double(fsize))
        return -1;
    const qint64 store = fsize * tsize;
    // The newest row shown lies one row before pointer. With 4 bins, 3 rows and pointer 0, bin 1
    // gives -3, which wraps to 9, in row 2.
    qint64 p = pointer - fsize + qint64(x) - qint64(y) * fsize;
    p %= store;
    if (p < 0)
        p += store;
    return p;
}

double SpectrumShading::traceGrey(int rows, double binsPerPixel, int skip)
{
    double g = 1.0 / std::max(rows, 1);
    if (binsPerPixel > 1)
        g = g / binsPerPixel * skip;
    return std::max(g, 1.0 / 256);
}
