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

        // Moved along the axis, at most half its height, to show whole at
        // the view's edges; NaN where it cannot.
        readonly property real shift: tick.parent ? tick.parent.labelShift(tick.y, tick.y + height) : 0

        text: AxisMath.yTickText(tick.loc, tick.offset, tick.exp, tick.decimals)
        color: tick.parent ? tick.parent.col : "white"
        style: Text.Outline
        styleColor: tick.parent ? tick.parent.backing : "transparent"
        y: (tick.height - height) / 2 + (isNaN(shift) ? 0 : shift)
        // Hidden, it keeps its room: the mark stays at the line.
        opacity: !tick.parent || (!isNaN(shift) && tick.parent.showsLabel(tick.y + y, tick.y + y + height,
                                                                          -tick.x)) ? 1 : 0

        TextHalo {
            color: tick.parent ? tick.parent.backing : "transparent"
        }
    }

    Rectangle {
        width: tick.ticklength
        height: 1
        color: tick.parent ? tick.parent.col : "white"
        anchors.verticalCenter: parent.verticalCenter
    }
}
