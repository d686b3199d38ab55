import QtQuick 2.12
import QtTest 1.12
import QtQuick.Controls 2.12
import Tessiv 1.0
import TessivTest 1.0
import "qrc:/qml"
import "qrc:/qml/cursormath.js" as CursorMathRules

// A cursor row and a cursor-math row fed by the expression evaluator.
Item {
    id: root

    width: 300
    height: 300

    property var cursors: ({
        oscilloscope: [{ x: 0.003, y: 0.25 }, { x: 0.0015, y: 0.1 }, { x: 0.00001, y: 0.00001 }],
        spectrum: [{ x: 1500, y: -9 }, { x: 500, y: -6 }, { x: 0.00001, y: 0.00001 }]
    })

    Column {
        width: 300

        CursorControl {
            id: row

            cursor_color: "#AF1E00"
            cursor_number: 2
            xVal: 0.0012345678
            yVal: 1e-9
        }

        CursorMath {
            id: math

            value: CursorMathRules.rowValue(parser.value)
        }
    }

    EquationParser {
        id: parser

        equationString: CursorMathRules.replaceCursors(math.equationString, root.cursors)
    }

    // The program's translator under the name the rows look it up by; its
    // announcement of a change can also come before the catalogue changes.
    QtObject {
        id: trans

        property bool relay: true

        signal languageChanged()
    }

    Connections {
        target: TestTranslator

        function onLanguageChanged() {
            if (trans.relay)
                trans.languageChanged()
        }
    }

    // A box as the style has it: its typed text gives way to its chosen
    // entry's when a change of language reaches it.
    ComboBox {
        id: probe

        editable: true
        model: ["entry"]
    }

    SignalSpy { id: xSpy; target: row; signalName: "newXValue" }
    SignalSpy { id: centreSpy; target: row; signalName: "centerCursor" }

    TestCase {
        name: "CursorRows"
        when: windowShown

        // English again for the tests that follow, whatever a test left.
        function cleanup() {
            trans.relay = true
            TestTranslator.language = "en"
        }

        function test_row_shows_values() {
            compare(row.cursor_name, "Cursor 2")
            compare(row.xField.text, "1.235 m")
            compare(row.yField.text, "1 n")
            verify(Qt.colorEqual(row.color, "#00000000"))
            row.cursor_visible = true
            verify(Qt.colorEqual(row.color, "#AF1E00"))
            verify(row.cursorEnabled)
            row.cursor_visible = false
        }

        function test_row_signals() {
            row.xField.forceActiveFocus()
            row.xField.selectAll()
            keyClick(Qt.Key_Delete)
            keyClick("2")
            keyClick("u")
            keyClick(Qt.Key_Return)
            compare(xSpy.count, 1)
            compare(xSpy.signalArguments[0][0], 2e-6)
            mouseClick(row.centerButton)
            compare(centreSpy.count, 1)
        }

        function test_math_data() {
            return [
                { tag: "first entry", eq: "osc1x - osc2x", text: " = 1.5 m" },
                { tag: "prefix", eq: "1/2u", text: " = 500 k" },
                { tag: "function", eq: "sin(pi/2)", text: " = 1" },
                { tag: "decades", eq: "spec1y - spec2y", text: " = -3" },
                { tag: "invalid", eq: "osc1x +", text: " = Invalid Equation" },
            ]
        }
        function test_math(data) {
            math.equation.editText = data.eq
            compare(math.equationString, data.eq)
            compare(math.resultText, data.text)
        }

        // Whichever comes first, the program's announcement or the box's
        // own reset, the typed equation stays, and an emptied row stays empty.
        function test_math_keeps_its_equation_over_a_change_of_language_data() {
            return [
                { tag: "announced after the catalogue", relay: true },
                { tag: "announced before the catalogue", relay: false },
            ]
        }
        function test_math_keeps_its_equation_over_a_change_of_language(data) {
            trans.relay = data.relay
            for (var eq of ["2*3k", ""]) {
                math.equation.editText = eq
                for (var language of ["de", "ja", "en"]) {
                    probe.editText = "typed"
                    if (!data.relay)
                        trans.languageChanged()
                    TestTranslator.language = language
                    tryCompare(probe, "editText", "entry")
                    compare(math.equationString, eq, language)
                }
            }
        }

        function test_math_starts_with_first_entry() {
            math.equation.currentIndex = 1
            math.equation.currentIndex = 0
            compare(math.equationString, "osc1x - osc2x")
        }
    }
}
