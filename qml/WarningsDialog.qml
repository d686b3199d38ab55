import QtQuick 2.12
import QtQuick.Controls 2.12

// A warning's explanation: rich text with links, and one or two buttons.
Dialog {
    id: warningsDialog

    property string text: ""
    property bool acceptButton: true
    property string acceptText: qsTr("Ok")
    property bool cancelButton: false
    property string cancelText: qsTr("Cancel")
    // The dialog's share of the window's height.
    property real heightShare: 1 / 3
    // A share of a small window leaves the text no room under the title and
    // above the buttons: the text keeps a few lines whenever the window has them.
    readonly property real minimumHeight: implicitHeaderHeight + implicitFooterHeight + topPadding
                                          + bottomPadding + textLines * lineMetrics.height + 20 // the text's margins
    readonly property int textLines: 6

    signal cancelPressed()
    signal acceptPressed()

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: parent ? parent.width * 2 / 3 : 400
    height: parent ? Math.min(parent.height, Math.max(parent.height * heightShare, minimumHeight)) : 300
    modal: true

    FontMetrics {
        id: lineMetrics

        font: warningsDialog.font
    }

    LinkTextArea {
        anchors.fill: parent
        text: warningsDialog.text
    }

    footer: DialogButtons {
        id: buttons

        DialogButton {
            text: warningsDialog.cancelText
            visible: warningsDialog.cancelButton
            room: buttons.roomOf(this)
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            onClicked: warningsDialog.cancelPressed()
        }

        DialogButton {
            text: warningsDialog.acceptText
            visible: warningsDialog.acceptButton
            room: buttons.roomOf(this)
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            onClicked: warningsDialog.acceptPressed()
        }
    }
}
