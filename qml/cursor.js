.pragma library

// The value and pixel rules of a measurement cursor. A line at content pixel
// x reads the x axis at x; a line at content pixel y (from the top) reads the
// y axis at y_dpx - y, since axes count from their bottom. Placing a line at
// a value inverts these. Results that are not finite are null, so the cursor
// keeps what it had.

function finiteOrNull(v) {
    return typeof v === "number" && isFinite(v) ? v : null
}

function xValueAt(axis, x) {
    return finiteOrNull(axis.px2data(x))
}

function yValueAt(axis, ydpx, y) {
    return finiteOrNull(axis.px2data(ydpx - y))
}

function xPixelFor(axis, v) {
    return finiteOrNull(axis.data2px(v))
}

function yPixelFor(axis, ydpx, v) {
    return finiteOrNull(ydpx - axis.data2px(v))
}

// The middle of the visible window.
function centreValue(axis) {
    return axis.view0 + axis.dview / 2
}

function xCentrePixel(axis) {
    return xPixelFor(axis, centreValue(axis))
}

function yCentrePixel(axis) {
    return yPixelFor(axis, axis.dpx, centreValue(axis))
}

// A frequency row shows and takes the spectrum's decades as linear values;
// a typed value of 0 or below has no logarithm and is dropped.
function decades(v) {
    return typeof v === "number" && v > 0 && isFinite(v) ? Math.log(v) / Math.LN10 : null
}

function linear(decadesValue) {
    return Math.pow(10, decadesValue)
}

// What a cursor row shows: 4 significant digits.
function shown(v) {
    return typeof v === "number" && isFinite(v) ? Number(v.toPrecision(4)) : 0
}

// The text colour that reads best on a row filled with a cursor's colour:
// white or black, whichever contrasts more with it.
function readableOn(c) {
    function linear(v) {
        return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
    }
    var lum = 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b)
    return 1.05 / (lum + 0.05) >= (lum + 0.05) / 0.05 ? "white" : "black"
}
