import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import Tessiv 1.0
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
    property alias templateRefusal: templateRefusal
    property alias folderField: folderField
    property alias folderRefusal: folderRefusal
    property alias browseButton: browseButton
    property alias folderDialog: folderDialog

    // Why the typed template is not used ("" while it is): its names would
    // not name one file in the folder.
    function refusal(typed) {
        if (!shader || typed === shader.saveEverySweepTemplate)
            return ""
        switch (shader.templateProblem(typed)) {
        case Oscilloshader.TemplateGivesEmptyName:
            return qsTr("Not used: this template gives an empty file name. Files are still named as below.")
        case Oscilloshader.TemplateLeavesFolder:
            return qsTr("Not used: this template gives a name with / or .., which would leave the save location. Files are still named as below.")
        case Oscilloshader.TemplateTooLong:
            return qsTr("Not used: this template gives a file name longer than 255 bytes. Files are still named as below.")
        default:
            return ""
        }
    }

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
            // Red while the plot item refuses the text, which stays for the
            // user to mend.
            color: templateRefusal.visible ? "red" : palette.text
            onTextEdited: autoSaveViewForm.shader.saveEverySweepTemplate = text
        }

        Label {
            id: templateRefusal

            Layout.columnSpan: 2
            Layout.fillWidth: true
            visible: text !== ""
            color: "#b00000"
            font.pointSize: 8
            wrapMode: Text.Wrap
            text: autoSaveViewForm.refusal(templateField.text)
        }

        // No wider than the box: a long name is shortened in its middle,
        // keeping its start and its suffix.
        Text {
            id: exampleText

            Layout.columnSpan: 2
            Layout.alignment: Qt.AlignRight
            Layout.maximumWidth: grid.width
            Layout.topMargin: -3
            color: "#595959"
            font.pointSize: 8
            elide: Text.ElideMiddle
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
                   ? "red" : palette.text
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

        // Why the folder field is red.
        Label {
            id: folderRefusal

            Layout.columnSpan: 2
            Layout.fillWidth: true
            visible: text !== ""
            color: "#b00000"
            font.pointSize: 8
            wrapMode: Text.WordWrap
            text: autoSaveViewForm.shader && !autoSaveViewForm.shader.saveEverySweepFolderExists
                  ? qsTr("This folder does not exist, so auto-save cannot save here. Choose or create a folder.")
                  : ""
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
