import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import "../textfit.js" as TextFit

// A group box of the side bar whose title (long in some translations) shows
// whole: it wraps between words at its own size, and only a word too long
// for a line makes it smaller (never below 9 px), rather than being broken
// or cut short.
GroupBox {
    id: fitGroupBox

    label: Label {
        x: fitGroupBox.leftPadding
        width: fitGroupBox.availableWidth
        text: fitGroupBox.title
        font.family: fitGroupBox.font.family
        font.pixelSize: TextFit.pixelSize(titleMetrics,
                                          TextFit.nominalPixels(fitGroupBox.font, Screen.logicalPixelDensity),
                                          text, width)
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap

        FontMetrics {
            id: titleMetrics

            font: fitGroupBox.font
        }
    }
}
