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

        // Moved along the axis, at most half its width, to show whole at
        // the view's edges; NaN where it cannot.
        readonly property real shift: tick.parent ? tick.parent.labelShift(tick.x, tick.x + width) : 0

        text: AxisMath.xTickText(tick.loc, tick.offset, tick.exp, tick.decimals)
        color: tick.parent ? tick.parent.col : "white"
        style: Text.Outline
        styleColor: tick.parent ? tick.parent.backing : "transparent"
        x: isNaN(shift) ? 0 : shift
        // Hidden, it keeps its room: the column keeps its width and place.
        // A number's glyphs end at the baseline.
        opacity: !tick.parent || (!isNaN(shift) && tick.parent.showsLabel(tick.x + x, tick.x + x + width,
                                                                          tick.y + y + baselineOffset)) ? 1 : 0

        TextHalo {
            color: tick.parent ? tick.parent.backing : "transparent"
        }
    }
}
