import QtQuick 2.12
import QtQuick.Controls 2.12
import "richtext.js" as RichText

// A scrolling, read-only rich text whose web links open in the system's browser.
ScrollView {
    id: linkTextArea

    property alias text: textArea.text

    clip: true
    // Shown for as long as the text runs past the bottom: in a small window
    // the dialog is low, and a bar that shows only while scrolling leaves a
    // sentence cut with no sign that more follows.
    ScrollBar.vertical.policy: contentHeight > availableHeight ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

    TextArea {
        id: textArea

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
