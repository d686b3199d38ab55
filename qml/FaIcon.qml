import QtQuick 2.12

// One glyph of the icon font, given by its code point.
Text {
    id: faIcon

    property alias unicode: faIcon.text
    property alias size: faIcon.font.pixelSize

    text: ""
    font.family: "FontAwesome"
    font.pixelSize: 50
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
