import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml/SideBar"
import "qrc:/qml/SideBar/ports.js" as Ports

// The port controls' display and the tick arithmetic, on a stand-in port that
// takes every write as it comes (the detector's own rules are tested on the
// emulated detector).
Item {
    id: window

    property QtObject src: QtObject {
        property bool isBalanced: true
        property bool p1Select: false
        property bool p2Select: false
    }

    width: 400
    height: 600

    QtObject {
        id: standIn

        property string mode: "Digital Out"
        property bool value: false
        property real period: 0
        property real threshold: 0
        property int reads: 0
        property int pulses: 0

        function readValue() {
            ++reads
            value = !value
            return value
        }

        function pulseNow() {
            ++pulses
        }
    }

    PortControls {
        id: controls

        width: 300
        port: standIn
    }

    PMonitorWarning {
        id: warning

        y: 500
        width: 300
    }

    TestCase {
        name: "PortControls"
        when: windowShown

        function init() {
            standIn.mode = "Digital Out"
            standIn.value = false
            standIn.period = 0
            standIn.threshold = 0
            controls.portMode.currentIndex = 0
            controls.periodModeBox.currentIndex = 0
            controls.dutyModeBox.currentIndex = 0
        }

        function test_startsOnDigitalInWhateverThePort() {
            compare(controls.portMode.currentText, "Digital in")
            compare(standIn.mode, "Digital Out")
            verify(controls.readButton.visible)
        }

        function test_modeNames_data() {
            return [
                { tag: "Digital in", index: 0, mode: "Digital In" },
                { tag: "Digital out", index: 1, mode: "Digital Out" },
                { tag: "PWM", index: 2, mode: "PWM" },
                { tag: "Pulse", index: 3, mode: "Pulse" }
            ]
        }

        function test_modeNames(data) {
            standIn.mode = ""
            controls.portMode.currentIndex = data.index
            controls.portMode.activated(data.index)
            compare(standIn.mode, data.mode)
            compare(controls.portMode.currentText, data.tag)
        }

        function test_display_data() {
            return [
                { tag: "period 0", period: 0, threshold: 0, seconds: 0, hz: 0, duty: 0 },
                { tag: "1 kHz, 25 %", period: 200000, threshold: 50000, seconds: 0.001, hz: 1000, duty: 25 },
                { tag: "2 ticks, full", period: 2, threshold: 2, seconds: 1e-8, hz: 1e8, duty: 100 }
            ]
        }

        function test_display(data) {
            standIn.period = data.period
            standIn.threshold = data.threshold
            fuzzyCompare(controls.periodField.rvalue, data.seconds, 1e-15)
            fuzzyCompare(controls.frequencyField.rvalue, data.hz, 1e-6)
            fuzzyCompare(controls.dutyCycleField.rvalue, data.duty, 1e-9)
            fuzzyCompare(controls.onTimeField.rvalue, data.threshold * 5e-9, 1e-15)
            fuzzyCompare(controls.pulseField.rvalue, data.threshold * 5e-9, 1e-15)
        }

        function test_indicatorAndRead() {
            compare(controls.valueText.text, "Low")
            controls.readButton.clicked()
            compare(standIn.reads, 1)
            compare(controls.valueText.text, "High")
        }

        function test_pulseNow() {
            controls.portMode.currentIndex = 3
            verify(controls.pulseButton.visible)
            controls.pulseButton.clicked()
            compare(standIn.pulses, 1)
        }

        // An edit that gives no positive finite tick count keeps the port's value.
        function test_edits_data() {
            return [
                { tag: "frequency 1 kHz", field: "frequencyField", value: 1000, period: 200000, threshold: 100 },
                { tag: "frequency 0", field: "frequencyField", value: 0, period: 1000, threshold: 100 },
                { tag: "frequency infinite", field: "frequencyField", value: Infinity, period: 1000, threshold: 100 },
                { tag: "frequency not a number", field: "frequencyField", value: NaN, period: 1000, threshold: 100 },
                { tag: "period 1 us", field: "periodField", value: 1e-6, period: 200, threshold: 100 },
                { tag: "negative period", field: "periodField", value: -1e-6, period: 1000, threshold: 100 },
                { tag: "duty cycle 50 %", field: "dutyCycleField", value: 50, period: 1000, threshold: 500 },
                { tag: "duty cycle 0 %", field: "dutyCycleField", value: 0, period: 1000, threshold: 100 },
                { tag: "on time 2 us", field: "onTimeField", value: 2e-6, period: 1000, threshold: 400 },
                { tag: "negative on time", field: "onTimeField", value: -2e-6, period: 1000, threshold: 100 },
                { tag: "pulse 1 us", field: "pulseField", value: 1e-6, period: 1000, threshold: 200 },
                { tag: "pulse infinite", field: "pulseField", value: Infinity, period: 1000, threshold: 100 }
            ]
        }

        function test_edits(data) {
            standIn.period = 1000
            standIn.threshold = 100
            controls[data.field].newValue(data.value)
            compare(standIn.period, data.period)
            compare(standIn.threshold, data.threshold)
        }

        function test_ticks_data() {
            return [
                { tag: "1 us", seconds: 1e-6, ticks: 200 },
                { tag: "rounded to the nearest tick", seconds: 12e-9, ticks: 2 },
                { tag: "below half a tick", seconds: 2e-9, ticks: NaN },
                { tag: "zero", seconds: 0, ticks: NaN },
                { tag: "negative", seconds: -1, ticks: NaN },
                { tag: "the longest", seconds: 4294967295 * 5e-9, ticks: 4294967295 },
                { tag: "past 32 bits", seconds: 4294967296 * 5e-9, ticks: NaN },
                { tag: "infinite", seconds: Infinity, ticks: NaN },
                { tag: "not a number", seconds: NaN, ticks: NaN }
            ]
        }

        function test_ticks(data) {
            var t = Ports.ticks(data.seconds)
            if (isNaN(data.ticks))
                verify(isNaN(t), "gave " + t)
            else
                compare(t, data.ticks)
        }

        function test_warningHiddenUntilItsPortIsSet_data() {
            return [
                { tag: "no port", port: "", p1: true, p2: true, shown: false },
                { tag: "Sync, connector 1 as monitor", port: "Sync", p1: true, p2: false, shown: true },
                { tag: "Sync, connector 2 as monitor", port: "Sync", p1: false, p2: true, shown: false },
                { tag: "Trig, connector 2 as monitor", port: "Trig", p1: false, p2: true, shown: true },
                { tag: "something else", port: "A", p1: true, p2: true, shown: false }
            ]
        }

        function test_warningHiddenUntilItsPortIsSet(data) {
            src.p1Select = data.p1
            src.p2Select = data.p2
            warning.port = data.port
            compare(warning.visible, data.shown)
            src.isBalanced = false
            verify(!warning.visible)
            src.isBalanced = true
            compare(warning.visible, data.shown)
        }
    }
}
