import QtQuick 2.12
import "cursor.js" as CursorRules
import "plotwindow.js" as PlotWindow

// A measurement cursor: a vertical and a horizontal line with a dot at their
// crossing, each draggable, reading the data under them through the axes that
// its parent offers as x_axis and y_axis.
Item {
    id: cursor

    property color color: "white"
    property real x_value: 0.00001
    property real y_value: 0.00001
    property alias x_pixel: vline.x
    property alias y_pixel: hline.y
    property var x_axis: parent ? parent.x_axis : null
    property var y_axis: parent ? parent.y_axis : null
    property real x_dpx: x_axis ? x_axis.dpx : 0
    property real x_ddata: x_axis ? x_axis.ddata : 0
    property real y_dpx: y_axis ? y_axis.dpx : 0
    property real y_ddata: y_axis ? y_axis.ddata : 0
    property real xd0: 0
    property bool time_domain: true
    property bool triggerCursor: false
    property bool opened: false
    // The plot width a trigger cursor turns its pixel into time zero with.
    property real plotWidth: width
    property bool dragging: vgrab.pressed || dotgrab.pressed

    function placeX(v) {
        var p = CursorRules.xPixelFor(x_axis, v)
        if (p !== null)
            vline.x = p
    }

    function placeY(v) {
        var p = CursorRules.yPixelFor(y_axis, y_dpx, v)
        if (p !== null)
            hline.y = p
    }

    // Values typed in a cursor row; ones without a pixel are dropped.
    function setXValue(v) {
        placeX(v)
    }

    function setYValue(v) {
        placeY(v)
    }

    // A frequency row types the linear value of the spectrum's decades.
    function setLinearYValue(v) {
        var d = CursorRules.decades(v)
        if (d !== null)
            placeY(d)
    }

    function centre() {
        if (!triggerCursor) {
            var px = CursorRules.xCentrePixel(x_axis)
            if (px !== null)
                vline.x = px
        }
        var py = CursorRules.yCentrePixel(y_axis)
        if (py !== null)
            hline.y = py
    }

    function verticalMoved() {
        if (!x_axis)
            return
        if (!triggerCursor) {
            var v = CursorRules.xValueAt(x_axis, vline.x)
            if (v !== null)
                x_value = v
        } else if (dragging) {
            var d0 = PlotWindow.d0ForTriggerPixel(x_ddata, plotWidth, vline.x)
            if (!isNaN(d0))
                x_axis.d0 = d0
        }
    }

    function horizontalMoved() {
        if (!y_axis)
            return
        var v = CursorRules.yValueAt(y_axis, y_dpx, hline.y)
        if (v !== null)
            y_value = v
    }

    function xScaleChanged() {
        if (!x_axis)
            return
        placeX(triggerCursor ? 0 : x_value)
    }

    anchors.fill: parent
    visible: false

    onVisibleChanged: {
        if (visible && !opened) {
            centre()
            opened = true
        }
    }
    onY_dpxChanged: if (y_axis) placeY(y_value)
    onY_ddataChanged: if (y_axis) placeY(y_value)
    onX_dpxChanged: xScaleChanged()
    onX_ddataChanged: xScaleChanged()
    onXd0Changed: if (x_axis && !triggerCursor) placeX(x_value)

    Rectangle {
        id: vline

        x: 10
        width: 1
        height: cursor.height
        color: cursor.color
        scale: vgrab.containsMouse ? 3 : 1
        onXChanged: cursor.verticalMoved()
    }

    Rectangle {
        id: hline

        y: 400
        width: cursor.width
        height: 1
        color: cursor.color
        scale: hgrab.containsMouse ? 4 : 1
        onYChanged: cursor.horizontalMoved()
    }

    MouseArea {
        id: vgrab

        x: vline.x - width / 2
        width: 15
        height: vline.height
        hoverEnabled: true
        propagateComposedEvents: true
        cursorShape: Qt.SplitHCursor
        drag.target: vline
        drag.axis: Drag.XAxis
    }

    MouseArea {
        id: hgrab

        y: hline.y - height / 2
        width: hline.width
        height: 15
        hoverEnabled: true
        propagateComposedEvents: true
        cursorShape: Qt.SplitVCursor
        drag.target: hline
        drag.axis: Drag.YAxis
    }

    // Dragging the dot moves an invisible proxy; its motion moves both lines.
    Item {
        id: proxy

        property real lastX: 0
        property real lastY: 0

        width: 10
        height: 10
        onXChanged: {
            vline.x += x - lastX
            lastX = x
        }
        onYChanged: {
            hline.y += y - lastY
            lastY = y
        }
    }

    Rectangle {
        id: dot

        x: vline.x - 6
        y: hline.y - 6
        width: 12
        height: 12
        radius: 6
        color: cursor.color
        border.width: 1
        border.color: "#333"
        scale: dotgrab.containsMouse ? 1.5 : 1
    }

    MouseArea {
        id: dotgrab

        x: vline.x - 12
        y: hline.y - 12
        width: 24
        height: 24
        hoverEnabled: true
        cursorShape: Qt.SizeAllCursor
        drag.target: proxy
        drag.threshold: 0
    }
}
