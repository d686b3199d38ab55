import QtQuick 2.12
import QtQuick.Dialogs 1.3

// A file or folder dialog that is built at its first opening and then kept,
// with the folder the user last accepted.
Item {
    id: lazyFileDialog

    property var nameFilters: []
    property string title: ""
    property bool selectExisting: false
    property bool selectFolder: false
    property url fileUrl: ""
    property url folder: ""

    signal accepted()
    signal rejected()

    function open() {
        console.log(fdLoader.sourceComponent)
        if (!fdLoader.sourceComponent)
            fdLoader.sourceComponent = fdComponent
        else
            fdLoader.item.open()
    }

    onFolderChanged: {
        if (fdLoader.item && fdLoader.item.folder !== folder)
            fdLoader.item.folder = folder
    }

    Loader {
        id: fdLoader

        objectName: "fdLoader"
        onLoaded: item.open()
    }

    Component {
        id: fdComponent

        FileDialog {
            title: lazyFileDialog.title
            selectExisting: lazyFileDialog.selectExisting
            selectFolder: lazyFileDialog.selectFolder
            nameFilters: lazyFileDialog.nameFilters
            folder: lazyFileDialog.folder

            Component.onCompleted: {
                console.log("new file dialog")
                console.log(nameFilters)
                console.log(lazyFileDialog.nameFilters)
                console.log(folder)
            }
            onAccepted: {
                lazyFileDialog.fileUrl = fileUrl
                lazyFileDialog.folder = folder
                lazyFileDialog.accepted()
            }
            onRejected: lazyFileDialog.rejected()
        }
    }
}
