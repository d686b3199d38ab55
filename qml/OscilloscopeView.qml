import QtQuick 2.12
import Tessiv 1.0

// The oscilloscope's view: its plot item, drawn beneath the scene. Axes, zoom and
// cursors grow around it here.
Item {
    id: oscilloview

    property var buff: null
    property int buffptr: 2
    property alias oscilloshader: oscilloshader
    // The value axis's buttons: the warnings bar starts right of them.
    property alias ybuttons: ybuttons

    clip: true

    Item {
        id: ybuttons

        x: 0
        y: 0
        width: 0
        height: parent.height
    }

    Oscilloshader {
        id: oscilloshader

        anchors.fill: parent
        inbuff: oscilloview.buff
        buffpointer: oscilloview.buffptr
        // One sweep across, the buffer's whole value range up the side.
        x0: 0
        dx: sweepsize
        y0: oscilloview.buff ? oscilloview.buff.min : 0
        dy: oscilloview.buff ? oscilloview.buff.max - oscilloview.buff.min : 1
    }
}
