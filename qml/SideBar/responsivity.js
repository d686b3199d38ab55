.pragma library

// The responsivity pictures of the three detector types and where their axes
// box lies in them. The build draws each picture from the device library's
// curve to this same table, so a click on the Data tab's panel maps to the
// wavelength drawn under the pointer.

// The pictures' own size, to which the pixel columns and rows below refer.
var image_w = 350
var image_h = 200
var x_start_pixel = 70
var y_start_pixel = 142
var y_end_pixel = 20
var y_lim_start = 0
var y_lim_stop = 110

// By the absolute peak wavelength; the source reports -1 without a detector.
var plots = {
    760: { image: "../../images/responsivity_760nm.jpg", x_lim_start: 400, x_lim_stop: 1000, x_end_pixel: 318 },
    900: { image: "../../images/responsivity_900nm.jpg", x_lim_start: 400, x_lim_stop: 1070, x_end_pixel: 330 },
    1550: { image: "../../images/responsivity_1550nm.jpg", x_lim_start: 950, x_lim_stop: 1700, x_end_pixel: 331 },
    1: { image: "../../images/responsivity_760nm.jpg", x_lim_start: 400, x_lim_stop: 1000, x_end_pixel: 318 }
}

// The wavelengths a detector can be calibrated for, by its exact peak.
var limits = {
    760: { lowest: 400, highest: 990 },
    900: { lowest: 400, highest: 1069 },
    1550: { lowest: 900, highest: 1700 }
}

// The picture's row for a peak wavelength, or null.
function plot(peakSensitivity) {
    var row = plots[Math.abs(peakSensitivity)]
    return row === undefined ? null : row
}

// A wavelength kept within the detector's limits (none for an unknown peak).
function limitWavelength(peakSensitivity, wl) {
    var l = limits[peakSensitivity]
    if (l === undefined)
        return wl
    return Math.min(Math.max(wl, l.lowest), l.highest)
}

// The mapping between wavelength and percent and a panel of w x h pixels
// showing the picture of row.
function scale_x(row, w) {
    return (row.x_end_pixel - x_start_pixel) * (w / image_w) / (row.x_lim_stop - row.x_lim_start)
}

function translation_x(w) {
    return (x_start_pixel / image_w) * w
}

function scale_y(h) {
    return (y_end_pixel - y_start_pixel) * (h / image_h) / (y_lim_stop - y_lim_start)
}

function translation_y(h) {
    return (y_start_pixel / image_h) * h
}

function x2px(row, w, wl) {
    return (wl - row.x_lim_start) * scale_x(row, w) + translation_x(w)
}

function px2x(row, w, px) {
    return (px - translation_x(w)) / scale_x(row, w) + row.x_lim_start
}

function y2px(h, p) {
    return (p - y_lim_start) * scale_y(h) + translation_y(h)
}

function px2y(h, px) {
    return (px - translation_y(h)) / scale_y(h) + y_lim_start
}
