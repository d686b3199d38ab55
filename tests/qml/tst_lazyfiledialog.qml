import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml"
import "qrc:/qml/filenames.js" as FileNames

Item {
    id: root

    width: 400
    height: 300

    LazyFileDialog {
        id: dialog

        title: "Save buffer"
        nameFilters: ["NumPy files (*.npy)"]
        folder: "file://" + TEST_OTHER_FOLDER
    }

    // A save dialog in the folder where a file and a dangling link stand.
    Component {
        id: savedFolderDialog

        LazyFileDialog {
            title: "Save buffer"
            folder: "file://" + TEST_SAVED_FOLDER
            nameFilters: ["Numpy binary (*.npy)", "MATLAB binary (*.mat)", "Text file (*.txt)",
                          "Raw binary (*.raw)"]
        }
    }

    Component {
        id: spy

        SignalSpy {}
    }

    SignalSpy {
        id: acceptedSpy

        target: dialog
        signalName: "accepted"
    }

    SignalSpy {
        id: rejectedSpy

        target: dialog
        signalName: "rejected"
    }

    TestCase {
        name: "LazyFileDialog"
        when: windowShown

        function loader() {
            return findChild(dialog, "fdLoader")
        }

        function test_a_built_once_and_reused() {
            compare(loader().item, null)
            dialog.open()
            var first = loader().item
            verify(first !== null)
            verify(first.visible)
            compare(first.title, "Save buffer")
            compare(first.nameFilters, ["NumPy files (*.npy)"])
            compare(String(first.folder), "file://" + TEST_OTHER_FOLDER)
            first.close()
            dialog.open()
            compare(loader().item, first)
            verify(first.visible)
            first.close()
        }

        function test_b_outcomes_reach_the_owner() {
            dialog.open()
            var fd = loader().item
            fd.rejected()
            compare(rejectedSpy.count, 1)
            fd.accepted()
            compare(acceptedSpy.count, 1)
            fd.close()
        }

        function test_c_folder_is_pushed_into_the_dialog() {
            dialog.folder = "file://" + TEST_SAVED_FOLDER
            compare(String(loader().item.folder), "file://" + TEST_SAVED_FOLDER)
        }

        // The question's button that reads text.
        function questionButton(question, text) {
            var buttons = question.footer.contentChildren
            for (var i = 0; i < buttons.length; ++i)
                if (buttons[i].text === text && buttons[i].visible)
                    return buttons[i]
            return null
        }

        function test_d_replacing_asks_first_data() {
            return [
                {tag: "file", name: "taken.npy", asks: true},
                {tag: "dangling link", name: "dangling.npy", asks: true},
                {tag: "new name", name: "new.npy", asks: false},
                {tag: "folder dialog", name: "", selectFolder: true, asks: false},
                {tag: "open dialog", name: "taken.npy", selectExisting: true, asks: false},
            ]
        }

        function test_d_replacing_asks_first(data) {
            var lazy = createTemporaryObject(savedFolderDialog, root, {
                selectFolder: !!data.selectFolder, selectExisting: !!data.selectExisting})
            var accepted = createTemporaryObject(spy, root, {target: lazy, signalName: "accepted"})
            var rejected = createTemporaryObject(spy, root, {target: lazy, signalName: "rejected"})
            var url = "file://" + TEST_SAVED_FOLDER + (data.name ? "/" + data.name : "")
            lazy.open()
            var fd = findChild(lazy, "fdLoader").item
            function choose() {
                fd.clearSelection()
                verify(fd.addSelection(url))
                fd.accept()
            }
            choose()
            var question = findChild(lazy, "replaceQuestion")
            if (!data.asks) {
                compare(accepted.count, 1)
                compare(String(lazy.fileUrl), url)
                verify(!question || !question.visible)
                return
            }
            compare(accepted.count, 0)
            verify(question)
            tryVerify(function() { return question.opened })
            verify(question.text.indexOf(data.name) >= 0, question.text)

            // Cancel: nothing saved, and the file dialog back for another name.
            mouseClick(questionButton(question, "Cancel"))
            tryVerify(function() { return !question.visible })
            tryVerify(function() { return fd.visible })
            compare(accepted.count, 0)
            compare(rejected.count, 0)

            // Escape is a cancel too.
            choose()
            tryVerify(function() { return question.opened })
            keyClick(Qt.Key_Escape)
            tryVerify(function() { return !question.visible })
            tryVerify(function() { return fd.visible })
            compare(accepted.count, 0)

            choose()
            tryVerify(function() { return question.opened })
            compare(accepted.count, 0)
            mouseClick(questionButton(question, "Replace"))
            tryCompare(accepted, "count", 1)
            compare(String(lazy.fileUrl), url)
            verify(!fd.visible)
            compare(rejected.count, 0)
        }

        // The Data tab's files beside the chosen one.
        function besideOf(url) {
            var u = String(url)
            var dot = u.lastIndexOf(".")
            return [u.slice(0, dot) + "_sync" + u.slice(dot), u.slice(0, dot) + "_trig" + u.slice(dot)]
        }

        function test_e_completedName_data() {
            var filters = ["Numpy binary (*.npy)", "MATLAB binary (*.mat)", "Text file (*.txt)",
                           "Raw binary (*.raw)"]
            return [
                {tag: "bare, Numpy", name: "plain", filters: filters, index: 0, saved: "plain.npy"},
                {tag: "bare, Raw", name: "plain", filters: filters, index: 3, saved: "plain.raw"},
                {tag: "another dot", name: "run.v2", filters: filters, index: 0, saved: "run.v2.npy"},
                {tag: "offered suffix kept", name: "run.mat", filters: filters, index: 0, saved: "run.mat"},
                {tag: "capitals are no suffix", name: "run.NPY", filters: filters, index: 0, saved: "run.NPY.npy"},
                {tag: "ending dot", name: "run.", filters: filters, index: 2, saved: "run.txt"},
                {tag: "dot in the folder", name: "a.b/run", filters: filters, index: 1, saved: "a.b/run.mat"},
                {tag: "no index chosen", name: "plain", filters: filters, index: -1, saved: "plain.npy"},
                {tag: "translated filter", name: "plain", filters: ["Numpy-Binärdatei (*.npy)"], index: 0,
                 saved: "plain.npy"},
                {tag: "filter of any file", name: "plain", filters: ["All files (*)"], index: 0, saved: "plain"},
                {tag: "no filters", name: "plain", filters: [], index: 0, saved: "plain"},
            ]
        }

        function test_e_completedName(data) {
            compare(FileNames.completedName("file:///data/" + data.name, data.filters, data.index),
                    "file:///data/" + data.saved)
        }

        // The name saved is the completed one, and one question names every
        // file the save would replace that no dialog has asked about: the
        // chosen name and the plain files beside it, never a link there
        // (the save refuses that itself). A system's dialog has already
        // asked about the name it gives.
        function test_f_one_question_for_every_file_data() {
            return [
                {tag: "bare name completed to a taken one", name: "plain", saved: "plain.npy",
                 asks: ["plain.npy"]},
                {tag: "bare name completed, Raw", name: "plain", filter: 3, saved: "plain.raw", asks: []},
                {tag: "name and both beside taken", name: "taken.npy", beside: true, saved: "taken.npy",
                 asks: ["taken.npy", "taken_sync.npy", "taken_trig.npy"]},
                {tag: "only a file beside taken", name: "lone.npy", beside: true, saved: "lone.npy",
                 asks: ["lone_sync.npy"]},
                {tag: "beside a completed name", name: "lone", beside: true, saved: "lone.npy",
                 asks: ["lone_sync.npy"]},
                {tag: "a link beside is not replaced", name: "linked.npy", beside: true, saved: "linked.npy",
                 asks: []},
                {tag: "system dialog asked about its name", system: true, name: "taken.npy",
                 saved: "taken.npy", asks: []},
                {tag: "system dialog, files beside", system: true, name: "taken.npy", beside: true,
                 saved: "taken.npy", asks: ["taken_sync.npy", "taken_trig.npy"]},
                {tag: "system dialog, completed name", system: true, name: "plain", saved: "plain.npy",
                 asks: ["plain.npy"]},
            ]
        }

        function test_f_one_question_for_every_file(data) {
            var lazy = createTemporaryObject(savedFolderDialog, root)
            if (data.beside)
                lazy.besideNames = besideOf
            var accepted = createTemporaryObject(spy, root, {target: lazy, signalName: "accepted"})
            var folder = "file://" + TEST_SAVED_FOLDER
            var url = folder + "/" + data.name
            lazy.open()
            var fd = findChild(lazy, "fdLoader").item
            fd.selectedNameFilterIndex = data.filter || 0
            fd.close()
            // What a dialog hands over: Qt's own, or the system's (no
            // content of its own in a window).
            var dialog = data.system ? {contentItem: null, selectedNameFilterIndex: fd.selectedNameFilterIndex}
                                     : fd
            compare(lazy.systemDialog(dialog), !!data.system)
            lazy.chosen(dialog, url, folder)
            var question = findChild(lazy, "replaceQuestion")
            if (data.asks.length === 0) {
                compare(accepted.count, 1)
                compare(String(lazy.fileUrl), folder + "/" + data.saved)
                verify(!question || !question.visible)
                return
            }
            compare(accepted.count, 0)
            tryVerify(function() { return question.opened })
            var named = ["plain.npy", "taken.npy", "taken_sync.npy", "taken_trig.npy", "lone_sync.npy",
                         "linked_trig.npy"]
            for (var i = 0; i < named.length; ++i)
                compare(question.text.indexOf(named[i]) >= 0, data.asks.indexOf(named[i]) >= 0,
                        named[i] + " in " + question.text)
            compare(question.title, data.asks.length > 1 ? "Replace files?" : "Replace file?")
            mouseClick(questionButton(question, "Replace"))
            tryCompare(accepted, "count", 1)
            compare(String(lazy.fileUrl), folder + "/" + data.saved)
        }
    }
}
