import QtQuick 2.12

// One square of the warnings bar: a glyph over a short label.
Rectangle {
    id: warningsIcon

    property alias unicode: glyph.unicode
    property alias iconColor: glyph.color
    property alias iconText: label.text

    signal clicked()

    height: parent ? parent.height : 50
    width: height
    color: mouse.pressed ? "#999" : (mouse.containsMouse ? "#ccc" : "#eee")

    FaIcon {
        id: glyph

        y: 5
        anchors.horizontalCenter: parent.horizontalCenter
        size: 32
    }

    Text {
        id: label

        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: 10
    }

    MouseArea {
        id: mouse

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: warningsIcon.clicked()
    }
}
