import QtQuick 2.12
import QtQuick.Dialogs 1.3
import QtQuick.Window 2.12
import Tessiv 1.0
import "filenames.js" as FileNames
import "richtext.js" as RichText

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
    // The dialog's own size is what it needs at least (a few hundred pixels,
    // its names cut short); it opens at least this large, as far as the
    // screen allows, and keeps a larger size the user gave it.
    property int usableWidth: 1000
    property int usableHeight: 650
    // The files a save writes beside the chosen one (the Data tab's sync
    // and trigger files): a function of the chosen url giving their urls,
    // or null. The question before replacing names them too.
    property var besideNames: null

    signal accepted()
    signal rejected()

    function open() {
        console.log(fdLoader.sourceComponent)
        if (!fdLoader.sourceComponent) {
            fdLoader.sourceComponent = fdComponent
        } else {
            fitSize(fdLoader.item)
            fdLoader.item.open()
        }
    }

    function fitSize(dialog) {
        var w = Math.min(usableWidth, Math.floor(Screen.desktopAvailableWidth * 0.9))
        var h = Math.min(usableHeight, Math.floor(Screen.desktopAvailableHeight * 0.9))
        if (dialog.width < w)
            dialog.width = w
        if (dialog.height < h)
            dialog.height = h
    }

    // The table of the dialog's files, found by what it offers.
    function fileTable(item) {
        if (!item)
            return null
        if (typeof item.resizeColumnsToContents === "function" && item.columnCount !== undefined)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = fileTable(item.children[i])
            if (found)
                return found
        }
        return null
    }

    // The dialog sizes its columns once, for the first row it lists, and
    // cuts every longer name: each listing gets its columns sized to what
    // they and their titles show, and the name column the room the others
    // leave. The type column goes: it shows all of a name after its first
    // dot (half of "14.06.21_14.05.33.123_osc_sweep.npy"), not the type.
    function fitColumns(table) {
        if (!table || table.columnCount < 1 || table.rowCount < 1)
            return
        table.resizeColumnsToContents()
        var others = 0
        for (var i = 1; i < table.columnCount; ++i) {
            var column = table.getColumn(i)
            if (column.role === "fileSuffix")
                column.visible = false
            if (!column.visible)
                continue
            titleMetrics.text = column.title
            column.width = Math.max(column.width, Math.ceil(titleMetrics.advanceWidth) + 16)
            others += column.width
        }
        // The names are measured here: the table measures only the rows it
        // has drawn, which may still be those of the folder before.
        var name = table.getColumn(0)
        titleMetrics.text = name.title
        var widest = titleMetrics.advanceWidth
        for (var row = 0; row < table.rowCount && row < 1000; ++row) {
            titleMetrics.text = String(table.model.get(row, "fileName"))
            widest = Math.max(widest, titleMetrics.advanceWidth)
        }
        // Room for the file's icon before the name and the margins.
        var room = (table.viewport ? table.viewport.width : table.width) - others
        name.width = Math.max(Math.ceil(widest) + 40, room - 1)
    }

    // A system's save dialog asks before it replaces what stands at the
    // chosen name; Qt's own dialog, used where there is none, does not, and
    // an earlier measurement would be lost without a word. The files saved
    // beside it no dialog knows of: one question names every file the save
    // would replace that no one has asked about yet.
    function chosen(dialog, url, chosenFolder) {
        if (selectExisting || selectFolder) {
            take(url, chosenFolder)
            return
        }
        var named = FileNames.completedName(url, nameFilters, dialog.selectedNameFilterIndex)
        var taken = []
        // The system's dialog asked about the name it gave, not about one
        // completed after it.
        if (fileProbe.entryExists(named) && !(systemDialog(dialog) && String(named) === String(url)))
            taken.push(named)
        // A file beside it is only ever replaced when it is a plain file; a
        // link or anything else there is refused by the save, not replaced.
        var beside = besideNames ? besideNames(named) : []
        for (var i = 0; i < beside.length; ++i) {
            if (fileProbe.isPlainFile(beside[i]))
                taken.push(beside[i])
        }
        if (taken.length > 0)
            replaceQuestion.ask(named, chosenFolder, taken)
        else
            take(named, chosenFolder)
    }

    // Whether the dialog shown was the system's own (which asks before it
    // replaces) rather than Qt's QML one, whose content sits in a window.
    function systemDialog(dialog) {
        return !dialog.contentItem || !dialog.contentItem.Window.window
    }

    function take(url, chosenFolder) {
        fileUrl = url
        folder = chosenFolder
        accepted()
    }

    onFolderChanged: {
        if (fdLoader.item && fdLoader.item.folder !== folder)
            fdLoader.item.folder = folder
    }

    TextMetrics {
        id: titleMetrics
    }

    FileProbe {
        id: fileProbe
    }

    WarningsDialog {
        id: replaceQuestion

        property url chosenUrl
        property url chosenFolder
        property var takenUrls: []
        property bool replace: false

        function ask(url, folderOfUrl, taken) {
            chosenUrl = url
            chosenFolder = folderOfUrl
            takenUrls = taken
            replace = false
            open()
        }

        objectName: "replaceQuestion"
        title: takenUrls.length > 1 ? qsTr("Replace files?") : qsTr("Replace file?")
        text: takenUrls.length > 1
              ? qsTr("These files already exist. Do you want to replace them?") + "<br>"
                + takenUrls.map(function(u) {
                    return "<b>" + RichText.escape(FileNames.shownName(u)) + "</b>"
                }).join("<br>")
              : qsTr("%1 already exists. Do you want to replace it?")
                  .arg("<b>" + RichText.escape(FileNames.shownName(takenUrls[0] || chosenUrl)) + "</b>")
        acceptText: qsTr("Replace")
        cancelButton: true
        onAcceptPressed: replace = true
        // Cancel, Escape or a click beside it: nothing is saved, and the file
        // dialog comes back for another name, as a system's dialog returns
        // to its list.
        onClosed: {
            if (replace)
                lazyFileDialog.take(chosenUrl, chosenFolder)
            else
                lazyFileDialog.open()
        }
    }

    Loader {
        id: fdLoader

        objectName: "fdLoader"
        onLoaded: {
            lazyFileDialog.fitSize(item)
            var table = lazyFileDialog.fileTable(item.contentItem)
            if (table)
                table.rowCountChanged.connect(function() {
                    Qt.callLater(lazyFileDialog.fitColumns, table)
                })
            item.open()
        }
    }

    Component {
        id: fdComponent

        // Not modal: a window blocked by a modal dialog never hears that it
        // is being closed, and the program would go on without it.
        FileDialog {
            modality: Qt.NonModal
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
            onAccepted: lazyFileDialog.chosen(fdLoader.item, fileUrl, folder)
            onRejected: lazyFileDialog.rejected()
        }
    }
}
