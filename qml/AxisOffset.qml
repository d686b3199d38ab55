import QtQuick 2.12
import "axismath.js" as AxisMath

// The leading digits split off an axis's tick labels, with their prefix and
// units; empty while the axis has no offset.
AxisLabel {
    id: axisOffset

    property real offset: 0
    property real offsetPrecision: 0
    property string units

    text: AxisMath.offsetText(offset, offsetPrecision, units)
}
