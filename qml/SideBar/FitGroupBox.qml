import QtQuick 2.12
import QtQuick.Controls 2.12

// A group box of the side bar whose title (long in some translations) shows
// whole: it wraps between words, and a word too long for a line takes a
// smaller font (never below 9 px), rather than being broken or cut short.
GroupBox {
    id: fitGroupBox

    label: Label {
        x: fitGroupBox.leftPadding
        width: fitGroupBox.availableWidth
        text: fitGroupBox.title
        font: fitGroupBox.font
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        fontSizeMode: Text.HorizontalFit
        minimumPointSize: 7
        minimumPixelSize: 9
    }
}
