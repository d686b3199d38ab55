import QtQuick 2.12
import Tessiv 1.0

// The spectrum's view: its plot item, drawn beneath the scene. Axes, zoom and
// cursors grow around it here.
Item {
    id: spectroview

    property alias spectroshader: spectroshader

    clip: true

    Spectroshader {
        id: spectroshader

        anchors.fill: parent
        colorScaler: 0.5
        // The whole band across; twenty decades up the side, from 26 below 1.
        x0: 0
        dx: 1
        y0: -26
        dy: 20
    }
}
