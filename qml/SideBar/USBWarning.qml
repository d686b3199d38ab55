import QtQuick 2.12
import QtQuick.Layouts 1.12
import ".."

// Tells that the detector is connected through USB 2.0, which carries its
// settings but not its digital data.
Rectangle {
    id: usbWarning

    property alias tiptext: tip.tiptext
    property alias text: warningText.text

    Layout.columnSpan: 2
    Layout.fillWidth: true
    Layout.preferredHeight: 50
    height: 50
    radius: 5
    color: "orange"

    RowLayout {
        anchors.fill: parent

        FaIcon {
            Layout.margins: 5
            unicode: "\uf071"
            size: 40
        }

        Text {
            id: warningText

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.rightMargin: 5
            verticalAlignment: Text.AlignVCenter
            // A long translation takes a smaller font to stay inside the strip.
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPointSize: 7
            minimumPixelSize: 9
            text: qsTr("Warning: connected as USB 2.0")
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true

        HoverToolTip {
            id: tip

            tiptext: qsTr("Either the USB cable that you are using or the computer's USB port is not USB 3 compatible. The QRD80's setting can be configured, but digital data collection is disabled.")
        }
    }
}
