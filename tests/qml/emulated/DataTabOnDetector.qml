import QtQuick 2.12
import QtTest 1.12
import Tessiv 1.0
import "qrc:/qml/SideBar"
import "qrc:/qml/SideBar/responsivity.js" as Responsivity
import "../placed.js" as Placed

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
        // Files whose save fails, besides those in the missing folder.
        property var refused: []
        property string saveError: ""
        property var failures: []

        function fill() { return 0 }
        function save(url) { return record(this, "samples", url) }
        function record(ring, name, url) {
            saved.push(name + " " + url)
            ring.saveError = url.indexOf(missing) === 0 || refused.indexOf(url) >= 0 ? "cannot write " + url : ""
            return ring.saveError === ""
        }
    }

    QtObject {
        id: syncBuff

        property string saveError: ""

        // The file beside the chosen one goes through saveBeside, which
        // never writes through a link at its name.
        function save(url) { return buff.record(this, "sync through any name", url) }
        function saveBeside(url) { return buff.record(this, "sync", url) }
    }

    QtObject {
        id: trigBuff

        property string saveError: ""

        // The file beside the chosen one goes through saveBeside, which
        // never writes through a link at its name.
        function save(url) { return buff.record(this, "trig through any name", url) }
        function saveBeside(url) { return buff.record(this, "trig", url) }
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
        id: testCase

        name: "DataTabOnDetector"
        when: windowShown

        property var serials: ["QRD80-D2345-IC7", "QRD80-S2345-NC7", "QRD80-S2346-VC7"]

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

        // One message tells the outcome of every file, the first file's
        // failure included.
        function test_aFailedSaveIsTold_data() {
            return [
                { tag: "all fail", url: "file:///gone/run1.npy", refused: [],
                  message: "cannot write file:///gone/run1.npy\n"
                           + "cannot write file:///gone/run1_sync.npy\n"
                           + "cannot write file:///gone/run1_trig.npy" },
                { tag: "sync fails", url: "file:///data/run 2.npy", refused: ["file:///data/run 2_sync.npy"],
                  message: "/data/run 2.npy: saved\n"
                           + "cannot write file:///data/run 2_sync.npy\n"
                           + "/data/run 2_trig.npy: saved" },
                { tag: "data fails", url: "file:///data/run3.mat", refused: ["file:///data/run3.mat"],
                  message: "cannot write file:///data/run3.mat\n"
                           + "/data/run3_sync.mat: saved\n"
                           + "/data/run3_trig.mat: saved" }
            ]
        }

        function test_aFailedSaveIsTold(data) {
            buff.saved = []
            buff.failures = []
            buff.refused = data.refused
            dataTab.saveTrigSyncSwitch.checked = true
            dataTab.fileDialog.fileUrl = data.url
            dataTab.fileDialog.accepted()
            compare(buff.saved.length, 3)
            compare(buff.failures, [data.message])
            buff.refused = []
        }

        // The dialog does not block the window: a save accepted after
        // acquisition started saves nothing and says so.
        function test_noSaveWhileRunning() {
            window.running = true
            dataTab.fileDialog.fileUrl = "file:///data/run1.npy"
            dataTab.fileDialog.accepted()
            window.running = false
            compare(buff.saved, [])
            compare(buff.failures.length, 1)
            verify(buff.failures[0].indexOf("Pause") >= 0, buff.failures[0])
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
            // Clicked once the layout around the panel at its full height is
            // placed: a click before that missed it on a loaded machine.
            Placed.placed(testCase, dataTab.responsivityMouse)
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

        // The analogue settings reach the detector's pins at once, outside runSafe.
        function test_analogueSettings_data() {
            return [
                { tag: "high gain on", n: 1, control: "highGainSwitch", prop: "highgain", on: true, pin: 0 },
                { tag: "high gain off", n: 1, control: "highGainSwitch", prop: "highgain", on: false, pin: 0 },
                { tag: "anti-alias on", n: 0, control: "antialiasSwitch", prop: "antialias", on: true, pin: 1 },
                { tag: "anti-alias off", n: 0, control: "antialiasSwitch", prop: "antialias", on: false, pin: 1 }
            ]
        }

        function test_analogueSettings(data) {
            connectTo(data.n)
            var control = dataTab[data.control]
            verify(control.visible)
            src[data.prop] = !data.on
            compare(control.checked, !data.on)
            emulatorLog.clear()
            control.toggle()
            compare(src[data.prop], data.on)
            compare(safeRuns, 0)
            compare(emulatorLog.pinWrites(), [{ serial: serials[data.n], pin: data.pin, level: data.on ? 1 : 0 }])
        }

        // The function of a balanced detector's auxiliary connectors. Their
        // select pins are wired inverted: 0 makes a power-monitor output.
        function test_portFunctions_data() {
            return [
                { tag: "S as power monitor", box: "portSModeCombobox", prop: "p1Select", index: 0, pin: 8, wire: 0 },
                { tag: "S as trigger/sync input", box: "portSModeCombobox", prop: "p1Select", index: 1, pin: 8, wire: 1 },
                { tag: "T as power monitor", box: "portTModeCombobox", prop: "p2Select", index: 0, pin: 9, wire: 0 },
                { tag: "T as trigger/sync input", box: "portTModeCombobox", prop: "p2Select", index: 1, pin: 9, wire: 1 }
            ]
        }

        function test_portFunctions(data) {
            connectTo(0)
            var box = dataTab[data.box]
            verify(box.visible)
            // The box follows the source.
            src[data.prop] = data.index === 1
            compare(box.currentIndex, data.index === 1 ? 0 : 1)
            emulatorLog.clear()
            box.currentIndex = data.index
            box.activated(data.index)
            compare(src[data.prop], data.index === 0)
            compare(safeRuns, 0)
            compare(emulatorLog.pinWrites(), [{ serial: serials[0], pin: data.pin, level: data.wire }])
            src[data.prop] = false
        }

        function test_portFunctionsOnlyOnABalancedDetector() {
            connectTo(1)
            verify(!dataTab.portSModeCombobox.visible)
            verify(!dataTab.portTModeCombobox.visible)
            verify(dataTab.highGainSwitch.visible)
            connectTo(0)
            verify(dataTab.portSModeCombobox.visible)
            verify(!dataTab.highGainSwitch.visible)
        }

        // Each of the tab's four port groups drives its own port of the detector.
        function test_portGroups_data() {
            return [
                { tag: "A", port: 0 },
                { tag: "B", port: 1 },
                { tag: "S", port: 2 },
                { tag: "T", port: 3 }
            ]
        }

        function test_portGroups(data) {
            connectTo(0)
            var group = dataTab.portControls[data.port]
            verify(group.visible)
            emulatorLog.clear()
            group.portMode.currentIndex = 1
            group.portMode.activated(1)
            group.driveSwitch.checked = true
            var writes = emulatorLog.portWrites()
            compare(writes.length, 2)
            for (var i = 0; i < writes.length; ++i) {
                compare(writes[i].port, data.port)
                compare(writes[i].mode, 1)  // digital out
            }
            compare(writes[1].level, 1)
            group.driveSwitch.checked = false
            group.portMode.currentIndex = 0
            group.portMode.activated(0)
        }

        function test_portsSAndTHiddenWithoutDetector() {
            connectTo(-1)
            verify(dataTab.portControls[0].visible)
            verify(dataTab.portControls[1].visible)
            verify(!dataTab.portControls[2].visible)
            verify(!dataTab.portControls[3].visible)
        }

        // The filter and its cutoff are read back from the source; each goes
        // through runSafe.
        function test_filter_data() {
            return [
                { tag: "Butterworth 2", index: 1, filter: "butterworth2" },
                { tag: "Butterworth 4", index: 2, filter: "butterworth4" },
                { tag: "FIR", index: 3, filter: "fir" },
                { tag: "high pass", index: 4, filter: "hp_butterworth2" },
                { tag: "none", index: 0, filter: "none" }
            ]
        }

        function test_filter(data) {
            connectTo(0)
            var box = dataTab.filterCombobox
            box.currentIndex = data.index
            box.activated(data.index)
            compare(safeRuns, 1)
            compare(src.filter, data.filter)
            compare(box.currentIndex, data.index)
        }

        function test_cutoff_data() {
            return [
                { tag: "1 MHz", text: "1M", cutoff: 1e6 },
                { tag: "250 kHz", text: "250k", cutoff: 250e3 },
                { tag: "zero ignored", text: "0", cutoff: 5e6 },
                { tag: "negative ignored", text: "-2M", cutoff: 5e6 }
            ]
        }

        function test_cutoff(data) {
            connectTo(0)
            src.filter = "butterworth2"
            src.cutoff = 5e6
            compare(src.cutoff, 5e6)
            safeRuns = 0
            type(dataTab.cutoffField, data.text)
            compare(src.cutoff, data.cutoff)
            compare(safeRuns, data.cutoff === 5e6 ? 0 : 1)
            src.filter = "none"
        }

        // A buffer length, in seconds at the source's rate or in samples, is
        // asked of the data manager inside runSafe; a length that is not
        // positive asks nothing.
        function test_bufferLength_data() {
            return [
                { tag: "1 s", unit: 0, text: "1", samples: [8e7] },
                { tag: "1 M samples", unit: 1, text: "1M", samples: [1e6] },
                { tag: "0 s ignored", unit: 0, text: "0", samples: [] },
                { tag: "negative samples ignored", unit: 1, text: "-5k", samples: [] }
            ]
        }

        function test_bufferLength(data) {
            connectTo(0)
            src.decimation = 1
            compare(src.rate, 80000000)
            dataTab.inputBufferCombobox.currentIndex = data.unit
            safeRuns = 0
            type(data.unit === 0 ? dataTab.buffTimeTextField : dataTab.buffSamplesField, data.text)
            compare(datam.requests, data.samples)
            compare(safeRuns, data.samples.length)
            dataTab.inputBufferCombobox.currentIndex = 0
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
            compare(dataTab.usbWarning.visible, data.shown)
        }
    }
}
