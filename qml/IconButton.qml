import QtQuick 2.12
import QtQuick.Controls 2.12

// A round-cornered button showing an image or an icon-font glyph, growing a
// little under the pointer.
Button {
    id: iconButton

    property string url: ""
    property alias unicode: glyph.unicode
    property alias size: glyph.size
    property color default_button_color: "white"
    property real scale_increase: 1.03
    property alias rightround: squareCorners.visible
    property alias radius: back.radius

    padding: 0
    width: 40
    height: width
    opacity: enabled ? 1.0 : 0.5

    contentItem: Item {
        Image {
            anchors.fill: parent
            source: iconButton.url
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
        }

        FaIcon {
            id: glyph

            anchors.centerIn: parent
            size: iconButton.width * 0.6
        }
    }

    background: Rectangle {
        id: back

        width: iconButton.width
        height: iconButton.height
        radius: 5
        color: iconButton.default_button_color

        Rectangle {
            id: squareCorners

            visible: false
            x: parent.width / 2
            width: parent.width / 2
            height: parent.height
            color: parent.color
        }

        MouseArea {
            id: mouse

            anchors.fill: parent
            hoverEnabled: iconButton.enabled
            cursorShape: iconButton.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: if (iconButton.enabled) iconButton.clicked()
        }

        states: [
            State {
                name: "enlarged"
                when: mouse.containsMouse && !mouse.pressed && iconButton.enabled

                PropertyChanges { target: back; color: "#aaa"; scale: iconButton.scale_increase }
            },
            State {
                name: "normal"
                when: !mouse.containsMouse

                PropertyChanges { target: back; color: iconButton.default_button_color; scale: 1.0 }
            },
            State {
                name: "pressed"
                when: mouse.pressed && iconButton.enabled

                PropertyChanges { target: back; color: "#555"; scale: iconButton.scale_increase - 0.01 }
            }
        ]

        transitions: [
            Transition {
                to: "enlarged"

                NumberAnimation {
                    property: "scale"
                    duration: 200
                    easing.type: Easing.OutBack
                    easing.overshoot: 1
                }
            },
            Transition {
                to: "normal"

                NumberAnimation {
                    property: "scale"
                    duration: 50
                    easing.type: Easing.InCurve
                    easing.overshoot: 0
                }
            },
            Transition {
                to: "pressed"

                NumberAnimation {
                    property: "scale"
                    duration: 200
                    easing.type: Easing.OutBack
                    easing.overshoot: 1
                }
            }
        ]
    }
}
