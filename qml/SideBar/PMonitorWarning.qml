import QtQuick 2.12
import QtQuick.Layouts 1.12
import ".."

// Shown where the auxiliary connector picked as the sync or trigger input is
// set up as a power-monitor output, so no edge can arrive from it.
Rectangle {
    id: pMonitorWarning

    // "Sync", "Trig" or empty.
    property string port: ""
    property alias tiptext: tip.tiptext
    property alias text: warningText.text

    Layout.columnSpan: 2
    Layout.fillWidth: true
    Layout.preferredHeight: 50
    height: 50
    radius: 5
    color: "orange"
    visible: false

    onPortChanged: {
        if (port === "Sync")
            visible = Qt.binding(function() { return src.isBalanced && src.p1Select })
        else if (port === "Trig")
            visible = Qt.binding(function() { return src.isBalanced && src.p2Select })
        else
            visible = false
    }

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
            text: qsTr("Warning: %1 is configured as\npower monitor output").arg(pMonitorWarning.port)
        }
    }

    MouseArea {
        id: hoverArea

        anchors.fill: parent
        hoverEnabled: true

        HoverToolTip {
            id: tip

            tiptext: qsTr("The %1 port is configured as a power monitor output.  For trigger/sync functionality to work reconfigure the port for trigger/sync input.").arg(pMonitorWarning.port)
        }
    }
}
