import QtQuick 2.12
import QtQuick.Controls 2.12

// A group box of the side bar whose title (long in some translations) shows
// whole, fitted to the box's width.
GroupBox {
    id: fitGroupBox

    label: FitLabel {
        x: fitGroupBox.leftPadding
        width: fitGroupBox.availableWidth
        text: fitGroupBox.title
        nominalFont: fitGroupBox.font
        verticalAlignment: Text.AlignVCenter
    }
}
