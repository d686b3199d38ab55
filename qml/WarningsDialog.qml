import QtQuick 2.12
import QtQuick.Controls 2.12
import "richtext.js" as RichText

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

    ScrollView {
        anchors.fill: parent
        clip: true

        TextArea {
            text: warningsDialog.text
            textFormat: TextEdit.RichText
            wrapMode: TextEdit.Wrap
            readOnly: true
            selectByMouse: true
            leftPadding: 10
            rightPadding: 10
            topPadding: 10
            bottomPadding: 10
            onLinkActivated: if (RichText.isWebLink(link)) Qt.openUrlExternally(link)

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.IBeamCursor
            }
        }
    }

    footer: DialogButtonBox {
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
