import QtQuick 2.12

// The function of a balanced detector's auxiliary connector: power-monitor
// output (true) or trigger/sync input (false), following the flag val.
FitComboBox {
    id: portFunctionBox

    property bool val: true

    textRole: "key"
    font.pixelSize: 12
    textAlignment: Text.AlignHCenter
    textPadding: 0
    keptIndex: -1
    onValChanged: currentIndex = val ? 0 : 1
    onModelChanged: currentIndex = val ? 0 : 1
}
