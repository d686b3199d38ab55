import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import ".."
import "osctab.js" as OscTab

// Saving every completed sweep (or spectrum) of a plot item into a folder,
// one file each, named by a date-and-time template.
GroupBox {
    id: autoSaveViewForm

    // The plot item whose sweeps are saved.
    property var shader: null
    property alias saveSwitch: saveSwitch
    property alias templateField: templateField
    property alias exampleText: exampleText
    property alias folderField: folderField
    property alias browseButton: browseButton
    property alias folderDialog: folderDialog

    function chooseFolder() {
        folderDialog.folder = OscTab.folderUrl(shader.saveEverySweepFolder)
        folderDialog.open()
    }

    // The folder dialog is a second child: the box takes its size from the grid.
    contentWidth: grid.implicitWidth
    contentHeight: grid.implicitHeight
    label: RowLayout {
        width: autoSaveViewForm.availableWidth
        x: autoSaveViewForm.leftPadding

        Label {
            Layout.fillWidth: true
            text: "Auto-save"
        }

        Switch {
            id: saveSwitch

            Layout.alignment: Qt.AlignRight
            checked: autoSaveViewForm.shader ? autoSaveViewForm.shader.saveEverySweep : false
            onToggled: autoSaveViewForm.shader.saveEverySweep = checked
        }
    }

    GridLayout {
        id: grid

        anchors.fill: parent
        columns: 2
        columnSpacing: 0

        Label {
            Layout.columnSpan: 2
            text: qsTr("Filename template")
        }

        TextField {
            id: templateField

            Layout.columnSpan: 2
            Layout.fillWidth: true
            selectByMouse: true
            text: autoSaveViewForm.shader ? autoSaveViewForm.shader.saveEverySweepTemplate : ""
            onTextEdited: autoSaveViewForm.shader.saveEverySweepTemplate = text
        }

        Text {
            id: exampleText

            Layout.columnSpan: 2
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: -3
            color: "#595959"
            font.pointSize: 8
            text: qsTr("eg. ") + (autoSaveViewForm.shader ? autoSaveViewForm.shader.saveEverySweepEg : "")
        }

        Label {
            Layout.columnSpan: 2
            Layout.topMargin: 10
            text: qsTr("Save location")
        }

        // Red while the folder does not exist; the plot item then stops saving.
        TextField {
            id: folderField

            Layout.fillWidth: true
            selectByMouse: true
            text: autoSaveViewForm.shader ? autoSaveViewForm.shader.saveEverySweepFolder : ""
            color: autoSaveViewForm.shader && !autoSaveViewForm.shader.saveEverySweepFolderExists
                   ? "red" : templateField.color
            onTextEdited: autoSaveViewForm.shader.saveEverySweepFolder = text
        }

        Button {
            id: browseButton

            Layout.preferredWidth: height
            font.family: "FontAwesome"
            font.pixelSize: height / 2
            text: "\uf07c"
            onClicked: autoSaveViewForm.chooseFolder()
        }
    }

    LazyFileDialog {
        id: folderDialog

        title: qsTr("Choose auto-save directory")
        selectFolder: true
        selectExisting: false
        onAccepted: {
            console.log("Folder " + fileUrl)
            autoSaveViewForm.shader.setSweepFolderFromURL(fileUrl)
        }
        onRejected: console.log("FCancelled")
    }
}
