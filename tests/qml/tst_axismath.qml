import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/axismath.js" as AxisMath

TestCase {
    name: "AxisMath"

    function test_spacing_data() {
        return [
            { tag: "1 over 600 px", ddata: 1, dpx: 600, gap: 2, m: -1, step: 0.2 },
            { tag: "mantissa exactly 2", ddata: 2, dpx: 150, gap: 1, m: 0, step: 1 },
            { tag: "mantissa exactly 5", ddata: 5, dpx: 150, gap: 2, m: 0, step: 2 },
            { tag: "mantissa above 5", ddata: 6, dpx: 150, gap: 5, m: 0, step: 5 },
            { tag: "raw 1000 comes out below 3", ddata: 1000, dpx: 150, gap: 5, m: 2, step: 500 },
            { tag: "30 decades over 450 px", ddata: 30, dpx: 450, gap: 1, m: 1, step: 10 },
            { tag: "negative span", ddata: -1, dpx: 600, gap: 2, m: -1, step: 0.2 },
        ]
    }
    function test_spacing(data) {
        var s = AxisMath.spacing(data.ddata, data.dpx)
        compare(s.gap, data.gap)
        compare(s.m, data.m)
        fuzzyCompare(s.dataPerTick, data.step, 1e-12)
    }

    // No detector: the time and frequency spans divide by a rate of 0.
    function test_spacing_unusable_data() {
        return [
            { tag: "span 0", ddata: 0, dpx: 600 },
            { tag: "length 0", ddata: 1, dpx: 0 },
            { tag: "span infinite", ddata: Infinity, dpx: 600 },
            { tag: "span NaN", ddata: NaN, dpx: 600 },
            { tag: "length NaN", ddata: 1, dpx: NaN },
        ]
    }
    function test_spacing_unusable(data) {
        compare(AxisMath.spacing(data.ddata, data.dpx), null)
    }

    function test_unitsExp_data() {
        return [
            { tag: "0", num: 0, exp: 0 },
            { tag: "1", num: 1, exp: 0 },
            { tag: "1000 just below 3", num: 1000, exp: 0 },
            { tag: "1500", num: 1500, exp: 1 },
            { tag: "0.000667", num: 0.000667, exp: -2 },
            { tag: "-0.5", num: -0.5, exp: -1 },
            { tag: "1e-30 beyond atto", num: 1e-30, exp: 0 },
            { tag: "1e40 beyond exa", num: 1e40, exp: 0 },
            { tag: "NaN", num: NaN, exp: 0 },
            { tag: "Infinity", num: Infinity, exp: 0 },
            { tag: "logarithmic", num: 1e6, exp: 0, islog: true },
        ]
    }
    function test_unitsExp(data) {
        compare(AxisMath.unitsExp(data.num, data.islog === true), data.exp)
    }

    function test_title_data() {
        return [
            { tag: "milliseconds", exp: -1, text: "Time (ms)" },
            { tag: "no prefix", exp: 0, text: "Time (s)" },
            { tag: "out of the table", exp: 9, text: "Time (s)" },
            { tag: "NaN", exp: NaN, text: "Time (s)" },
            { tag: "undefined", exp: undefined, text: "Time (s)" },
        ]
    }
    function test_title(data) {
        compare(AxisMath.title("Time", data.exp, "s"), data.text)
    }

    // A time axis without a detector: sweep size over a rate of 0.
    function test_title_without_rate() {
        var span = 10000 / 0
        compare(AxisMath.title("Time", AxisMath.unitsExp(0 + span, false), "s"), "Time (s)")
        var nan = 0 / 0
        compare(AxisMath.title("Frequency", AxisMath.unitsExp(nan, false), "Hz"), "Frequency (Hz)")
    }

    function test_labelling_data() {
        return [
            { tag: "0 .. 1 over 600 px", view0: 0, dview: 1, dpx: 600,
              decimals: 1, offset: 0, unitsExp: 0 },
            { tag: "offset split off", view0: 1.234567, dview: 0.0001, dpx: 600,
              decimals: 0, offset: 1.234, unitsExp: -2, precision: 4 },
            { tag: "negative offset rounds down", view0: -1.234567, dview: 0.0001, dpx: 600,
              decimals: 0, offset: -1.235, unitsExp: -2, precision: 4 },
            { tag: "milliseconds", view0: 0, dview: 0.01, dpx: 600,
              decimals: 0, offset: 0, unitsExp: -1 },
            { tag: "kilo", view0: 0, dview: 5000, dpx: 600,
              decimals: 0, offset: 0, unitsExp: 1 },
            { tag: "logarithmic keeps no offset", view0: 1.234567, dview: 0.0001, dpx: 600,
              islog: true, decimals: 5, offset: 0, unitsExp: 0 },
        ]
    }
    function test_labelling(data) {
        var labels = AxisMath.labelling({
            view0: data.view0, dview: data.dview, ddata: data.dview, dpx: data.dpx,
            islog: data.islog === true, offsetPrecision: 0
        })
        compare(labels.decimals, data.decimals)
        fuzzyCompare(labels.offset, data.offset, 1e-12)
        compare(labels.unitsExp, data.unitsExp)
        if (data.precision !== undefined)
            compare(labels.offsetPrecision, data.precision)
    }

    function test_tickLocations_data() {
        return [
            { tag: "0 .. 1 over 600 px", view0: 0, dview: 1, step: 0.2, m: -1, count: 15,
              first: -1, last: 1.8 },
            { tag: "30 decades, window -15 .. 5", view0: -15, dview: 20, step: 10, m: 1, count: 6,
              first: -40, last: 10 },
            { tag: "at most 100", view0: 0, dview: 1, step: 0.001, m: -3, count: 100,
              first: -1, last: -0.901 },
            { tag: "no spacing", view0: 0, dview: 1, step: NaN, m: 0, count: 0 },
            { tag: "no window", view0: NaN, dview: 1, step: 0.2, m: -1, count: 0 },
        ]
    }
    function test_tickLocations(data) {
        var locations = AxisMath.tickLocations(data.view0, data.dview, data.step, data.m)
        compare(locations.length, data.count)
        if (data.count > 0) {
            compare(locations[0], data.first)
            compare(locations[data.count - 1], data.last)
        }
    }

    // Rounded locations compare equal across runs, so kept ticks survive.
    function test_tickLocations_stable() {
        var a = AxisMath.tickLocations(0.1, 1, 0.2, -1)
        var b = AxisMath.tickLocations(0.3, 1, 0.2, -1)
        compare(a[6], 0.2)
        verify(b.indexOf(a[6]) >= 0)
    }

    function test_mergeTicks_data() {
        return [
            { tag: "pan up", old: [1, 2, 3], fresh: [2, 3, 4],
              order: [{ index: 1 }, { index: 2 }, { loc: 4 }], drop: [0] },
            { tag: "pan down", old: [1, 2, 3], fresh: [0, 1, 2],
              order: [{ loc: 0 }, { index: 0 }, { index: 1 }], drop: [2] },
            { tag: "all new", old: [1, 2], fresh: [5, 6],
              order: [{ loc: 5 }, { loc: 6 }], drop: [0, 1] },
            { tag: "none left", old: [1, 2], fresh: [], order: [], drop: [0, 1] },
            { tag: "from nothing", old: [], fresh: [1, 2], order: [{ loc: 1 }, { loc: 2 }], drop: [] },
        ]
    }
    function test_mergeTicks(data) {
        var plan = AxisMath.mergeTicks(data.old, data.fresh)
        compare(plan.order, data.order)
        compare(plan.drop, data.drop)
    }

    function test_tickText_data() {
        return [
            { tag: "x plain", kind: "x", loc: 0.4, offset: 0, exp: 0, decimals: 1, text: "0.4" },
            { tag: "x milli", kind: "x", loc: 0.0025, offset: 0, exp: -1, decimals: 1, text: "2.5" },
            { tag: "x with offset", kind: "x", loc: 1.23446, offset: 1.234, exp: -2, decimals: 0,
              text: "460" },
            { tag: "y rounds to 3 decimals", kind: "y", loc: 0.30000000004, offset: 0, exp: 0,
              decimals: 1, text: "0.3" },
            { tag: "y negative offset", kind: "y", loc: -1.23496, offset: -1.235, exp: -2,
              decimals: 0, text: "40" },
            { tag: "log", kind: "log", loc: -30, offset: 0, exp: 0, decimals: 0,
              text: "10<sup>-30</sup>" },
        ]
    }
    function test_tickText(data) {
        var f = data.kind === "x" ? AxisMath.xTickText
              : (data.kind === "y" ? AxisMath.yTickText : AxisMath.yLogTickText)
        compare(f(data.loc, data.offset, data.exp, data.decimals), data.text)
    }

    function test_offsetText_data() {
        return [
            { tag: "none", offset: 0, precision: 4, text: "" },
            { tag: "positive", offset: 1.234, precision: 4, text: "+1.234 W" },
            { tag: "negative", offset: -1.235, precision: 4, text: "-1.235 W" },
            { tag: "kilo", offset: 12345, precision: 5, text: "+12.345 kW" },
            { tag: "micro", offset: 0.000123, precision: 3, text: "+123 uW" },
            { tag: "beyond the prefixes", offset: 1e-25, precision: 2, text: "+1.0e-25 W" },
            { tag: "NaN", offset: NaN, precision: 4, text: "" },
        ]
    }
    function test_offsetText(data) {
        compare(AxisMath.offsetText(data.offset, data.precision, "W"), data.text)
    }

    // A label of 20 px centred on its tick, in a band from 0 to 100.
    function test_labelShift_data() {
        return [
            { tag: "inside", at: 50, shift: 0 },
            { tag: "cut at the start", at: 4, shift: 6 },
            { tag: "tick at the start", at: 0, shift: 10 },
            { tag: "cut at the end", at: 95, shift: -5 },
            { tag: "tick at the end", at: 100, shift: -10 },
            { tag: "tick before the band", at: -1, shift: NaN },
            { tag: "tick after the band", at: 101, shift: NaN },
        ]
    }
    function test_labelShift(data) {
        var shift = AxisMath.labelShift(data.at - 10, data.at + 10, 0, 100)
        if (isNaN(data.shift))
            verify(isNaN(shift), shift)
        else
            compare(shift, data.shift)
    }

    function test_labelShift_longer_than_the_band() {
        verify(isNaN(AxisMath.labelShift(40, 60, 45, 55)))
    }
}
