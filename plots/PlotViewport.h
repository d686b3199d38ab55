#ifndef PLOTVIEWPORT_H
#define PLOTVIEWPORT_H

#include <QRectF>

/* A plot item's rectangle in device pixels, y counted from the window's
 * bottom: the GL viewport and scissor box of its renderer. */
struct PlotViewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PlotViewport& o) const
    {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }

    /* From the item's rectangle in the scene (logical pixels, y down), the
     * window's height in whole logical pixels and its device-pixel ratio;
     * each value truncated toward zero. */
    static PlotViewport fromScene(const QRectF& sceneRect, int windowHeight, qreal devicePixelRatio);
};

#endif // PLOTVIEWPORT_H
