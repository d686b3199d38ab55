import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import ".."
import "../buildsettings.js" as BuildSettings
import "../licenses.js" as Licenses

// About the program: version, the maker, the licences of what it ships,
// full screen and language.
Tab {
    id: infoTab

    // The outside libraries the program ships, each with its licence text.
    property var licences: [
        { name: qsTr("LGPL License for Qt"), text: Licenses.LGPL_license },
        { name: qsTr("GPL License for FFTW"), text: Licenses.FFTW_license },
        { name: qsTr("LGPL License for libusb"), text: Licenses.LIBUSB_license },
        { name: qsTr("SIL Open Font License for Font Awesome"), text: Licenses.FONT_license }
    ]
    property alias licencesDialog: licencesDialog
    property alias languageLabel: languageLabel
    property alias languageSelector: languageSelector

    unicode: "\uf013"

    Rectangle {
        objectName: "infoPanel"
        x: infoTab.width
        width: infoTab.panelWidth
        height: parent.height
        color: infoTab.defaultButtonColor

        Flickable {
            anchors.fill: parent
            contentHeight: infoColumn.height + 20
            clip: true

            Column {
                id: infoColumn

                x: 10
                y: 10
                width: parent.width - 20
                spacing: 10

                GroupBox {
                    width: parent.width
                    title: qsTr("Info")

                    ColumnLayout {
                        anchors.fill: parent

                        Text {
                            Layout.alignment: Qt.AlignHCenter
                            textFormat: Text.RichText
                            font.pixelSize: 20
                            text: "Tessivane™ " + VERSIONSTR + "<br>"
                        }

                        Text {
                            id: noticeText

                            Layout.fillWidth: true
                            wrapMode: Text.WordWrap
                            textFormat: Text.RichText
                            text: "© 2026 Orvantec Inc.<br>All rights reserved.<br><br>"
                                  + qsTr("To view our products and documentation please visit %1")
                                        .arg("<a href=\"" + BuildSettings.websiteUrl + "\">"
                                             + BuildSettings.websiteUrl + "</a>") + "<br><br>"
                                  + qsTr("If you notice any bugs or if you would like to recommend a feature that would be useful for your application, please email us at %1")
                                        .arg("<a href=\"mailto:" + BuildSettings.supportEmail + "\">"
                                             + BuildSettings.supportEmail + "</a>")
                            onLinkActivated: Qt.openUrlExternally(link)

                            MouseArea {
                                anchors.fill: parent
                                acceptedButtons: Qt.NoButton
                                cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
                            }
                        }

                        Button {
                            Layout.fillWidth: true
                            Layout.topMargin: 20
                            text: qsTr("View licenses")
                            onClicked: licencesDialog.open()
                        }
                    }
                }

                GroupBox {
                    width: parent.width
                    title: qsTr("General settings")

                    GridLayout {
                        anchors.fill: parent
                        columns: 2

                        GridLabel {
                            text: qsTr("Fullscreen")
                        }

                        Switch {
                            id: fullscreenSwitch

                            objectName: "fullscreenSwitch"
                            Layout.preferredWidth: parent.width / 2
                            checked: splashWindow.fullscreen
                            onCheckedChanged: splashWindow.fullscreen = checked
                        }

                        GridLabel {
                            id: languageLabel

                            text: qsTr("Language")
                        }

                        LanguageSelector {
                            id: languageSelector

                            objectName: "languageSelector"
                            Layout.preferredWidth: parent.width / 2
                        }
                    }
                }
            }
        }
    }

    Dialog {
        id: licencesDialog

        parent: Overlay.overlay
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (parent.height - height) / 2 : 0
        width: parent ? parent.width * 2 / 3 : 400
        height: parent ? parent.height * 3 / 4 : 300
        title: qsTr("Licenses")
        standardButtons: Dialog.Ok

        ScrollView {
            anchors.fill: parent
            clip: true
            ScrollBar.vertical.policy: ScrollBar.AlwaysOn
            ScrollBar.vertical.interactive: true

            Column {
                width: licencesDialog.availableWidth
                spacing: 5

                Repeater {
                    model: infoTab.licences

                    Column {
                        width: parent.width

                        Button {
                            objectName: "licenceButton" + index
                            text: modelData.name
                            onClicked: {
                                // Laid out when first shown: the texts are long.
                                if (licenceText.text === "")
                                    licenceText.text = modelData.text
                                licenceText.visible = !licenceText.visible
                            }
                        }

                        // Plain text: licence texts hold angle brackets of their own.
                        TextArea {
                            id: licenceText

                            objectName: "licenceText" + index
                            width: parent.width
                            visible: false
                            readOnly: true
                            wrapMode: TextEdit.Wrap
                            textFormat: TextEdit.PlainText
                        }
                    }
                }
            }
        }
    }
}
