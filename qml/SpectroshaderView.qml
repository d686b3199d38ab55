import QtQuick 2.15
import Tessiv 1.0
import "plotwindow.js" as PlotWindow
import "axismath.js" as AxisMath

// The spectrum's view: its plot item beneath a content area that pans both
// ways, with the frequency axis, the logarithmic power axis, their buttons
// and titles, and the cursors. Frequencies in the plot item's window are
// fractions of the Nyquist frequency, powers are decades.
Item {
    id: spectroview

    // Samples per second of the source; 0 without a detector.
    property real rate: 0
    property string units: "W"
    // The plot's background, behind every axis text.
    property color backing: "black"

    property alias spectroshader: spectroshader
    property alias persist: spectroshader.persist
    property alias flicker: flicker
    property alias cursor1: cursor1
    property alias cursor2: cursor2
    property alias cursor3: cursor3
    property alias ybuttons: ybuttons
    property alias xbuttons: xbuttons
    property alias spectroScrollControl: spectroScrollControl
    property alias cursors: cursors
    property alias xaxis: xaxis
    property alias yaxis: yaxis

    // The span a zoom step starts from: where a running animation is heading,
    // so that quick steps add up.
    function currentDx() {
        return dxAnimation.running ? dxBehavior.targetValue : spectroshader.dx
    }

    function zoomX(c, onButton) {
        flicker.recordXCentre()
        spectroshader.dx = (onButton ? PlotWindow.buttonSpan : PlotWindow.zoomSpan)(
            currentDx(), c, spectroshader.dx_minimum, spectroshader.dx_maximum)
    }

    function zoomY(c, onButton) {
        flicker.recordYCentre()
        spectroshader.dy = (onButton ? PlotWindow.buttonSpan : PlotWindow.zoomSpan)(
            spectroshader.dy, c, spectroshader.dy_minimum, spectroshader.dy_maximum)
    }

    function setYWindow(w) {
        if (w === null)
            return
        flicker.yposition_in_flicker = w.fraction
        spectroshader.dy = w.span
    }

    function setXWindow(w) {
        if (w === null)
            return
        flicker.xposition_in_flicker = w.fraction
        spectroshader.dx = w.span
    }

    function wheelZoom(angleDeltaY) {
        var c = PlotWindow.wheelFactor(angleDeltaY)
        if (spectroScrollControl.state === "Y_Hovered")
            zoomY(c, false)
        else if (spectroScrollControl.state === "X_Hovered")
            zoomX(c, false)
    }

    clip: true
    height: parent ? parent.height / 2 : 0

    Spectroshader {
        id: spectroshader

        property real dx_minimum: 0
        property real dx_maximum: 1
        property real dy_minimum: 0
        property real dy_maximum: 20
        property alias xaxis: xaxis
        property alias yaxis: yaxis

        anchors.fill: parent
        colorScaler: 0.5
        dx: 1
        dy: 20
        x0: PlotWindow.x0(flicker.contentX, dx, width, flicker.xmin)
        y0: PlotWindow.y0(flicker.contentY, dy, height, flicker.ymax)

        Behavior on dx {
            id: dxBehavior

            NumberAnimation { id: dxAnimation; duration: 100; easing.type: Easing.InQuad }
        }
    }

    PinchArea {
        id: pinchArea

        property real initial_height: 0
        property real initial_width: 0
        property bool pinch_x: true

        anchors.fill: parent
        z: 2

        onPinchStarted: {
            initial_height = spectroshader.dy
            initial_width = spectroshader.dx
            pinch_x = PlotWindow.pinchIsHorizontal(pinch.angle)
            if (pinch_x)
                flicker.recordXCentre()
            else
                flicker.recordYCentre()
        }
        onPinchUpdated: {
            if (pinch_x)
                spectroshader.dx = PlotWindow.pinchSpan(initial_width, pinch.scale, pinch.angle, true)
            else
                spectroshader.dy = PlotWindow.pinchSpan(initial_height, pinch.scale, pinch.angle, false)
        }
        onPinchFinished: {
            if (pinch_x) {
                spectroshader.dx = PlotWindow.clampSpan(spectroshader.dx, spectroshader.dx_minimum,
                                                        spectroshader.dx_maximum)
            } else {
                spectroshader.dy = PlotWindow.clampSpan(spectroshader.dy, spectroshader.dy_minimum,
                                                        spectroshader.dy_maximum)
            }
        }

        Flickable {
            id: flicker

            property real xmin: 0
            property real xmax: 1
            property real ymin: spectroshader.perRootHz ? -20 : -40
            property real ymax: spectroshader.perRootHz ? 10 : 20
            property real xposition_in_flicker: 0.5
            property real yposition_in_flicker: 0.65

            function recordXCentre() {
                xposition_in_flicker = PlotWindow.centreFraction(contentX, width, contentWidth)
            }

            function recordYCentre() {
                yposition_in_flicker = PlotWindow.centreFraction(contentY, height, contentHeight)
            }

            anchors.fill: parent
            flickableDirection: Flickable.AutoFlickIfNeeded
            contentWidth: PlotWindow.contentSize(xmax - xmin, spectroshader.dx, width)
            contentHeight: PlotWindow.contentSize(ymax - ymin, spectroshader.dy, height)

            onContentWidthChanged: contentX = PlotWindow.offsetForCentre(xposition_in_flicker,
                                                                         contentWidth, width)
            onContentHeightChanged: contentY = PlotWindow.offsetForCentre(yposition_in_flicker,
                                                                          contentHeight, height)
            // Ticks follow the pan by their bindings; new ones only once it ends.
            onMovementEnded: {
                yaxis.updateTicks()
                xaxis.updateTicks()
                recordXCentre()
                recordYCentre()
            }
            Component.onCompleted: contentY = 0.65 * (contentHeight - height)

            MouseArea {
                id: spectroScrollControl

                function track(mx, my) {
                    state = PlotWindow.hoverState(mx - flicker.contentX, my - flicker.contentY,
                                                  spectroshader.height, true)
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
                    spectroview.wheelZoom(wheel.angleDelta.y)
                    wheel.accepted = true
                }

                states: [
                    State { name: "Neither_Hovered"; PropertyChanges { target: spectroScrollControl; cursorShape: Qt.ArrowCursor } },
                    State { name: "Y_Hovered"; PropertyChanges { target: spectroScrollControl; cursorShape: Qt.SizeVerCursor } },
                    State { name: "X_Hovered"; PropertyChanges { target: spectroScrollControl; cursorShape: Qt.SizeHorCursor } }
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
                    time_domain: false
                }

                Cursor {
                    id: cursor2

                    color: "#007F2F"
                    time_domain: false
                }

                Cursor {
                    id: cursor3

                    color: "#0053BE"
                    time_domain: false
                }
            }
        }
    }

    Item {
        id: yholder

        width: spectroview.width
        height: flicker.contentHeight
        y: -flicker.contentY

        Axis {
            id: yaxis

            orientation: Qt.Vertical
            islog: true
            x: 60
            width: 1
            height: parent.height
            d0: flicker.ymin
            ddata: flicker.ymax - flicker.ymin
            view0: spectroshader.y0
            dview: spectroshader.dy
            state: spectroScrollControl.state === "Y_Hovered" ? "Highlighted" : "Normal"
            backing: spectroview.backing
            // Labels whole in the view, above the frequency axis's line,
            // clear of the title.
            labelLow: flicker.contentY
            labelHigh: flicker.contentY + xaxis.y + xaxis.ticklength - 1
            avoid: AxisMath.boxes([AxisMath.sideTitleBox(spectroylabel, flicker.contentY, x)])
        }
    }

    Item {
        id: xholder

        width: flicker.contentWidth
        height: spectroview.height
        x: -flicker.contentX

        Axis {
            id: xaxis

            y: parent.height - 50
            width: parent.width
            height: 20
            d0: flicker.xmin
            ddata: (flicker.xmax - flicker.xmin) * PlotWindow.nyquist(spectroview.rate)
            view0: spectroshader.x0 * PlotWindow.nyquist(spectroview.rate)
            dview: spectroshader.dx * PlotWindow.nyquist(spectroview.rate)
            state: spectroScrollControl.state === "X_Hovered" ? "Highlighted" : "Normal"
            backing: spectroview.backing
            // Labels whole in the view: the first and last are not cut at
            // its edges; clear of the title and the offset.
            labelLow: flicker.contentX
            labelHigh: flicker.contentX + spectroview.width
            avoid: AxisMath.boxes([AxisMath.bottomTitleBox(xlabel, flicker.contentX, y),
                                   AxisMath.bottomTitleBox(xoffset, flicker.contentX, y)])
        }
    }

    AxisLabel {
        id: spectroylabel
        objectName: "spectroylabel"

        rotation: -90
        x: -width / 2 + height / 2 + 5
        anchors.verticalCenter: parent.verticalCenter
        text: spectroshader.perRootHz
              ? "PSD (" + yaxis.prefix + spectroview.units + " / √Hz" + ")"
              : "PSD (" + yaxis.prefix + spectroview.units + "<sup>2</sup> / Hz" + ")"
        normal_color: yaxis.col
        highlighted_color: "white"
        backing: spectroview.backing
        state: spectroScrollControl.state === "Y_Hovered" ? "Highlighted" : "Normal"
    }

    AxisLabel {
        id: xlabel
        objectName: "spectroxlabel"

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 5
        text: AxisMath.title(qsTr("Frequency"), xaxis.unitsExp, "Hz")
        normal_color: xaxis.col
        highlighted_color: "white"
        backing: spectroview.backing
        state: spectroScrollControl.state === "X_Hovered" ? "Highlighted" : "Normal"
    }

    AxisOffset {
        id: xoffset

        x: 100
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 5
        units: "Hz"
        offset: xaxis.offset
        offsetPrecision: xaxis.offsetPrecision
        // In its axis's colour, as the title and the labels it belongs to:
        // grey is too dim to read over the plot's background.
        normal_color: xaxis.col
        backing: spectroview.backing
    }

    AxisButtons {
        id: ybuttons

        z: 2
        backing: spectroview.backing
        orientation: Qt.Vertical
        x: yaxis.x + yaxis.ticklength + 5
        y: 5
        d_start: yaxis.view0
        d_stop: yaxis.view0 + yaxis.dview
        min: flicker.ymin
        max: flicker.ymax

        onPlusPressed: spectroview.zoomY(1 / PlotWindow.buttonStep, true)
        onMinusPressed: spectroview.zoomY(PlotWindow.buttonStep, true)
        onStartEdited: {
            console.debug("spectroshader.y0: " + spectroshader.y0)
            console.debug("spectroshader.dy: " + spectroshader.dy)
            console.debug("spectroshader.y0 + spectroshader.dy: " + (spectroshader.y0 + spectroshader.dy))
            console.debug("start_entered: " + start_entered)
            console.debug("new_dy: " + (spectroshader.y0 + spectroshader.dy - start_entered))
            spectroview.setYWindow(PlotWindow.yStartEdited(spectroshader.y0, spectroshader.dy, flicker.ymin,
                                                           flicker.ymax, start_entered))
        }
        onStopEdited: spectroview.setYWindow(PlotWindow.yStopEdited(spectroshader.y0, flicker.ymin,
                                                                    flicker.ymax, stop_entered))
    }

    AxisButtons {
        id: xbuttons

        z: 2
        backing: spectroview.backing
        orientation: Qt.Horizontal
        x: spectroshader.width - 165
        y: xaxis.y - 50
        d_start: xaxis.view0
        d_stop: xaxis.view0 + xaxis.dview
        min: 0
        max: PlotWindow.nyquist(spectroview.rate)

        onPlusPressed: spectroview.zoomX(1 / PlotWindow.buttonStep, true)
        onMinusPressed: spectroview.zoomX(PlotWindow.buttonStep, true)
        onStartEdited: spectroview.setXWindow(PlotWindow.specXStartEdited(spectroshader.x0, spectroshader.dx,
                                                                          flicker.xmin, flicker.xmax,
                                                                          spectroview.rate, start_entered))
        onStopEdited: spectroview.setXWindow(PlotWindow.specXStopEdited(spectroshader.x0, flicker.xmin,
                                                                        flicker.xmax, spectroview.rate,
                                                                        stop_entered))
    }
}
