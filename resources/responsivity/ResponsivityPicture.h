// A plot of a detector type's relative responsivity against wavelength,
// drawn with its axes box at given pixels of the picture.
#ifndef RESPONSIVITY_PICTURE_H
#define RESPONSIVITY_PICTURE_H

#include <QImage>
#include <QString>

#include <functional>

struct ResponsivityGeometry {
    int width = 350;
    int height = 200;
    double xStartPixel = 70;   // column of xLimStart
    double xEndPixel = 318;    // column of xLimStop
    double yStartPixel = 142;  // row of yLimStart (percent)
    double yEndPixel = 20;     // row of yLimStop
    double xLimStart = 400;    // nm
    double xLimStop = 1000;
    double yLimStart = 0;      // percent
    double yLimStop = 110;
};

// relative: the responsivity at a wavelength in nm, 1 at the peak.
QImage drawResponsivity(const ResponsivityGeometry& geometry, const QString& title,
                        const std::function<double(double)>& relative);

#endif
