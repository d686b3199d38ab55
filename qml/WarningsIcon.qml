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

    // As wide as the icon: a longer label takes a smaller font, never below
    // 9 px (a translation too long even then is shortened in its catalogue).
    Text {
        id: label

        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 10
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
    }

    MouseArea {
        id: mouse

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: warningsIcon.clicked()
    }
}
