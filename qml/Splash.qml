import QtQuick 2.12
import QtQuick.Window 2.12
import QtMultimedia 5.8
import Tessiv 1.0

// The program's window: the logo and version while the program starts.
PnpWindow {
    id: splashWindow

    visible: true
    color: "#fff"
    title: "Tessivane"

    Image {
        id: logo

        source: "../images/logo.png"
        width: splashWindow.width * 4 / 5
        fillMode: Image.PreserveAspectFit
        mipmap: true
        y: splashWindow.height / 3
        anchors.horizontalCenter: parent.horizontalCenter
        opacity: 0

        OpacityAnimator on opacity {
            from: 0.1
            to: 1.0
            duration: 1500
            running: true
        }
    }

    Text {
        id: tessivaneText

        text: "Tessivane Version " + VERSIONSTR
        color: "#999"
        font.family: "Roboto"
        font.pixelSize: 28
        anchors.top: logo.bottom
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Loader {
        id: loader

        anchors.fill: parent
        asynchronous: false
    }

    // Fires once the logo is on the screen; the main view then loads on the
    // GUI thread while the logo stays drawn.
    Timer {
        interval: 10
        repeat: false
        running: true
        onTriggered: {
            tessivaneText.visible = false
            logo.visible = false
            loader.source = "TessivaneMain.qml"
        }
    }

    onDeviceAdded: {
        if (!loader.item)
            return
        var src = loader.item.src
        src.updateDevices()
        if (!src.connected && src.numDevices === 1)
            src.connect(0)
    }

    onDeviceRemoved: {
        if (!loader.item)
            return
        var src = loader.item.src
        src.checkDevice()
        src.updateDevices()
    }

    // Acquisition ends, its threads joined, before the scene is torn down:
    // when the window closes, and when the program quits by any other way.
    Connections {
        target: splashWindow

        function onClosing(close) {
            if (loader.item)
                loader.item.shutdown()
            // An open file dialog is a window of its own, which would keep
            // the program running without its main window.
            Qt.quit()
        }
    }

    Connections {
        target: Qt.application

        function onAboutToQuit() {
            if (loader.item)
                loader.item.shutdown()
        }
    }

    Shortcut {
        sequence: StandardKey.Cancel
        context: Qt.WindowShortcut
        onActivated: if (splashWindow.fullscreen) splashWindow.fullscreen = false
    }

    Shortcut {
        sequence: "Space"
        context: Qt.WindowShortcut
        onActivated: {
            // The key's release would still reach the control with the focus
            // and open a choice box's list: the focus goes to the window.
            if (splashWindow.activeFocusItem)
                splashWindow.activeFocusItem.focus = false
            if (loader.item)
                loader.item.togglePlay()
        }
    }
}
