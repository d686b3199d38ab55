import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import QtQuick.Window 2.12
import "../textfit.js" as TextFit

// A label in the left column of a side-bar grid, half the grid wide. A text
// too wide for it wraps between words at its own size; only a word too long
// for the line (in a translation) makes it smaller, never below 9 px, rather
// than being broken or cut.
Label {
    id: gridLabel

    Layout.preferredWidth: parent ? parent.width / 2 : 0
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.WordWrap
    // Against the width the grid gives it, not its own, which follows its font.
    font.pixelSize: TextFit.pixelSize(metrics, TextFit.nominalPixels(metrics.font, Screen.logicalPixelDensity),
                                      text, Layout.preferredWidth - leftPadding - rightPadding)

    FontMetrics {
        id: metrics

        font: Qt.application.font
    }
}
