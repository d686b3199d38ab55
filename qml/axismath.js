.pragma library
.import "utils.js" as Utils

// The arithmetic of a plot axis: tick spacing, tick locations, prefix
// exponents, label offsets and the texts of ticks, offsets and titles.
// Every axis keeps its own state in axis.js; what is here is stateless.

var prefixLookup = ["a", "f", "p", "n", "u", "m", "", "k", "M", "G", "T", "P", "E"]
var prefixOffset = 6
var pxPerTick = 150
// The band of ticks never holds more than this many items.
var maxTicks = 100

// Base-10 logarithm as the number fields compute it: exact powers of ten
// from 1000 up come out just below their whole exponent.
function log10(x) {
    return Math.log(Math.abs(x)) / Math.LN10
}

function isUsable(x) {
    return typeof x === "number" && isFinite(x)
}

// Prefix exponent (multiples of 3 in the power of ten) of the labels. A range
// that is not finite (no detector, so no rate) has no prefix, and exponents
// beyond the prefixes that exist fall back to none.
function unitsExp(num, islog) {
    if (islog || num === 0 || !isUsable(num))
        return 0
    var n = Math.floor(log10(num) / 3)
    if (n < -prefixOffset || n > prefixLookup.length - 1 - prefixOffset)
        return 0
    return n
}

// The prefix letter of an exponent; "" for one without a prefix.
function prefixLetter(exp) {
    var letter = prefixLookup[exp + prefixOffset]
    return typeof letter === "string" ? letter : ""
}

// An axis title: "Time (ms)", "Time (s)" when the axis has no usable range.
function title(name, exp, units) {
    return name + " (" + prefixLetter(exp) + units + ")"
}

// The spacing of ticks 60 to 150 px apart: 1, 2 or 5 times 10^m. Null when
// the axis has no usable span or length, so its ticks go away.
function spacing(ddata, dpx) {
    var raw = pxPerTick * ddata / dpx
    if (!isUsable(raw) || raw === 0)
        return null
    var m = Math.floor(log10(raw))
    var mantissa = Math.abs(raw) * Math.pow(10, -m)
    var gap = mantissa > 5 ? 5 : (mantissa > 2 ? 2 : 1)
    return { gap: gap, m: m, dataPerTick: gap * Math.pow(10, m) }
}

// Decimals the spacing needs in the prefix unit of exponent exp.
function decimals(dataPerTick, exp) {
    var d = -Math.floor(log10(dataPerTick * Math.pow(10, -3 * exp)))
    if (!isUsable(d) || d <= 0)
        return 0
    // toFixed takes at most 100; nobody reads more than that.
    return Math.min(d, 100)
}

// The view's start rounded toward minus infinity to p significant digits.
function offsetValue(view0, p) {
    if (!isUsable(view0) || view0 === 0)
        return 0
    var e = Math.floor(log10(view0))
    var scaled = Math.abs(view0) * Math.pow(10, -e) * Math.pow(10, p - 1)
    var rounded = view0 > 0 ? Math.floor(scaled) : Math.ceil(scaled)
    var magnitude = Number((rounded * Math.pow(10, e - (p - 1))).toPrecision(p))
    return view0 < 0 ? -magnitude : magnitude
}

// The labelling of a window: spacing, decimals, offset and prefix exponent.
// With more than 3 decimals on a linear axis the leading digits of the view's
// start move into the offset.
function labelling(axis) {
    var space = spacing(axis.ddata, axis.dpx)
    if (space === null)
        return null
    var top = axis.view0 + axis.dview
    var result = {
        gap: space.gap, m: space.m, dataPerTick: space.dataPerTick,
        offset: 0, offsetPrecision: axis.offsetPrecision,
        unitsExp: unitsExp(top, axis.islog)
    }
    result.decimals = decimals(space.dataPerTick, unitsExp(top, axis.islog))
    if (result.decimals > 3 && !axis.islog) {
        result.offsetPrecision = result.decimals - 1
        result.offset = offsetValue(axis.view0, result.offsetPrecision)
        result.unitsExp = unitsExp(top - result.offset, false)
        result.decimals = decimals(space.dataPerTick, result.unitsExp)
    }
    return result
}

