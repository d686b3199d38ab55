.pragma library

// The Spectrum tab's arithmetic: the FFT size shown three ways, and the size
// in samples that an edit of each view asks for.

// An FFT size that an int can still hold after the data manager has rounded
// it to whole analysis frames.
var largestRequest = 1024 * 1024 * 1024

function usable(x) {
    return typeof x === "number" && isFinite(x) && x > 0
}

// What a field shows: the quantity to 4 significant digits, read back as a
// number; 0 while it has no finite value (no detector, no size yet).
function shown(x) {
    if (typeof x !== "number" || !isFinite(x))
        return 0
    return Number(x.toPrecision(4))
}

// Resolution bandwidth in Hz, duration in seconds, size in samples.
function bandwidth(rate, ftsize) {
    return shown(rate / ftsize)
}

function duration(rate, ftsize) {
    return shown(ftsize / rate)
}

function samples(ftsize) {
    return shown(ftsize)
}

// The FFT size in samples that an edit asks for, or NaN when the edit has no
// usable result (a bandwidth of 0, no rate, a value that is not finite, not
// positive or beyond any FFT this program can hold): the size is then kept.
function checkedRequest(n) {
    return usable(n) && n <= largestRequest ? n : NaN
}

function sizeForBandwidth(bw, rate) {
    return usable(bw) && usable(rate) ? checkedRequest(rate / bw) : NaN
}

function sizeForDuration(seconds, rate) {
    return usable(seconds) && usable(rate) ? checkedRequest(seconds * rate) : NaN
}

function sizeForSamples(n) {
    return checkedRequest(n)
}
