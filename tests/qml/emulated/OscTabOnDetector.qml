import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.12
import Qt.labs.folderlistmodel 2.12
import Tessiv 1.0
import "qrc:/qml/SideBar"

// The Oscilloscope tab on an emulated balanced detector, with the program's
// own buffers, trigger and oscilloscope plot. The plot view around the plot
// (its axes, trigger cursor and zoom reset) is a stand-in that records what
// reaches it. Saved files are left in testOutputFolder for NumPy and SciPy.
Item {
    id: window

    property bool showAdvancedSettings: false
    property int safeRuns: 0
    // Whether the source was stopped while the last runSafe change was made.
    property bool stoppedInside: false

    // As the main view's: acquisition paused, buffers emptied, restarted.
    function runSafe(f) {
        ++safeRuns
        var was = src.running
        if (was) {
            src.stop()
            if (!src.join(10000))
                console.warn("the source did not stop")
            buff.reset()
            syncBuff.reset()
            trigBuff.reset()
        }
        stoppedInside = !src.running
        f()
        if (was)
            play()
    }

    function play() {
        oscilloshader.resetFill()
        buff.reset()
        syncBuff.reset()
        trigBuff.reset()
        src.startSource()
    }

    function setTriggerSignal() {
        triggerer.buff = buff
        triggerer.buffp = 3
    }

    function setTriggerSync() {
        triggerer.buff = syncBuff
        triggerer.buffp = 1
    }

    function setTriggerTrig() {
        triggerer.buff = trigBuff
        triggerer.buffp = 1
    }

    width: 800
    height: 1500

    OVSource {
        id: src

        outbuff: buff
        syncbuff: syncBuff
        trigbuff: trigBuff
        dtype: "float"
    }

    // Whole source frames, as the main view's.
    MultiReadBuffer {
        id: buff

        property real max: src.max
        property real min: src.min

        npointers: 4
        size: Math.max(1, src.framesize) * 2048
        dtype: "float"
    }

    MultiReadBuffer {
        id: syncBuff

        property real max: 2
        property real min: -1

        npointers: 2
        size: Math.max(1, src.framesize) * 2048
        dtype: "uint8"
    }

    MultiReadBuffer {
        id: trigBuff

        property real max: 2
        property real min: -1

        npointers: 2
        size: Math.max(1, src.framesize) * 2048
        dtype: "uint8"
    }

    Triggerer {
        id: triggerer

        buff: buff
        buffp: 3
    }

    // The plot view: the real plot item, with stand-in axes and cursor.
    Item {
        id: oscilloview

        property var buff: buff
        property int buffptr: 2
        property int zoomResets: 0
        property alias oscilloshader: oscilloshader
        property QtObject triggerCursor: QtObject {
            property real x_pixel: 0
            property real y_pixel: 0
            property real y_value: 0
            property color color: "#ffcc00"
            property bool visible: false
            property bool time_domain: true
        }

        function resetZoom() { ++zoomResets }

        x: 400
        width: 400
        height: 300

        Oscilloshader {
            id: oscilloshader

            // Seconds along, values up, as the view's axes are.
            property QtObject xaxis: QtObject {
                property real d0: 0
                property real ddata: oscilloshader.sweepsize / src.rate
                property real view0: d0
                property real dview: ddata
                property real dpx: oscilloshader.width

                function data2px(v) { return (v - view0) / dview * dpx }
            }
            property QtObject yaxis: QtObject {
                property real view0: -1
                property real dview: 4
                property real dpx: oscilloshader.height

                function data2px(v) { return (v - view0) / dview * dpx }
            }

            anchors.fill: parent
            inbuff: oscilloview.buff
            buffpointer: oscilloview.buffptr
            triggerer: triggerer
            dtype: "float"
            framesize: src.framesize
            paintMode: 3
            x0: 0
            dx: sweepsize
            y0: oscilloview.buff.min
            dy: oscilloview.buff.max - oscilloview.buff.min
        }
    }

    // Keeps frames coming, so the plot synchronises and fetches sweeps.
    Rectangle {
        x: 400
        y: 310
        width: 10
        height: 10

        RotationAnimation on rotation {
            from: 0
            to: 360
            loops: Animation.Infinite
            duration: 1000
        }
    }

    OscTab {
        id: oscTab

        width: 350
        height: window.height
    }

    FolderListModel {
        id: savedFiles

        folder: "file://" + testOutputFolder
        showDirs: false
    }

    FolderListModel {
        id: autoSaved

        folder: "file://" + testOutputFolder + "/auto"
        showDirs: false
    }

    TestCase {
        name: "OscTabOnDetector"
        when: windowShown

        function type(field, text) {
            verify(field.visible)
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
            keyClick(Qt.Key_Return)
        }

        function choose(box, i) {
            box.currentIndex = i
            box.activated(i)
        }

        function stopSource() {
            src.stop()
            verify(src.join(10000))
        }

        function initTestCase() {
            src.updateDevices()
            verify(src.connect(0))
            verify(src.isBalanced)
            // 100 kHz: sweeps fill quickly, the buffers hold seconds.
            src.decimation = 800
            compare(src.rate, 100000)
            tryVerify(function() { return oscilloshader.nsweeps > 0 }, 10000)
        }

        function init() {
            safeRuns = 0
            stoppedInside = false
        }

        function cleanup() {
            stopSource()
        }

        function cleanupTestCase() {
            src.disconnect()
            // The test's view takes its items down before it stops drawing,
            // and a frame drawn meanwhile reads buffers already gone: hidden,
            // it draws none.
            oscilloshader.Window.window.hide()
        }

        function test_source_data() {
            return [
                { tag: "Sync", i: 1, buff: syncBuff, ptr: 1, warned: true },
                { tag: "Trig", i: 2, buff: trigBuff, ptr: 1, warned: false },
                { tag: "Photodiode", i: 0, buff: buff, ptr: 2, warned: false }
            ]
        }

        // The auxiliary connector 1 (sync) is a power-monitor output here.
        function test_source(data) {
            src.p1Select = true
            src.p2Select = false
            src.startSource()
            var resets = oscilloview.zoomResets
            choose(oscTab.portMode, data.i)
            verify(oscilloview.buff === data.buff)
            compare(oscilloview.buffptr, data.ptr)
            compare(oscilloshader.buffpointer, data.ptr)
            compare(oscilloview.zoomResets, resets + 1)
            compare(oscTab.sourcePortWarning.visible, data.warned)
            compare(safeRuns, 0)
            verify(src.running)
            src.p1Select = false
        }

        // At 100 kHz.
        function test_sweepSize_data() {
            return [
                { tag: "10 ms", unit: 0, text: "10m", sweep: 1000 },
                { tag: "2.5k samples", unit: 1, text: "2.5k", sweep: 2500 },
                { tag: "1234 samples", unit: 1, text: "1234", sweep: 1234 },
                { tag: "0 s ignored", unit: 0, text: "0", sweep: 700 },
                { tag: "negative time ignored", unit: 0, text: "-1m", sweep: 700 },
                { tag: "below one sample ignored", unit: 0, text: "1u", sweep: 700 },
                { tag: "0 samples ignored", unit: 1, text: "0", sweep: 700 },
                { tag: "negative samples ignored", unit: 1, text: "-5", sweep: 700 },
                { tag: "no number ignored", unit: 1, text: "k", sweep: 700 }
            ]
        }

        function test_sweepSize(data) {
            oscilloshader.sweepsize = 700
            src.startSource()
            tryVerify(function() { return src.running })
            oscTab.sweepSizeComboBox.currentIndex = data.unit
            type(data.unit === 0 ? oscTab.sweepSecondsField : oscTab.sweepSamplesField, data.text)
            compare(oscilloshader.sweepsize, data.sweep)
            var changed = data.sweep !== 700
            compare(safeRuns, changed ? 1 : 0)
            compare(stoppedInside, changed)
            verify(src.running)
            tryCompare(oscilloshader, "sweepsize", data.sweep)
        }

        function test_sweepSizeWithoutRateIgnored() {
            oscilloshader.sweepsize = 700
            oscTab.setSweepSize(0.01, 0)
            oscTab.setSweepSize(0.01, NaN)
            oscTab.setSweepSize(Infinity, 1)
            compare(oscilloshader.sweepsize, 700)
            compare(safeRuns, 0)
        }

        function test_sweepMemory() {
            showAdvancedSettings = true
            oscilloshader.sweepsize = 1000
            src.startSource()
            var box = oscTab.sweepMemoryBox
            box.value = 8
            box.valueModified()
            tryCompare(oscilloshader, "nsweeps", 8)
            compare(safeRuns, 0)
            verify(src.running)
            compare(box.value, 8)
            tryVerify(function() { return oscTab.sweepFillText.text === "Sweep fill: " + oscilloshader.nfilled + " / 8" })
            compare(oscTab.totalMemoryText.text, "31.25 Ki")
            box.value = 5
            box.valueModified()
            tryCompare(oscilloshader, "nsweeps", 5)
            showAdvancedSettings = false
        }

        function test_paintMode() {
            choose(oscTab.paintMode, 1)
            compare(oscilloshader.paintMode, 0)
            choose(oscTab.paintMode, 0)
            compare(oscilloshader.paintMode, 3)
        }

        function test_triggerSource_data() {
            return [
                { tag: "Trig", i: 2, buff: trigBuff, p: 1, warned: true },
                { tag: "Sync", i: 1, buff: syncBuff, p: 1, warned: false },
                { tag: "Signal", i: 0, buff: buff, p: 3, warned: false }
            ]
        }

        // The auxiliary connector 2 (trigger) is a power-monitor output here.
        function test_triggerSource(data) {
            src.p1Select = false
            src.p2Select = true
            src.startSource()
            choose(oscTab.triggerSource, data.i)
            compare(safeRuns, 1)
            verify(stoppedInside)
            verify(src.running)
            verify(triggerer.buff === data.buff)
            compare(triggerer.buffp, data.p)
            compare(oscTab.triggerPortWarning.visible, data.warned)
            src.p2Select = false
            compare(oscTab.triggerPortWarning.visible, false)
        }

        function test_slope_data() {
            return [
                { tag: "falling on trig", source: 2, slope: 1, rising: false, level: 0 },
                { tag: "rising on sync", source: 1, slope: 0, rising: true, level: 1 },
                { tag: "falling on the signal", source: 0, slope: 1, rising: false, level: 0.37 },
                { tag: "rising on the signal", source: 0, slope: 0, rising: true, level: 0.37 }
            ]
        }

        function test_slope(data) {
            choose(oscTab.triggerSource, data.source)
            triggerer.trighigh = 0.37
            triggerer.triglow = 0.37
            choose(oscTab.slopeBox, data.slope)
            compare(triggerer.risingedge, data.rising)
            compare(triggerer.trighigh, data.level)
            compare(triggerer.triglow, data.level)
            // The box follows the trigger, also when changed elsewhere.
            triggerer.risingedge = !data.rising
            compare(oscTab.slopeBox.currentIndex, data.rising ? 1 : 0)
            triggerer.risingedge = true
            choose(oscTab.triggerSource, 0)
        }

        // Time zero in the middle at first; off shows the sweep from 0; on
        // again brings back the delay in use before.
        function test_triggerEnable() {
            var row = oscTab.triggerRow
            var ax = oscilloshader.xaxis
            var cursor = oscilloview.triggerCursor
            oscilloshader.sweepsize = 1000
            compare(ax.ddata, 0.01)
            verify(!triggerer.enabled)
            row.cursor_visible = true
            verify(triggerer.enabled)
            compare(ax.d0, -0.005)
            compare(cursor.x_pixel, oscilloshader.width / 2)
            verify(cursor.visible)
            type(row.xField, "2m")
            compare(ax.d0, -0.002)
            compare(cursor.x_pixel, ax.data2px(0))
            compare(row.xVal, 0.002)
            row.cursor_visible = false
            verify(!triggerer.enabled)
            compare(ax.d0, 0)
            verify(!cursor.visible)
            row.cursor_visible = true
            verify(triggerer.enabled)
            compare(ax.d0, -0.002)
            compare(cursor.x_pixel, ax.data2px(0))
            // Hidden while the trigger stays on.
            oscTab.hideCursorSwitch.checked = true
            verify(!cursor.visible)
            verify(triggerer.enabled)
            oscTab.hideCursorSwitch.checked = false
            verify(cursor.visible)
            row.cursor_visible = false
        }

        function test_triggerLevel() {
            var row = oscTab.triggerRow
            var cursor = oscilloview.triggerCursor
            cursor.y_value = 0.25
            compare(triggerer.trighigh, 0.25)
            compare(triggerer.triglow, 0.25)
            compare(row.yVal, 0.25)
            type(row.yField, "0.5")
            compare(cursor.y_pixel, oscilloshader.yaxis.data2px(-0.5))
            cursor.y_value = 0
        }

        function test_centreTriggerCursor() {
            var cursor = oscilloview.triggerCursor
            var ax = oscilloshader.xaxis
            var ay = oscilloshader.yaxis
            cursor.x_pixel = 3
            cursor.y_pixel = 4
            mouseClick(oscTab.triggerRow.centerButton)
            compare(cursor.x_pixel, ax.data2px(ax.view0 + ax.dview / 2))
            compare(cursor.y_pixel, ay.data2px(-ay.view0 - ay.dview / 2))
        }

        // At 100 kHz; the samples field is chosen by the arm time's own box.
        function test_armTime_data() {
            return [
                { tag: "1 ms", unit: 0, text: "1m", arm: 100 },
                { tag: "250 samples", unit: 1, text: "250", arm: 250 },
                { tag: "0 samples", unit: 1, text: "0", arm: 0 },
                { tag: "negative time ignored", unit: 0, text: "-1m", arm: 42 },
                { tag: "negative samples ignored", unit: 1, text: "-3", arm: 42 },
                { tag: "no number ignored", unit: 0, text: "-", arm: 42 },
                { tag: "prefix only ignored", unit: 1, text: "m", arm: 42 }
            ]
        }

        function test_armTime(data) {
            triggerer.armtime = 42
            src.startSource()
            oscTab.sweepSizeComboBox.currentIndex = 0
            oscTab.armetimeComboBox.currentIndex = data.unit
            compare(oscTab.armSamplesField.visible, data.unit === 1)
            type(data.unit === 0 ? oscTab.armSecondsField : oscTab.armSamplesField, data.text)
            compare(triggerer.armtime, data.arm)
            var changed = data.arm !== 42
            compare(safeRuns, changed ? 1 : 0)
            compare(stoppedInside, changed)
            verify(src.running)
        }

        // The trigger input never changes here: sweeps wait until forced.
        function test_triggerNow() {
            oscilloshader.sweepsize = 200
            choose(oscTab.triggerSource, 2)
            oscTab.triggerRow.cursor_visible = true
            verify(triggerer.enabled)
            play()
            // Ten sweeps' worth written, none drawn.
            tryVerify(function() { return trigBuff.getAbsolutePosition(0) > 2000 }, 10000)
            compare(oscilloshader.nfilled, 0)
            // Each forced trigger starts one sweep; the fill counts those
            // before the one being drawn.
            tryVerify(function() {
                mouseClick(oscTab.triggerNowButton)
                return oscilloshader.nfilled >= 1
            }, 10000)
            oscTab.triggerRow.cursor_visible = false
            choose(oscTab.triggerSource, 0)
        }

        // Every automatic save while running, then the kept sweeps in each
        // format and the sample buffer they came from, named with their shape
        // for the outside reader.
        function test_saves() {
            var sweep = 500
            oscilloshader.sweepsize = sweep
            oscilloshader.nsweeps = 4
            tryCompare(oscilloshader, "nsweeps", 4)
            var form = oscTab.autoSave
            var template = "'auto_" + sweep + "_'hhmmsszzz'.npy'"
            form.templateField.text = template
            form.templateField.textEdited()
            compare(oscilloshader.saveEverySweepTemplate, template)
            form.folderDialog.fileUrl = "file://" + testOutputFolder + "/auto"
            form.folderDialog.accepted()
            compare(oscilloshader.saveEverySweepFolder, testOutputFolder + "/auto")
            verify(oscilloshader.saveEverySweepFolderExists)
            // From the first sweep made wholly of this run's samples on.
            play()
            tryVerify(function() { return oscilloshader.nfilled >= 1 }, 10000)
            mouseClick(form.saveSwitch)
            verify(oscilloshader.saveEverySweep)
            tryVerify(function() { return autoSaved.count >= 3 }, 20000)
            mouseClick(form.saveSwitch)
            verify(!oscilloshader.saveEverySweep)
            tryCompare(oscilloshader, "nfilled", 4, 10000)
            stopSource()
            verify(buff.save("file://" + testOutputFolder + "/buffer.npy"))
            var formats = ["npy", "mat", "txt", "raw"]
            for (var f = 0; f < formats.length; ++f) {
                var name = "sweeps_" + oscilloshader.nfilled + "x" + sweep + "." + formats[f]
                oscTab.saveDialog.fileUrl = "file://" + testOutputFolder + "/" + name
                oscTab.saveDialog.accepted()
                tryCompare(savedFiles, "count", f + 2, 10000)
            }
        }

        // A typed folder that does not exist turns red and stops saving.
        function test_missingFolder() {
            var form = oscTab.autoSave
            form.folderDialog.fileUrl = "file://" + testOutputFolder
            form.folderDialog.accepted()
            mouseClick(form.saveSwitch)
            verify(oscilloshader.saveEverySweep)
            verify(Qt.colorEqual(form.folderField.color, form.templateField.color))
            form.folderField.forceActiveFocus()
            form.folderField.cursorPosition = form.folderField.length
            // A folder inside the test's own that is not there: a save that
            // went there regardless stays inside.
            keyClick("/")
            keyClick("x")
            compare(oscilloshader.saveEverySweepFolder, testOutputFolder + "/x")
            verify(Qt.colorEqual(form.folderField.color, "red"))
            verify(!oscilloshader.saveEverySweep)
            verify(!form.saveSwitch.checked)
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            compare(oscilloshader.saveEverySweepFolder, testOutputFolder)
            verify(oscilloshader.saveEverySweepFolderExists)
            verify(Qt.colorEqual(form.folderField.color, form.templateField.color))
        }
    }
}
