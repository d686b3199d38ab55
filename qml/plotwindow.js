.pragma library

// The window model of the plot views: each axis has a full data range (the
// content of a Flickable) and a visible span (the plot item's window). Here
// are the rules that turn gestures, buttons and typed values into spans,
// centre fractions and the oscilloscope's sweep size.

var sweepMinimum = 10
var sweepMaximum = 400000
var wheelStep = 1.2
var buttonStep = 1.5
// Pointer strips along the axes, px.
var strip = 60

function usable(x) {
    return typeof x === "number" && isFinite(x)
}

// Content size along one axis: the view stretched by range over span.
function contentSize(range, span, viewSize) {
    var size = range / span * viewSize
    return usable(size) && size > 0 ? size : viewSize
}

// The data value at the view's left edge. A view not yet laid out (no
// width) shows the content's start: a window that is not a number would
// leave the axes without ticks until the next pan.
function x0(contentX, dx, width, xmin) {
    var v = contentX * dx / width + xmin
    return usable(v) ? v : xmin
}

// The data value at the view's bottom edge; the top of the range less the
// span while the view has no height.
function y0(contentY, dy, height, ymax) {
    var v = ymax - (dy / height) * (height + contentY)
    return usable(v) ? v : ymax - dy
}

// The fraction of the content at the view's centre.
function centreFraction(contentOffset, viewSize, contentSize) {
    var f = (contentOffset + viewSize / 2) / contentSize
    return usable(f) ? f : 0.5
}

// The content offset that puts the recorded fraction at the view's centre.
function offsetForCentre(fraction, contentSize, viewSize) {
    return fraction * contentSize - viewSize / 2
}

// Which strip the pointer is over; px and py are within the view, h is the
// plot height. The bottom-left corner belongs to neither strip.
function hoverState(px, py, h, spectrum) {
    if (px < strip && py - h < -strip)
        return "Y_Hovered"
    if (px > strip && py - h > -strip && (!spectrum || py - h < -2))
        return "X_Hovered"
    return "Neither_Hovered"
}

// One wheel event is one step whatever its size; no delta zooms in.
function wheelFactor(angleDeltaY) {
    return angleDeltaY < 0 ? wheelStep : 1 / wheelStep
}

// A span scaled by c within [minimum, maximum].
function zoomSpan(span, c, minimum, maximum) {
    var p = span * c
    if (!usable(p))
        return span
    if (minimum < p && p < maximum)
        return p
    return p >= maximum ? maximum : minimum
}

// The span the plus (c < 1) or minus button gives: not below the minimum,
// not above the maximum.
function buttonSpan(span, c, minimum, maximum) {
    var p = span * c
    if (!usable(p))
        return span
    if (c < 1)
        return p > minimum ? p : minimum
    return p < maximum ? p : maximum
}

// Sweep sizes are whole samples, at least one and no more than the buffer
// holds (capacity; 0 or less when it is not known).
function sweepBounds(lower, upper, capacity) {
    var hi = upper
    if (usable(capacity) && capacity >= 1)
        hi = Math.min(hi, Math.floor(capacity))
    return { lo: Math.min(lower, hi), hi: hi }
}

// A new sweep size for the time axis, with the left-edge time and the trigger
// cursor's pixel scaled alike so that time zero keeps its pixel. Null when
// nothing changes.
function scaleSweep(state, size) {
    if (!usable(size) || size === state.sweepsize)
        return null
    var k = size / state.sweepsize
    return { sweepsize: size, d0: state.d0 * k, triggerPixel: state.triggerPixel * k }
}

function clampSweep(q, bounds) {
    return Math.max(bounds.lo, Math.min(bounds.hi, Math.round(q)))
}

// state: { sweepsize, d0, triggerPixel, capacity }. The wheel keeps the sweep
// size between 10 and 400000 samples.
function wheelSweep(state, c) {
    if (!usable(state.sweepsize) || state.sweepsize < 1)
        return null
    var bounds = sweepBounds(sweepMinimum, sweepMaximum, state.capacity)
    return scaleSweep(state, clampSweep(state.sweepsize * c, bounds))
}

// The plus and minus buttons are not held to the wheel's bounds, only to one
// sample and the buffer.
function buttonSweep(state, c) {
    if (!usable(state.sweepsize) || state.sweepsize < 1)
        return null
    var bounds = sweepBounds(1, Infinity, state.capacity)
    return scaleSweep(state, clampSweep(state.sweepsize * c, bounds))
}

