import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml"

Item {
    id: root

    width: 400
    height: 300

    LazyFileDialog {
        id: dialog

        title: "Save buffer"
        nameFilters: ["NumPy files (*.npy)"]
        folder: "file:///tmp"
    }

    // A save dialog in the folder where a file and a dangling link stand.
    Component {
        id: savedFolderDialog

        LazyFileDialog {
            title: "Save buffer"
            folder: "file://" + TEST_SAVED_FOLDER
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
            compare(String(first.folder), "file:///tmp")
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
            dialog.folder = "file:///var"
            compare(String(loader().item.folder), "file:///var")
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
    }
}
