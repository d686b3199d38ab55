import QtQuick 2.12
import QtQuick.Controls 2.12
import "plotwindow.js" as PlotWindow

// Zoom buttons of an axis and, behind the options button, the start and
// stop fields of its window.
Item {
    id: axisButtons

    property int orientation: Qt.Vertical
    property bool start_enabled: true
    property bool stop_enabled: true
    property real d_start: 0
    property real d_stop: 0
    property real start_entered: 0
    property real stop_entered: 0
    property real min
    property real max
    property real buttonWidth: 30
    // The background of the plot the buttons lie on: their glyphs take a
    // halo of it.
    property color backing: "transparent"
    property bool vertical: orientation === Qt.Vertical
    property alias optionsButton: optionsButton
    property alias horizontalOptionsButton: optionsTop
    property alias startField: startField
    property alias stopField: stopField
    property alias panel: panel
    readonly property bool optionsOpen: vertical ? optionsButton.checked : optionsTop.checked

    signal plusPressed()
    signal minusPressed()
    signal startEdited()
    signal stopEdited()

    // A start is taken only below the shown stop, a stop only above the shown
    // start; anything else (also a value that is no number) is dropped.
    function takeStart(v) {
        console.debug("newvalue is: " + v)
        var taken = PlotWindow.acceptStart(v, PlotWindow.shown(d_stop), min)
        if (taken === null)
            return
        start_entered = taken
        startEdited()
    }

    function takeStop(v) {
        var taken = PlotWindow.acceptStop(v, PlotWindow.shown(d_start), max)
        if (taken === null)
            return
        stop_entered = taken
        stopEdited()
    }

    width: buttonWidth + 10

    Grid {
        id: buttons

        columns: axisButtons.vertical ? 1 : 3
        spacing: 0

        AxesButtonsButton {
            id: optionsTop

            backing: axisButtons.backing
            visible: !axisButtons.vertical
            width: Math.round(0.75 * axisButtons.buttonWidth)
            height: axisButtons.buttonWidth
            checkable: true
            text: "\uf142"
            font.family: "FontAwesome"
            font.pixelSize: 16
        }

        AxesButtonsButton {
            id: plusTop

            backing: axisButtons.backing
            visible: axisButtons.vertical
            width: axisButtons.buttonWidth
            height: axisButtons.buttonWidth
            text: "\uf067"
            font.family: "FontAwesome"
            font.pixelSize: 14
            onClicked: axisButtons.plusPressed()
        }

        AxesButtonsButton {
            id: minus

            backing: axisButtons.backing
            width: axisButtons.buttonWidth
            height: axisButtons.buttonWidth
            text: "\uf068"
            font.family: "FontAwesome"
            font.pixelSize: 14
            onClicked: axisButtons.minusPressed()
        }

        AxesButtonsButton {
            id: plusEnd

            backing: axisButtons.backing
            visible: !axisButtons.vertical
            width: axisButtons.buttonWidth
            height: axisButtons.buttonWidth
            text: "\uf067"
            font.family: "FontAwesome"
            font.pixelSize: 14
            onClicked: axisButtons.plusPressed()
        }

        AxesButtonsButton {
            id: optionsButton

            backing: axisButtons.backing
            visible: axisButtons.vertical
            width: axisButtons.buttonWidth
            height: Math.round(0.75 * axisButtons.buttonWidth)
            checkable: true
            text: "\uf141"
            font.family: "FontAwesome"
            font.pixelSize: 16
        }
    }

    Rectangle {
        id: panel

        property real openWidth: fields.width + 12
        property real openHeight: fields.height + 12

        x: axisButtons.vertical ? axisButtons.buttonWidth : 0
        y: axisButtons.vertical ? 0 : -height
        clip: true
        visible: width > 0 && height > 0
        color: optionsButton.palette.button
        opacity: 0.7
        width: openWidth
        height: openHeight

        Grid {
            id: fields

            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.top: parent.top
            anchors.topMargin: 6
            columns: 2
            spacing: 4
            verticalItemAlignment: Grid.AlignVCenter

            Label {
                text: qsTr("Min")
                font.pixelSize: 10
            }

            PrefixTextField {
                id: startField

                implicitWidth: 60
                horizontalAlignment: TextInput.AlignHCenter
                value: PlotWindow.shown(axisButtons.d_start)
                enabled: axisButtons.start_enabled
                onNewValue: axisButtons.takeStart(newvalue)
            }

            Label {
                text: qsTr("Max")
                font.pixelSize: 10
            }

            PrefixTextField {
                id: stopField

                implicitWidth: 60
                horizontalAlignment: TextInput.AlignHCenter
                value: PlotWindow.shown(axisButtons.d_stop)
                enabled: axisButtons.stop_enabled
                onNewValue: axisButtons.takeStop(newvalue)
            }
        }

        Behavior on width { SmoothedAnimation { velocity: 700 } }
        Behavior on height { SmoothedAnimation { velocity: 700 } }
    }

    states: [
        State {
            name: "opened"
            when: axisButtons.optionsOpen
            PropertyChanges { target: panel; width: panel.openWidth; height: panel.openHeight }
        },
        State {
            name: "closed"
            when: !axisButtons.optionsOpen
            PropertyChanges {
                target: panel
                width: axisButtons.vertical ? 0 : panel.openWidth
                height: axisButtons.vertical ? panel.openHeight : 0
            }
        }
    ]
}
