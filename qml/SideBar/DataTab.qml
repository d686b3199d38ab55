import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import ".."
import "../utils.js" as Utils
import "datatab.js" as DataTab
import "responsivity.js" as Responsivity

// The detector and its raw sample stream: choosing and connecting a detector,
// its analogue settings, the calibration wavelength with the responsivity
// curve, rate and filter, the digital ports, and the sample buffer with its
// save. Edits that reshape the stream go through runSafe.
Tab {
    id: dataTab

    property real fill: 0
    property var plot: Responsivity.plot(src.peakSensitivity)
    property var portFunctions: [
        { key: qsTr("Power monitor\noutput"), value: true },
        { key: qsTr("Trigger/sync\ninput"), value: false }
    ]
    property var filters: [
        { key: qsTr("None"), value: "none" },
        { key: qsTr("Butterworth\n2nd order"), value: "butterworth2" },
        { key: qsTr("Butterworth\n4th order"), value: "butterworth4" },
        { key: qsTr("Rectangular\nFIR"), value: "fir" },
        { key: qsTr("High pass\n2nd order"), value: "hp_butterworth2" }
    ]
    property alias srcChooserBox: srcChooserBox
    property alias connectButton: connectButton
    property alias usbWarning: usbWarning
    property alias highGainSwitch: highGainSwitch
    property var portControls: [portAControls, portBControls, portSControls, portTControls]
    property alias antialiasSwitch: antialiasSwitch
    property alias portSModeCombobox: portSModeCombobox
    property alias portTModeCombobox: portTModeCombobox
    property alias wavelengthField: wavelengthField
    property alias responsivityCurve: responsivityCurve
    property alias responsivityMouse: responsivityMouse
    property alias samplerateComboBox: samplerateComboBox
    property alias rateField: rateField
    property alias downsamplingBox: downsamplingBox
    property alias filterCombobox: filterCombobox
    property alias cutoffField: cutoffField
    property alias inputBufferCombobox: inputBufferCombobox
    property alias buffTimeTextField: buffTimeTextField
    property alias buffSamplesField: buffSamplesField
    property alias saveTrigSyncSwitch: saveTrigSyncSwitch
    property alias saveButton: saveButton
    property alias fileDialog: fileDialog

    function updateSrcWavelength(wl) {
        if (!isFinite(wl))
            return
        src.calibrationWavelength = Responsivity.limitWavelength(src.peakSensitivity, wl)
    }

    function updateGraph(wl) {
        if (!isFinite(wl))
            return
        wavelengthField.text = Responsivity.limitWavelength(src.peakSensitivity, wl)
        responsivityCanvas.requestPaint()
    }

    function enterWavelength() {
        wavelengthField.text = DataTab.cleanWavelength(wavelengthField.text)
        var wl = DataTab.wavelength(wavelengthField.text)
        updateSrcWavelength(wl)
        updateGraph(wl)
    }

    function setRate(r) {
        runSafe(function() {
            var edit = DataTab.rateEdit(r, src.adcrate, src.decimation, oscilloshader.sweepsize,
                                        src.framesize)
            if (!edit)
                return
            oscilloshader.sweepsize = edit.sweepsize
            src.decimation = edit.decimation
        })
    }

    function setDownsampling(v) {
        runSafe(function() {
            var edit = DataTab.downsamplingEdit(v, src.decimation, oscilloshader.sweepsize)
            if (!edit) {
                downsamplingBox.value = Qt.binding(function() { return src.downsampling })
                return
            }
            oscilloshader.sweepsize = edit.sweepsize
            src.decimation = edit.decimation
        })
    }

    function requestBuffer(samples) {
        if (isNaN(samples))
            return
        runSafe(function() { datam.requestBuffSize(samples) })
    }

    // The sync and trigger files saved beside url while the switch is on.
    function besideNames(url) {
        if (!saveTrigSyncSwitch.checked)
            return []
        return [DataTab.besideName(url, "_sync"), DataTab.besideName(url, "_trig")]
    }

    function save(url) {
        var u = String(url)
        console.log("Saving to " + u)
        // The dialog does not block the window: acquisition may have
        // started while it was open, and the buffers are saved only at rest.
        if (running) {
            saveFailed(qsTr("Acquisition is running, so nothing was saved. Pause it and save again."))
            return
        }
        var files = [[buff, u]]
        var beside = besideNames(u)
        if (beside.length > 0)
            files.push([syncBuff, beside[0]], [trigBuff, beside[1]])
        // Every file is tried; a failure is told, never silent, in one
        // message with the outcome of each file. The files beside the
        // chosen one are never written through a link someone put at
        // their names.
        var lines = []
        var failed = false
        for (var i = 0; i < files.length; ++i) {
            var ring = files[i][0]
            if (i === 0 ? ring.save(files[i][1]) : ring.saveBeside(files[i][1])) {
                lines.push(qsTr("%1: saved").arg(DataTab.localPath(files[i][1])))
            } else {
                failed = true
                lines.push(ring.saveError)
            }
        }
        if (failed)
            saveFailed(lines.join("\n"))
    }

    objectName: "dataTab"
    url: "qrc:/qml/icons/pd_icon.svg"

    Timer {
        interval: 15
        repeat: true
        running: src.running
        onTriggered: dataTab.fill = buff.fill()
    }

    Rectangle {
        objectName: "dataPanel"
        x: dataTab.width
        width: dataTab.panelWidth
        height: parent.height
        color: "#9999ee"

        Flickable {
            anchors.fill: parent
            contentHeight: dataColumn.height + 20
            clip: true

            Column {
                id: dataColumn

                x: 10
                y: 10
                width: parent.width - 20
                spacing: 10

                GroupBox {
                    width: parent.width
                    title: qsTr("QRD80")

                    GridLayout {
                        id: deviceGrid

                        anchors.fill: parent
                        columns: 2

                        // Refresh, chooser and connect share the whole width, so
                        // that the detector's name and the button's text show whole.
                        RowLayout {
                            Layout.columnSpan: 2
                            Layout.fillWidth: true

                            IconButton {
                                Layout.preferredWidth: 40
                                Layout.preferredHeight: 40
                                unicode: "\uf021"
                                size: 24
                                default_button_color: "#ddd"
                                enabled: !src.connected
                                onClicked: {
                                    console.log("Refresh button pressed")
                                    src.updateDevices()
                                }
                            }

                            DetectorChooser {
                                id: srcChooserBox

                                Layout.fillWidth: true
                            }

                            Button {
                                id: connectButton

                                objectName: "connectButton"
                                Layout.preferredWidth: 55
                                Layout.preferredHeight: 40
                                leftPadding: 2
                                rightPadding: 2
                                text: src.connected ? qsTr("Disconnect") : qsTr("Connect")
                                // A longer text (such as "Disconnect") takes a smaller
                                // size, down to 9 px, the smallest the interface draws.
                                font.pixelSize: 11
                                enabled: srcChooserBox.currentIndex > -1
                                onClicked: {
                                    if (src.connected)
                                        src.disconnect()
                                    else
                                        src.connect(srcChooserBox.currentIndex)
                                }

                                // Shrinks a translation too long for the narrow button.
                                contentItem: Text {
                                    text: connectButton.text
                                    font: connectButton.font
                                    opacity: connectButton.enabled ? 1 : 0.3
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    wrapMode: Text.WordWrap
                                    fontSizeMode: Text.HorizontalFit
                                    minimumPixelSize: 9
                                }
                            }
                        }

                        USBWarning {
                            id: usbWarning

                            visible: src.isusb2
                        }

                        GridLabel {
                            visible: src.hashighgain
                            text: qsTr("High gain")
                        }

                        Switch {
                            id: highGainSwitch

                            Layout.preferredWidth: deviceGrid.width / 2
                            visible: src.hashighgain
                            checked: src.highgain
                            onCheckedChanged: src.highgain = checked
                        }

                        GridLabel {
                            text: qsTr("Anti-alias filter")
                        }

                        Switch {
                            id: antialiasSwitch

                            Layout.preferredWidth: deviceGrid.width / 2
                            checked: src.antialias
                            onCheckedChanged: src.antialias = checked
                        }

                        GridLabel {
                            visible: src.isBalanced
                            text: qsTr("Port S mode")
                        }

                        PortFunctionBox {
                            id: portSModeCombobox

                            Layout.preferredWidth: deviceGrid.width / 2
                            visible: src.isBalanced
                            model: dataTab.portFunctions
                            val: src.p1Select
                            onActivated: {
                                src.p1Select = model[index].value
                                console.log("p1_select is now " + src.p1Select)
                            }
                        }

                        GridLabel {
                            visible: src.isBalanced
                            text: qsTr("Port T mode")
                        }

                        PortFunctionBox {
                            id: portTModeCombobox

                            Layout.preferredWidth: deviceGrid.width / 2
                            visible: src.isBalanced
                            model: dataTab.portFunctions
                            val: src.p2Select
                            onActivated: {
                                src.p2Select = model[index].value
                                console.log("p2_select is now " + src.p2Select)
                            }
                        }

                        GridLabel {
                            text: qsTr("Calibration wavelength\n(nm)")
                        }

                        RowLayout {
                            Layout.preferredWidth: deviceGrid.width / 2

                            TextField {
                                id: wavelengthField

                                Layout.preferredWidth: 80
                                Layout.preferredHeight: 40
                                horizontalAlignment: TextInput.AlignRight
                                selectByMouse: true
                                text: src.connected ? src.peakSensitivity : ""
                                onAccepted: dataTab.enterWavelength()
                            }

                            Button {
                                id: arrowButton

                                Layout.preferredWidth: 20
                                Layout.preferredHeight: 40
                                padding: 0
                                onClicked: responsivityCurve.state = responsivityCurve.state === "HIDDEN"
                                           ? "VISIBLE" : "HIDDEN"

                                contentItem: FaIcon {
                                    unicode: "\uf102"
                                    size: 24
                                    rotation: responsivityCurve.state === "HIDDEN" ? 180 : 0

                                    Behavior on rotation {
                                        RotationAnimation {
                                            duration: 250
                                            direction: RotationAnimation.Counterclockwise
                                        }
                                    }
                                }
                            }
                        }

                        Item {
                            id: responsivityCurve

                            Layout.columnSpan: 2
                            Layout.preferredWidth: 255
                            Layout.preferredHeight: height
                            Layout.alignment: Qt.AlignHCenter
                            width: 255
                            clip: true
                            state: "HIDDEN"

                            Image {
                                anchors.fill: parent
                                source: dataTab.plot ? dataTab.plot.image : ""
                            }

                            Canvas {
                                id: responsivityCanvas

                                anchors.fill: parent
                                onPaint: {
                                    var ctx = getContext("2d")
                                    ctx.reset()
                                    var row = dataTab.plot
                                    var wl = parseFloat(wavelengthField.text)
                                    if (!row || !isFinite(wl))
                                        return
                                    var p = src.getRelativeResponsivity(wl) * 100
                                    if (!isFinite(p))
                                        return
                                    var x = Responsivity.x2px(row, width, wl)
                                    var y = Responsivity.y2px(height, p)
                                    ctx.lineWidth = 1
                                    ctx.strokeStyle = Qt.rgba(0.3, 0.3, 1, 0.8)
                                    ctx.fillStyle = Qt.rgba(0.3, 0.3, 1, 0.6)
                                    ctx.beginPath()
                                    ctx.arc(x, y, 5, 0, 2 * Math.PI)
                                    ctx.fill()
                                    ctx.stroke()
                                    ctx.font = "12px sans-serif"
                                    ctx.fillStyle = Qt.rgba(0.3, 0.3, 0.3, 1)
                                    ctx.fillText(Math.round(p) + "%", x, y + 15)
                                }
                            }

                            MouseArea {
                                id: responsivityMouse

                                property real wavelength: dataTab.plot
                                    ? Math.round(Responsivity.px2x(dataTab.plot, responsivityCurve.width,
                                                                   mouseX + x))
                                    : NaN

                                x: dataTab.plot ? Responsivity.x2px(dataTab.plot, parent.width, dataTab.plot.x_lim_start) : 0
                                y: Responsivity.y2px(parent.height, Responsivity.y_lim_stop)
                                width: dataTab.plot ? Responsivity.x2px(dataTab.plot, parent.width, dataTab.plot.x_lim_stop) - x : 0
                                height: Responsivity.y2px(parent.height, Responsivity.y_lim_start) - y
                                hoverEnabled: true
                                preventStealing: true
                                cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
                                onClicked: dataTab.updateGraph(wavelength)
                                onPositionChanged: {
                                    if (pressed && containsMouse)
                                        dataTab.updateGraph(wavelength)
                                }
                                onReleased: dataTab.updateSrcWavelength(wavelength)
                                onExited: {
                                    if (pressed)
                                        dataTab.updateSrcWavelength(wavelength)
                                }
                            }

                            states: [
                                State {
                                    name: "HIDDEN"

                                    PropertyChanges { target: responsivityCurve; height: 0 }
                                },
                                State {
                                    name: "VISIBLE"

                                    PropertyChanges { target: responsivityCurve; height: 148 }
                                }
                            ]

                            transitions: Transition {
                                SmoothedAnimation {
                                    property: "height"
                                    velocity: 500
                                }
                            }
                        }
                    }
                }

                GroupBox {
                    width: parent.width
                    title: qsTr("Filtering and downsampling")

                    GridLayout {
                        id: filterGrid

                        anchors.fill: parent
                        columns: 2

                        FitComboBox {
                            id: samplerateComboBox

                            Layout.preferredWidth: filterGrid.width / 2
                            model: [qsTr("Samplerate\n(Hz)"), qsTr("Downsample\nfactor")]
                        }

                        PrefixTextField {
                            id: rateField

                            Layout.preferredWidth: filterGrid.width / 2
                            visible: samplerateComboBox.currentIndex === 0
                            horizontalAlignment: TextInput.AlignRight
                            value: Number(Number(src.rate).toPrecision(4))
                            onNewValue: dataTab.setRate(newvalue)
                        }

                        SpinBox {
                            id: downsamplingBox

                            Layout.preferredWidth: filterGrid.width / 2
                            visible: samplerateComboBox.currentIndex === 1
                            from: 1
                            to: 1000000
                            editable: true
                            value: src.downsampling
                            // Following the source's own factor changes nothing.
                            onValueChanged: {
                                if (value !== src.decimation)
                                    dataTab.setDownsampling(value)
                            }
                        }

                        GridLabel {
                            text: qsTr("Filter type")
                        }

                        FitComboBox {
                            id: filterCombobox

                            property string filter: src.filter

                            function showFilter() {
                                for (var i = 0; i < dataTab.filters.length; ++i)
                                    if (dataTab.filters[i].value === filter)
                                        currentIndex = i
                            }

                            Layout.preferredWidth: filterGrid.width / 2
                            model: dataTab.filters
                            textRole: "key"
                            keptIndex: -1
                            onFilterChanged: showFilter()
                            onModelChanged: showFilter()
                            onActivated: {
                                var value = dataTab.filters[index].value
                                runSafe(function() {
                                    console.log("current index: " + index)
                                    src.filter = value
                                })
                                console.log("filter is now " + src.filter)
                            }
                        }

                        GridLabel {
                            text: qsTr("Filter cutoff\n(Hz)")
                        }

                        PrefixTextField {
                            id: cutoffField

                            Layout.preferredWidth: filterGrid.width / 2
                            horizontalAlignment: TextInput.AlignRight
                            value: Number(Number(src.cutoff).toPrecision(4))
                            onNewValue: {
                                if (DataTab.positive(newvalue))
                                    runSafe(function() { src.cutoff = newvalue })
                            }
                        }
                    }
                }

                PortControls {
                    id: portAControls

                    title: qsTr("Port A")
                    port: src.ports.A ? src.ports.A : null
                }

                PortControls {
                    id: portBControls

                    title: qsTr("Port B")
                    port: src.ports.B ? src.ports.B : null
                }

                PortControls {
                    id: portSControls

                    title: qsTr("Port S")
                    visible: src.connected && src.ports.S !== undefined && src.ports.S.mode !== "Stream In"
                    port: src.ports.S ? src.ports.S : null
                }

                PortControls {
                    id: portTControls

                    title: qsTr("Port T")
                    visible: src.connected && src.ports.T !== undefined && src.ports.T.mode !== "Stream In"
                    port: src.ports.T ? src.ports.T : null
                }

                GroupBox {
                    width: parent.width
                    title: qsTr("Direct input buffer")

                    GridLayout {
                        id: bufferGrid

                        anchors.fill: parent
                        columns: 2

                        FitComboBox {
                            id: inputBufferCombobox

                            Layout.preferredWidth: bufferGrid.width / 2
                            model: [qsTr("Size\n(seconds)"), qsTr("Size\n(samples)")]
                        }

                        PrefixTextField {
                            id: buffTimeTextField

                            Layout.preferredWidth: bufferGrid.width / 2
                            visible: inputBufferCombobox.currentIndex === 0
                            horizontalAlignment: TextInput.AlignRight
                            value: Number((buff.size / src.rate).toPrecision(4))
                            onNewValue: dataTab.requestBuffer(DataTab.bufferSamples(newvalue, src.rate))
                        }

                        PrefixTextField {
                            id: buffSamplesField

                            Layout.preferredWidth: bufferGrid.width / 2
                            visible: inputBufferCombobox.currentIndex === 1
                            horizontalAlignment: TextInput.AlignRight
                            value: Number(Number(buff.size).toPrecision(4))
                            onNewValue: dataTab.requestBuffer(DataTab.bufferSamples(newvalue, 1))
                        }

                        GridLabel {
                            text: qsTr("Fill")
                        }

                        GridLabel {
                            text: Utils.round(dataTab.fill / buff.size * 100, 1) + "%"
                        }

                        ProgressBar {
                            Layout.columnSpan: 2
                            Layout.fillWidth: true
                            from: 0
                            to: 1
                            value: dataTab.fill / buff.size
                        }

                        GridLabel {
                            text: qsTr("Save trig/sync")
                        }

                        Switch {
                            id: saveTrigSyncSwitch

                            Layout.preferredWidth: bufferGrid.width / 2
                            checked: true
                        }

                        Button {
                            id: saveButton

                            Layout.columnSpan: 2
                            Layout.fillWidth: true
                            enabled: !running
                            text: enabled ? qsTr("Save") : qsTr("Pause to enable saving")
                            onClicked: fileDialog.open()
                        }
                    }
                }
            }
        }
    }

    LazyFileDialog {
        id: fileDialog

        title: qsTr("Choose save location")
        selectExisting: false
        nameFilters: [qsTr("Numpy binary (*.npy)"), qsTr("MATLAB binary (*.mat)"), qsTr("Text file (*.txt)"),
                      qsTr("Raw binary (*.raw)")]
        besideNames: dataTab.besideNames
        onAccepted: dataTab.save(fileUrl)
        onRejected: console.log("Cancelled")
    }
}
