import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import "../textfit.js" as TextFit

// A side-bar text that shows whole: it wraps between words at the size of
// its nominal font, and only a word too long for a line (in a translation)
// makes it smaller, never below 9 px, rather than being broken or cut short.
Label {
    id: fitLabel

    // The font whose family and size the text takes while it fits.
    property font nominalFont: Qt.application.font
    // The width a line of the text may take.
    property real fitWidth: width - leftPadding - rightPadding

    font.family: nominalFont.family
    font.pixelSize: TextFit.pixelSize(metrics, TextFit.nominalPixels(nominalFont, Screen.logicalPixelDensity),
                                      text, fitWidth)
    wrapMode: Text.WordWrap

    FontMetrics {
        id: metrics

        font: fitLabel.nominalFont
    }
}
