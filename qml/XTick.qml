import QtQuick 2.12
import "axismath.js" as AxisMath

// A tick of a horizontal axis: the mark, then its label below.
Column {
    id: tick

    property real loc
    property real offset
    property int exp
    property int decimals
    property real ticklength: 4
    property alias text: label.text
    property alias label: label

    spacing: 4
    y: 0

    Rectangle {
        width: 1
        height: tick.ticklength
        color: tick.parent ? tick.parent.col : "white"
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Text {
        id: label

        text: AxisMath.xTickText(tick.loc, tick.offset, tick.exp, tick.decimals)
        color: tick.parent ? tick.parent.col : "white"
        anchors.horizontalCenter: parent.horizontalCenter
        // Hidden, it keeps its room: the column keeps its width and place.
        opacity: !tick.parent || tick.parent.showsLabel(tick.x, tick.x + tick.width, tick.y + tick.height) ? 1 : 0

        AxisBacking { color: tick.parent ? tick.parent.backing : "transparent" }
    }
}
