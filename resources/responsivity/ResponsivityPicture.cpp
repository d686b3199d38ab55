/*
 * Paints a curve of percent over wavelength into an image, with grid, ticks and captions. Two
 * linear maps built from the geometry's pixel and limit pairs place the grid, the ticks and the
 * curve, so they stay aligned. The curve comes last, over the grid and clipped to the plot box.
 */
#include "ResponsivityPicture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>

namespace {

// A tick step of 1, 2 or 5 times a power of ten giving about `count` ticks.
double tickStep(double span, int count)
{
    // A span of 800 with count 6 gives raw 133.3 and power 100; 1 is too small, so the step is
    // 200. The span must be positive for the logarithm.
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= raw)
            return m * power;
    // Reached when raw lies above 5 * power: 70 gives 100.
    return 10 * power;
}

}  // namespace

QImage drawResponsivity(const ResponsivityGeometry& g, const QString& title,
                        const std::function<double(double)>& relative)
{
    QImage image(g.width, g.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);

    // Pixel coordinates as the Data tab counts them: x = xStartPixel is the
    // left edge of that column.
    const double sx = (g.xEndPixel - g.xStartPixel) / (g.xLimStop - g.xLimStart);
    // yStartPixel is the bottom edge and the larger number, as image rows count downwards, so sy
    // is negative and higher values land higher up.
    const double sy = (g.yEndPixel - g.yStartPixel) / (g.yLimStop - g.yLimStart);
    auto x2px = [&](double wl) { return (wl - g.xLimStart) * sx + g.xStartPixel; };
    auto y2px = [&](double p) { return (p - g.yLimStart) * sy + g.yStartPixel; };
    const QRectF box(QPointF(g.xStartPixel, g.yEndPixel), QPointF(g.xEndPixel, g.yStartPixel));

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    painter.setFont(font);

    const QPen gridPen(QColor(0xdd, 0xdd, 0xdd), 1);
    const QPen axisPen(Qt::black, 1);
    const double xStep = tickStep(g.xLimStop - g.xLimStart, 6);
    // Starts at the first multiple of the step inside the limits: from 350 with step 200 that is
    // 400. The 1e-9 keeps a last tick that summed rounding pushes just past the limit.
    for (double wl = std::ceil(g.xLimStart / xStep) * xStep; wl <= g.xLimStop + 1e-9; wl += xStep) {
        const double x = x2px(wl);
        painter.setPen(gridPen);
        painter.drawLine(QPointF(x, g.yEndPixel), QPointF(x, g.yStartPixel));
        painter.setPen(axisPen);
        painter.drawLine(QPointF(x, g.yStartPixel), QPointF(x, g.yStartPixel + 3));
        painter.drawText(QRectF(x - 20, g.yStartPixel + 4, 40, 12), Qt::AlignHCenter | Qt::AlignTop,
                         QString::number(wl));
    }
    // Percent ticks end at 100 even where yLimStop lies higher.
    for (double p = g.yLimStart; p <= 100 + 1e-9; p += 20) {
        const double y = y2px(p);
        painter.setPen(gridPen);
        painter.drawLine(QPointF(g.xStartPixel, y), QPointF(g.xEndPixel, y));
        painter.setPen(axisPen);
        painter.drawLine(QPointF(g.xStartPixel - 3, y), QPointF(g.xStartPixel, y));
        painter.drawText(QRectF(g.xStartPixel - 30, y - 6, 25, 12), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(p));
    }
    painter.setPen(axisPen);
    painter.drawRect(box);
    painter.drawText(QRectF(g.xStartPixel, g.yStartPixel + 18, g.xEndPixel - g.xStartPixel, 14),
                     Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Wavelength (nm)"));
    painter.drawText(QRectF(g.xStartPixel, 2, g.xEndPixel - g.xStartPixel, 16),
                     Qt::AlignHCenter | Qt::AlignVCenter, title);
    painter.save();
    // Moving the origin to the middle of the axis before rotating makes the text turn about its
    // own centre; restore then brings back upright coordinates for the curve.
    painter.translate(14, (g.yEndPixel + g.yStartPixel) / 2);
    painter.rotate(-90);
    painter.drawText(QRectF(-70, -7, 140, 14), Qt::AlignCenter, QStringLiteral("Responsivity (%)"));
    painter.restore();

    // The curve, sampled four times a pixel and kept inside the box.
    QPainterPath curve;
    // Stops a quarter pixel short of xEndPixel, which is the left edge of the column after the
    // plot.
    const double last = g.xEndPixel - 0.25;
    for (double x = g.xStartPixel; x <= last; x += 0.25) {
        const double wl = (x - g.xStartPixel) / sx + g.xLimStart;
        // relative gives a fraction, so 0.5 is drawn at 50 %.
        const QPointF point(x, y2px(100 * relative(wl)));
        // The first point needs moveTo: a path begins at (0, 0), and lineTo would draw a stroke
        // from that corner.
        if (curve.elementCount() == 0)
            curve.moveTo(point);
        else
            curve.lineTo(point);
    }
    // Switched on only now, so the thin grid and axis lines above are drawn without smoothing.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(box);
    painter.setPen(QPen(QColor(0x10, 0x50, 0xd0), 2));
    painter.drawPath(curve);
    return image;
}
