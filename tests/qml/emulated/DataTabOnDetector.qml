import QtQuick 2.12
import QtTest 1.12
import Tessiv 1.0
import "qrc:/qml/SideBar"
import "qrc:/qml/SideBar/responsivity.js" as Responsivity

// The Data tab on emulated detectors: a balanced 1550-nm one (0), a single
// 900-nm one (1) and a single 760-nm one at high speed (2). The buffers, the
// data manager and the oscilloscope are stand-ins that record what reaches them.
Item {
    id: window

    property bool running: false
    property int safeRuns: 0

    function runSafe(f) {
        ++safeRuns
        f()
    }

    width: 500
    height: 1400

    OVSource {
        id: src
    }

    QtObject {
        id: buff

        property real size: 1048576
        property var saved: []
        // A save into this folder fails, as into a folder that is gone.
        property string missing: "file:///gone/"
        property string saveError: ""
        property var failures: []

        function fill() { return 0 }
        function save(url) { return record(this, "samples", url) }
        function record(ring, name, url) {
            saved.push(name + " " + url)
            ring.saveError = url.indexOf(missing) === 0 ? "cannot write " + url : ""
            return ring.saveError === ""
        }
    }

    QtObject {
        id: syncBuff

        property string saveError: ""

        function save(url) { return buff.record(this, "sync", url) }
    }

    QtObject {
        id: trigBuff

        property string saveError: ""

        function save(url) { return buff.record(this, "trig", url) }
    }

    // The main view's warning of a failed save.
    function saveFailed(what) { buff.failures.push(what) }

    QtObject {
        id: datam

        property var requests: []

        function requestBuffSize(n) { requests.push(n) }
    }

    QtObject {
        id: oscilloshader

        property real sweepsize: 10000
    }

    DataTab {
        id: dataTab

        width: 350
        height: window.height
    }

    TestCase {
        name: "DataTabOnDetector"
        when: windowShown

        function connectTo(n) {
            src.disconnect()
            if (n >= 0)
                verify(src.connect(n))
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
        }

        function init() {
            buff.saved = []
            buff.failures = []
            datam.requests = []
            safeRuns = 0
            oscilloshader.sweepsize = 10000
        }

        function cleanupTestCase() {
            src.disconnect()
        }

        // The sync and trigger files take their tag inside the file name.
        function test_save_data() {
            return [
                { tag: "suffix", url: "file:///data/run1.npy", both: true,
                  files: ["samples file:///data/run1.npy", "sync file:///data/run1_sync.npy",
                          "trig file:///data/run1_trig.npy"] },
                { tag: "no suffix", url: "file:///data/run1", both: true,
                  files: ["samples file:///data/run1", "sync file:///data/run1_sync",
                          "trig file:///data/run1_trig"] },
                { tag: "dot in a folder only", url: "file:///data.d/run1", both: true,
                  files: ["samples file:///data.d/run1", "sync file:///data.d/run1_sync",
                          "trig file:///data.d/run1_trig"] },
                { tag: "dots in folder and name", url: "file:///a.b/run.1.mat", both: true,
                  files: ["samples file:///a.b/run.1.mat", "sync file:///a.b/run.1_sync.mat",
                          "trig file:///a.b/run.1_trig.mat"] },
                { tag: "switch off", url: "file:///data/run1.npy", both: false,
                  files: ["samples file:///data/run1.npy"] }
            ]
        }

        function test_save(data) {
            dataTab.saveTrigSyncSwitch.checked = data.both
            dataTab.fileDialog.fileUrl = data.url
            dataTab.fileDialog.accepted()
            compare(buff.saved, data.files)
            compare(buff.failures, [])
            dataTab.saveTrigSyncSwitch.checked = true
        }

        function test_aFailedSaveIsTold() {
            buff.saved = []
            buff.failures = []
            dataTab.saveTrigSyncSwitch.checked = true
            dataTab.fileDialog.fileUrl = "file:///gone/run1.npy"
            dataTab.fileDialog.accepted()
            compare(buff.failures, ["cannot write file:///gone/run1.npy",
                                    "cannot write file:///gone/run1_sync.npy",
                                    "cannot write file:///gone/run1_trig.npy"])
        }

        function test_saveOnlyWhilePaused() {
            verify(dataTab.saveButton.enabled)
            compare(dataTab.saveButton.text, "Save")
            window.running = true
            verify(!dataTab.saveButton.enabled)
            compare(dataTab.saveButton.text, "Pause to enable saving")
            window.running = false
        }

        // On the 80 MS/s detector, from factor 1 and sweeps of 10000 or a million samples.
        function test_rateEdit_data() {
            return [
                { tag: "3 MHz", rate: 3e6, sweep: 10000, k: 27, sweepAfter: 30720 },
                { tag: "8 MHz from a long sweep", rate: 8e6, sweep: 1000000, k: 10, sweepAfter: 100000 },
                { tag: "above the ADC rate", rate: 1e9, sweep: 10000, k: 1, sweepAfter: 30720 },
                { tag: "below 10 kHz", rate: 5000, sweep: 1e9, k: 8000, sweepAfter: 125000 },
                { tag: "zero ignored", rate: 0, sweep: 10000, k: 1, sweepAfter: 10000 },
                { tag: "negative ignored", rate: -5e6, sweep: 10000, k: 1, sweepAfter: 10000 }
            ]
        }

        function test_rateEdit(data) {
            connectTo(0)
            src.decimation = 1
            compare(src.decimation, 1)
            oscilloshader.sweepsize = data.sweep
            dataTab.setRate(data.rate)
            compare(src.decimation, data.k)
            compare(src.rate, Math.floor(80000000 / data.k))
            compare(oscilloshader.sweepsize, data.sweepAfter)
        }

        function test_rateWithoutDetectorIgnored() {
            connectTo(-1)
            dataTab.setRate(1e6)
            compare(oscilloshader.sweepsize, 10000)
        }

        function test_downsampling_data() {
            return [
                { tag: "1 to 10", from: 1, to: 10, sweep: 100000, k: 10, sweepAfter: 10000 },
                { tag: "10 to 1", from: 10, to: 1, sweep: 10000, k: 1, sweepAfter: 100000 },
                { tag: "sweep of 0 ignored", from: 1, to: 100000, sweep: 10000, k: 1, sweepAfter: 10000 }
            ]
        }

        function test_downsampling(data) {
            connectTo(0)
            src.decimation = data.from
            compare(dataTab.downsamplingBox.value, data.from)
            oscilloshader.sweepsize = data.sweep
            safeRuns = 0
            dataTab.downsamplingBox.value = data.to
            compare(safeRuns, 1)
            compare(src.decimation, data.k)
            compare(oscilloshader.sweepsize, data.sweepAfter)
            compare(dataTab.downsamplingBox.value, data.k)
        }

        function test_wavelength_data() {
            return [
                { tag: "1200 on 900 nm", n: 1, text: "1200", shown: "1069", wl: 1069 },
                { tag: "350 on 1550 nm", n: 0, text: "350", shown: "900", wl: 900 },
                { tag: "cleaned", n: 1, text: "8 5 0nm", shown: "850", wl: 850 },
                { tag: "no number ignored", n: 1, text: "nm", shown: "", wl: 900 },
                { tag: "lone minus ignored", n: 1, text: "-", shown: "-", wl: 900 }
            ]
        }

        function test_wavelength(data) {
            connectTo(data.n)
            src.calibrationWavelength = src.peakSensitivity
            type(dataTab.wavelengthField, data.text)
            compare(dataTab.wavelengthField.text, data.shown)
            compare(src.calibrationWavelength, data.wl)
        }

        // A click on the curve's panel calibrates for the wavelength under the pointer.
        function test_click_data() {
            return [
                { tag: "1550 nm, left", n: 0, px: 10 },
                { tag: "1550 nm, middle", n: 0, px: 90 },
                { tag: "900 nm, right", n: 1, px: 170 },
                { tag: "760 nm, middle", n: 2, px: 100 }
            ]
        }

        function test_click(data) {
            connectTo(data.n)
            var panel = dataTab.responsivityCurve
            panel.state = "VISIBLE"
            tryCompare(panel, "height", 148, 5000)
            // The picture of this detector type, from the bundle.
            compare(panel.children[0].status, Image.Ready)
            verify(String(panel.children[0].source).indexOf(Math.abs(src.peakSensitivity) + "nm.jpg") > 0)
            var mouse = dataTab.responsivityMouse
            var row = Responsivity.plot(src.peakSensitivity)
            var expected = Math.round(Responsivity.px2x(row, panel.width, mouse.x + data.px))
            mouseClick(mouse, data.px, mouse.height / 2)
            compare(src.calibrationWavelength, Responsivity.limitWavelength(src.peakSensitivity, expected))
            compare(dataTab.wavelengthField.text, String(src.calibrationWavelength))
            panel.state = "HIDDEN"
        }

        function test_usb2_data() {
            return [
                { tag: "SuperSpeed", n: 0, shown: false },
                { tag: "high speed", n: 2, shown: true }
            ]
        }

        function test_usb2(data) {
            connectTo(data.n)
            compare(src.isusb2, data.shown)
        }
    }
}
