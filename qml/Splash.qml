import QtQuick 2.12
import QtQuick.Window 2.12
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

    Shortcut {
        sequence: StandardKey.Cancel
        context: Qt.WindowShortcut
        onActivated: if (splashWindow.fullscreen) splashWindow.fullscreen = false
    }

    Shortcut {
        sequence: "Space"
        context: Qt.WindowShortcut
        onActivated: {
            console.log("activeFocusItem: " + splashWindow.activeFocusItem)
            if (loader.item)
                loader.item.togglePlay()
        }
    }
}