// Tick locations over one visible span below and one above the window, in
// ascending order, rounded so that equal locations compare equal across runs.
function tickLocations(view0, dview, dataPerTick, m) {
    if (!isUsable(view0) || !isUsable(dview) || !isUsable(dataPerTick) || dataPerTick <= 0)
        return []
    var first = Math.floor((view0 - dview) / dataPerTick) * dataPerTick
    var last = Math.floor((view0 + 2 * dview) / dataPerTick) * dataPerTick
    var n = Math.min(Math.floor((last - first) / dataPerTick), maxTicks)
    var locations = []
    for (var i = 0; i < n; ++i)
        locations.push(Utils.round(first + i * dataPerTick, 4 - m))
    return locations
}

// Merges the live ticks (ascending locations) with the new locations:
// `keep` and `create` in ascending order, as the indices of kept old ticks
// ({ index }) or new locations ({ loc }), and the indices of old ticks to drop.
function mergeTicks(oldLocations, newLocations) {
    var order = []
    var drop = []
    var i = 0
    var j = 0
    while (i < oldLocations.length && j < newLocations.length) {
        if (oldLocations[i] < newLocations[j]) {
            drop.push(i++)
        } else if (oldLocations[i] > newLocations[j]) {
            order.push({ loc: newLocations[j++] })
        } else {
            order.push({ index: i++ })
            ++j
        }
    }
    while (i < oldLocations.length)
        drop.push(i++)
    while (j < newLocations.length)
        order.push({ loc: newLocations[j++] })
    return { order: order, drop: drop }
}

function scaled(loc, offset, exp) {
    return (loc - offset) * Math.pow(10, -3 * exp)
}

function xTickText(loc, offset, exp, decimals) {
    return scaled(loc, offset, exp).toFixed(decimals)
}

function yTickText(loc, offset, exp, decimals) {
    return Utils.round(scaled(loc, offset, exp), 3).toFixed(decimals)
}

function yLogTickText(loc, offset, exp, decimals) {
    return "10<sup>" + yTickText(loc, offset, exp, decimals) + "</sup>"
}

// "+1.234 W", "-1.235 mW"; empty without an offset.
function offsetText(offset, precision, units) {
    if (offset === 0 || !isUsable(offset))
        return ""
    var e = Math.floor(log10(offset) / 3)
    if (prefixLookup[e + prefixOffset] === undefined)
        e = 0
    var digits = Math.max(1, Math.min(precision, 21))
    var magnitude = (Math.abs(offset) * Math.pow(10, -3 * e)).toPrecision(digits)
    return (offset > 0 ? "+" : "-") + magnitude + " " + prefixLetter(e) + units
}

// The shift along an axis that brings a label spanning low ... high (centred
// on its tick) whole into the band bandLow ... bandHigh: 0 when it lies
// inside, at most half its length otherwise; NaN when the tick itself lies
// outside the band or the label does not fit in it.
function labelShift(low, high, bandLow, bandHigh) {
    var centre = (low + high) / 2
    if (!(centre >= bandLow && centre <= bandHigh) || high - low > bandHigh - bandLow)
        return NaN
    if (low < bandLow)
        return bandLow - low
    if (high > bandHigh)
        return bandHigh - high
    return 0
}

// The room a title turned by -90 degrees about its centre (a vertical axis's
// title, left of its tick labels) leaves those labels, as an entry of the
// axis's avoid list: along the axis, its extent (item y plus top, the axis's
// own offset); across, the labels reach from the axis's x to the right edge
// of the title's glyphs (the bottom of its line before the turn). A label may
// touch the title, not overlap it. Null for an empty title.
function sideTitleBox(label, top, axisX) {
    if (!label || label.text === "" || !(label.width > 0))
        return null
    var cx = label.x + label.width / 2
    var cy = label.y + label.height / 2 + top
    return { low: cy - label.width / 2, high: cy + label.width / 2,
             reach: axisX - (cx - label.height / 2 + label.inkBottom) }
}

// The same for a title below a horizontal axis's labels: along the axis its
// extent (item x plus left, the axis's own offset), across from the axis's
// y down to the top of the title's glyphs.
function bottomTitleBox(label, left, axisY) {
    if (!label || label.text === "" || !(label.width > 0))
        return null
    return { low: label.x + left, high: label.x + label.width + left, reach: label.y + label.inkTop - axisY }
}

// The boxes that are there, of those given.
function boxes(list) {
    return list.filter(function(box) { return box !== null })
}
