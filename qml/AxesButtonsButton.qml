import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Templates 2.12 as T

// The half-transparent push button of the axis buttons.
T.Button {
    id: control

    // The background of the plot the button lies on; none elsewhere.
    property color backing: "transparent"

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
        // Light on the plot, dark on the lit button.
        readonly property bool dark: control.down || control.checked || control.highlighted
        readonly property color glyph: dark ? control.palette.buttonText : control.palette.brightText
        // Over a plot, the glyph takes an outline and a halo of what it is
        // read against, so that it reads over any trace.
        readonly property color haloColor: control.backing.a === 0 ? "transparent"
                                           : dark ? control.palette.button : control.backing

        text: control.text
        font: control.font
        // The halo stays whole: the glyph alone is half transparent.
        opacity: control.backing.a > 0 ? 1 : 0.7
        color: control.backing.a > 0 ? Qt.rgba(glyph.r, glyph.g, glyph.b, 0.7) : glyph
        style: control.backing.a > 0 ? Text.Outline : Text.Normal
        styleColor: haloColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight

        TextHalo {
            color: parent.haloColor
        }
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
