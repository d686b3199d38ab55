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
                { tag: "Digital out", index: 1, mode: "Digital Out", code: 1 },
                { tag: "PWM", index: 2, mode: "PWM", code: 4 },
                { tag: "Pulse", index: 3, mode: "Pulse", code: 5 },
                { tag: "Digital in", index: 0, mode: "Digital In", code: 0 }
            ]
        }

        function test_modeRoundTrips(data) {
            emulatorLog.clear()
            choose(controls.portMode, data.index)
            compare(src.ports.A.mode, data.mode)
            var writes = emulatorLog.portWrites()
            compare(writes.length, 1)
            compare(writes[0].port, 0)
            compare(writes[0].mode, data.code)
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
            emulatorLog.clear()
            controls.driveSwitch.checked = data.level
            compare(src.ports.A.value, data.level)
            var writes = emulatorLog.portWrites()
            verify(writes.length <= 1)
            if (writes.length === 1) {
                compare(writes[0].mode, 1)  // digital out
                compare(writes[0].level, data.level ? 1 : 0)
            }
            reconnect()
            compare(src.ports.A.value, data.level)
        }

        // PWM times are sent to the detector; an edit whose result is not a
        // positive finite tick count leaves the port as it was.
        function test_pwmTimes_data() {
            return [
                { tag: "1 kHz", from: 400000, box: 1, field: "frequencyField", text: "1k", period: 200000, threshold: 1000 },
                { tag: "period 1 ms", from: 400000, box: 0, field: "periodField", text: "1m", period: 200000, threshold: 1000 },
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
            src.ports.A.period = data.from === undefined ? 200000 : data.from
            choose(controls.periodModeBox, data.box === undefined ? 0 : data.box)
            choose(controls.dutyModeBox, data.duty === undefined ? 0 : data.duty)
            emulatorLog.clear()
            type(controls[data.field], data.text)
            compare(src.ports.A.period, data.period)
            compare(src.ports.A.threshold, data.threshold)
            // What the detector was sent: the new record, or nothing at all.
            var writes = emulatorLog.portWrites()
            if (data.tag.indexOf("ignored") >= 0) {
                compare(writes, [])
            } else {
                verify(writes.length > 0)
                var last = writes[writes.length - 1]
                compare(last.port, 0)
                compare(last.mode, 4)  // PWM
                compare(last.period, data.period)
                compare(last.high, data.threshold)
            }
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
