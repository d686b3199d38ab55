/*
 * Scales and flips: y 10, height 30, window 100, ratio 2 give y 120.
 */
#include "PlotViewport.h"

PlotViewport PlotViewport::fromScene(const QRectF& r, int windowHeight, qreal d)
{
    PlotViewport v;
    v.x = int(r.x() * d);
    v.y = int((windowHeight - r.y() - r.height()) * d);
    v.width = int(r.width() * d);
    v.height = int(r.height() * d);
    return v;
}
