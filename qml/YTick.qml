import QtQuick 2.12
import "axismath.js" as AxisMath

// A tick of a vertical axis: the label left of the line, then the mark
// reaching ticklength pixels into the plot.
Row {
    id: tick

    property real loc
    property real offset
    property int exp
    property int decimals
    property real ticklength: 4
    property alias label: label
    property alias text: label.text

    spacing: 4
    x: ticklength - width

    Text {
        id: label

        text: AxisMath.yTickText(tick.loc, tick.offset, tick.exp, tick.decimals)
        color: tick.parent ? tick.parent.col : "white"
        anchors.verticalCenter: parent.verticalCenter
        // Hidden, it keeps its room: the mark stays at the line.
        opacity: !tick.parent || tick.parent.showsLabel(tick.y, tick.y + tick.height, -tick.x) ? 1 : 0

        AxisBacking { color: tick.parent ? tick.parent.backing : "transparent" }
    }

    Rectangle {
        width: tick.ticklength
        height: 1
        color: tick.parent ? tick.parent.col : "white"
        anchors.verticalCenter: parent.verticalCenter
    }
}
