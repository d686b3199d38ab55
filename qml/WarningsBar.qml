import QtQuick 2.12
import Tessiv 1.0
import "buildsettings.js" as BuildSettings
import "richtext.js" as RichText

// The strip of warning icons at the top of the plots: data loss, a USB 2
// connection and newer program or firmware releases, each opening its dialog.
Item {
    id: warningsBar

    property bool dataloss: false
    property bool usb2: src.isusb2 === true
    property bool newTessivaneAvailable: ver2int(tessivaneDialog.version) > ver2int(VERSION)
    // Only against a detector's own version: the placeholder source has none.
    property bool newFirmwareAvailable: isVersion(src.fwversion)
                                        && ver2int(firmwareDialog.version) > ver2int(src.fwversion)
    property int nicons: (dataloss ? 1 : 0) + (usb2 ? 1 : 0) + (newTessivaneAvailable ? 1 : 0)
                         + (newFirmwareAvailable ? 1 : 0)
    // Set once the version list has been answered, or has failed.
    property bool updateCheckDone: false
    property real yoffset: 0
    property alias tessivaneDialog: tessivaneDialog
    property alias firmwareDialog: firmwareDialog
    property alias datalossDialog: datalossDialog
    property alias usb2Dialog: usb2Dialog

    // A version is a list of exactly three whole numbers 0 .. 255; an object
    // with a length and numbered members is none.
    function isVersion(v) {
        if (!Array.isArray(v) || v.length !== 3)
            return false
        for (var i = 0; i < 3; ++i) {
            if (typeof v[i] !== "number" || !Number.isInteger(v[i]) || v[i] < 0 || v[i] > 255)
                return false
        }
        return true
    }

    function ver2int(v) {
        if (!isVersion(v)) {
            console.log("invalid version: " + v)
            return 0
        }
        return v[0] * 256 * 256 + v[1] * 256 + v[2]
    }

    function ver2str(v) {
        return v[0] + "." + v[1] + "." + v[2]
    }

    // An entry of the version list into its dialog: its release only with a
    // valid version and a web address, its news page only as a web address.
    function readEntry(entry, dialog) {
        if (entry === null || typeof entry !== "object" || Array.isArray(entry))
            return
        if (entry.version !== undefined && entry.url !== undefined) {
            if (isVersion(entry.version) && RichText.isWebLink(entry.url)) {
                dialog.version = [entry.version[0], entry.version[1], entry.version[2]]
                dialog.url = entry.url
            } else {
                console.log("update check: ignored release " + JSON.stringify(entry))
            }
        }
        if (entry.newsUrl !== undefined) {
            if (RichText.isWebLink(entry.newsUrl))
                dialog.newsUrl = entry.newsUrl
            else
                console.log("update check: ignored news link " + JSON.stringify(entry.newsUrl))
        }
    }

    function checkJSON(json) {
        if (json === null || typeof json !== "object" || Array.isArray(json)) {
            console.log("update check: the version list is not an object")
            return
        }
        if (json.latestFirmware !== undefined) {
            readEntry(json.latestFirmware, firmwareDialog)
            console.log("firmwareDialog.version: " + firmwareDialog.version)
            console.log("src.fwversion" + src.fwversion)
        }
        if (json.latestTessivane !== undefined)
            readEntry(json.latestTessivane, tessivaneDialog)
    }

    // The reply is read in small pieces and never beyond its bound (64 KiB);
    // a reply that is not a whole list of status 200 ends the check without
    // a word to the user.
    function checkForUpdates() {
        var address = VARARGS["updateurl"] !== undefined ? VARARGS["updateurl"]
                                                          : BuildSettings.updateUrl
        versionRequest.get(address)
    }

    VersionRequest {
        id: versionRequest

        onReceived: {
            try {
                checkJSON(JSON.parse(text))
            } catch (error) {
                console.log("update check: " + error)
            }
            warningsBar.updateCheckDone = true
        }
        onFailed: warningsBar.updateCheckDone = true
    }

    height: 50
    width: 50 * (nicons + 1)
    visible: nicons > 0

    Component.onCompleted: checkForUpdates()

    Rectangle {
        id: strip

        width: 50 * warningsBar.nicons
        height: warningsBar.height
        color: "#eee"
        state: "opened"

        Row {
            anchors.fill: parent

            WarningsIcon {
                id: datalossIcon

                visible: warningsBar.dataloss
                unicode: "\uf071"
                iconColor: "orange"
                iconText: qsTr("Data Loss")
                onClicked: datalossDialog.open()

                Text {
                    objectName: "datalossCount"
                    anchors.top: parent.top
                    anchors.topMargin: 3
                    anchors.right: parent.right
                    anchors.rightMargin: 3
                    text: buff.datalossCount
                    font.pixelSize: 9
                    // Dark enough to read (4.5 : 1 or better) on the icon's
                    // fill, hovered or pressed, and on the orange triangle.
                    color: "#4a2800"
                }
            }

            WarningsIcon {
                id: usb2Icon

                visible: warningsBar.usb2
                unicode: "\uf071"
                iconColor: "orange"
                iconText: "USB 2.0"
                onClicked: usb2Dialog.open()
            }

            WarningsIcon {
                id: updateIcon

                visible: warningsBar.newTessivaneAvailable
                unicode: "\uf06a"
                iconColor: "#6666aa"
                iconText: qsTr("Update")
                onClicked: tessivaneDialog.open()
            }

            WarningsIcon {
                id: firmwareIcon

                visible: warningsBar.newFirmwareAvailable
                unicode: "\uf06a"
                iconColor: "#6666aa"
                iconText: qsTr("Firmware")
                onClicked: firmwareDialog.open()
            }
        }

        states: [
            State {
                name: "opened"

                PropertyChanges { target: strip; y: 0 }
            },
            State {
                name: "closed"

                PropertyChanges { target: strip; y: -strip.height }
            }
        ]

        transitions: Transition {
            NumberAnimation {
                property: "y"
                duration: 250
                easing.type: Easing.InOutQuad
            }
        }
    }

    Rectangle {
        id: hideButton

        x: strip.width
        y: strip.y / 2
        width: warningsBar.height
        height: warningsBar.height
        color: hideMouse.containsMouse ? "#bbb" : "#ddd"

        FaIcon {
            id: hideGlyph

            anchors.horizontalCenter: parent.horizontalCenter
            y: -strip.y / 4 + hideButton.height / 2 - height / 2
            size: 24
            unicode: "\uf102"
            state: "normal"

            states: [
                State {
                    name: "normal"

                    PropertyChanges { target: hideGlyph; rotation: 0 }
                },
                State {
                    name: "rotated"

                    PropertyChanges { target: hideGlyph; rotation: 180 }
                }
            ]

            transitions: Transition {
                RotationAnimation {
                    duration: 250
                    direction: RotationAnimation.Counterclockwise
                }
            }
        }

        MouseArea {
            id: hideMouse

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                strip.state = strip.state === "opened" ? "closed" : "opened"
                hideGlyph.state = strip.state === "opened" ? "normal" : "rotated"
            }
        }
    }

    WarningsDialog {
        id: datalossDialog

        heightShare: 1 / 2
        title: qsTr("Data Loss Warning")
        cancelButton: true
        cancelText: qsTr("Clear Dataloss Warning")
        // Read only while the dialog shows: under constant loss the count
        // changes with every commit, and laying this rich text out again each
        // time kept a busy machine's window from anything else.
        text: qsTr("Data loss has been detected. So far, %1 packets of 10,240 samples have been lost.")
                  .arg(visible ? buff.datalossCount : 0) + " "
              + qsTr("This is often caused by not having enough processing power to handle the incoming data.")
              + "<br><br>"
              + qsTr("To fix this problem we recommend the adjusting the following settings in Tessivane:")
              + "<ul><li>"
              + qsTr("Reduce the data processed in the oscilloscope. This is done by decreasing the x-axis range or by increasing downsampling.")
              + "</li><li>"
              + qsTr("Reduce the data processed in the spectroscope. This is done by increasing the resolution bandwidth or by increasing downsampling.")
              + "</li><li>"
              + qsTr("Turn off the digital filters or reduce the filter order. For high downsampling rates, we recommend using a finite impulse response filter as it is computationally less demanding.")
              + "</li></ul>"
              + qsTr("If data loss persists, ensure that you are using the USB 3.0 cable supplied with your device and avoid using USB hubs or splitters.")
        onCancelPressed: buff.resetOverflows()
    }

    WarningsDialog {
        id: usb2Dialog

        title: qsTr("USB 2.0 Warning")
        text: qsTr("The connection from the PC to the instrument is USB 2.0.") + "<br><br>"
              + qsTr("In USB 2.0 mode the device settings can be controlled, but data cannot be streamed.")
              + "<br><br>"
              + qsTr("This may be caused by using a cable that is only rated for USB 2.0 communication, or by using a USB port on your computer that does not support USB 3.1 Gen 1 or greater.")
    }

    WarningsUpdateDialog {
        id: tessivaneDialog

        name: "Tessivane"
    }

    WarningsUpdateDialog {
        id: firmwareDialog

        name: qsTr("QRD80 Firmware")
        announcement: qsTr("Version %1 of the QRD80 detector firmware is now available.").arg(versionText)
    }
}
