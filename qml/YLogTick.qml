import QtQuick 2.12
import "axismath.js" as AxisMath

// A tick of a logarithmic vertical axis: its label reads as a power of ten.
YTick {
    id: tick

    label.textFormat: Text.RichText
    label.text: AxisMath.yLogTickText(tick.loc, tick.offset, tick.exp, tick.decimals)
}
