.pragma library

// The Data tab's edits. Each gives the values to apply, or null for an edit
// whose result is not a finite positive number (no detector, a rate of 0, a
// factor that leaves no sample in a sweep): the tab then keeps what it had.

var lowestRate = 10000

function positive(x) {
    return typeof x === "number" && isFinite(x) && x > 0
}

// A requested rate r in Hz: the decimation factor that comes nearest, and the
// sweep size that keeps covering the same time (at least three source frames).
function rateEdit(r, adcrate, decimation, sweepsize, framesize) {
    if (!positive(r) || !positive(adcrate))
        return null
    if (r > adcrate)
        r = adcrate
    else if (r < lowestRate)
        r = lowestRate
    var k = Math.round(adcrate / r)
    var s = sweepsize * (decimation / k)
    if (s < 3 * framesize)
        s = 3 * framesize
    s = Math.round(s)
    if (!positive(k) || !positive(s))
        return null
    return { decimation: k, sweepsize: s }
}

// A downsampling factor v from the spin box.
function downsamplingEdit(v, decimation, sweepsize) {
    var k = Math.round(v)
    var s = Math.round(sweepsize * (decimation / k))
    if (!positive(k) || !positive(s))
        return null
    return { decimation: k, sweepsize: s }
}

// The wavelength field keeps digits, points and minus signs only.
function cleanWavelength(text) {
    return String(text).replace(/[^0-9.\-]/g, "")
}

// The leading number of the cleaned text, or NaN.
function wavelength(text) {
    return parseFloat(cleanWavelength(text))
}

// The buffer length in samples for a typed length, or NaN.
function bufferSamples(length, rate) {
    var n = length * rate
    return positive(n) ? n : NaN
}

// The path of a local file URL as the user knows it; other text as it is.
function localPath(url) {
    var u = String(url)
    if (u.indexOf("file://") !== 0)
        return u
    try {
        return decodeURIComponent(u.slice(7))
    } catch (e) {
        return u.slice(7)
    }
}

// The name of a file saved beside url, with tag ("_sync", "_trig") put before
// the suffix of the file name; a dot in a folder name is not a suffix.
function besideName(url, tag) {
    var u = String(url)
    var slash = u.lastIndexOf("/")
    var dot = u.lastIndexOf(".")
    if (dot > slash + 1)
        return u.slice(0, dot) + tag + u.slice(dot)
    return u + tag
}
