import QtQuick 2.12
import "qrc:/qml/SideBar"

// Stands in for the main view around the side bar.
Item {
    id: window

    property QtObject src: QtObject {
        property bool connected: false
        property bool isusb2: false
        property bool running: false
    }
    property alias sidebar: sidebar

    function togglePlay() {
    }

    width: 900
    height: 600

    QtObject {
        id: splashWindow

        property bool fullscreen: false
    }

    QtObject {
        id: datam

        property string dtype: "float"
    }

    QtObject {
        id: buff

        function getAbsolutePosition(pid) { return 0 }
    }

    QtObject {
        id: syncBuff

        function getAbsolutePosition(pid) { return 0 }
    }

    QtObject {
        id: trigBuff

        function getAbsolutePosition(pid) { return 0 }
    }

    Item {
        id: debugColumn

        visible: false
    }

    SideBar {
        id: sidebar

        height: window.height
    }
}
