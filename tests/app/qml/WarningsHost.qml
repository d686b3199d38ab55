import QtQuick 2.12
import "qrc:/qml"

// Stands in for the main view around the warnings bar: a detector source
// whose firmware the test sets, and the sample buffer's loss count.
Item {
    id: window

    property QtObject src: QtObject {
        objectName: "src"

        property bool isusb2: false
        property var fwversion: [255, 255, 255]
    }
    property alias warningsBar: warningsBar

    width: 900
    height: 600

    QtObject {
        id: buff

        property int datalossCount: 0
    }

    WarningsBar {
        id: warningsBar
    }
}
