.pragma library
.import "utils.js" as Utils

// Cursor math: the cursor names and SI prefix letters of an expression
// replaced by numbers the expression evaluator reads.

var entries = ["osc1x - osc2x", "osc1y - osc2y", "spec1x - spec2x", "spec1y - spec2y"]
var prefixExponents = { a: -18, f: -15, p: -12, n: -9, u: -6, m: -3, k: 3, M: 6, G: 9, T: 12 }

// A cursor's value as the shortest text that reads back as the same double;
// negative ones in parentheses, so "osc1y^2" squares the whole value.
function numberText(v) {
    var text = String(v)
    return v < 0 ? "(" + text + ")" : text
}

// The plot whose cursors a name's prefix reads.
var plotOfPrefix = { "osc": "oscilloscope", "spec": "spectrum" }

// The value of a cursor name (osc1x ... spec3y), undefined for other names.
// cursors: { oscilloscope: [{ x, y }, x3], spectrum: [{ x, y }, x3] },
// spectrum y in decades.
function cursorValue(name, cursors) {
    var m = /^([a-z]+)([123])([xy])$/.exec(name)
    if (!m || !plotOfPrefix.hasOwnProperty(m[1]))
        return undefined
    var cursor = cursors[plotOfPrefix[m[1]]][Number(m[2]) - 1]
    return cursor[m[3]]
}

// Replaces whole identifiers only, so functions and constants (sin, pi, ln,
// exp ...) stay, and takes a prefix letter only right after a number, as
// part of that literal: "1/2u" is 1/2e-6.
function replaceCursors(eq, cursors) {
    var token = /([A-Za-z_][A-Za-z0-9_]*)|(\d+\.?\d*|\.\d+)(?:[eE]([+-]?\d+))?([afpnumkMGT](?![A-Za-z0-9_]))?/g
    return String(eq).replace(token, function(whole, name, mantissa, exponent, letter) {
        if (name) {
            var v = cursorValue(name, cursors)
            return v === undefined ? name : numberText(v)
        }
        if (!letter)
            return whole
        var e = (exponent ? Number(exponent) : 0) + prefixExponents[letter]
        return mantissa + "e" + e
    })
}

// The result of a math row in the number fields' own form: " = 1.5 k",
// " = 5", " = 1e-20", or the invalid text for NaN.
function resultText(value, invalidText) {
    if (isNaN(value))
        return " = " + invalidText
    return " = " + Utils.fieldtext(value)
}

// What a math row receives: the evaluator's value to 4 significant digits.
// A division by zero and the like is no measurement: it reads as invalid.
// The very largest doubles would round up past the largest one: they take
// the largest 4-digit value below it.
var largest4Digits = 1.797e308

function rowValue(v) {
    if (!isFinite(v))
        return NaN
    var rounded = Number(v.toPrecision(4))
    return isFinite(rounded) ? rounded : (v < 0 ? -largest4Digits : largest4Digits)
}

// Where a cursor has not been placed yet, its values are those of a cursor
// never shown.
var unplacedValue = 0.00001

function cursorValues(cursor) {
    if (!cursor)
        return { x: unplacedValue, y: unplacedValue }
    return { x: Number(cursor.x_value), y: Number(cursor.y_value) }
}

// The values replaceCursors takes, from the plot views' cursor1 .. cursor3
// (spectrum y in decades, as the cursors hold it). A view or cursor that is
// missing counts as never shown.
function cursorsOf(oscilloscopeView, spectrumView) {
    function threeOf(view) {
        var values = []
        for (var n = 1; n <= 3; ++n)
            values.push(cursorValues(view ? view["cursor" + n] : null))
        return values
    }
    return { oscilloscope: threeOf(oscilloscopeView), spectrum: threeOf(spectrumView) }
}
