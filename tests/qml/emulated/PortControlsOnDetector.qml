import QtQuick 2.12
import QtTest 1.12
import Tessiv 1.0
import "qrc:/qml/SideBar"

// The port controls on port A of an emulated balanced detector: what they
// write is read back from the detector after a new connection.
Item {
    id: window

    width: 400
    height: 600

    OVSource {
        id: src
    }

    PortControls {
        id: controls

        width: 300
        port: src.connected ? src.ports.A : null
    }

    TestCase {
        name: "PortControlsOnDetector"
        when: windowShown

        // A new connection re-reads every port from the detector.
        function reconnect() {
            src.disconnect()
            verify(src.connect(0))
        }

        function choose(box, index) {
            box.currentIndex = index
            box.activated(index)
        }

        function type(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
            keyClick(Qt.Key_Return)
        }

        function initTestCase() {
            src.updateDevices()
            compare(src.numDevices, 3)
            verify(src.connect(0))
            verify(src.isBalanced)
        }

        function cleanupTestCase() {
            src.disconnect()
        }

        function test_modeRoundTrips_data() {
            return [
                { tag: "Digital out", index: 1, mode: "Digital Out" },
                { tag: "PWM", index: 2, mode: "PWM" },
                { tag: "Pulse", index: 3, mode: "Pulse" },
                { tag: "Digital in", index: 0, mode: "Digital In" }
            ]
        }

        function test_modeRoundTrips(data) {
            choose(controls.portMode, data.index)
            compare(src.ports.A.mode, data.mode)
            reconnect()
            compare(src.ports.A.mode, data.mode)
            compare(controls.driveSwitch.visible, data.index === 1)
            compare(controls.readButton.visible, data.index === 0)
            compare(controls.periodModeBox.visible, data.index === 2)
            compare(controls.pulseButton.visible, data.index === 3)
        }

        function test_driveRoundTrips_data() {
            return [
                { tag: "high", level: true },
                { tag: "low", level: false }
            ]
        }

        function test_driveRoundTrips(data) {
            choose(controls.portMode, 1)
            controls.driveSwitch.checked = data.level
            compare(src.ports.A.value, data.level)
            reconnect()
            compare(src.ports.A.value, data.level)
        }

        // PWM times are sent to the detector; an edit whose result is not a
        // positive finite tick count leaves the port as it was.
        function test_pwmTimes_data() {
            return [
                { tag: "1 kHz", box: 1, field: "frequencyField", text: "1k", period: 200000, threshold: 1000 },
                { tag: "period 1 ms", box: 0, field: "periodField", text: "1m", period: 200000, threshold: 1000 },
                { tag: "period below two ticks", box: 0, field: "periodField", text: "5n", period: 2, threshold: 2 },
                { tag: "25 % duty cycle", duty: 0, field: "dutyCycleField", text: "25", period: 200000, threshold: 50000 },
                { tag: "on time 1 us", duty: 1, field: "onTimeField", text: "1u", period: 200000, threshold: 200 },
                { tag: "on time past the period", duty: 1, field: "onTimeField", text: "2m", period: 400000, threshold: 400000 },
                { tag: "frequency 0 ignored", box: 1, field: "frequencyField", text: "0", period: 200000, threshold: 1000 },
                { tag: "negative frequency ignored", box: 1, field: "frequencyField", text: "-5k", period: 200000, threshold: 1000 },
                { tag: "negative period ignored", box: 0, field: "periodField", text: "-1m", period: 200000, threshold: 1000 },
                { tag: "period 0 ignored", box: 0, field: "periodField", text: "0", period: 200000, threshold: 1000 },
                { tag: "negative duty ignored", duty: 0, field: "dutyCycleField", text: "-10", period: 200000, threshold: 1000 },
                { tag: "negative on time ignored", duty: 1, field: "onTimeField", text: "-1u", period: 200000, threshold: 1000 },
                { tag: "period past 32 bits ignored", box: 0, field: "periodField", text: "100", period: 200000, threshold: 1000 }
            ]
        }

        function test_pwmTimes(data) {
            choose(controls.portMode, 2)
            src.ports.A.threshold = 1000
            src.ports.A.period = 200000
            compare(src.ports.A.period, 200000)
            choose(controls.periodModeBox, data.box === undefined ? 0 : data.box)
            choose(controls.dutyModeBox, data.duty === undefined ? 0 : data.duty)
            type(controls[data.field], data.text)
            compare(src.ports.A.period, data.period)
            compare(src.ports.A.threshold, data.threshold)
            reconnect()
            compare(src.ports.A.mode, "PWM")
            compare(src.ports.A.period, data.period)
            compare(src.ports.A.threshold, data.threshold)
        }

        function test_pulseDuration_data() {
            return [
                { tag: "1 us", text: "1u", threshold: 200 },
                { tag: "negative ignored", text: "-1u", threshold: 1000 },
                { tag: "below a tick ignored", text: "1n", threshold: 1000 }
            ]
        }

        function test_pulseDuration(data) {
            choose(controls.portMode, 3)
            src.ports.A.threshold = 1000
            type(controls.pulseField, data.text)
            compare(src.ports.A.threshold, data.threshold)
            controls.pulseButton.clicked()
        }
    }
}
