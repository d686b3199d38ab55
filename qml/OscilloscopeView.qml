import QtQuick 2.15
import Tessiv 1.0
import "plotwindow.js" as PlotWindow
import "axismath.js" as AxisMath

// The oscilloscope's view: its plot item beneath a pannable content area,
// with the time and value axes, their buttons and titles, and the cursors.
// Gestures become the plot item's window and, on the time axis, the sweep
// size and the trigger's pretrigger.
Item {
    id: oscilloview

    property var buff: null
    property int buffptr: 2
    // Samples per second of the source; 0 without a detector.
    property real rate: 0
    // The level trigger whose pretrigger follows the time at the left edge.
    property var trigger: null
    property string units: "W"
    property string unitsdescription: ""
    // The plot's background, behind every axis text.
    property color backing: "#1a1a1a"
    // Samples the buffer shown holds: no sweep may ask for more.
    readonly property real capacity: buff && buff.size > 0 ? buff.size : 0

    property alias oscilloshader: oscilloshader
    property alias shader: oscilloshader
    property alias cursor1: cursor1
    property alias cursor2: cursor2
    property alias cursor3: cursor3
    property alias triggerCursor: triggerCursor
    property alias ybuttons: ybuttons
    property alias xbuttons: xbuttons
    property alias flicker: flicker
    property alias scrollControl: scrollControl
    property alias cursors: cursors
    property alias xaxis: xaxis
    property alias yaxis: yaxis

    // The vertical span covers and follows the buffer's whole range again.
    function resetZoom() {
        flicker.yposition_in_flicker = 0.5
        oscilloshader.zoomed = false
        oscilloshader.dy = Qt.binding(function() { return oscilloshader.max - oscilloshader.min })
        flicker.keepYCentre()
    }

    function sweepState() {
        return {
            sweepsize: oscilloshader.sweepsize,
            d0: xaxis.d0,
            triggerPixel: triggerCursor.x_pixel,
            capacity: capacity
        }
    }

    // The left-edge time first, so that the pretrigger follows it; the
    // trigger line last, since a new scale first sends it to time zero.
    function applySweep(r) {
        if (r === null)
            return
        xaxis.d0 = r.d0
        oscilloshader.sweepsize = r.sweepsize
        triggerCursor.x_pixel = r.triggerPixel
    }

    // The span a zoom step starts from: where a running animation is heading,
    // so that quick steps add up.
    function currentDy() {
        return dyAnimation.running ? dyBehavior.targetValue : oscilloshader.dy
    }

    function zoomY(c) {
        flicker.recordYCentre()
        oscilloshader.zoomed = true
        oscilloshader.dy = PlotWindow.zoomSpan(currentDy(), c, oscilloshader.dy_minimum,
                                               oscilloshader.dy_maximum)
    }

    function buttonY(c) {
        flicker.recordYCentre()
        oscilloshader.zoomed = true
        oscilloshader.dy = PlotWindow.buttonSpan(currentDy(), c, oscilloshader.dy_minimum,
                                                 oscilloshader.dy_maximum)
    }

    function setYWindow(w) {
        if (w === null)
            return
        flicker.yposition_in_flicker = w.fraction
        oscilloshader.zoomed = true
        oscilloshader.dy = w.span
    }

    // A typed time moves the window's ends; time zero keeps its marker.
    function setTimeWindow(r) {
        if (r === null)
            return
        xaxis.d0 = r.d0
        oscilloshader.sweepsize = r.sweepsize
        triggerCursor.placeX(0)
    }

    function wheelZoom(angleDeltaY) {
        var c = PlotWindow.wheelFactor(angleDeltaY)
        if (scrollControl.state === "Y_Hovered")
            zoomY(c)
        else if (scrollControl.state === "X_Hovered")
            applySweep(PlotWindow.wheelSweep(sweepState(), c))
    }

    clip: true
    height: parent ? parent.height / 2 : 0

    Oscilloshader {
        id: oscilloshader

        property real max: oscilloview.buff ? oscilloview.buff.max : 1
        property real min: oscilloview.buff ? oscilloview.buff.min : 0
        property real x_minimum: PlotWindow.sweepMinimum
        property real x_maximum: PlotWindow.sweepMaximum
        property real dy_minimum: 0
        property real dy_maximum: max - min
        property alias xaxis: xaxis
        property alias yaxis: yaxis
        // Whether a zoom has set dy; until then it follows the buffer's range.
        property bool zoomed: false

        anchors.fill: parent
        inbuff: oscilloview.buff
        buffpointer: oscilloview.buffptr
        dx: sweepsize
        dy: max - min
        x0: PlotWindow.x0(flicker.contentX, dx, width, flicker.xmin)
        y0: PlotWindow.y0(flicker.contentY, dy, height, flicker.ymax)

        Behavior on dx { NumberAnimation { duration: 100; easing.type: Easing.InQuad } }
        // A new range (another buffer, another detector) is taken at once: an
        // animated span against a range already new would squeeze the content.
        Behavior on dy {
            id: dyBehavior

            enabled: oscilloshader.zoomed
            NumberAnimation { id: dyAnimation; duration: 100; easing.type: Easing.InQuad }
        }
    }

    PinchArea {
        id: pinchArea

        property real initial_height: 0
        property real initial_width: 0
        property real initial_trigger_x_pixel: 0
        property real initial_d0: 0
        property bool pinch_x: true

        anchors.fill: parent
        z: 2

        onPinchStarted: {
            initial_height = oscilloshader.dy
            initial_width = oscilloshader.sweepsize
            initial_trigger_x_pixel = triggerCursor.x_pixel
            initial_d0 = xaxis.d0
            pinch_x = PlotWindow.pinchIsHorizontal(pinch.angle)
            if (!pinch_x)
                flicker.recordYCentre()
        }
        onPinchUpdated: {
            if (pinch_x) {
                var size = PlotWindow.pinchSweep(initial_width, pinch.scale, pinch.angle,
                                                 oscilloview.capacity)
                // The left-edge time scales with the sweep, so time zero keeps its pixel.
                xaxis.d0 = initial_d0 * size / initial_width
                oscilloshader.sweepsize = size
                triggerCursor.x_pixel = initial_trigger_x_pixel
            } else {
                oscilloshader.zoomed = true
                oscilloshader.dy = PlotWindow.pinchSpan(initial_height, pinch.scale, pinch.angle, false)
            }
        }
        onPinchFinished: {
            if (pinch_x) {
                oscilloshader.sweepsize = PlotWindow.pinchFinishSweep(oscilloshader.sweepsize,
                                                                      oscilloview.capacity)
            } else {
                oscilloshader.dy = PlotWindow.clampSpan(oscilloshader.dy, oscilloshader.dy_minimum,
                                                        oscilloshader.dy_maximum)
            }
        }

        Flickable {
            id: flicker

            property real xmin: 0
            property real xmax: oscilloshader.sweepsize
            property real ymin: oscilloshader.min
            property real ymax: oscilloshader.max
            property real yposition_in_flicker: 0.5

            function recordYCentre() {
                yposition_in_flicker = PlotWindow.centreFraction(contentY, height, contentHeight)
            }

            function keepYCentre() {
                contentY = PlotWindow.offsetForCentre(yposition_in_flicker, contentHeight, height)
            }

            anchors.fill: parent
            flickableDirection: Flickable.VerticalFlick
            contentWidth: PlotWindow.contentSize(xmax - xmin, oscilloshader.dx, width)
            contentHeight: PlotWindow.contentSize(ymax - ymin, oscilloshader.dy, height)

            onContentHeightChanged: keepYCentre()
            // Ticks follow the pan by their bindings; new ones only once it ends.
            onMovementEnded: {
                yaxis.updateTicks()
                recordYCentre()
            }

            MouseArea {
                id: scrollControl

                function track(mx, my) {
                    state = PlotWindow.hoverState(mx - flicker.contentX, my - flicker.contentY,
                                                  oscilloshader.height, false)
                }

                width: flicker.contentWidth
                height: flicker.contentHeight
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
                propagateComposedEvents: true
                state: "Neither_Hovered"

                onPositionChanged: track(mouse.x, mouse.y)
                onExited: state = "Neither_Hovered"
                onWheel: {
                    track(wheel.x, wheel.y)
                    oscilloview.wheelZoom(wheel.angleDelta.y)
                    wheel.accepted = true
                }

                states: [
                    State { name: "Neither_Hovered"; PropertyChanges { target: scrollControl; cursorShape: Qt.ArrowCursor } },
                    State { name: "Y_Hovered"; PropertyChanges { target: scrollControl; cursorShape: Qt.SizeVerCursor } },
                    State { name: "X_Hovered"; PropertyChanges { target: scrollControl; cursorShape: Qt.SizeHorCursor } }
                ]
            }

            Item {
                id: cursors

                property alias x_axis: xaxis
                property alias y_axis: yaxis

                width: flicker.contentWidth
                height: flicker.contentHeight

                Cursor {
                    id: cursor1

                    color: "#AF1E00"
                    xd0: xaxis.d0
                }

                Cursor {
                    id: cursor2

                    color: "#007F2F"
                    xd0: xaxis.d0
                }

                Cursor {
                    id: cursor3

                    color: "#0053BE"
                    xd0: xaxis.d0
                }

                Cursor {
                    id: triggerCursor

                    color: "#ccccff"
                    triggerCursor: true
                    x_value: 0
                    plotWidth: oscilloshader.width
                    Component.onCompleted: placeX(0)
                }
            }
        }
    }

    Item {
        id: yholder

        width: oscilloview.width
        height: flicker.contentHeight
        y: -flicker.contentY

        Axis {
            id: yaxis

            orientation: Qt.Vertical
            x: 60
            width: 1
            height: parent.height
            d0: flicker.ymin
            ddata: flicker.ymax - flicker.ymin
            view0: oscilloshader.y0
            dview: oscilloshader.dy
            highlighted_color: "white"
            state: scrollControl.state === "Y_Hovered" ? "Highlighted" : "Normal"
            backing: oscilloview.backing
            // Labels whole in the view, above the time axis's line, clear of
            // the title and the offset.
            labelLow: flicker.contentY
            labelHigh: flicker.contentY + xaxis.y + xaxis.ticklength - 1
            avoid: AxisMath.boxes([AxisMath.sideTitleBox(ylabel, flicker.contentY, x),
                                   AxisMath.sideTitleBox(yoffset, flicker.contentY, x)])
        }
    }

    Axis {
        id: xaxis

        x: 0
        y: oscilloview.height - 60
        width: oscilloview.width
        height: 20
        // The time at the left edge: not bound, the tab and the gestures move it.
        d0: 0
        ddata: PlotWindow.sweepSeconds(oscilloshader.sweepsize, oscilloview.rate)
        state: scrollControl.state === "X_Hovered" ? "Highlighted" : "Normal"
        backing: oscilloview.backing
        // Labels whole in the view: the first and last are not cut at its
        // edges; clear of the title.
        labelLow: 0
        labelHigh: oscilloview.width
        avoid: AxisMath.boxes([AxisMath.bottomTitleBox(xlabel, 0, y)])

        onD0Changed: {
            var pretrig = PlotWindow.pretrigger(d0, oscilloview.rate)
            console.debug("D0 Changed")
            console.debug("pretrig: " + pretrig)
            if (oscilloview.trigger)
                oscilloview.trigger.pretrig = pretrig
        }
    }

    AxisLabel {
        id: ylabel
        objectName: "ylabel"

        rotation: -90
        x: -width / 2 + height / 2 + 5
        anchors.verticalCenter: parent.verticalCenter
        text: AxisMath.title(oscilloview.unitsdescription, yaxis.unitsExp, oscilloview.units)
        normal_color: yaxis.col
        highlighted_color: "white"
        backing: oscilloview.backing
        state: scrollControl.state === "Y_Hovered" ? "Highlighted" : "Normal"
    }

    AxisOffset {
        id: yoffset

        rotation: -90
        x: -width / 2 + height / 2 + 5
        y: 50
        units: "W"
        offset: yaxis.offset
        offsetPrecision: yaxis.offsetPrecision
        // In its axis's colour, as the title and the labels it belongs to:
        // grey is too dim to read over the plot's background.
        normal_color: yaxis.col
        backing: oscilloview.backing
    }

    AxisLabel {
        id: xlabel
        objectName: "xlabel"

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 5
        text: AxisMath.title(qsTr("Time"), xaxis.unitsExp, qsTr("s"))
        normal_color: xaxis.col
        highlighted_color: "white"
        backing: oscilloview.backing
        state: scrollControl.state === "X_Hovered" ? "Highlighted" : "Normal"
    }

    AxisButtons {
        id: ybuttons

        z: 2
        backing: oscilloview.backing
        orientation: Qt.Vertical
        x: yaxis.x + yaxis.ticklength + 5
        y: 5
        d_start: yaxis.view0
        d_stop: yaxis.view0 + yaxis.dview
        min: flicker.ymin
        max: flicker.ymax

        onPlusPressed: oscilloview.buttonY(1 / PlotWindow.buttonStep)
        onMinusPressed: oscilloview.buttonY(PlotWindow.buttonStep)
        onStartEdited: oscilloview.setYWindow(PlotWindow.yStartEdited(oscilloshader.y0, oscilloshader.dy,
                                                                      flicker.ymin, flicker.ymax,
                                                                      start_entered))
        onStopEdited: oscilloview.setYWindow(PlotWindow.yStopEdited(oscilloshader.y0, flicker.ymin,
                                                                    flicker.ymax, stop_entered))
    }

    AxisButtons {
        id: xbuttons

        z: 2
        backing: oscilloview.backing
        orientation: Qt.Horizontal
        x: oscilloshader.width - 165
        y: xaxis.y - 50
        d_start: xaxis.d0
        d_stop: xaxis.d0 + PlotWindow.sweepSeconds(oscilloshader.sweepsize, oscilloview.rate)
        min: -10
        max: 10
        start_enabled: oscilloview.trigger ? oscilloview.trigger.enabled === true : false

        onPlusPressed: oscilloview.applySweep(PlotWindow.buttonSweep(oscilloview.sweepState(),
                                                                     1 / PlotWindow.buttonStep))
        onMinusPressed: oscilloview.applySweep(PlotWindow.buttonSweep(oscilloview.sweepState(),
                                                                      PlotWindow.buttonStep))
        onStartEdited: oscilloview.setTimeWindow(PlotWindow.oscStartEdited(oscilloview.sweepState(),
                                                                           oscilloview.rate,
                                                                           start_entered))
        onStopEdited: oscilloview.setTimeWindow(PlotWindow.oscStopEdited(oscilloview.sweepState(),
                                                                         oscilloview.rate,
                                                                         stop_entered))
    }
}
