import QtQuick 2.12
import QtQuick.Controls 2.12

// A tip that shows once the pointer has rested on its parent, and goes by itself.
ToolTip {
    id: hoverToolTip

    property string tiptext: ""

    width: 200
    height: tipLabel.height + 10
    clip: true
    delay: 500
    timeout: 5000
    visible: parent ? (parent.hovered === true || parent.containsMouse === true) : false

    contentItem: Text {
        id: tipLabel

        width: hoverToolTip.availableWidth
        text: hoverToolTip.tiptext
        wrapMode: Text.WordWrap
    }
}
