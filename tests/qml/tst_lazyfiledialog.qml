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
    }
}
