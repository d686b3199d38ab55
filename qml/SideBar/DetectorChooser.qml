import QtQuick 2.12
import QtQuick.Controls 2.12
import "detectorchooser.js" as ChooserRules

// The Data tab's choice of detector, each shown by its product and serial.
// When the source lists anew (a detector came or went, or was let go), the
// chooser takes the new list and keeps showing the same detector where it is
// still there, else the first one. Fixed while a detector is connected.
ComboBox {
    id: detectorChooser

    // The detectors as last listed and the serial of the one shown.
    property var entries: []
    property string shownSerial: ""
    property var source: src

    function followList() {
        var listed = []
        for (var i = 0; i < src.numDevices; ++i)
            listed.push({ product: src.getNdevProduct(i), serial: src.getNdevSerial(i) })
        var index = ChooserRules.chooserIndex(listed.length, function(i) {
            return listed[i].serial
        }, shownSerial)
        // Emptied first, so that no entry is ever read beyond the list.
        currentIndex = -1
        model = 0
        entries = listed
        model = listed.length
        currentIndex = index
    }

    // Tall enough for the product and the serial beneath it.
    implicitHeight: Math.max(40, chooserText.implicitHeight + 4)
    model: 0
    enabled: !src.connected
    displayText: ""
    onActivated: console.log("select " + index)
    onCurrentIndexChanged: shownSerial = currentIndex >= 0 ? entries[currentIndex].serial : ""
    onSourceChanged: followList()
    Component.onCompleted: followList()

    delegate: ItemDelegate {
        width: detectorChooser.popup.width
        contentItem: Text {
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            text: ChooserRules.entryText(detectorChooser.entries[index].product,
                                         detectorChooser.entries[index].serial, false)
        }
    }

    Connections {
        target: src

        function onNumDevicesChanged() {
            detectorChooser.followList()
        }
    }

    Text {
        id: chooserText

        objectName: "srcChooserText"
        anchors.fill: parent
        anchors.leftMargin: 5
        anchors.rightMargin: detectorChooser.indicator ? detectorChooser.indicator.width : 0
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.RichText
        wrapMode: Text.WordWrap
        font.pixelSize: 11
        text: detectorChooser.currentIndex < 0
              ? "<big>" + qsTr("No devices found") + "</big>"
              : ChooserRules.entryText(detectorChooser.entries[detectorChooser.currentIndex].product,
                                       detectorChooser.entries[detectorChooser.currentIndex].serial, true)
    }
}
