import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Templates 2.12 as T

// The half-transparent push button of the axis buttons.
T.Button {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 6
    leftPadding: 8
    rightPadding: 8
    spacing: 6
    icon.width: 24
    icon.height: 24
    hoverEnabled: true

    contentItem: Text {
        text: control.text
        font: control.font
        opacity: 0.7
        color: control.down || control.checked || control.highlighted
               ? control.palette.buttonText : control.palette.brightText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 100
        implicitHeight: 40
        color: control.down ? Qt.tint(control.palette.button, Qt.rgba(control.palette.mid.r,
                   control.palette.mid.g, control.palette.mid.b, 0.5))
                            : control.palette.button
        opacity: control.hovered || control.checked ? 0.7 : 0.3
        border.width: control.visualFocus ? 2 : 0
        border.color: control.palette.highlight
    }
}
