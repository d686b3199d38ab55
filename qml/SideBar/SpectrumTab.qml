import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import ".."
import "../utils.js" as Utils
import "spectrumtab.js" as Spectrum

// The spectrum: the FFT size (as resolution bandwidth, duration or samples),
// averaging, the rows kept for the waterfall and their save, and how the
// plot draws them. FFT size edits go through runSafe.
Tab {
    id: spectrumTab

    objectName: "spectrumTab"

    // The plot item and the quantities it is sized by; the tab also loads
    // where the main view offers none of them.
    property QtObject plot: typeof spectroshader !== "undefined" ? spectroshader : null
    // No detector, no rate: the source may still hold its last one.
    property real rate: src.connected === false ? 0 : Number(src.rate)
    property real ftsize: Number(datam.ftsize)
    property string units: datam.units !== undefined ? datam.units : "W"
    property bool advanced: typeof showAdvancedSettings !== "undefined" && showAdvancedSettings === true
    property real rows: plot ? plot.tsize - 1 : 0
    property int filled: plot ? plot.nfilled : 0
    property var paintModes: [
        { key: qsTr("Lines"), value: 3 },
        { key: qsTr("Points"), value: 0 }
    ]
    property alias fftSizeComboBox: fftSizeComboBox
    property alias bandwidthField: bandwidthField
    property alias durationField: durationField
    property alias samplesField: samplesField
    property alias averagesBox: averagesBox
    property alias rowsBox: rowsBox
    property alias memoryTime: memoryTime
    property alias memoryBytes: memoryBytes
    property alias memoryMax: memoryMax
    property alias saveButton: saveButton
    property alias fillText: fillText
    property alias fillBar: fillBar
    property alias persistBox: persistBox
    property alias calBox: calBox
    property alias paintMode: paintMode
    property alias waterfallSwitch: waterfallSwitch
    property alias saturationSlider: saturationSlider
    property alias fileDialog: fileDialog

    // n: the FFT size in samples that an edit asks for. An edit without a
    // usable size (a bandwidth of 0, no rate, nothing finite) keeps the size
    // as it is and leaves acquisition alone.
    function requestFtSize(n) {
        if (isNaN(n)) {
            console.log("FFT size kept: the edit gives no usable size")
            return false
        }
        runSafe(function() { datam.requestFtSize(n) })
        return true
    }

    function setBandwidth(v) {
        return requestFtSize(Spectrum.sizeForBandwidth(v, rate))
    }

    function setDuration(v) {
        return requestFtSize(Spectrum.sizeForDuration(v, rate))
    }

    function setSamples(v) {
        return requestFtSize(Spectrum.sizeForSamples(v))
    }

    // The row being filled comes on top of the rows the user asks for.
    function setRows(n) {
        if (plot && n >= 1)
            plot.tsize = n + 1
    }

    function save(url) {
        console.log("Saving to " + url)
        if (plot)
            plot.saveSpectrums(url)
    }

    url: "qrc:/qml/icons/freq_peaks_1.png"

    Rectangle {
        objectName: "spectrumPanel"
        x: spectrumTab.width
        y: 0
        z: spectrumTab.parent ? spectrumTab.parent.z : 0
        width: spectrumTab.panelWidth
        height: spectrumTab.height
        color: spectrumTab.defaultButtonColor

        Flickable {
            anchors.fill: parent
            contentHeight: spectrumColumn.height + 20
            clip: true

            Column {
                id: spectrumColumn

                x: 10
                y: 10
                width: parent.width - 20
                spacing: 10

                FitGroupBox {
                    width: parent.width
                    title: qsTr("Fourier transform general settings")

                    GridLayout {
                        id: fftGrid

                        anchors.fill: parent
                        columns: 2

                        FitComboBox {
                            id: fftSizeComboBox

                            Layout.preferredWidth: fftGrid.width / 2
                            // Higher for a translation of three lines or more.
                            Layout.preferredHeight: Math.max(50, implicitHeight)
                            textAlignment: Text.AlignHCenter
                            model: [qsTr("Resolution BW\n(Hz)"), qsTr("FFT size\n(seconds)"),
                                    qsTr("FFT size\n(samples)")]
                            currentIndex: 0
                        }

                        PrefixTextField {
                            id: bandwidthField

                            Layout.preferredWidth: fftGrid.width / 2
                            visible: fftSizeComboBox.currentIndex === 0
                            horizontalAlignment: TextInput.AlignRight
                            value: Spectrum.bandwidth(spectrumTab.rate, spectrumTab.ftsize)
                            onNewValue: spectrumTab.setBandwidth(newvalue)
                        }

                        PrefixTextField {
                            id: durationField

                            Layout.preferredWidth: fftGrid.width / 2
                            visible: fftSizeComboBox.currentIndex === 1
                            horizontalAlignment: TextInput.AlignRight
                            value: Spectrum.duration(spectrumTab.rate, spectrumTab.ftsize)
                            onNewValue: spectrumTab.setDuration(newvalue)
                        }

                        PrefixByteTextField {
                            id: samplesField

                            Layout.preferredWidth: fftGrid.width / 3
                            Layout.alignment: Qt.AlignRight
                            visible: fftSizeComboBox.currentIndex === 2
                            horizontalAlignment: TextInput.AlignRight
                            value: Spectrum.samples(spectrumTab.ftsize)
                            // This field keeps typed text until its value changes:
                            // a refused size shows the kept one again.
                            onNewValue: {
                                if (!spectrumTab.setSamples(newvalue))
                                    text = Qt.binding(function() { return Utils.fieldtextbyte(rvalue) })
                            }
                        }
                    }
                }

                FitGroupBox {
                    width: parent.width

                    GridLayout {
                        id: averagesGrid

                        anchors.fill: parent
                        columns: 2

                        GridLabel {
                            text: qsTr("Averages per\nspectrum")
                        }

                        SpinBox {
                            id: averagesBox

                            Layout.maximumWidth: averagesGrid.width / 2
                            editable: true
                            from: 1
                            to: 99
                            value: spectrumTab.plot ? spectrumTab.plot.navgs : 1
                            onValueChanged: {
                                if (spectrumTab.plot)
                                    spectrumTab.plot.navgs = value
                            }
                        }
                    }
                }

                FitGroupBox {
                    width: parent.width

                    GridLayout {
                        id: rowsGrid

                        anchors.fill: parent
                        columns: 2

                        GridLabel {
                            text: qsTr("Number of spectrums\n in waterfall plot")
                        }

                        SpinBox {
                            id: rowsBox

                            Layout.preferredWidth: rowsGrid.width / 2
                            editable: true
                            from: 1
                            to: 1000
                            value: 255
                            onValueModified: spectrumTab.setRows(value)
                        }

                        GridLabel {
                            visible: spectrumTab.advanced
                            text: qsTr("Spectrum memory\n(s)")
                        }

                        Label {
                            id: memoryTime

                            property real seconds: spectrumTab.plot && spectrumTab.plot.trate > 0
                                                  ? spectrumTab.plot.tsize / spectrumTab.plot.trate : 0

                            Layout.preferredWidth: rowsGrid.width / 2
                            horizontalAlignment: Text.AlignHCenter
                            visible: spectrumTab.advanced
                            text: Utils.prefixfy(seconds) + " " + Utils.prefix(seconds)
                        }

                        GridLabel {
                            visible: spectrumTab.advanced
                            text: qsTr("Spectrum memory\n(bytes)")
                        }

                        Label {
                            id: memoryBytes

                            property real bytes: spectrumTab.plot ? spectrumTab.plot.size * 4 : 0

                            Layout.preferredWidth: rowsGrid.width / 2
                            horizontalAlignment: Text.AlignHCenter
                            visible: spectrumTab.advanced
                            text: Utils.prefixfybyte(bytes) + " " + Utils.prefixbyte(bytes)
                        }

                        GridLabel {
                            visible: spectrumTab.advanced
                            text: qsTr("Spectrum memory max") + "\n(" + Utils.prefixbyte(memoryMax.bytes)
                                  + qsTr("bytes") + ")"
                        }

                        Label {
                            id: memoryMax

                            property real bytes: spectrumTab.plot ? spectrumTab.plot.maxsize * 4 : 0

                            Layout.preferredWidth: rowsGrid.width / 2
                            horizontalAlignment: Text.AlignHCenter
                            visible: spectrumTab.advanced
                            text: Utils.prefixfybyte(bytes)
                        }

                        Button {
                            id: saveButton

                            Layout.columnSpan: 2
                            Layout.fillWidth: true
                            text: qsTr("Save all spectrums")
                            onClicked: fileDialog.open()
                        }

                        Column {
                            Layout.columnSpan: 2
                            Layout.fillWidth: true
                            spacing: 3

                            Text {
                                id: fillText

                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: qsTr("Spectrums fill: %1 / %2").arg(spectrumTab.filled).arg(spectrumTab.rows)
                            }

                            ProgressBar {
                                id: fillBar

                                width: parent.width
                                value: spectrumTab.rows > 0 ? spectrumTab.filled / spectrumTab.rows : 0
                            }
                        }
                    }
                }

                FitGroupBox {
                    width: parent.width
                    title: qsTr("Display")

                    GridLayout {
                        id: displayGrid

                        anchors.fill: parent
                        columns: 2

                        GridLabel {
                            text: qsTr("Spectrum persist")
                        }

                        SpinBox {
                            id: persistBox

                            Layout.preferredWidth: displayGrid.width / 2
                            editable: true
                            from: 1
                            to: 99
                            value: spectrumTab.plot ? spectrumTab.plot.persist : 1
                            onValueChanged: {
                                if (spectrumTab.plot)
                                    spectrumTab.plot.persist = value
                            }
                        }

                        GridLabel {
                            text: qsTr("Units")
                        }

                        ComboBox {
                            id: calBox

                            Layout.preferredWidth: displayGrid.width / 2
                            model: [spectrumTab.units + " / √Hz", spectrumTab.units + "² / Hz"]
                            currentIndex: spectrumTab.plot && !spectrumTab.plot.perRootHz ? 1 : 0
                            onActivated: {
                                if (spectrumTab.plot)
                                    spectrumTab.plot.perRootHz = index === 0
                            }
                        }

                        GridLabel {
                            text: qsTr("Plotting mode") + ": "
                        }

                        FitComboBox {
                            id: paintMode

                            Layout.preferredWidth: displayGrid.width / 2
                            textAlignment: Text.AlignHCenter
                            model: spectrumTab.paintModes
                            textRole: "key"
                            currentIndex: 0
                            font.pixelSize: 12
                            onActivated: {
                                if (spectrumTab.plot)
                                    spectrumTab.plot.paintMode = spectrumTab.paintModes[index].value
                            }
                        }

                        GridLabel {
                            text: qsTr("Waterfall plot")
                        }

                        Switch {
                            id: waterfallSwitch

                            Layout.preferredWidth: displayGrid.width / 2
                            checked: spectrumTab.plot ? spectrumTab.plot.waterfall : true
                            onCheckedChanged: {
                                if (spectrumTab.plot)
                                    spectrumTab.plot.waterfall = checked
                            }
                        }

                        GridLabel {
                            text: qsTr("Waterfall saturation") + ": "
                        }

                        Slider {
                            id: saturationSlider

                            Layout.preferredWidth: displayGrid.width / 2
                            from: 0
                            to: 2
                            value: spectrumTab.plot ? spectrumTab.plot.colorScaler : 0.1
                            onMoved: {
                                if (spectrumTab.plot)
                                    spectrumTab.plot.colorScaler = value
                            }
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
        onAccepted: spectrumTab.save(fileUrl)
        onRejected: console.log("Cancelled")
    }
}
