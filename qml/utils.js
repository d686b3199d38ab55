.pragma library

// Number formatting with SI prefixes (powers of 1000) and binary prefixes
// (powers of 1024), shared by every number field, tab and axis.

var prefixes = ["a", "f", "p", "n", "u", "m", "", "k", "M", "G", "T", "P", "E"]
var prefixesbyte = ["", "Ki", "Mi", "Gi", "Ti", "Pi", "Ei", "Zi", "Yi"]

// Significant digits kept for a value that no prefix can scale.
var unscaledDigits = 12

// The SI exponent n (the prefix stands for 10^(3n)), 0 outside -6 .. 6.
// ln 1000 / ln 10 comes out just below 3, so exact powers of 1000 from 1000
// up get one step less: 1000 shows as 1000, 1000000 as 1000 k.
function nprefix(x) {
    if (x === 0)
        return 0
    var n = Math.floor((Math.log(Math.abs(x)) / Math.LN10) / 3)
    if (n < -6 || n > 6)
        return 0
    return n
}

function prefix(x) {
    return prefixes[nprefix(x) + 6]
}

// Too small for any prefix: rounding to decimals would show 0, so such a
// value keeps its own significant digits instead.
function belowPrefixes(x) {
    return x !== 0 && Math.abs(x) < 1 && nprefix(x) === 0
}

function significant(x, d) {
    return Number(x.toPrecision(Math.max(1, Math.min(d, 21))))
}

function prefixfy(x, d) {
    if (belowPrefixes(x))
        return d === undefined ? x : significant(x, d)
    var v = x * Math.pow(10, -3 * nprefix(x))
    return d === undefined ? v : round(v, d)
}

function prefixfytotal(x, d) {
    return prefixfy(x, d) + " " + prefix(x)
}

// The binary exponent n (the prefix stands for 2^(10n)); for values of 1 and more.
function nprefixbyte(x) {
    return Math.floor((Math.log(x) / Math.LN2) / 10)
}

function prefixbyte(x) {
    return prefixesbyte[nprefixbyte(x)]
}

function prefixfybyte(x, d) {
    var v = x * Math.pow(2, -10 * nprefixbyte(x))
    return d === undefined ? v : round(v, d)
}

function prefixfybytetotal(x, d) {
    return prefixfybyte(x, d) + " " + prefixbyte(x)
}

// Halves go up, towards +infinity: round(-2.5, 0) is -2. From 2^52 on a
// scaled value has no decimals left to round, so x comes back as it is:
// scaling it could only overflow (1e300 to 9 decimals is 1e309).
var wholeFrom = 4503599627370496

function round(x, d) {
    var f = Math.pow(10, d)
    var scaled = x * f
    if (!(Math.abs(scaled) < wholeFrom))
        return x
    return Math.round(scaled) / f
}

function sign(x) {
    return x < 0 ? -1 : 1
}

function unitfy(x, units) {
    var n = Math.floor(Math.log(x) / Math.LN10 / 3)
    console.log("unitfy " + x, "exp: " + Math.log(x) / Math.LN10, "n:" + n)
    return (x * Math.pow(10, -3 * n)).toFixed(3) + " " + prefixes[n + 6] + units
}

// What a number field shows: the value scaled to its prefix and rounded to
// 9 decimals, a blank and the prefix; a value too small for any prefix in
// its own shortest form ("1e-20"), never 0.
function fieldtext(x) {
    if (belowPrefixes(x))
        return String(significant(x, unscaledDigits))
    var n = nprefix(x)
    var text = String(round(x * Math.pow(10, -3 * n), 9))
    return n === 0 ? text : text + " " + prefixes[n + 6]
}

function fieldtextbyte(x) {
    var n = nprefixbyte(x)
    var text = String(round(x * Math.pow(2, -10 * n), 9))
    return n === 0 ? text : text + " " + prefixesbyte[n]
}

// The number a field's text stands for; NaN when it has no number part.
// The decimal exponent is put into the text, so that a typed 333.333333333 m
// is exactly 0.333333333333.
function parsefield(text, regex) {
    var m = regex.exec(text)
    if (!m || m[1] === "")
        return NaN
    var e = m[2] === "" ? 0 : prefixes.indexOf(m[2]) - 6
    return parseFloat(m[1] + "e" + 3 * e)
}

function parsefieldbyte(text, regex) {
    var m = regex.exec(text)
    if (!m || m[1] === "")
        return NaN
    var e = m[2] === "" ? 0 : prefixesbyte.indexOf(m[2].charAt(0) + "i")
    return parseFloat(m[1]) * Math.pow(2, 10 * e)
}
