import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/plotwindow.js" as PlotWindow

TestCase {
    name: "PlotWindow"

    function test_hover_data() {
        // Plot height 600: the y strip is x < 60 above y 540, the x strip x > 60 below it.
        return [
            { tag: "y strip", px: 30, py: 300, spectrum: false, state: "Y_Hovered" },
            { tag: "x strip", px: 300, py: 580, spectrum: false, state: "X_Hovered" },
            { tag: "plot body", px: 300, py: 300, spectrum: false, state: "Neither_Hovered" },
            { tag: "bottom-left corner", px: 30, py: 580, spectrum: false, state: "Neither_Hovered" },
            { tag: "spectrum bottom 2 px", px: 300, py: 599, spectrum: true, state: "Neither_Hovered" },
            { tag: "oscilloscope bottom 2 px", px: 300, py: 599, spectrum: false, state: "X_Hovered" },
        ]
    }
    function test_hover(data) {
        compare(PlotWindow.hoverState(data.px, data.py, 600, data.spectrum), data.state)
    }

    function test_wheelFactor_data() {
        return [
            { tag: "back zooms out", delta: -120, c: 1.2 },
            { tag: "forward zooms in", delta: 120, c: 1 / 1.2 },
            { tag: "zero zooms in", delta: 0, c: 1 / 1.2 },
            { tag: "any size is one step", delta: -960, c: 1.2 },
        ]
    }
    function test_wheelFactor(data) {
        compare(PlotWindow.wheelFactor(data.delta), data.c)
    }

    function test_zoomSpan_data() {
        return [
            { tag: "inside", span: 10, c: 1.2, min: 0, max: 20, result: 12 },
            { tag: "spectrum 18 out to 20", span: 18, c: 1.2, min: 0, max: 20, result: 20 },
            { tag: "below the minimum", span: 1, c: 1 / 1.2, min: 1, max: 20, result: 1 },
            { tag: "NaN keeps the span", span: 5, c: NaN, min: 0, max: 20, result: 5 },
        ]
    }
    function test_zoomSpan(data) {
        fuzzyCompare(PlotWindow.zoomSpan(data.span, data.c, data.min, data.max), data.result, 1e-12)
    }

    function test_buttonSpan_data() {
        return [
            { tag: "plus", span: 3, c: 1 / 1.5, min: 0, max: 20, result: 2 },
            { tag: "minus", span: 2, c: 1.5, min: 0, max: 20, result: 3 },
            { tag: "minus at the maximum", span: 18, c: 1.5, min: 0, max: 20, result: 20 },
            { tag: "plus at the minimum", span: 0.1, c: 1 / 1.5, min: 0.1, max: 20, result: 0.1 },
        ]
    }
    function test_buttonSpan(data) {
        fuzzyCompare(PlotWindow.buttonSpan(data.span, data.c, data.min, data.max), data.result, 1e-12)
    }

    function test_wheelSweep_data() {
        return [
            { tag: "in", size: 12000, c: 1 / 1.2, capacity: 0, result: 10000, k: 1 / 1.2 },
            { tag: "out to 400000", size: 350000, c: 1.2, capacity: 0, result: 400000,
              k: 400000 / 350000 },
            { tag: "in to 10", size: 11, c: 1 / 1.2, capacity: 0, result: 10, k: 10 / 11 },
            { tag: "buffer holds less", size: 90000, c: 1.2, capacity: 100000, result: 100000,
              k: 100000 / 90000 },
            { tag: "whole samples", size: 1001, c: 1.2, capacity: 0, result: 1201, k: 1201 / 1001 },
        ]
    }
    function test_wheelSweep(data) {
        var r = PlotWindow.wheelSweep({ sweepsize: data.size, d0: -0.5, triggerPixel: 100,
                                        capacity: data.capacity }, data.c)
        compare(r.sweepsize, data.result)
        fuzzyCompare(r.d0, -0.5 * data.k, 1e-12)
        fuzzyCompare(r.triggerPixel, 100 * data.k, 1e-9)
        // Time zero keeps its pixel: -d0 / span is unchanged.
        fuzzyCompare(-r.d0 / r.sweepsize, 0.5 / data.size, 1e-15)
    }

    function test_wheelSweep_unchanged_data() {
        return [
            { tag: "at the maximum", size: 400000, c: 1.2 },
            { tag: "at the minimum", size: 10, c: 1 / 1.2 },
            { tag: "no sweep yet", size: 0, c: 1.2 },
            { tag: "not a number", size: NaN, c: 1.2 },
        ]
    }
    function test_wheelSweep_unchanged(data) {
        compare(PlotWindow.wheelSweep({ sweepsize: data.size, d0: 0, triggerPixel: 0, capacity: 0 },
                                      data.c), null)
    }

    // The buttons pass the wheel's bounds but not one sample nor the buffer.
    function test_buttonSweep_data() {
        return [
            { tag: "five minus presses pass 400000", size: 300000, c: 1.5, presses: 5,
              capacity: 0, result: 2278125 },
            { tag: "plus down to one sample", size: 2, c: 1 / 1.5, presses: 4, capacity: 0, result: 1 },
            { tag: "minus up to the buffer", size: 80000, c: 1.5, presses: 3, capacity: 200000,
              result: 200000 },
        ]
    }
    function test_buttonSweep(data) {
        var state = { sweepsize: data.size, d0: -0.1, triggerPixel: 50, capacity: data.capacity }
        for (var i = 0; i < data.presses; ++i) {
            var r = PlotWindow.buttonSweep(state, data.c)
            if (r !== null) {
                state.sweepsize = r.sweepsize
                state.d0 = r.d0
                state.triggerPixel = r.triggerPixel
            }
        }
        compare(state.sweepsize, data.result)
        fuzzyCompare(-state.d0 / state.sweepsize, 0.1 / data.size, 1e-12)
    }

    function test_pinchIsHorizontal_data() {
        return [
            { angle: 44, horizontal: true }, { angle: 136, horizontal: true },
            { angle: 46, horizontal: false }, { angle: 134, horizontal: false },
            { angle: -10, horizontal: true }, { angle: -90, horizontal: false },
        ]
    }
    function test_pinchIsHorizontal(data) {
        compare(PlotWindow.pinchIsHorizontal(data.angle), data.horizontal)
    }

    function test_pinch_data() {
        return [
            { tag: "level, spread 2x", initial: 1000, scale: 2, angle: 0, horizontal: true, span: 500 },
            { tag: "upright", initial: 10, scale: 0.5, angle: 90, horizontal: false, span: 20 },
            { tag: "no scale keeps the span", initial: 10, scale: 0, angle: 0, horizontal: true,
              span: 10 },
        ]
    }
    function test_pinch(data) {
        fuzzyCompare(PlotWindow.pinchSpan(data.initial, data.scale, data.angle, data.horizontal),
                     data.span, 1e-9)
    }

    // While the fingers move the sweep is whole samples, one at least and no
    // more than the buffer holds, though the wheel's bounds wait for the end.
    function test_pinchSweep_data() {
        return [
            { tag: "spread 2x, whole samples", initial: 1001, scale: 2, capacity: 0, result: 501 },
            { tag: "below the wheel's minimum", initial: 20, scale: 4, capacity: 0, result: 5 },
            { tag: "never below one sample", initial: 20, scale: 1000, capacity: 0, result: 1 },
            { tag: "beyond 400000", initial: 300000, scale: 0.5, capacity: 0, result: 600000 },
            { tag: "never beyond the buffer", initial: 300000, scale: 0.1, capacity: 1000000,
              result: 1000000 },
            { tag: "no scale keeps the size", initial: 3000, scale: 0, capacity: 0, result: 3000 },
        ]
    }
    function test_pinchSweep(data) {
        compare(PlotWindow.pinchSweep(data.initial, data.scale, 0, data.capacity), data.result)
    }

    function test_pinchFinishSweep_data() {
        return [
            { size: 3.2, capacity: 0, result: 10 }, { size: 1e7, capacity: 0, result: 400000 },
            { size: 1234.4, capacity: 0, result: 1234 }, { size: 1e7, capacity: 5000, result: 5000 },
        ]
    }
    function test_pinchFinishSweep(data) {
        compare(PlotWindow.pinchFinishSweep(data.size, data.capacity), data.result)
    }

    function test_window_binding() {
        // A 600 px view over the range -1 .. 2 with a visible span of 1.5.
        var h = PlotWindow.contentSize(3, 1.5, 600)
        compare(h, 1200)
        compare(PlotWindow.y0(0, 1.5, 600, 2), 0.5)
        compare(PlotWindow.y0(600, 1.5, 600, 2), -1)
        compare(PlotWindow.x0(300, 0.5, 600, 0), 0.25)
        // Recording the centre and then zooming keeps the centre value.
        var f = PlotWindow.centreFraction(300, 600, h)
        compare(f, 0.5)
        var h2 = PlotWindow.contentSize(3, 1, 600)
        var contentY = PlotWindow.offsetForCentre(f, h2, 600)
        fuzzyCompare(PlotWindow.y0(contentY, 1, 600, 2) + 0.5, 0.5, 1e-12)
        // A view not laid out yet still gives a window of numbers.
        compare(PlotWindow.x0(0, 1, 0, 0), 0)
        compare(PlotWindow.y0(0, 1.5, 0, 2), 0.5)
        // No usable span: the content stays as large as the view.
        compare(PlotWindow.contentSize(3, 0, 600), 600)
        compare(PlotWindow.contentSize(3, NaN, 600), 600)
    }

    function test_yEdits_data() {
        return [
            { tag: "start", which: "start", v: 0, y0: -1, dy: 3, span: 2, fraction: 1 / 3 },
            { tag: "stop", which: "stop", v: 1, y0: -1, dy: 3, span: 2, fraction: 2 / 3 },
            { tag: "start above the top", which: "start", v: 3, y0: -1, dy: 3, span: null },
            { tag: "stop below the bottom", which: "stop", v: -2, y0: -1, dy: 3, span: null },
            { tag: "start NaN", which: "start", v: NaN, y0: -1, dy: 3, span: null },
            { tag: "stop infinite", which: "stop", v: Infinity, y0: -1, dy: 3, span: null },
        ]
    }
    function test_yEdits(data) {
        // The range of the sync and trigger buffers: -1 .. 2.
        var r = data.which === "start" ? PlotWindow.yStartEdited(data.y0, data.dy, -1, 2, data.v)
                                       : PlotWindow.yStopEdited(data.y0, -1, 2, data.v)
        if (data.span === null) {
            compare(r, null)
            return
        }
        fuzzyCompare(r.span, data.span, 1e-12)
        fuzzyCompare(r.fraction, data.fraction, 1e-12)
    }

    function test_specXEdits() {
        // Rate 2 MHz: Nyquist 1 MHz; window 0 .. 0.5 of it.
        var r = PlotWindow.specXStartEdited(0, 0.5, 0, 1, 2e6, 100000)
        fuzzyCompare(r.span, 0.4, 1e-12)
        fuzzyCompare(r.fraction, 0.3, 1e-12)
        r = PlotWindow.specXStopEdited(0, 0, 1, 2e6, 250000)
        fuzzyCompare(r.span, 0.25, 1e-12)
        fuzzyCompare(r.fraction, 0.125, 1e-12)
        compare(PlotWindow.specXStopEdited(0, 0, 1, 0, 250000), null)
        compare(PlotWindow.specXStartEdited(0, 0.5, 0, 1, 2e6, 600000), null)
    }

    function test_oscEdits_data() {
        return [
            { tag: "start earlier", which: "start", v: -0.002, rate: 1e6, capacity: 0,
              d0: -0.002, size: 12000 },
            { tag: "stop", which: "stop", v: 0.005, rate: 1e6, capacity: 0, d0: -0.001, size: 6000 },
            { tag: "stop beyond the buffer", which: "stop", v: 1, rate: 1e6, capacity: 50000,
              d0: -0.001, size: 50000 },
            { tag: "stop before the start", which: "stop", v: -0.002, rate: 1e6, capacity: 0,
              d0: null },
            { tag: "start after the end", which: "start", v: 0.02, rate: 1e6, capacity: 0, d0: null },
            { tag: "no detector", which: "stop", v: 0.005, rate: 0, capacity: 0, d0: null },
            { tag: "NaN", which: "start", v: NaN, rate: 1e6, capacity: 0, d0: null },
        ]
    }
    function test_oscEdits(data) {
        var state = { sweepsize: 11000, d0: -0.001, triggerPixel: 0, capacity: data.capacity }
        var r = data.which === "start" ? PlotWindow.oscStartEdited(state, data.rate, data.v)
                                       : PlotWindow.oscStopEdited(state, data.rate, data.v)
        if (data.d0 === null) {
            compare(r, null)
            return
        }
        fuzzyCompare(r.d0, data.d0, 1e-15)
        compare(r.sweepsize, data.size)
    }

    function test_time_axis() {
        compare(PlotWindow.sweepSeconds(10000, 1e6), 0.01)
        verify(isNaN(PlotWindow.sweepSeconds(10000, 0)))
        compare(PlotWindow.pretrigger(-0.001, 1e6), 1000)
        compare(PlotWindow.pretrigger(NaN, 1e6), 0)
        // The trigger line at 150 px of a 600 px plot spanning 10 ms: zero at 2.5 ms.
        fuzzyCompare(PlotWindow.d0ForTriggerPixel(0.01, 600, 150), -0.0025, 1e-15)
        verify(isNaN(PlotWindow.d0ForTriggerPixel(0.01, 0, 150)))
    }

    function test_accept_data() {
        return [
            { tag: "start below stop", which: "start", v: 1, shown: 2, bound: -10, result: 1 },
            { tag: "start below min", which: "start", v: -20, shown: 2, bound: -10, result: -10 },
            { tag: "start equal to stop", which: "start", v: 2, shown: 2, bound: -10, result: null },
            { tag: "start NaN", which: "start", v: NaN, shown: 2, bound: -10, result: null },
            { tag: "stop above start", which: "stop", v: 3, shown: 2, bound: 10, result: 3 },
            { tag: "stop above max", which: "stop", v: 30, shown: 2, bound: 10, result: 10 },
            { tag: "stop equal to start", which: "stop", v: 2, shown: 2, bound: 10, result: null },
            { tag: "stop infinite", which: "stop", v: Infinity, shown: 2, bound: 10, result: null },
        ]
    }
    function test_accept(data) {
        var r = data.which === "start" ? PlotWindow.acceptStart(data.v, data.shown, data.bound)
                                       : PlotWindow.acceptStop(data.v, data.shown, data.bound)
        compare(r, data.result)
    }
}
