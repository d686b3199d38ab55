import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// Developer settings: the debug panels, the sample type and the writers'
// positions in the three sample buffers.
Tab {
    id: settingsTab

    property alias debugEnable: debugSwitch.checked
    property var positions: [0, 0, 0]

    unicode: "\uf013"

    // Runs also while the tab is hidden, like the panels' timers.
    Timer {
        interval: 100
        repeat: true
        running: true
        onTriggered: settingsTab.positions = [buff.getAbsolutePosition(0),
                                              syncBuff.getAbsolutePosition(0),
                                              trigBuff.getAbsolutePosition(0)]
    }

    Rectangle {
        objectName: "settingsPanel"
        x: settingsTab.width
        width: settingsTab.panelWidth
        height: parent.height
        color: settingsTab.defaultButtonColor

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onClicked: console.log("clicked")
        }

        GroupBox {
            anchors.top: parent.top
            anchors.topMargin: 10
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width * 3 / 4
            title: qsTr("Settings")

            ColumnLayout {
                anchors.fill: parent

                RowLayout {
                    Layout.fillWidth: true

                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignRight
                        wrapMode: Text.WordWrap
                        // A word too long for the line takes a smaller font.
                        fontSizeMode: Text.HorizontalFit
                        minimumPointSize: 7
                        minimumPixelSize: 9
                        text: qsTr("Show Debug Info")
                    }

                    Switch {
                        id: debugSwitch

                        objectName: "debugSwitch"
                        checked: debugColumn.visible
                        onCheckedChanged: debugColumn.visible = checked
                    }
                }

                RowLayout {
                    Layout.fillWidth: true

                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignRight
                        wrapMode: Text.WordWrap
                        // A word too long for the line takes a smaller font.
                        fontSizeMode: Text.HorizontalFit
                        minimumPointSize: 7
                        minimumPixelSize: 9
                        text: qsTr("Numeric Precision")
                    }

                    ComboBox {
                        id: precisionBox

                        objectName: "precisionBox"
                        Layout.preferredWidth: 110

                        model: [qsTr("Single"), qsTr("Double")]
                        currentIndex: datam.dtype === "float" ? 0 : 1
                        // The sample type of every buffer and of the stream changes
                        // only while no thread writes them: acquisition pauses for the
                        // change and goes on in the new precision. The box then shows
                        // the precision in force, also when the change could not be made.
                        onActivated: {
                            var dtype = index === 0 ? "float" : "double"
                            runSafe(function() { datam.setDtype(dtype) })
                            currentIndex = Qt.binding(function() { return datam.dtype === "float" ? 0 : 1 })
                        }
                    }
                }

                Text { text: "buff: " + settingsTab.positions[0] }

                Text { text: "sync: " + settingsTab.positions[1] }

                Text { text: "trig: " + settingsTab.positions[2] }
            }
        }
    }
}
