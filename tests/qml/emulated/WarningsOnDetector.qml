import QtQuick 2.12
import QtQuick.Layouts 1.12
import QtTest 1.12
import Tessiv 1.0
import "qrc:/qml/SideBar"

// The power-monitor and USB 2 warnings on emulated detectors: a balanced one
// (0), a single one (1), and a single one at high speed (2).
Item {
    id: window

    width: 400
    height: 400

    OVSource {
        id: src
    }

    ColumnLayout {
        width: 300

        PMonitorWarning {
            id: syncWarning

            port: "Sync"
        }

        PMonitorWarning {
            id: trigWarning

            port: "Trig"
        }

        PMonitorWarning {
            id: noWarning
        }

        USBWarning {
            id: usbWarning

            visible: src.isusb2
        }
    }

    TestCase {
        name: "WarningsOnDetector"
        when: windowShown

        function connectTo(n) {
            src.disconnect()
            verify(src.connect(n))
        }

        function initTestCase() {
            src.updateDevices()
            compare(src.numDevices, 3)
        }

        function cleanup() {
            if (src.connected && src.isBalanced) {
                src.p1Select = false
                src.p2Select = false
            }
            src.disconnect()
        }

        function test_powerMonitor_data() {
            return [
                { tag: "balanced, sync connector as monitor", n: 0, p1: true, p2: false, sync: true, trig: false },
                { tag: "balanced, trigger connector as monitor", n: 0, p1: false, p2: true, sync: false, trig: true },
                { tag: "balanced, both as monitors", n: 0, p1: true, p2: true, sync: true, trig: true },
                { tag: "balanced, both as inputs", n: 0, p1: false, p2: false, sync: false, trig: false },
                { tag: "single detector", n: 1, p1: true, p2: true, sync: false, trig: false }
            ]
        }

        function test_powerMonitor(data) {
            connectTo(data.n)
            src.p1Select = data.p1
            src.p2Select = data.p2
            compare(syncWarning.visible, data.sync)
            compare(trigWarning.visible, data.trig)
            verify(!noWarning.visible)
            // A disconnection takes every warning away.
            src.disconnect()
            verify(!syncWarning.visible)
            verify(!trigWarning.visible)
        }

        function test_powerMonitorText() {
            compare(syncWarning.text, "Warning: Sync is configured as\npower monitor output")
            compare(trigWarning.text, "Warning: Trig is configured as\npower monitor output")
            verify(syncWarning.tiptext.indexOf("The Sync port is configured as a power monitor output.  For") === 0)
        }

        function test_usb2_data() {
            return [
                { tag: "balanced at SuperSpeed", n: 0, shown: false },
                { tag: "single at SuperSpeed", n: 1, shown: false },
                { tag: "single at high speed", n: 2, shown: true }
            ]
        }

        function test_usb2(data) {
            connectTo(data.n)
            compare(usbWarning.visible, data.shown)
            compare(usbWarning.text, "Warning: connected as USB 2.0")
        }
    }
}
