import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml"

// Axes as the plot views place them: ticks made, kept and relabelled.
Item {
    id: root

    width: 800
    height: 700

    Axis {
        id: xaxis

        width: 600
        height: 20
        d0: 0
        ddata: 1
    }

    Axis {
        id: yaxis

        orientation: Qt.Vertical
        y: 50
        width: 1
        height: 600
        d0: 0
        ddata: 1
    }

    Axis {
        id: logaxis

        orientation: Qt.Vertical
        islog: true
        x: 100
        width: 1
        height: 450
        d0: -25
        ddata: 30
        view0: -15
        dview: 20
    }

    AxisOffset {
        id: offsetText

        units: "W"
        offset: yaxis.offset
        offsetPrecision: yaxis.offsetPrecision
    }

    TestCase {
        name: "Axis"
        when: windowShown

        function init() {
            xaxis.view0 = Qt.binding(function() { return xaxis.d0 })
            xaxis.dview = Qt.binding(function() { return xaxis.ddata })
            xaxis.d0 = 0
            xaxis.ddata = 1
            yaxis.view0 = Qt.binding(function() { return yaxis.d0 })
            yaxis.dview = Qt.binding(function() { return yaxis.ddata })
            yaxis.d0 = 0
            yaxis.ddata = 1
            yaxis.updateTicks()
            xaxis.updateTicks()
        }

        function tickAt(axis, loc) {
            return axis.tickItems().filter(function(t) { return Math.abs(t.loc - loc) < 1e-9 })[0]
        }

        function texts(axis) {
            return axis.tickItems().map(function(t) { return t.text })
        }

        function test_linear_ticks() {
            var ticks = xaxis.tickItems()
            compare(ticks.length, 15)
            compare(texts(xaxis), ["-1.0", "-0.8", "-0.6", "-0.4", "-0.2", "0.0", "0.2", "0.4",
                                   "0.6", "0.8", "1.0", "1.2", "1.4", "1.6", "1.8"])
            // The tick at 0.4 sits at 240 px, its mark centred on it.
            var tick = ticks[7]
            compare(tick.loc, 0.4)
            fuzzyCompare(tick.x + tick.width / 2, 240, 1e-9)
        }

        function test_vertical_ticks_count_from_the_bottom() {
            var tick = yaxis.tickItems()[7]
            compare(tick.text, "0.4")
            fuzzyCompare(tick.y + tick.height / 2, 600 - 240, 1e-9)
            // The mark reaches ticklength px into the plot, the label lies left of the line.
            compare(tick.x + tick.width, yaxis.ticklength)
        }

        function test_log_ticks() {
            compare(texts(logaxis), ["10<sup>-40</sup>", "10<sup>-30</sup>", "10<sup>-20</sup>",
                                     "10<sup>-10</sup>", "10<sup>0</sup>", "10<sup>10</sup>"])
            compare(logaxis.offset, 0)
            compare(logaxis.prefix, "")
        }

        function test_ticks_follow_the_scale() {
            var tick = tickAt(xaxis, 0.4)
            xaxis.width = 400
            verify(xaxis.tickItems().indexOf(tick) >= 0)
            fuzzyCompare(tick.x + tick.width / 2, 160, 1e-9)
            xaxis.width = 600
        }

        function test_pan_keeps_ticks_in_the_band() {
            var before = xaxis.tickItems().slice()
            xaxis.view0 = 0.4
            xaxis.updateTicks()
            var after = xaxis.tickItems()
            verify(after.length >= 14)
            compare(after[after.length - 1].loc, 2)
            compare(after[0].loc, -0.6)
            // The ticks still in the band are the same items.
            compare(after[0], before[2])
        }

        function test_offset_and_relabel() {
            yaxis.view0 = 1.234567
            yaxis.dview = 0.0001
            yaxis.ddata = 0.0001
            compare(yaxis.decimals, 0)
            fuzzyCompare(yaxis.offset, 1.234, 1e-12)
            compare(yaxis.unitsExp, -2)
            compare(yaxis.prefix, "u")
            compare(offsetText.text, "+1.234 W")
            var labels = texts(yaxis)
            verify(labels.indexOf("460") >= 0, labels)
            verify(labels.indexOf("480") >= 0, labels)
            // Same spacing, another offset: the kept ticks read from the new one.
            var kept = tickAt(yaxis, 1.2346)
            yaxis.view0 = 1.23505
            yaxis.dview = 0.0005
            fuzzyCompare(yaxis.offset, 1.235, 1e-12)
            verify(yaxis.tickItems().indexOf(kept) >= 0)
            compare(kept.offset, yaxis.offset)
            compare(kept.text, "-400")
        }

        function test_negative_offset() {
            yaxis.view0 = -1.234567
            yaxis.dview = 0.0001
            yaxis.ddata = 0.0001
            fuzzyCompare(yaxis.offset, -1.235, 1e-12)
            compare(offsetText.text, "-1.235 W")
        }

        // No detector: rate 0 makes the time span infinite or NaN.
        function test_unusable_range_data() {
            return [
                { tag: "infinite", span: Infinity },
                { tag: "NaN", span: NaN },
                { tag: "zero", span: 0 },
            ]
        }
        function test_unusable_range(data) {
            xaxis.ddata = data.span
            compare(xaxis.tickItems().length, 0)
            compare(xaxis.unitsExp, 0)
            compare(xaxis.prefix, "")
            xaxis.ddata = 1
            compare(xaxis.tickItems().length, 15)
        }

        function test_states() {
            xaxis.state = "Highlighted"
            compare(xaxis.tickthick, 2)
            verify(Qt.colorEqual(xaxis.col, "white"))
            xaxis.state = "Normal"
            compare(xaxis.tickthick, 1)
        }

        function test_pixel_mapping() {
            compare(xaxis.data2px(0.5), 300)
            compare(xaxis.px2data(150), 0.25)
        }
    }
}
