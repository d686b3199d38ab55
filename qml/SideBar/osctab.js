.pragma library

// The Oscilloscope tab's edits. Each gives the value to apply, or NaN for an
// edit whose result is not a usable number (a sweep of no sample, a length
// typed with no detector to give a rate, a negative time): the tab then keeps
// what it had.

function positive(x) {
    return typeof x === "number" && isFinite(x) && x > 0
}

// The sweep size in samples for a typed length: seconds at rate, or samples
// at a rate of 1. At least one whole sample, or NaN.
function sweepSamples(length, rate) {
    if (!positive(length) || !positive(rate))
        return NaN
    var n = Math.round(length * rate)
    return n >= 1 ? n : NaN
}

// The arm time in samples for a typed time; 0 (arm at once) is the trigger's
// own start value, so it stays reachable.
function armSamples(time, rate) {
    if (typeof time !== "number" || !isFinite(time) || time < 0 || !positive(rate))
        return NaN
    return Math.round(time * rate)
}

// A count of samples as seconds at rate, shown to 4 significant digits; 0
// while there is no rate to count with.
function shownSeconds(samples, rate) {
    return positive(rate) ? shown(samples / rate) : 0
}

function shown(x) {
    var v = Number(x)
    return isFinite(v) ? Number(v.toPrecision(4)) : 0
}

// The folder dialog's start: a folder path as a file URL. A drive letter
// path is put after "file:///", an absolute path after "file://".
function folderUrl(folder) {
    var f = String(folder)
    if (f.charAt(0) === "/")
        return "file://" + f
    return "file:///" + f
}
