import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import ".."
import "../utils.js" as Utils
import "osctab.js" as OscTab

// The oscilloscope's settings: the buffer shown, the sweep size and memory,
// the plotting mode, saving the kept sweeps, the trigger and the automatic
// save of every sweep. The sweep size, the trigger source and the arm time
// reshape what the threads read, so they go through runSafe; everything else
// acts at once.
Tab {
    id: oscTab

    // The plot view's axes and trigger cursor, or null while the view offers
    // none; every use below checks.
    readonly property var xaxis: oscilloshader.xaxis ? oscilloshader.xaxis : null
    readonly property var yaxis: oscilloshader.yaxis ? oscilloshader.yaxis : null
    readonly property var triggerCursor: oscilloview.triggerCursor ? oscilloview.triggerCursor : null
    property var sources: [
        { key: qsTr("Photodiode"), buff: buff, pointer: 2, port: "" },
        { key: qsTr("Sync"), buff: syncBuff, pointer: 1, port: "Sync" },
        { key: qsTr("Trig"), buff: trigBuff, pointer: 1, port: "Trig" }
    ]
    property var triggerSources: [
        { key: qsTr("Signal"), set: setTriggerSignal, port: "" },
        { key: qsTr("Sync"), set: setTriggerSync, port: "Sync" },
        { key: qsTr("Trig"), set: setTriggerTrig, port: "Trig" }
    ]
    property alias portMode: portMode
    property alias sourcePortWarning: sourcePortWarning
    property alias sweepSizeComboBox: sweepSizeComboBox
    property alias sweepSecondsField: sweepSecondsField
    property alias sweepSamplesField: sweepSamplesField
    property alias sweepMemoryBox: sweepMemoryBox
    property alias totalMemoryText: totalMemoryText
    property alias saveButton: saveButton
    property alias sweepFillText: sweepFillText
    property alias sweepFillBar: sweepFillBar
    property alias paintMode: paintMode
    property alias triggerSource: triggerSource
    property alias triggerPortWarning: triggerPortWarning
    property alias slopeBox: slopeBox
    property alias triggerRow: triggerRow
    property alias armetimeComboBox: armetimeComboBox
    property alias armSecondsField: armSecondsField
    property alias armSamplesField: armSamplesField
    property alias triggerNowButton: triggerNowButton
    property alias hideCursorSwitch: hideCursorSwitch
    property alias autoSave: autoSave
    property alias saveDialog: saveDialog

    function chooseSource(i) {
        var s = sources[i]
        console.log(s.key)
        oscilloview.buff = s.buff
        oscilloview.buffptr = s.pointer
        sourcePortWarning.port = s.port
        if (typeof oscilloview.resetZoom === "function")
            oscilloview.resetZoom()
    }

    function setSweepSize(length, rate) {
        var n = OscTab.sweepSamples(length, rate)
        if (isNaN(n))
            return
        runSafe(function() { oscilloshader.sweepsize = n })
    }

    function setArmTime(time, rate) {
        var n = OscTab.armSamples(time, rate)
        if (isNaN(n))
            return
        runSafe(function() { triggerer.armtime = n })
    }

    function chooseTriggerSource(i) {
        var s = triggerSources[i]
        console.log(s.key)
        runSafe(s.set)
        triggerPortWarning.port = s.port
    }

    function chooseSlope(i) {
        var rising = i === 0
        triggerer.risingedge = rising
        if (triggerer.buff === syncBuff || triggerer.buff === trigBuff) {
            console.log("trig or sync buff")
            triggerer.trighigh = rising ? 1 : 0
            triggerer.triglow = rising ? 1 : 0
        }
    }

    // The trigger switched on puts its point in the middle of the sweep the
    // first time, and afterwards brings back the delay in use when it was
    // switched off; switched off, the sweep starts at time 0.
    function enableTrigger(on) {
        console.log("triggerChanged")
        triggerer.enabled = on
        if (!xaxis)
            return
        if (!on)
            triggerRow.oldD0 = xaxis.d0
        xaxis.d0 = 0
        if (!on)
            return
        if (triggerRow.oldD0 === null) {
            if (triggerCursor)
                triggerCursor.x_pixel = oscilloshader.width / 2
            xaxis.d0 = -xaxis.ddata * 0.5
        } else {
            xaxis.d0 = triggerRow.oldD0
            if (triggerCursor)
                triggerCursor.x_pixel = xaxis.data2px(0)
        }
    }

    function showTriggerCursor() {
        if (triggerCursor)
            triggerCursor.visible = triggerRow.cursorEnabled && !triggerRow.hidden
    }

    function setTriggerDelay(t) {
        if (!isFinite(t) || !xaxis)
            return
        xaxis.d0 = -t
        if (triggerCursor)
            triggerCursor.x_pixel = xaxis.data2px(0)
    }

    function setTriggerValue(y) {
        if (!isFinite(y) || !yaxis || !triggerCursor)
            return
        triggerCursor.y_pixel = yaxis.data2px(-y)
    }

    function setTriggerLevels(y) {
        if (!isFinite(y))
            return
        triggerer.trighigh = y
        triggerer.triglow = y
    }

    function centreTriggerCursor() {
        if (!xaxis || !yaxis || !triggerCursor)
            return
        triggerCursor.x_pixel = xaxis.data2px(xaxis.view0 + xaxis.dview / 2)
        if (triggerCursor.time_domain)
            triggerCursor.y_pixel = yaxis.data2px(-yaxis.view0 - yaxis.dview / 2)
        else
            triggerCursor.y_pixel = yaxis.dpx - yaxis.data2px(yaxis.view0 + yaxis.dview / 2)
    }

    function saveSweeps() {
        console.log("Saving to " + saveDialog.fileUrl)
        oscilloshader.saveSweeps(saveDialog.fileUrl)
    }

    url: "qrc:/qml/icons/sine_wave_1.png"

    Rectangle {
        objectName: "oscPanel"
        x: oscTab.width
        width: oscTab.panelWidth
        height: parent.height
        color: oscTab.defaultButtonColor

        MouseArea {
            anchors.fill: parent
            z: -1
            propagateComposedEvents: true
            onClicked: {
                console.log("Osc Tab clicked")
                mouse.accepted = false
            }
        }

        Flickable {
            anchors.fill: parent
            contentHeight: oscColumn.height + 50
            clip: true

            Column {
                id: oscColumn

                x: 10
                y: 10
                width: parent.width - 20
                spacing: 10

                FitGroupBox {
                    width: parent.width
                    title: qsTr("Source")

                    GridLayout {
                        id: sourceGrid

                        anchors.fill: parent
                        columns: 2

                        GridLabel {
                            horizontalAlignment: Text.AlignLeft
                            text: qsTr("Source")
                        }

                        FitComboBox {
                            id: portMode

                            Layout.fillWidth: true
                            model: oscTab.sources
                            textRole: "key"
                            onActivated: oscTab.chooseSource(index)
                        }

                        PMonitorWarning {
                            id: sourcePortWarning
                        }
                    }
                }

                FitGroupBox {
                    width: parent.width
                    title: qsTr("Sweep memory")

                    GridLayout {
                        id: sweepGrid

                        anchors.fill: parent
                        columns: 2

                        FitComboBox {
                            id: sweepSizeComboBox

                            Layout.preferredWidth: sweepGrid.width / 2
                            model: [qsTr("Sweep size\n(seconds)"), qsTr("Sweep size\n(samples)")]
                        }

                        PrefixTextField {
                            id: sweepSecondsField

                            Layout.fillWidth: true
                            visible: sweepSizeComboBox.currentIndex === 0
                            horizontalAlignment: TextInput.AlignRight
                            value: OscTab.shownSeconds(oscilloshader.sweepsize, src.rate)
                            onNewValue: oscTab.setSweepSize(newvalue, src.rate)
                        }

                        PrefixTextField {
                            id: sweepSamplesField

                            Layout.fillWidth: true
                            visible: sweepSizeComboBox.currentIndex === 1
                            horizontalAlignment: TextInput.AlignRight
                            value: OscTab.shown(oscilloshader.sweepsize)
                            onNewValue: oscTab.setSweepSize(newvalue, 1)
                        }

                        GridLabel {
                            horizontalAlignment: Text.AlignLeft
                            text: qsTr("Sweep memory")
                        }

                        // Taken by the plot at its next frame, without stopping.
                        SpinBox {
                            id: sweepMemoryBox

                            Layout.fillWidth: true
                            from: 1
                            to: 10000
                            editable: true
                            value: oscilloshader.nsweeps
                            onValueModified: oscilloshader.nsweeps = value
                        }

                        GridLabel {
                            horizontalAlignment: Text.AlignLeft
                            visible: showAdvancedSettings
                            text: qsTr("Total memory\n(bytes)")
                        }

                        Label {
                            id: totalMemoryText

                            Layout.fillWidth: true
                            Layout.rightMargin: 8
                            visible: showAdvancedSettings
                            horizontalAlignment: Text.AlignRight
                            text: Utils.prefixfybytetotal(oscilloshader.sweepsize * oscilloshader.samplesize
                                                          * oscilloshader.nsweeps)
                        }

                        Button {
                            id: saveButton

                            Layout.columnSpan: 2
                            Layout.fillWidth: true
                            text: qsTr("Save sweeps")
                            onClicked: saveDialog.open()
                        }

                        Label {
                            id: sweepFillText

                            Layout.columnSpan: 2
                            text: qsTr("Sweep fill") + ": " + oscilloshader.nfilled + " / " + oscilloshader.nsweeps
                        }

                        ProgressBar {
                            id: sweepFillBar

                            Layout.columnSpan: 2
                            Layout.fillWidth: true
                            value: oscilloshader.nsweeps > 0 ? oscilloshader.nfilled / oscilloshader.nsweeps : 0
                        }

                        GridLabel {
                            horizontalAlignment: Text.AlignLeft
                            text: qsTr("Plotting mode: ")
                        }

                        FitComboBox {
                            id: paintMode

                            Layout.fillWidth: true
                            font.pixelSize: 12
                            textRole: "key"
                            model: [
                                { key: qsTr("Lines"), value: 3 },
                                { key: qsTr("Points"), value: 0 }
                            ]
                            currentIndex: 0
                            onActivated: oscilloshader.paintMode = model[index].value
                        }
                    }
                }

                FitGroupBox {
                    width: parent.width
                    title: qsTr("Trigger")

                    GridLayout {
                        id: triggerGrid

                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width
                        columns: 2

                        GridLabel {
                            horizontalAlignment: Text.AlignLeft
                            text: qsTr("Source")
                        }

                        FitComboBox {
                            id: triggerSource

                            Layout.fillWidth: true
                            model: oscTab.triggerSources
                            textRole: "key"
                            onActivated: oscTab.chooseTriggerSource(index)
                        }

                        PMonitorWarning {
                            id: triggerPortWarning
                        }

                        GridLabel {
                            horizontalAlignment: Text.AlignLeft
                            text: qsTr("Slope edge")
                        }

                        FitComboBox {
                            id: slopeBox

                            // Mirrors the trigger's slope, also after a change of language.
                            keptIndex: -1
                            Layout.fillWidth: true
                            model: [qsTr("Rising"), qsTr("Falling")]
                            currentIndex: triggerer.risingedge ? 0 : 1
                            onActivated: {
                                oscTab.chooseSlope(index)
                                currentIndex = Qt.binding(function() { return triggerer.risingedge ? 0 : 1 })
                            }
                        }

                        CursorControl {
                            id: triggerRow

                            // The user asked to hide the trigger cursor.
                            property bool hidden: hideCursorSwitch.checked
                            // The time at the left edge when the trigger was last switched off.
                            property var oldD0: null

                            Layout.columnSpan: 2
                            Layout.fillWidth: true
                            cursorNameIndent: 15
                            cursor_name: qsTr("Enable trigger")
                            x_label: qsTr("Trig delay:")
                            y_label: qsTr("Trig value:")
                            xVal: oscTab.xaxis ? -oscTab.xaxis.d0 : 0
                            yVal: oscTab.triggerCursor ? oscTab.triggerCursor.y_value : 0
                            cursor_color: oscTab.triggerCursor ? oscTab.triggerCursor.color : "white"
                            cursor_visible: triggerer.enabled

                            onCursorEnabledChanged: {
                                oscTab.enableTrigger(cursorEnabled)
                                oscTab.showTriggerCursor()
                            }
                            onHiddenChanged: oscTab.showTriggerCursor()
                            onNewXValue: oscTab.setTriggerDelay(newvalue)
                            onNewYValue: oscTab.setTriggerValue(newvalue)
                            onYValChanged: oscTab.setTriggerLevels(yVal)
                            onCenterCursor: oscTab.centreTriggerCursor()
                        }

                        FitComboBox {
                            id: armetimeComboBox

                            Layout.preferredWidth: triggerGrid.width / 2
                            model: [qsTr("Arm time\n(seconds)"), qsTr("Arm time\n(Samples)")]
                        }

                        PrefixTextField {
                            id: armSecondsField

                            Layout.fillWidth: true
                            visible: armetimeComboBox.currentIndex === 0
                            horizontalAlignment: TextInput.AlignRight
                            value: OscTab.shownSeconds(triggerer.armtime, src.rate)
                            onNewValue: oscTab.setArmTime(newvalue, src.rate)
                        }

                        PrefixTextField {
                            id: armSamplesField

                            Layout.fillWidth: true
                            visible: armetimeComboBox.currentIndex === 1
                            horizontalAlignment: TextInput.AlignRight
                            value: OscTab.shown(triggerer.armtime)
                            onNewValue: oscTab.setArmTime(newvalue, 1)
                        }

                        Button {
                            id: triggerNowButton

                            Layout.columnSpan: 2
                            Layout.fillWidth: true
                            text: qsTr("Trigger now")
                            onClicked: triggerer.trigger()
                        }

                        GridLabel {
                            horizontalAlignment: Text.AlignLeft
                            text: qsTr("Hide trigger\ncursor")
                        }

                        Switch {
                            id: hideCursorSwitch
                        }
                    }
                }

                AutoSaveViewForm {
                    id: autoSave

                    width: parent.width
                    shader: oscilloshader
                }
            }
        }
    }

    LazyFileDialog {
        id: saveDialog

        title: qsTr("Choose save location")
        selectExisting: false
        nameFilters: [qsTr("Numpy binary (*.npy)"), qsTr("MATLAB binary (*.mat)"), qsTr("Text file (*.txt)"),
                      qsTr("Raw binary (*.raw)")]
        onAccepted: oscTab.saveSweeps()
        onRejected: console.log("Cancelled")
    }
}
