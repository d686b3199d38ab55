import QtQuick 2.12
import QtQuick.Controls 2.12

// A group box of the side bar whose title (long in some translations) shows
// whole: it wraps, and a word too long for a line takes a smaller font,
// rather than being cut short.
GroupBox {
    id: fitGroupBox

    label: Label {
        x: fitGroupBox.leftPadding
        width: fitGroupBox.availableWidth
        text: fitGroupBox.title
        font: fitGroupBox.font
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        fontSizeMode: Text.HorizontalFit
        minimumPointSize: 7
        minimumPixelSize: 9
    }
}
