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
    }
}