// A pinch is horizontal while the fingers lie within 45 degrees of level.
function pinchIsHorizontal(angle) {
    var a = Math.abs(angle)
    return a < 45 || a > 135
}

// The span during a pinch, from its span at the start; unbounded until the
// pinch ends, and unchanged while the gesture gives no usable scale.
function pinchSpan(initial, scale, angle, horizontal) {
    var a = angle * Math.PI / 180
    var span = initial / scale * Math.abs(horizontal ? Math.cos(a) : Math.sin(a))
    return usable(span) && span > 0 ? span : initial
}

function clampSpan(span, minimum, maximum) {
    return Math.max(minimum, Math.min(maximum, span))
}

// The sweep size while a pinch runs: whole samples, at least one and no more
// than the buffer holds, but not yet held to the wheel's bounds.
function pinchSweep(initial, scale, angle, capacity) {
    var q = pinchSpan(initial, scale, angle, true)
    return clampSweep(q, sweepBounds(1, Infinity, capacity))
}

// The sweep size at the end of a pinch; the left-edge time is not rescaled.
function pinchFinishSweep(size, capacity) {
    return clampSweep(size, sweepBounds(sweepMinimum, sweepMaximum, capacity))
}

// Typed window ends of a y axis (both views) and the spectrum's x axis. The
// result carries the new span and the centre fraction that centres it, or is
// null when the edit gives no positive span.
function windowFromEnds(start, stop, rmin, rmax, fromTop) {
    var n = stop - start
    if (!usable(n) || n <= 0)
        return null
    var c = start + n / 2
    var range = rmax - rmin
    var f = fromTop ? (rmax - c) / range : (c - rmin) / range
    if (!usable(f))
        return null
    return { span: n, fraction: f }
}

function yStartEdited(y0, dy, ymin, ymax, s) {
    return windowFromEnds(s, y0 + dy, ymin, ymax, true)
}

function yStopEdited(y0, ymin, ymax, e) {
    return windowFromEnds(y0, e, ymin, ymax, true)
}

// The spectrum's x axis works in fractions of the Nyquist frequency.
function nyquist(rate) {
    return rate / 2
}

function specXStartEdited(x0, dx, xmin, xmax, rate, s) {
    return windowFromEnds(s / nyquist(rate), x0 + dx, xmin, xmax, false)
}

function specXStopEdited(x0, xmin, xmax, rate, e) {
    return windowFromEnds(x0, e / nyquist(rate), xmin, xmax, false)
}

// The oscilloscope's time axis: a typed start moves the left edge and keeps
// the right one, a typed stop keeps the left edge. Null when the rate or the
// resulting size is not usable.
function oscStartEdited(state, rate, s) {
    if (!usable(rate) || rate <= 0 || !usable(s))
        return null
    var q = state.sweepsize + (state.d0 - s) * rate
    if (!usable(q) || Math.round(q) < 1)
        return null
    var size = clampSweep(q, sweepBounds(1, Infinity, state.capacity))
    return { d0: s, sweepsize: size }
}

function oscStopEdited(state, rate, e) {
    if (!usable(rate) || rate <= 0 || !usable(e))
        return null
    var q = (e - state.d0) * rate
    if (!usable(q) || Math.round(q) < 1)
        return null
    return { d0: state.d0, sweepsize: clampSweep(q, sweepBounds(1, Infinity, state.capacity)) }
}

// The time span of a sweep in seconds; NaN without a rate, so the axis shows
// no ticks and its title no prefix.
function sweepSeconds(sweepsize, rate) {
    return usable(rate) && rate > 0 ? sweepsize / rate : NaN
}

// Samples of pretrigger for the time at the view's left edge.
function pretrigger(d0, rate) {
    var p = Math.round(-d0 * rate)
    return usable(p) ? p : 0
}

// The left-edge time that puts time zero under the trigger cursor's pixel.
function d0ForTriggerPixel(ddata, plotWidth, x) {
    var d0 = -(ddata / plotWidth) * x
    return usable(d0) ? d0 : NaN
}

// A value typed into a window's start field, as the axis buttons take it:
// below the shown stop, no lower than min. Null when it is not taken.
function acceptStart(v, shownStop, minimum) {
    if (!usable(v) || !(v < shownStop))
        return null
    return v < minimum ? minimum : v
}

function acceptStop(v, shownStart, maximum) {
    if (!usable(v) || !(v > shownStart))
        return null
    return v > maximum ? maximum : v
}

// What a range field shows: 3 significant digits.
function shown(v) {
    return usable(v) ? Number(v.toPrecision(3)) : 0
}
