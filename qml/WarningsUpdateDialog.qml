import QtQuick 2.12
import QtQuick.Controls 2.12
import "buildsettings.js" as BuildSettings
import "richtext.js" as RichText

// A newer release: what it is, where to read about it, and its download.
Dialog {
    id: updateDialog

    property string name: ""
    property var version: [0, 0, 0]
    property string url: ""
    property string newsUrl: ""
    // The first sentence, naming what is released; the program's by default.
    property string announcement: qsTr("Version %1 of Tessivane is now available.").arg(versionText)
    readonly property string versionText: version.join(".")
    // Without a usable news link its sentence is left out, not left dangling.
    readonly property string text: announcement + "<br><br>"
        + (RichText.isWebLink(newsUrl)
           ? qsTr("For an overview of the update and a list of changes please visit %1")
                 .arg(RichText.link(newsUrl)) + "<br><br>"
           : "")
        + qsTr("Visit %1 to download the installer, or click the Download button for a direct link to the update.")
              .arg(RichText.link(BuildSettings.downloadsUrl))

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: parent ? parent.width * 2 / 3 : 400
    height: parent ? parent.height / 2 : 300
    modal: true
    title: qsTr("%1 is available").arg(name + " " + versionText)

    onAccepted: if (RichText.isWebLink(url)) Qt.openUrlExternally(url)

    LinkTextArea {
        anchors.fill: parent
        text: updateDialog.text
    }

    footer: DialogButtons {
        id: buttons

        DialogButton {
            text: qsTr("Download")
            room: buttons.roomOf(this)
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }

        DialogButton {
            text: qsTr("Close")
            room: buttons.roomOf(this)
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
    }
}
