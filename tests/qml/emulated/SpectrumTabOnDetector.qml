import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.12
import Tessiv 1.0
import "qrc:/qml"
import "qrc:/qml/SideBar"

// The Spectrum tab on a single emulated 1-MS/s detector streaming a 100-kHz
// sine, with the program's own buffers, data manager, FFT thread and spectrum
// plot; the spectrum view around the plot is a stand-in.
Item {
    id: window

    property var src: source
    property bool showAdvancedSettings: false
    property alias spectroshader: spectroview.spectroshader
    property int safeRuns: 0

    function play() {
        spectroshader.resetFill()
        buff.reset()
        trigBuff.reset()
        syncBuff.reset()
        src.startSource()
    }

    function stop() {
        src.stop()
    }

    // As the main view's: the source and FFT thread have ended before the
    // buffers are reset and the change is made.
    function runSafe(func) {
        ++safeRuns
        if (!src.running) {
            func()
            return
        }
        src.stop()
        rffter.stop()
        if (!src.join(10000))
            console.warn("runSafe: the source did not stop")
        rffter.join()
        buff.reset()
        syncBuff.reset()
        trigBuff.reset()
        func()
        play()
    }

    function redraw() {
        spectroview.Window.window.update()
    }

    width: 800
    height: 900

    OVSource {
        id: source

        outbuff: buff
        syncbuff: syncBuff
        trigbuff: trigBuff
        dtype: datam.dtype
    }

    // A hundred source frames each.
    MultiReadBuffer {
        id: buff

        npointers: 4
        size: Number(1024000)  // a literal cannot reach a 64-bit property
        dtype: datam.dtype
    }

    MultiReadBuffer {
        id: syncBuff

        npointers: 2
        size: Number(1024000)  // a literal cannot reach a 64-bit property
        dtype: "uint8"
    }

    MultiReadBuffer {
        id: trigBuff

        npointers: 2
        size: Number(1024000)  // a literal cannot reach a 64-bit property
        dtype: "uint8"
    }

    RFFTer {
        id: rffter

        ftsize: datam.ftsize
        framesize: datam.framesize
        inbuff: buff
        indtype: datam.dtype
        ftbuff: ftbuff
        ftdtype: datam.dtype
        running: src.running === true
    }

    RingBuffer {
        id: ftbuff

        npointers: 2
        size: (datam.ftsize + 2) * datam.nftbuffs
        dtype: datam.dtype
    }

    DataManager {
        id: datam
    }

    Timer {
        interval: 15
        repeat: true
        running: src.running
        onTriggered: window.redraw()
    }

    // Stands in for the spectrum view: the plot item as the main view sets it up.
    Item {
        id: spectroview

        property alias spectroshader: plot
        property alias persist: plot.persist

        width: 400
        height: 300

        Spectroshader {
            id: plot

            anchors.fill: parent
            paintMode: 3
            persist: 5
            singlesided: true
            fsize: datam.ftsize / 2 + 1
            tsize: Number(256)
            inbuff: ftbuff
            trate: src.rate / datam.ftsize
            dtype: datam.dtype
            ft2psd: 1 / (src.rate * datam.ftsize)
        }
    }

    SpectrumTab {
        id: spectrumTab

        x: 400
        width: 350
        height: window.height
    }

    SignalSpy {
        id: savedSpy

        target: plot
        signalName: "spectrumsSaved"
    }

    SignalSpy {
        id: frameSpy

        target: spectroview.Window.window
        signalName: "frameSwapped"
    }

    TestCase {
        name: "SpectrumTabOnDetector"
        when: windowShown

        function type(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
            keyClick(Qt.Key_Return)
        }

        function typeInSpinBox(box, text) {
            type(box.contentItem, text)
        }

        function settle() {
            window.redraw()
            tryVerify(function() { return plot.fsize === datam.ftsize / 2 + 1 }, 5000)
        }

        // Waits for n frames drawn from now.
        function frames(n) {
            var start = frameSpy.count
            for (var i = 1; i <= n; ++i) {
                window.redraw()
                tryVerify(function() { return frameSpy.count >= start + i }, 5000)
            }
        }

        function stopAcquisition() {
            src.stop()
            verify(src.join(10000))
            tryCompare(rffter, "running", false, 5000)
        }

        function initTestCase() {
            src.updateDevices()
            compare(src.numDevices, 1)
            verify(src.connect(0))
            compare(src.rate, 1000000)
            datam.newSource()
            compare(datam.framesize, 10240)
            compare(datam.ftsize, 61440)
            settle()
        }

        function init() {
            if (src.running)
                stopAcquisition()
            datam.requestFtSize(61440)
            compare(datam.ftsize, 61440)
            spectrumTab.fftSizeComboBox.currentIndex = 0
            safeRuns = 0
        }

        function cleanupTestCase() {
            if (src.running)
                stopAcquisition()
            src.disconnect()
            // The test's view takes its items down before it stops drawing,
            // and a frame drawn meanwhile reads the FFT ring already gone:
            // hidden, it draws none.
            plot.Window.window.hide()
        }

        function test_views() {
            compare(spectrumTab.bandwidthField.text, "16.28")
            compare(spectrumTab.durationField.text, "61.44 m")
            compare(spectrumTab.samplesField.text, "60 Ki")
            compare(spectrumTab.fftSizeComboBox.currentText, "Resolution BW\n(Hz)")
            verify(spectrumTab.bandwidthField.visible)
            verify(!spectrumTab.durationField.visible)
            spectrumTab.fftSizeComboBox.currentIndex = 2
            verify(spectrumTab.samplesField.visible)
            verify(!spectrumTab.bandwidthField.visible)
        }

        // Each view's edit, from 61440 samples at 1 MS/s; the size settles on
        // whole analysis frames of 10240. Edits without a usable size keep it.
        function test_fftSize_data() {
            return [
                { tag: "bandwidth 10 Hz", view: 0, text: "10", size: 102400, shown: "9.766" },
                { tag: "bandwidth 1 kHz", view: 0, text: "1k", size: 10240, shown: "97.66" },
                { tag: "duration 20 ms", view: 1, text: "20m", size: 20480, shown: "20.48 m" },
                { tag: "samples 1 Mi", view: 2, text: "1 Mi", size: 1044480, shown: "1019.53125 Ki" },
                { tag: "samples 100", view: 2, text: "100", size: 10240, shown: "10 Ki" },
                { tag: "bandwidth 0 kept", view: 0, text: "0", size: 61440, shown: "16.28" },
                { tag: "negative bandwidth kept", view: 0, text: "-5", size: 61440, shown: "16.28" },
                { tag: "bandwidth of 1 nHz kept", view: 0, text: "1n", size: 61440, shown: "16.28" },
                { tag: "duration 0 kept", view: 1, text: "0", size: 61440, shown: "61.44 m" },
                { tag: "negative duration kept", view: 1, text: "-1", size: 61440, shown: "61.44 m" },
                { tag: "samples 0 kept", view: 2, text: "0", size: 61440, shown: "60 Ki" }
            ]
        }

        function test_fftSize(data) {
            var fields = [spectrumTab.bandwidthField, spectrumTab.durationField, spectrumTab.samplesField]
            spectrumTab.fftSizeComboBox.currentIndex = data.view
            type(fields[data.view], data.text)
            compare(datam.ftsize, data.size)
            compare(safeRuns, data.size === 61440 ? 0 : 1)
            compare(rffter.ftsize, data.size)
            compare(ftbuff.size, (data.size + 2) * 3)
            settle()
            compare(plot.trate, src.rate / data.size)
            compare(fields[data.view].text, data.shown)
        }

        // Requests that are not finite never reach the FFT thread or the FFT ring.
        function test_nonFiniteKept_data() {
            return [
                { tag: "bandwidth NaN", set: "setBandwidth", v: NaN },
                { tag: "bandwidth infinite", set: "setBandwidth", v: Infinity },
                { tag: "bandwidth 0", set: "setBandwidth", v: 0 },
                { tag: "duration infinite", set: "setDuration", v: Infinity },
                { tag: "duration NaN", set: "setDuration", v: NaN },
                { tag: "samples infinite", set: "setSamples", v: Infinity },
                { tag: "samples NaN", set: "setSamples", v: NaN },
                { tag: "samples beyond an int", set: "setSamples", v: 4e9 }
            ]
        }

        function test_nonFiniteKept(data) {
            verify(!spectrumTab[data.set](data.v))
            compare(safeRuns, 0)
            compare(datam.ftsize, 61440)
            compare(rffter.ftsize, 61440)
            compare(ftbuff.size, 61442 * 3)
        }

        function test_noRateKept() {
            src.disconnect()
            compare(src.rate, 0)
            compare(spectrumTab.bandwidthField.text, "0")
            verify(!spectrumTab.setBandwidth(10))
            verify(!spectrumTab.setDuration(0.1))
            compare(datam.ftsize, 61440)
            verify(src.connect(0))
            compare(spectrumTab.bandwidthField.text, "16.28")
        }

        // While acquiring, the size changes with the threads stopped, and the
        // spectrum fills again at the new size.
        function test_changeWhileRunning() {
            window.play()
            tryCompare(rffter, "running", true, 5000)
            tryVerify(function() { return plot.nfilled > 0 }, 10000)
            type(spectrumTab.bandwidthField, "20")
            compare(safeRuns, 1)
            compare(datam.ftsize, 51200)
            compare(rffter.ftsize, 51200)
            tryCompare(src, "running", true, 5000)
            tryCompare(rffter, "running", true, 5000)
            tryCompare(plot, "fsize", 25601, 5000)
            tryVerify(function() { return plot.nfilled > 0 }, 10000)
            compare(spectrumTab.bandwidthField.text, "19.53")
            stopAcquisition()
        }

        function test_averages() {
            typeInSpinBox(spectrumTab.averagesBox, "7")
            compare(plot.navgs, 7)
            plot.navgs = 3
            compare(spectrumTab.averagesBox.value, 3)
            spectrumTab.averagesBox.forceActiveFocus()
            keyClick(Qt.Key_Up)
            compare(plot.navgs, 4)
            plot.navgs = 1
        }

        function test_rows_data() {
            return [
                { tag: "one row", text: "1", tsize: 2, fill: "Spectrums fill: 0 / 1" },
                { tag: "ten rows", text: "10", tsize: 11, fill: "Spectrums fill: 0 / 10" },
                { tag: "the most", text: "1000", tsize: 1001, fill: "Spectrums fill: 0 / 1000" },
                { tag: "back to 255", text: "255", tsize: 256, fill: "Spectrums fill: 0 / 255" }
            ]
        }

        function test_rows(data) {
            typeInSpinBox(spectrumTab.rowsBox, data.text)
            window.redraw()
            tryCompare(plot, "tsize", data.tsize, 5000)
            compare(plot.size, plot.fsize * data.tsize)
            // The plot tells its new size from the render thread.
            tryCompare(spectrumTab.fillText, "text", data.fill, 5000)
            compare(spectrumTab.fillBar.value, 0)
        }

        function test_units() {
            compare(spectrumTab.calBox.textAt(0), "W / √Hz")
            compare(spectrumTab.calBox.textAt(1), "W² / Hz")
            compare(spectrumTab.calBox.currentIndex, 0)
            spectrumTab.calBox.forceActiveFocus()
            keyClick(Qt.Key_Down)
            verify(!plot.perRootHz)
            plot.perRootHz = true
            compare(spectrumTab.calBox.currentIndex, 0)
            plot.perRootHz = false
            compare(spectrumTab.calBox.currentIndex, 1)
            keyClick(Qt.Key_Up)
            verify(plot.perRootHz)
        }

        function test_persist() {
            compare(spectrumTab.persistBox.value, 5)
            typeInSpinBox(spectrumTab.persistBox, "12")
            compare(plot.persist, 12)
            compare(spectroview.persist, 12)
            plot.persist = 5
            compare(spectrumTab.persistBox.value, 5)
        }

        function test_paintMode() {
            compare(spectrumTab.paintMode.currentText, "Lines")
            spectrumTab.paintMode.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(spectrumTab.paintMode.currentText, "Points")
            compare(plot.paintMode, 0)
            keyClick(Qt.Key_Up)
            compare(plot.paintMode, 3)
        }

        function test_waterfall() {
            verify(spectrumTab.waterfallSwitch.checked)
            mouseClick(spectrumTab.waterfallSwitch)
            verify(!plot.waterfall)
            plot.waterfall = true
            verify(spectrumTab.waterfallSwitch.checked)
        }

        function test_saturation() {
            var slider = spectrumTab.saturationSlider
            compare(slider.value, plot.colorScaler)
            mouseClick(slider, slider.width * 0.75, slider.height / 2)
            verify(Math.abs(plot.colorScaler - slider.value) < 1e-9)
            verify(plot.colorScaler > 1 && plot.colorScaler < 2)
            plot.colorScaler = 0.5
            compare(slider.value, 0.5)
        }

        function test_memoryOnlyWhenAdvanced() {
            verify(!spectrumTab.memoryBytes.visible)
            window.showAdvancedSettings = true
            verify(spectrumTab.memoryBytes.visible)
            verify(spectrumTab.memoryTime.text.length > 0)
            window.showAdvancedSettings = false
        }

        function test_saveCancelled() {
            savedSpy.clear()
            spectrumTab.fileDialog.rejected()
            frames(2)
            compare(savedSpy.count, 0)
        }

        // Two rows of a 10-Hz resolution bandwidth, saved in every format;
        // the script that runs this test reads them back.
        function test_save() {
            typeInSpinBox(spectrumTab.rowsBox, "2")
            type(spectrumTab.bandwidthField, "10")
            compare(datam.ftsize, 102400)
            window.play()
            tryVerify(function() { return plot.fsize === 51201 && plot.tsize === 3 && plot.nfilled === 2 },
                      20000, "two rows of 51201 bins filled, not " + plot.nfilled + " of " + plot.tsize
                      + " x " + plot.fsize + " (running " + src.running + ", " + rffter.running + ")")
            stopAcquisition()
            // The frames left in the FFT ring are taken before the rows are saved.
            frames(3)
            savedSpy.clear()
            var suffixes = [".npy", ".mat", ".txt", ".raw"]
            for (var i = 0; i < suffixes.length; ++i) {
                spectrumTab.fileDialog.fileUrl = "file://" + testOutputFolder + "/spectra" + suffixes[i]
                spectrumTab.fileDialog.accepted()
                tryCompare(savedSpy, "count", i + 1, 5000)
                verify(savedSpy.signalArguments[i][1], "saved " + savedSpy.signalArguments[i][0])
            }
            typeInSpinBox(spectrumTab.rowsBox, "255")
        }
    }
}
