import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.12
import "qrc:/qml"

// The number fields as a user meets them: typed text, Return, focus leaving.
Item {
    id: root

    width: 400
    height: 200

    property real owned: 0
    property real ownedBytes: 1024
    property bool refuse: false

    PrefixTextField {
        id: field

        width: 200
        value: root.owned
        onNewValue: if (!root.refuse) root.owned = newvalue
    }

    PrefixByteTextField {
        id: byteField

        y: 60
        width: 200
        value: root.ownedBytes
        onNewValue: if (!root.refuse) root.ownedBytes = newvalue
    }

    TextField {
        id: elsewhere

        y: 120
    }

    SignalSpy {
        id: spy

        target: field
        signalName: "newValue"
    }

    SignalSpy {
        id: byteSpy

        target: byteField
        signalName: "newValue"
    }

    TestCase {
        name: "PrefixFields"
        when: windowShown

        function init() {
            root.refuse = false
            root.owned = 1
            root.ownedBytes = 1024
            spy.clear()
            byteSpy.clear()
        }

        function typeInto(target, text) {
            target.forceActiveFocus()
            target.selectAll()
            keyClick(Qt.Key_Delete)
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        function test_typed_data() {
            return [
                { tag: "2.5 k", text: "2.5 k", v: 2500 },
                { tag: "-3u", text: "-3u", v: -0.000003 },
                { tag: "10M", text: "10M", v: 10000000 },
                { tag: "plain", text: "42", v: 42 },
                { tag: "leading blanks", text: "  7 m", v: 0.007 },
                { tag: "1 a", text: "1 a", v: 1e-18 },
                { tag: "retyped rounded third", text: "333.333333333 m", v: 0.333333333333 },
                { tag: "point only", text: ".5", v: 0.5 },
            ]
        }
        function test_typed(data) {
            typeInto(field, data.text)
            keyClick(Qt.Key_Return)
            compare(spy.count, 1)
            compare(spy.signalArguments[0][0], data.v)
            compare(root.owned, data.v)
        }

        function test_display_follows_value_data() {
            return [
                { v: 100000000, text: "100 M" }, { v: 0.5, text: "500 m" }, { v: 12, text: "12" },
                { v: 0, text: "0" }, { v: 1e-20, text: "1e-20" }, { v: 1 / 3, text: "333.333333333 m" },
                { v: 1e300, text: "1e+300" }, { v: -1e300, text: "-1e+300" },
                // A value that cannot be computed, a length at a rate of 0: empty.
                { v: Infinity, text: "" }, { v: -Infinity, text: "" }, { v: NaN, text: "" },
            ]
        }
        function test_display_follows_value(data) {
            root.owned = data.v
            compare(field.rvalue, data.v)
            compare(field.text, data.text)
        }

        function test_same_value_emits_nothing() {
            root.owned = 2500
            typeInto(field, "2.5k")
            keyClick(Qt.Key_Return)
            compare(spy.count, 0)
            compare(field.text, "2.5 k")
        }

        function test_no_number_emits_nothing_data() {
            return [ { text: "" }, { text: "k" }, { text: "-" }, { text: "." }, { text: "-." } ]
        }
        function test_no_number_emits_nothing(data) {
            typeInto(field, data.text)
            keyClick(Qt.Key_Return)
            elsewhere.forceActiveFocus()
            compare(spy.count, 0)
        }

        function test_refused_characters_data() {
            return [
                { tag: "unknown letter", keys: "5x", text: "5" },
                { tag: "second point", keys: "1.2.3", text: "1.23" },
                { tag: "two blanks", keys: "5  k", text: "5 k" },
                { tag: "exponent", keys: "1e3", text: "13" },
                { tag: "text after prefix", keys: "5kk", text: "5k" },
            ]
        }
        function test_refused_characters(data) {
            typeInto(field, data.keys)
            compare(field.text, data.text)
        }

        function test_return_shows_the_settled_value_again() {
            root.owned = 1500
            root.refuse = true
            typeInto(field, "7 M")
            keyClick(Qt.Key_Return)
            compare(spy.count, 1)
            compare(root.owned, 1500)
            compare(field.text, "1.5 k")
        }

        function test_focus_loss_finishes_the_edit() {
            typeInto(field, "3 k")
            elsewhere.forceActiveFocus()
            compare(spy.count, 1)
            compare(root.owned, 3000)
            compare(field.text, "3 k")
        }

        function test_passing_through_reports_nothing() {
            root.owned = 1 / 3
            field.forceActiveFocus()
            elsewhere.forceActiveFocus()
            field.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(spy.count, 0)
            compare(root.owned, 1 / 3)
        }

        function test_one_report_per_return() {
            typeInto(field, "4 k")
            keyClick(Qt.Key_Return)
            elsewhere.forceActiveFocus()
            compare(spy.count, 1)
        }

        function test_byte_typed_data() {
            return [
                { tag: "4 Gi", text: "4 Gi", v: 4294967296 },
                { tag: "4G", text: "4G", v: 4294967296 },
                { tag: "512", text: "512", v: 512 },
                { tag: "5 Ki", text: "5 Ki", v: 5120 },
                { tag: "5K", text: "5K", v: 5120 },
                { tag: "1.5Mi", text: "1.5Mi", v: 1572864 },
            ]
        }
        function test_byte_typed(data) {
            typeInto(byteField, data.text)
            keyClick(Qt.Key_Return)
            compare(byteSpy.count, 1)
            compare(byteSpy.signalArguments[0][0], data.v)
        }

        function test_byte_display() {
            root.ownedBytes = 1048576
            compare(byteField.text, "1 Mi")
            root.ownedBytes = 1536
            compare(byteField.text, "1.5 Ki")
        }

        function test_byte_refuses_a_minus() {
            typeInto(byteField, "-5")
            compare(byteField.text, "5")
        }

        function test_byte_typed_text_stays_when_refused() {
            root.refuse = true
            typeInto(byteField, "8 Ki")
            keyClick(Qt.Key_Return)
            compare(byteSpy.count, 1)
            compare(byteField.text, "8 Ki")
            root.refuse = false
            root.ownedBytes = 2048
            compare(byteField.text, "2 Ki")
        }
    }
}
