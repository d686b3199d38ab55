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

    signal cancelPressed()

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: parent ? parent.width * 2 / 3 : 400
    height: parent ? parent.height / 3 : 300
    modal: true

    LinkTextArea {
        anchors.fill: parent
        text: warningsDialog.text
    }

    footer: DialogButtonBox {
        // At their own widths on the right: stretched across the box, the
        // buttons fall back to their own widths on the left once the
        // language changes.
        alignment: Qt.AlignRight

        Button {
            text: warningsDialog.cancelText
            visible: warningsDialog.cancelButton
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            onClicked: warningsDialog.cancelPressed()
        }

        Button {
            text: warningsDialog.acceptText
            visible: warningsDialog.acceptButton
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
