import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import ".."
import "ports.js" as Ports

// Drives one digital port of the detector: read its input level, drive its
// output, run it as PWM or fire pulses. Times are shown in seconds and kept
// by the port in 5 ns ticks.
GroupBox {
    id: portControls

    property QtObject port: null
    property var validModes: [qsTr("Digital in"), qsTr("Digital out"), qsTr("PWM"), qsTr("Pulse")]
    // What the port's mode accepts, in the order of validModes.
    property var modes: ["Digital In", "Digital Out", "PWM", "Pulse"]
    property alias portMode: portMode
    property alias driveSwitch: driveSwitch
    property alias periodModeBox: periodModeBox
    property alias periodField: periodField
    property alias frequencyField: frequencyField
    property alias dutyModeBox: dutyModeBox
    property alias dutyCycleField: dutyCycleField
    property alias onTimeField: onTimeField
    property alias pulseField: pulseField
    property alias valueText: valueText
    property alias readButton: readButton
    property alias pulseButton: pulseButton

    // t: the tick count of an edit, NaN when it is to be ignored.
    function setPeriod(t) {
        if (port && !isNaN(t))
            port.period = t
    }

    function setThreshold(t) {
        if (port && !isNaN(t))
            port.threshold = t
    }

    title: qsTr("Port")
    width: parent ? parent.width : 280

    GridLayout {
        id: grid

        anchors.fill: parent
        columns: 2

        GridLabel {
            text: qsTr("Port mode")
        }

        FitComboBox {
            id: portMode

            Layout.preferredWidth: grid.width / 2
            model: portControls.validModes
            onActivated: {
                console.log("portmode: " + currentText)
                if (portControls.port)
                    portControls.port.mode = portControls.modes[index]
            }
        }

        GridLabel {
            visible: portMode.currentIndex === 1
            text: qsTr("Drive")
        }

        Switch {
            id: driveSwitch

            Layout.preferredWidth: grid.width / 2
            visible: portMode.currentIndex === 1
            checked: portControls.port ? portControls.port.value : false
            onCheckedChanged: {
                if (portControls.port)
                    portControls.port.value = checked
            }
        }

        GridLabel {
            visible: portMode.currentIndex === 0
            text: qsTr("Port value")
        }

        Rectangle {
            Layout.preferredWidth: grid.width / 2
            Layout.preferredHeight: 30
            visible: portMode.currentIndex === 0
            color: "white"

            Text {
                id: valueText

                anchors.centerIn: parent
                text: portControls.port && portControls.port.value ? qsTr("High") : qsTr("Low")
            }

            Rectangle {
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                width: 15
                height: 15
                radius: 7.5
                color: portControls.port && portControls.port.value ? "green" : "#222"
            }
        }

        Button {
            id: readButton

            Layout.columnSpan: 2
            Layout.fillWidth: true
            visible: portMode.currentIndex === 0
            text: qsTr("Read")
            onClicked: {
                if (portControls.port)
                    portControls.port.readValue()
            }
        }

        FitComboBox {
            id: periodModeBox

            Layout.preferredWidth: grid.width / 2
            visible: portMode.currentIndex === 2
            model: [qsTr("Period (s)"), qsTr("Frequency\n(Hz)")]
        }

        PrefixTextField {
            id: periodField

            Layout.preferredWidth: grid.width / 2
            visible: portMode.currentIndex === 2 && periodModeBox.currentIndex === 0
            horizontalAlignment: TextInput.AlignRight
            value: portControls.port ? Ports.seconds(portControls.port.period) : 0
            onNewValue: portControls.setPeriod(Ports.ticks(newvalue))
        }

        PrefixTextField {
            id: frequencyField

            Layout.preferredWidth: grid.width / 2
            visible: portMode.currentIndex === 2 && periodModeBox.currentIndex === 1
            horizontalAlignment: TextInput.AlignRight
            value: portControls.port ? Ports.frequency(portControls.port.period) : 0
            onNewValue: portControls.setPeriod(Ports.periodOfFrequency(newvalue))
        }

        FitComboBox {
            id: dutyModeBox

            Layout.preferredWidth: grid.width / 2
            visible: portMode.currentIndex === 2
            model: [qsTr("Duty cycle\n(%)"), qsTr("On time\n(seconds)")]
        }

        PrefixTextField {
            id: dutyCycleField

            Layout.preferredWidth: grid.width / 2
            visible: portMode.currentIndex === 2 && dutyModeBox.currentIndex === 0
            horizontalAlignment: TextInput.AlignRight
            value: portControls.port ? Ports.dutyCycle(portControls.port.threshold, portControls.port.period) : 0
            onNewValue: {
                if (portControls.port)
                    portControls.setThreshold(Ports.thresholdOfDutyCycle(portControls.port.period, newvalue))
            }
        }

        PrefixTextField {
            id: onTimeField

            Layout.preferredWidth: grid.width / 2
            visible: portMode.currentIndex === 2 && dutyModeBox.currentIndex === 1
            horizontalAlignment: TextInput.AlignRight
            value: portControls.port ? Ports.seconds(portControls.port.threshold) : 0
            onNewValue: portControls.setThreshold(Ports.ticks(newvalue))
        }

        GridLabel {
            visible: portMode.currentIndex === 3
            text: qsTr("Pulse Duration\n(seconds)")
        }

        PrefixTextField {
            id: pulseField

            Layout.preferredWidth: grid.width / 2
            visible: portMode.currentIndex === 3
            horizontalAlignment: TextInput.AlignRight
            value: portControls.port ? Ports.seconds(portControls.port.threshold) : 0
            onNewValue: portControls.setThreshold(Ports.ticks(newvalue))
        }

        Button {
            id: pulseButton

            Layout.columnSpan: 2
            Layout.fillWidth: true
            visible: portMode.currentIndex === 3
            text: qsTr("Pulse now")
            onClicked: {
                if (portControls.port)
                    portControls.port.pulseNow()
            }
        }
    }
}
