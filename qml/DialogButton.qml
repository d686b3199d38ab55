import QtQuick 2.12
import QtQuick.Controls 2.12

// A dialog's push button whose label wraps between words where its row
// gives it less than the label's own width: a long translation in a small
// window then takes two lines instead of pushing the button past the
// dialog's edge.
Button {
    id: control

    // The width its row leaves it; its own width where that is less.
    property real room: Infinity
    readonly property real naturalWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                                  implicitContentWidth + leftPadding + rightPadding)

    implicitWidth: Math.min(naturalWidth, room)

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.checked || control.highlighted ? control.palette.brightText
               : control.flat && !control.down ? (control.visualFocus ? control.palette.highlight
                                                                        : control.palette.windowText)
                                               : control.palette.buttonText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }
}
