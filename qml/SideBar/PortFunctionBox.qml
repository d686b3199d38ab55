import QtQuick 2.12
import QtQuick.Controls 2.12

// The function of a balanced detector's auxiliary connector: power-monitor
// output (true) or trigger/sync input (false), following the flag val.
ComboBox {
    id: portFunctionBox

    property bool val: true

    textRole: "key"
    font.pixelSize: 12
    onValChanged: currentIndex = val ? 0 : 1

    contentItem: Text {
        text: portFunctionBox.displayText
        font: portFunctionBox.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
