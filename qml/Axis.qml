import QtQuick 2.12
import "axis.js" as AxisScript
import "axismath.js" as AxisMath

// A plot scale: a line with ticks and labels that maps data values to pixels
// and back. Pixels count from the axis's start: the left end of a horizontal
// axis, the bottom end of a vertical one.
Item {
    id: axis

    property int orientation: Qt.Horizontal
    property bool isx: orientation === Qt.Horizontal
    property bool islog: false
    property real d0: 0
    property real ddata: 1
    property real px0: 0
    property real dpx: isx ? width : height
    property real view0: d0
    property real dview: ddata
    property int decimals: 1
    property real offset: 0
    property real offsetPrecision: 0
    property var prefixLookup: AxisMath.prefixLookup
    property int prefixOffset: AxisMath.prefixOffset
    property int unitsExp: getUnitsExp(view0 + dview - offset)
    property int unitsExpWithoutOffset: getUnitsExp(view0 + dview)
    // The prefix letter of the labels, "" when none applies.
    property string prefix: AxisMath.prefixLetter(unitsExp)
    property int ticklength: 4
    property int tickthick: 1
    property color col: normal_color
    property color normal_color: "#80ffffff"
    property color highlighted_color: "white"
    // The plot's own background: a thin outline and a soft halo of it
    // around each tick label keep the label readable over any trace, which
    // still shows around and between the labels.
    property color backing: "transparent"
    // Where tick labels show: whole between labelLow and labelHigh along the
    // axis (item coordinates: x, or y from the top), so that none is cut by
    // the view's edges or sits among the other axis's labels; and clear of
    // each box in avoid, a list of { low, high, reach }: a label overlapping
    // low ... high along the axis must stay within reach pixels of the
    // axis's item (left of a vertical axis, below a horizontal one). A tick
    // within the band whose label would reach past its end has the label
    // moved inside; a tick outside the band, or a label over a box, keeps
    // its mark and hides its label.
    property real labelLow: -Infinity
    property real labelHigh: Infinity
    property var avoid: []

    function px2data(p) {
        return (p - px0) * ddata / dpx + d0
    }

    function data2px(d) {
        return (d - d0) * dpx / ddata + px0
    }

    // How far a label spanning low ... high along the axis, centred on its
    // tick, moves to lie whole within the band; NaN when its tick lies
    // outside the band or the label is longer than the band.
    function labelShift(low, high) {
        return AxisMath.labelShift(low, high, labelLow, labelHigh)
    }

    function showsLabel(low, high, reach) {
        if (low < labelLow || high > labelHigh)
            return false
        for (var i = 0; i < avoid.length; ++i) {
            var box = avoid[i]
            if (high > box.low && low < box.high && reach > box.reach)
                return false
        }
        return true
    }

    function updateTicks() {
        AxisScript.updateTicks()
    }

    function getUnitsExp(num) {
        var exp = AxisMath.unitsExp(num, islog)
        console.debug("num: " + num, "uexp: " + exp)
        return exp
    }

    // The live tick items in ascending order of location.
    function tickItems() {
        return AxisScript.ticks
    }

    Rectangle {
        id: line

        x: 0
        y: axis.isx ? axis.ticklength : 0
        width: axis.isx ? axis.width : axis.tickthick
        height: axis.isx ? axis.tickthick : axis.height
        color: axis.col
    }

    Component.onCompleted: {
        ddataChanged.connect(AxisScript.updateAxis)
        d0Changed.connect(AxisScript.updateAxis)
        dviewChanged.connect(AxisScript.updateAxis)
        if (isx)
            widthChanged.connect(AxisScript.updateAxis)
        else
            heightChanged.connect(AxisScript.updateAxis)
        AxisScript.selectComponent()
        AxisScript.updateSpacing()
        AxisScript.updateTicks()
    }

    states: [
        State {
            name: "Normal"
            PropertyChanges { target: axis; col: axis.normal_color; tickthick: 1 }
        },
        State {
            name: "Highlighted"
            PropertyChanges { target: axis; col: axis.highlighted_color; tickthick: 2 }
        }
    ]
    state: "Normal"
}
