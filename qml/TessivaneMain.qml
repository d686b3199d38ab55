import QtQuick 2.12
import QtQml 2.15
import QtQuick.Controls 1.4 as Controls1
import QtQuick.Controls.Material 2.1
import QtQuick.Layouts 1.12
import Tessiv 1.0
import "SideBar"
import "main.js" as Main
import "richtext.js" as RichText

// The main view: the processing graph from the detector to the plots, the
// plots themselves, the side bar and the run control.
Item {
    id: window

    property var nullsrc: QtObject {
        property bool running: false
        property bool connected: false
        property real rate: 0
        property int framesize: 0
        property bool highgain: false
        property bool antialias: false
        property int downsampling: 1
        property int decimation: 0
        property int peakSensitivity: 760
        property int numDevices: 0
    }
    property var src: nullsrc
    property bool running: src.running === true
    property bool showAdvancedSettings: false
    property alias oscilloshader: oscilloview.oscilloshader
    property alias spectroshader: spectroview.spectroshader
    // How long run control waits for the source and FFT threads to end.
    property int joinTimeout: 10000

    function play() {
        oscilloshader.resetFill()
        spectroshader.resetFill()
        buff.reset()
        trigBuff.reset()
        syncBuff.reset()
        src.startSource()
    }

    function stop() {
        src.stop()
    }

    function togglePlay() {
        if (src.running)
            stop()
        else
            play()
    }

    // Stops the source and FFT threads and waits for both to end; false when
    // either still runs after the wait.
    function stopAndJoin() {
        src.stop()
        rffter.stop()
        var srcEnded = src === nullsrc || src.join(joinTimeout)
        var fftEnded = rffter.join(joinTimeout)
        return srcEnded && fftEnded
    }

    // Runs func with acquisition paused around it. Buffers are never reset or
    // resized under a thread that still writes them: if one does not end, the
    // change is skipped and everything stays as it was.
    function runSafe(func) {
        if (!src.running) {
            func()
            return
        }
        if (!stopAndJoin()) {
            console.warn("runSafe: acquisition did not stop in time; the change was not made")
            showWarning(qsTr("Acquisition did not stop in time, so the change was not made. Please try again."))
            return
        }
        buff.reset()
        syncBuff.reset()
        trigBuff.reset()
        func()
        play()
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

    function setVisible() {
        datam.units = "W"
    }

    function newSource() {
        setVisible()
    }

    // Shows text (each line on its own), after what the dialog already shows
    // while it is open: no message hides another.
    function showWarning(text) {
        var shown = RichText.escape(text).replace(/\n/g, "<br>")
        if (messageDialog.visible && messageDialog.text !== "") {
            if (messageDialog.text.indexOf(shown) < 0)
                messageDialog.text += "<br><br>" + shown
        } else {
            messageDialog.text = shown
        }
        messageDialog.open()
    }

    // A save that failed says so, whichever part of the program wrote it.
    function saveFailed(what) {
        console.warn("save failed: " + what)
        showWarning(qsTr("Saving failed:") + "\n" + what)
    }

    // A buffer that could not take a new size or type (no memory) keeps its
    // old one; the plots then wait for a shape that never comes, so say why.
    function reshapeFailed(message) {
        console.warn("buffer change failed: " + message)
        showWarning(qsTr("A buffer could not be changed: %1. It keeps its previous size and type.").arg(message))
    }

    // A plot's save that came while its earlier one still waited to be written.
    function saveDropped(path) {
        showWarning(qsTr("%1 was not saved: an earlier save was still waiting to be written. Please save again.")
                    .arg(path))
    }

    // At the end of the program: no thread may still write into a buffer
    // when the buffers go. Should one not end in time, the program ends
    // without tearing the scene down (main.cpp).
    function shutdown() {
        var wasRunning = src.running === true
        var asked = Date.now()
        if (!stopAndJoin())
            console.warn("acquisition threads did not end in time")
        else if (wasRunning)
            console.log("acquisition threads ended in " + (Date.now() - asked) + " ms")
    }

    anchors.fill: parent

    onSrcChanged: datam.newSource()
    Component.onCompleted: Main.onLoaded(window)
    Component.onDestruction: {
        rffter.stop()
        shutdown()
    }

    MultiReadBuffer {
        id: buff

        // The range of the samples it holds: the source's, until a detector
        // goes. Its samples stay in the buffer and on the plots, at their
        // own scale, until another detector connects.
        property real max: 1
        property real min: 0
        property bool detectorGone: false

        npointers: 4
        size: 10 * 1024 * 1024
        dtype: datam.dtype
        onDatalossCountChanged: warningsBar.dataloss = datalossCount > 0
        onReshapeFailed: window.reshapeFailed(message)
    }

    Binding {
        target: buff
        property: "max"
        value: src.max === undefined ? 1 : src.max
        when: !buff.detectorGone
        restoreMode: Binding.RestoreNone
    }

    Binding {
        target: buff
        property: "min"
        value: src.min === undefined ? 0 : src.min
        when: !buff.detectorGone
        restoreMode: Binding.RestoreNone
    }

    // Told before the source's range changes, so the range kept is the
    // detector's.
    Connections {
        target: src

        function onConnectedChanged() {
            buff.detectorGone = src.connected !== true
        }
    }

    MultiReadBuffer {
        id: syncBuff

        property real max: 2
        property real min: -1

        npointers: 2
        size: 10 * 1024 * 1024
        dtype: "uint8"
        onReshapeFailed: window.reshapeFailed(message)
    }

    MultiReadBuffer {
        id: trigBuff

        property real max: 2
        property real min: -1

        npointers: 2
        size: 10 * 1024 * 1024
        dtype: "uint8"
        onReshapeFailed: window.reshapeFailed(message)
    }

    Triggerer {
        id: triggerer

        buff: buff
        buffp: 3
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
        onReshapeFailed: window.reshapeFailed(message)
    }

    DataManager {
        id: datam
    }

    Component {
        id: ovsrc_component

        OVSource {
            outbuff: buff
            syncbuff: syncBuff
            trigbuff: trigBuff
            dtype: datam.dtype
        }
    }

    FontLoader {
        source: "fontawesome-webfont.ttf"
    }

    Timer {
        id: frameratetimer

        interval: 15
        repeat: true
        running: window.running
        onTriggered: splashWindow.update()
    }

    Controls1.SplitView {
        anchors.fill: parent
        orientation: Qt.Vertical
        handleDelegate: Rectangle {
            height: 3
            color: "#eee"
        }

        OscilloscopeView {
            id: oscilloview

            buff: buff
            buffptr: 2
            rate: window.src.rate > 0 ? window.src.rate : 0
            trigger: triggerer
            units: datam.units
            unitsdescription: datam.unitsdescription
            Layout.fillHeight: true
            Layout.maximumWidth: sidebar.x + 50
            oscilloshader.paintMode: 3
            oscilloshader.triggerer: triggerer
            oscilloshader.dtype: datam.dtype
            oscilloshader.framesize: datam.framesize
        }

        SpectroshaderView {
            id: spectroview

            height: window.height / 2
            Layout.maximumWidth: sidebar.x + 50
            rate: window.src.rate > 0 ? window.src.rate : 0
            units: datam.units
            spectroshader.paintMode: 3
            spectroshader.persist: 5
            spectroshader.singlesided: true
            spectroshader.fsize: datam.ftsize / 2 + 1
            spectroshader.tsize: Number(256)  // a literal cannot reach a 64-bit property
            spectroshader.inbuff: ftbuff
            spectroshader.trate: src.rate / datam.ftsize
            spectroshader.dtype: datam.dtype
            spectroshader.ft2psd: 1 / (src.rate * datam.ftsize)
        }
    }

    Rectangle {
        id: filler

        x: sidebar.x + 50
        width: 300
        height: window.height
        color: "blue"

        MouseArea {
            anchors.fill: parent
            propagateComposedEvents: true
            onClicked: mouse.accepted = false
            onPressed: mouse.accepted = false
            onReleased: mouse.accepted = false
        }
    }

    WarningsBar {
        id: warningsBar

        // Right of the y axis's buttons, but never under the side bar: there
        // its hide button and last icon could be neither seen nor clicked.
        x: Math.max(0, Math.min(oscilloview.ybuttons.x + oscilloview.ybuttons.childrenRect.width + 20,
                                sidebar.x - width))
        y: -yoffset
    }

    SideBar {
        id: sidebar

        width: 50
        height: window.height
        x: window.width - width
        anchors.verticalCenter: parent.verticalCenter
    }

    EquationParser {
        id: equationParser1

        equationString: Main.replaceCursors(sidebar.cursorTab.equationString1)
    }

    EquationParser {
        id: equationParser2

        equationString: Main.replaceCursors(sidebar.cursorTab.equationString2)
    }

    EquationParser {
        id: equationParser3

        equationString: Main.replaceCursors(sidebar.cursorTab.equationString3)
    }

    Column {
        id: debugColumn

        visible: false
        spacing: 5
        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.right: sidebar.left
        anchors.rightMargin: 10

        DebugBuffer {
            name: "In Buffer"
            buff: buff
        }

        DebugBuffer {
            name: "FT Buffer"
            buff: ftbuff
        }

        DebugShader {
            name: "OscilloShader"
            shader: window.oscilloshader
        }

        DebugShader {
            name: "SpectroShader"
            shader: window.spectroshader
        }
    }

    Connections {
        target: window.oscilloshader

        function onSaveFailed(message) {
            window.saveFailed(message)
        }

        function onNothingToSave(path) {
            window.showWarning(qsTr("Nothing was saved to %1: no sweep is complete yet.").arg(path))
        }

        function onSaveDropped(path) {
            window.saveDropped(path)
        }

        function onAutoSaveStopped(message) {
            console.warn("auto-save stopped: " + message)
            window.showWarning(qsTr("Auto-save failed and has been switched off. Switch it on again once the cause is mended.")
                               + "\n" + message)
        }
    }

    Connections {
        target: window.spectroshader

        function onSaveFailed(message) {
            window.saveFailed(message)
        }

        function onNothingToSave(path) {
            window.showWarning(qsTr("Nothing was saved to %1: no spectrum is complete yet.").arg(path))
        }

        function onSaveDropped(path) {
            window.saveDropped(path)
        }
    }

    WarningsDialog {
        id: messageDialog

        title: qsTr("Warning")
    }
}
