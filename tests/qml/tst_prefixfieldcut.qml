import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import "qrc:/qml"

// A number field narrower than its text: shown from its start and cut at
// its end with a mark while nobody edits it, scrolled as usual while edited.
Item {
    id: root

    property real owned: 456.7e-12

    width: 400
    height: 200

    PrefixTextField {
        id: field

        width: 40
        value: root.owned
    }

    TextField {
        id: elsewhere

        y: 100
    }

    TestCase {
        name: "PrefixFieldCut"
        when: windowShown

        function shown() {
            for (var i = 0; i < field.children.length; ++i) {
                if (field.children[i].objectName === "cutText")
                    return field.children[i]
            }
            return null
        }

        function test_cut_data() {
            return [
                { tag: "fits", value: 1, text: "1", cut: false },
                { tag: "too wide", value: 456.7e-12, text: "456.7 p", cut: true },
                { tag: "below every prefix", value: -1.235e-20, text: "-1.235e-20", cut: true }
            ]
        }

        function test_cut(data) {
            elsewhere.forceActiveFocus()
            root.owned = data.value
            compare(field.text, data.text)
            compare(field.cut, data.cut)
            var mark = shown()
            verify(mark)
            compare(mark.visible, data.cut)
            compare(mark.text, data.text)
            compare(mark.truncated, data.cut)
            compare(String(field.color) === "#00000000", data.cut)
        }

        function test_editingShowsTheFieldItself() {
            root.owned = 456.7e-12
            field.forceActiveFocus()
            verify(!field.cut)
            verify(!shown().visible)
            elsewhere.forceActiveFocus()
            verify(field.cut)
        }
    }
}
