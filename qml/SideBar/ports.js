.pragma library

// Port times are counted in device ticks of 5 ns. An edit whose tick count is
// not a finite whole number from 1 up to the port's 32-bit range (a frequency
// of 0, a negative or empty time) gives NaN, and the port keeps its value.

var tickSeconds = 5e-09
var maxTicks = 4294967295

function seconds(ticks) {
    return ticks * tickSeconds
}

// The whole tick count nearest to t, or NaN for an edit to ignore.
function validTicks(t) {
    var n = Math.round(t)
    return isFinite(n) && n > 0 && n <= maxTicks ? n : NaN
}

function ticks(seconds) {
    return validTicks(seconds / tickSeconds)
}

function frequency(period) {
    return period === 0 ? 0 : 1 / (period * tickSeconds)
}

function periodOfFrequency(hz) {
    return hz > 0 ? ticks(1 / hz) : NaN
}

function dutyCycle(threshold, period) {
    return period === 0 ? 0 : threshold / period * 100
}

function thresholdOfDutyCycle(period, percent) {
    return validTicks(period * (percent / 100))
}
